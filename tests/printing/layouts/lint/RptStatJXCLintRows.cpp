/*
 * Registers two TRptStatJXC_F layouts with the layout lint, each given as page size, flag, seven
 * page values in tenths of a millimetre, band heights and item names. QuickRepJXC sets the flag
 * with length 2100 and width 2970. QuickRepAgentSaleMemo keeps 2970 by 2100 and a 100 header band
 * against QuickRepJXC's 80.
 */
#include "printing/support/LayoutLint.h"

namespace rptstatjxclintrows {

// QuickRepJXC carries the longer list here, 42 names: QRLabel1–13, QRDBText1–12, and the totals
// lSaleNumTotal and lRemainNumTotal placed among QRExpr3 to QRExpr5.
const bool added = layoutlint::addRows({
    {"TRptStatJXC_F/QuickRepJXC",
     QPageSize::A4,
     true,
     {100, 2100, 100, 2970, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle",          "lComName",  "lStatDate", "lStorePos_Name", "QRLabel1",      "QRLabel2",
      "QRLabel3",        "QRLabel4",  "QRLabel5",  "QRLabel6",       "QRLabel7",      "QRLabel8",
      "QRLabel9",        "QRLabel10", "QRLabel11", "QRLabel12",      "QRLabel13",     "lNo",
      "QRDBText1",       "QRDBText2", "QRDBText3", "QRDBText4",      "QRDBText5",     "QRDBText6",
      "QRDBText7",       "QRDBText8", "QRDBText9", "QRDBText10",     "QRDBText11",    "QRDBText12",
      "lSumCaption",     "QRExpr1",   "QRExpr2",   "QRExpr3",        "lSaleNumTotal", "QRExpr4",
      "lRemainNumTotal", "QRExpr5",   "lRptMan",   "lRptDate",       "QRSysData1",    "lTolPage"}},
    {"TRptStatJXC_F/QuickRepAgentSaleMemo",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 100}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle1",    "lAgentSale", "lComName1",   "lDate1",     "QRLabel21",  "QRLabel22",
      "QRLabel23",  "QRLabel24",  "QRLabel25",   "QRLabel26",  "QRLabel27",  "QRLabel28",
      "lRowNo",     "QRDBText21", "QRDBText22",  "QRDBText23", "QRDBText24", "QRDBText25",
      "QRDBText26", "QRDBText27", "lSumCaption", "QRExpr21",   "QRExpr22",   "QRExpr23",
      "QRExpr24",   "lRptMan1",   "lRptDate1",   "QRSysData2", "lTolPage1"}},
});

} // namespace rptstatjxclintrows
