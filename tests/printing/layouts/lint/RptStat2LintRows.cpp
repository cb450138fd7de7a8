/*
 * Lists what four TRptStat2_F layouts must keep for the layout lint: page size and flag, seven
 * page values, band heights and named items. The rows go to addRows as this file's namespace-scope
 * constant is initialised, so no test body has to call anything. The three Save reports share one
 * A4 page, 2970 by 2100, with an 80 header band. QuickRepClientPlace sets the flag and has a 100
 * header.
 */
#include "printing/support/LayoutLint.h"

namespace rptstat2lintrows {

// QuickRepClientPlace is the only row here with 5 mm side margins (50 tenths) where the Save rows
// keep 100. It lists its shapes QRShape116, QRShape119 and QRShape121 alongside its labels and
// texts. QuickRepSaveSell names QRDBText9 before QRDBText7 and QRDBText8.
const bool added = layoutlint::addRows({
    {"TRptStat2_F/QuickRepClientPlace",
     QPageSize::A4,
     true,
     {100, 2100, 100, 2970, 50, 50, 0},
     {{"PageHeaderBand1", 100}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"QRShape119", "lTitle3",    "lComName3",   "lIn_Date1",  "QRLabel28", "QRLabel23",
      "QRShape121", "lNo",        "QRDBText1",   "QRDBText2",  "QRDBText3", "QRDBText23",
      "QRDBText19", "QRShape116", "lSumCaption", "QRExpr1",    "QRExpr2",   "QRExpr14",
      "QRExpr13",   "lRptMan3",   "lRptDate3",   "QRSysData1", "lTolPage3"}},
    {"TRptStat2_F/QuickRepSaveMemo",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle1",   "lComName1", "lStorePos_Name", "QRLabel2",   "QRLabel3",    "lNo",
      "QRDBText1", "QRDBText2", "QRDBText3",      "QRDBText4",  "QRDBText5",   "QRDBText6",
      "QRDBText7", "QRDBText8", "QRDBText9",      "QRDBText10", "lSumCaption", "QRExpr1",
      "QRExpr2",   "lRptMan1",  "lRptDate1",      "QRSysData1", "lTolPage1"}},
    {"TRptStat2_F/QuickRepSaveSell",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle21",  "lComName21", "lStorePos_Name21", "QRLabel2",   "QRLabel3",    "QRLabel8",
      "lNo",       "QRDBText1",  "QRDBText2",        "QRDBText3",  "QRDBText4",   "QRDBText5",
      "QRDBText6", "QRDBText9",  "QRDBText7",        "QRDBText8",  "lSumCaption", "QRExpr1",
      "QRExpr2",   "lRptMan21",  "lRptDate21",       "QRSysData1", "lTolPage21"}},
    {"TRptStat2_F/QuickRepSaveF",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 80}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle4",   "lComName4", "lStorePos_Name4", "QRLabel2",    "QRLabel3",  "lNo",
      "QRDBText1", "QRDBText2", "QRDBText3",       "QRDBText4",   "QRDBText5", "QRDBText6",
      "QRDBText7", "QRDBText8", "QRDBText9",       "lSumCaption", "QRExpr1",   "QRExpr2",
      "lRptMan4",  "lRptDate4", "QRSysData1",      "lTolPage4"}},
});

} // namespace rptstat2lintrows
