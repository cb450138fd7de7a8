/*
 * Registers the two TRptStat3_F memo layouts with the layout lint when the namespace constant is
 * initialised. Both rows give A4 with the flag set, length 2100 and width 2970, 10 mm margins on
 * every side, and band heights of 80, 22, 24 and 26.
 */
#include "printing/support/LayoutLint.h"

namespace rptstat3lintrows {

// The two rows differ in their item numbering. The date memo uses QRLabel1–12, QRDBText1–11 and
// lNo, while the remark memo uses QRLabel21–32, QRDBText21–30, QRExpr21–22, lRowNo and an added
// lRemark.
const bool added = layoutlint::addRows({
    {"TRptStat3_F/QuickRepSellMemoDate",
     QPageSize::A4,
     true,
     {100, 2100, 100, 2970, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle2",     "lComName2", "lPerOut_Date", "lStorePos_Name", "QRLabel1",  "QRLabel2",   "QRLabel3",
      "QRLabel4",    "QRLabel5",  "QRLabel6",     "QRLabel7",       "QRLabel8",  "QRLabel9",   "QRLabel10",
      "QRLabel11",   "QRLabel12", "lNo",          "QRDBText1",      "QRDBText2", "QRDBText3",  "QRDBText4",
      "QRDBText5",   "QRDBText6", "QRDBText7",    "QRDBText8",      "QRDBText9", "QRDBText10", "QRDBText11",
      "lSumCaption", "QRExpr1",   "QRExpr2",      "lRptMan2",       "lRptDate2", "QRSysData2", "lTolPage2"}},
    {"TRptStat3_F/QuickRepSellMemoRemark",
     QPageSize::A4,
     true,
     {100, 2100, 100, 2970, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle1",    "lClient_Name", "lPerOut_Date1", "lStorePos_Name1", "QRLabel21",   "QRLabel22",
      "QRLabel23",  "QRLabel24",    "QRLabel25",     "QRLabel26",       "QRLabel27",   "QRLabel28",
      "QRLabel29",  "QRLabel30",    "QRLabel31",     "QRLabel32",       "lRowNo",      "QRDBText21",
      "QRDBText22", "QRDBText23",   "QRDBText24",    "QRDBText25",      "QRDBText26",  "QRDBText27",
      "QRDBText28", "QRDBText29",   "QRDBText30",    "lRemark",         "lSumCaption", "QRExpr21",
      "QRExpr22",   "lRptMan1",     "lRptDate1",     "QRSysData1",      "lTolPage1"}},
});

} // namespace rptstat3lintrows
