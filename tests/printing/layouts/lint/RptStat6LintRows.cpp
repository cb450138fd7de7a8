/*
 * Registers three TRptStat6_F layouts with the layout lint, all on custom paper. QRaOutMemo is
 * 297.1 × 127 mm, QuickRepOut2 is 140 × 220 mm with a 1 mm bottom margin, and QuickRepXFD is 76.46
 * × 55.03 mm.
 */
#include "printing/support/LayoutLint.h"

namespace rptstat6lintrows {

// QuickRepXFD's page values are not whole tenths, 764.6 and 550.3 for length and width. It has a
// single band, QRBand8 at 230, and only labels among its items. QuickRepOut2's bands run QRBand11,
// 13, 14 and 15, with a 120 footer.
const bool added = layoutlint::addRows({
    {"TRptStat6_F/QRaOutMemo",
     QPageSize::Custom,
     false,
     {100, 2971, 50, 1270, 50, 50, 0},
     {{"PageHeaderBand1", 56}, {"DetailBand1", 20}, {"SummaryBand1", 20}, {"PageFooterBand1", 64}},
     {"lTitle",    "lNameOut1",  "QRLabel4",   "QRLabel24",  "QRLabel20",    "QRLabel14",    "QRLabel21",
      "QRDBText9", "QRDBText10", "QRDBText13", "QRDBText11", "QRDBText12",   "QRDBText16",   "lTotle",
      "QRExpr6",   "QRExpr7",    "QRLabel43",  "lRptManOut", "lService_Tel", "lPerOut_Date", "lWWW1"}},
    {"TRptStat6_F/QuickRepOut2",
     QPageSize::Custom,
     false,
     {10, 1400, 50, 2200, 50, 50, 0},
     {{"QRBand11", 106}, {"QRBand13", 21}, {"QRBand14", 25}, {"QRBand15", 120}},
     {"lTitleOut2",    "lClient_NameOut2", "lPerOut_DateOut2", "lOutBase_NoOut2", "lIDOut2",     "QRLabel219",
      "QRLabel221",    "QRDBText26",       "QRDBText30",       "QRDBText31",      "QRDBText32",  "QRDBText34",
      "QRShape96",     "QRShape105",       "QRExpr5",          "QRExpr6",         "lRptManOut2", "lOutRemark",
      "lAmtMode_Name", "lOShould_Amt",     "lOReal_Amt",       "QRLabel2",        "lWWWO3",      "lTailSHD"}},
    {"TRptStat6_F/QuickRepXFD",
     QPageSize::Custom,
     false,
     {70, 764.6, 80, 550.3, 10, 10, 0},
     {{"QRBand8", 230}},
     {"lTitleOut_17", "QRLabel49", "QRLabel50", "QRLabel45", "QRLabel47", "QRLabel46", "QRLabel48",
      "QRLabel51", "QRLabel53", "QRLabel52"}},
});

} // namespace rptstat6lintrows
