/*
 * Registers the single TRptStat4_F layout, QuickRepSellPlace, with the layout lint: A4 at length
 * 2970 by width 2100 with 10 mm margins, a 100 page header over bands of 22, 24 and 26, and the 27
 * named items it must still hold.
 */
#include "printing/support/LayoutLint.h"

namespace rptstat4lintrows {

const bool added = layoutlint::addRows({
    {"TRptStat4_F/QuickRepSellPlace",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"PageHeaderBand1", 100}, {"DetailBand1", 22}, {"SummaryBand1", 24}, {"PageFooterBand1", 26}},
     {"lTitle",    "lComName1", "lPerOut_Date1", "lStorePos_Name", "QRLabel1",   "QRLabel2",  "QRLabel3",
      "QRLabel4",  "QRLabel5",  "QRLabel6",      "QRLabel7",       "QRLabel8",   "lNo",       "QRDBText1",
      "QRDBText2", "QRDBText3", "QRDBText4",     "QRDBText5",      "QRDBText6",  "QRDBText7", "lSumCaption",
      "QRExpr1",   "QRExpr2",   "lRptMan1",      "lRptDate1",      "QRSysData1", "lTolPage"}},
});

} // namespace rptstat4lintrows
