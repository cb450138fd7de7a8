/*
 * Registers two TRptStat1_F report layouts with the layout lint, each as a page size, a flag,
 * seven page values, band heights and the item names it must still hold. Both share the band
 * heights 100, 22, 24 and 26 and reuse QRDBText1 to QRDBText8, QRExpr1, QRExpr2 and QRSysData1.
 */
#include "printing/support/LayoutLint.h"

namespace rptstat1lintrows {

// QuickRepAuditorMemo sets the flag and gives length 2100 and width 2970, the A4 sides swapped,
// while QuickRepClientSell keeps 2970 by 2100.
const bool added = layoutlint::addRows({
    {"TRptStat1_F/QuickRepAuditorMemo",
     QPageSize::A4,
     true,
     {100, 2100, 100, 2970, 100, 100, 0},
     {{"PageHeaderBand1", 100}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle1",   "lComName1", "lStorePos_Name", "lIn_Date",  "QRLabel2",   "QRLabel3",
      "lNo",       "QRDBText1", "QRDBText2",      "QRDBText3", "QRDBText4",  "QRDBText5",
      "QRDBText6", "QRDBText7", "QRDBText8",      "QRDBText9", "QRDBText10", "lSumCaption",
      "QRExpr1",   "QRExpr2",   "lRptMan1",       "lRptDate1", "QRSysData1", "lTolPage1"}},
    {"TRptStat1_F/QuickRepClientSell",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 100}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle2",   "lClient",   "lStorePos_Name2", "lStatDate",   "QRLabel2",  "QRLabel3",
      "lNo",       "QRDBText1", "QRDBText2",       "QRDBText3",   "QRDBText4", "QRDBText5",
      "QRDBText6", "QRDBText7", "QRDBText8",       "lSumCaption", "QRExpr1",   "QRExpr2",
      "lRptMan2",  "lRptDate2", "QRSysData1",      "lTolPage2"}},
});

} // namespace rptstat1lintrows
