/*
 * Keeps the print rules of each statistics layout, keyed by form and layout, and hands a layout's
 * rows to the printing layer's attachStatRules. Each row names a layout item, the rule it follows
 * (a masked price, a quantity, a plain amount, a code text, a row number, the page number, or a
 * fitted font) and, for a fit, the thresholds that fit uses. An item can have more than one row:
 * on several layouts QRDBText5 is a code text and also fits. The TRptStat_F section is empty, and
 * TRptStatRetire_F and TRptStat6_F have no rows, so those layouts print their texts unchanged.
 */
#include "reports/StatLayouts/StatPrintRules.h"

namespace reports {

namespace {

using printing::layouts::statFit;
using printing::layouts::statFitOneStep;
using printing::layouts::StatRule;

// One section per form, in the order of the forms.
const std::vector<StatLayoutRules> rulesTable = {
    // TRptStat_F

    // end of TRptStat_F

    // TRptStatSeller_F
    {"TRptStatSeller_F",
     "QuickRepSeller",
     {{"QRDBText1", StatRule::Fit, statFit(20, 18, 15)},
      {"QRDBText3", StatRule::Fit, statFit(24, 21, 18)},
      {"QRDBText4", StatRule::Quantity},
      {"QRExpr1", StatRule::Quantity},
      {"QRDBText5", StatRule::MaskP1},
      {"QRExpr2", StatRule::MaskP1},
      {"QRDBText6", StatRule::MaskP2},
      {"QRExpr3", StatRule::MaskP2},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStatSeller_F",
     "QuickRepSellerDay",
     {{"QRDBText7", StatRule::Fit, statFit(13, 11, 9)},
      {"QRDBText9", StatRule::Fit, printing::layouts::FontRule::elseSize({{26, 8}}, 10)},
      {"QRDBText10", StatRule::Fit, statFit(17, 15, 12)},
      {"QRDBText11", StatRule::Quantity},
      {"QRExpr4", StatRule::Quantity},
      {"QRDBText12", StatRule::MaskP1},
      {"QRExpr5", StatRule::MaskP1},
      {"QRDBText13", StatRule::MaskP2},
      {"QRExpr6", StatRule::MaskP2},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStatSeller_F",
     "QuickRepSell",
     {{"QRDBText15", StatRule::Fit, statFit(33, 29, 24)},
      {"QRDBText16", StatRule::Fit, statFit(26, 23, 19)},
      {"QRDBText17", StatRule::MaskP2},
      {"QRDBText18", StatRule::Quantity},
      {"QRExpr7", StatRule::Quantity},
      {"QRDBText19", StatRule::MaskP2},
      {"QRExpr8", StatRule::MaskP2},
      {"QRDBText20", StatRule::Quantity},
      {"QRDBText22", StatRule::MaskP2},
      {"QRExpr9", StatRule::MaskP2},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStatSeller_F",
     "QuickRepsellSum",
     {{"QRDBText24", StatRule::Fit, statFit(33, 29, 25)},
      {"QRDBText25", StatRule::Quantity},
      {"QRExpr16", StatRule::Quantity},
      {"QRDBText26", StatRule::MaskP1},
      {"QRExpr18", StatRule::MaskP1},
      {"QRDBText21", StatRule::MaskP2},
      {"QRExpr17", StatRule::MaskP2},
      {"QRDBText27", StatRule::MaskP2},
      {"QRExpr15", StatRule::MaskP2},
      {"QRSysData1", StatRule::PageNumber}}},

    // end of TRptStatSeller_F

    // TRptStat1_F and TRptStat2_F
    // Fit thresholds follow each column's width: at most c bytes fit at the
    // band's size, b bytes no longer fit at 9 points, a no longer at 8.
    {"TRptStat1_F",
     "QuickRepAuditorMemo",
     {{"QRDBText1", StatRule::Fit, statFitOneStep(13)},
      {"QRDBText2", StatRule::Fit, statFit(41, 37, 30)},
      {"QRDBText3", StatRule::Fit, statFit(15, 12)},
      {"QRDBText5", StatRule::CodeText},
      {"QRDBText5", StatRule::Fit, statFit(20, 16)},
      {"QRDBText7", StatRule::Fit, statFitOneStep(13)},
      {"QRDBText8", StatRule::MaskP1},
      {"QRDBText9", StatRule::Quantity},
      {"QRExpr1", StatRule::Quantity},
      {"QRDBText10", StatRule::MaskP1},
      {"QRExpr2", StatRule::MaskP1},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStat1_F",
     "QuickRepClientSell",
     {{"QRDBText1", StatRule::Fit, statFitOneStep(10)},
      {"QRDBText2", StatRule::Fit, statFit(28, 25, 20)},
      {"QRDBText3", StatRule::Fit, statFit(11, 8)},
      {"QRDBText5", StatRule::CodeText},
      {"QRDBText5", StatRule::Fit, statFit(15, 12)},
      {"QRDBText6", StatRule::Fit, statFit(25, 22, 18)},
      {"QRDBText7", StatRule::Quantity},
      {"QRExpr1", StatRule::Quantity},
      {"QRDBText8", StatRule::MaskP2},
      {"QRExpr2", StatRule::MaskP2},
      {"QRSysData1", StatRule::PageNumber}}},
    // Freight is a cost here, behind the cost-price right.
    {"TRptStat2_F",
     "QuickRepClientPlace",
     {{"QRDBText1", StatRule::Fit, statFit(89, 80, 71)},
      {"QRDBText2", StatRule::Quantity},
      {"QRExpr1", StatRule::Quantity},
      {"QRDBText3", StatRule::MaskP2},
      {"QRExpr2", StatRule::MaskP2},
      {"QRDBText19", StatRule::MaskP1},
      {"QRExpr13", StatRule::MaskP1},
      {"QRDBText23", StatRule::MaskP1},
      {"QRExpr14", StatRule::MaskP1},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStat2_F",
     "QuickRepSaveMemo",
     {{"QRDBText1", StatRule::Fit, statFitOneStep(10)},
      {"QRDBText2", StatRule::Fit, statFit(23, 21, 17)},
      {"QRDBText3", StatRule::Fit, statFit(9, 7)},
      {"QRDBText5", StatRule::CodeText},
      {"QRDBText5", StatRule::Fit, statFit(12, 9)},
      {"QRDBText6", StatRule::Fit, statFitOneStep(8)},
      {"QRDBText7", StatRule::MaskP1},
      {"QRDBText8", StatRule::MaskP1},
      {"QRDBText9", StatRule::Quantity},
      {"QRExpr1", StatRule::Quantity},
      {"QRDBText10", StatRule::MaskP1},
      {"QRExpr2", StatRule::MaskP1},
      {"QRSysData1", StatRule::PageNumber}}},
    // QRDBText9 prints the retail or, rebound, the wholesale price: both are
    // selling prices behind the retail-price right.
    {"TRptStat2_F",
     "QuickRepSaveSell",
     {{"QRDBText1", StatRule::Fit, statFitOneStep(10)},
      {"QRDBText2", StatRule::Fit, statFit(28, 25, 20)},
      {"QRDBText3", StatRule::Fit, statFit(10, 8)},
      {"QRDBText5", StatRule::CodeText},
      {"QRDBText5", StatRule::Fit, statFit(13, 10)},
      {"QRDBText6", StatRule::Fit, statFitOneStep(9)},
      {"QRDBText9", StatRule::MaskP2},
      {"QRDBText7", StatRule::Quantity},
      {"QRExpr1", StatRule::Quantity},
      {"QRDBText8", StatRule::MaskP2},
      {"QRExpr2", StatRule::MaskP2},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStat2_F",
     "QuickRepSaveF",
     {{"QRDBText1", StatRule::Fit, statFitOneStep(10)},
      {"QRDBText2", StatRule::Fit, statFit(28, 25, 20)},
      {"QRDBText3", StatRule::Fit, statFit(10, 8)},
      {"QRDBText5", StatRule::CodeText},
      {"QRDBText5", StatRule::Fit, statFit(14, 11)},
      {"QRDBText6", StatRule::Fit, statFitOneStep(9)},
      {"QRDBText7", StatRule::MaskP1},
      {"QRDBText8", StatRule::Quantity},
      {"QRExpr1", StatRule::Quantity},
      {"QRDBText9", StatRule::MaskP1},
      {"QRExpr2", StatRule::MaskP1},
      {"QRSysData1", StatRule::PageNumber}}},

    // end of TRptStat1_F and TRptStat2_F

    // TRptStat3_F, TRptStat4_F and TRptStatJXC_F
    // Thresholds follow each column's width (bytes at the band's size, at 9
    // and at 8 points); codes and stores shrink one step. Patterns print as
    // stored here: a pattern "0" is a pattern on these tables.
    {QStringLiteral("TRptStat3_F"),
     QStringLiteral("QuickRepSellMemoDate"),
     {{QStringLiteral("QRDBText1"), StatRule::Fit, statFitOneStep(12)},
      {QStringLiteral("QRDBText2"), StatRule::Fit, statFit(31, 27, 23)},
      {QStringLiteral("QRDBText3"), StatRule::Fit, statFit(12, 11, 9)},
      {QStringLiteral("QRDBText5"), StatRule::Fit, statFit(18, 16, 13)},
      {QStringLiteral("QRDBText7"), StatRule::Fit, statFit(25, 22, 19)},
      {QStringLiteral("QRDBText8"), StatRule::Fit, statFitOneStep(9)},
      {QStringLiteral("QRDBText9"), StatRule::MaskP2},
      {QStringLiteral("QRDBText10"), StatRule::Quantity},
      {QStringLiteral("QRExpr1"), StatRule::Quantity},
      {QStringLiteral("QRDBText11"), StatRule::MaskP2},
      {QStringLiteral("QRExpr2"), StatRule::MaskP2},
      {QStringLiteral("QRSysData2"), StatRule::PageNumber}}},
    {QStringLiteral("TRptStat3_F"),
     QStringLiteral("QuickRepSellMemoRemark"),
     {{QStringLiteral("QRDBText22"), StatRule::Fit, statFitOneStep(9)},
      {QStringLiteral("QRDBText23"), StatRule::Fit, statFit(35, 31, 26)},
      {QStringLiteral("QRDBText25"), StatRule::Fit, statFit(18, 16, 13)},
      {QStringLiteral("QRDBText26"), StatRule::MaskP2},
      {QStringLiteral("QRDBText27"), StatRule::Quantity},
      {QStringLiteral("QRExpr21"), StatRule::Quantity},
      {QStringLiteral("QRDBText28"), StatRule::MaskP2},
      {QStringLiteral("QRExpr22"), StatRule::MaskP2},
      {QStringLiteral("QRDBText29"), StatRule::Fit, statFitOneStep(12)},
      {QStringLiteral("QRDBText30"), StatRule::Fit, statFitOneStep(12)},
      {QStringLiteral("QRSysData1"), StatRule::PageNumber}}},
    {QStringLiteral("TRptStat4_F"),
     QStringLiteral("QuickRepSellPlace"),
     {{QStringLiteral("QRDBText1"), StatRule::Fit, statFitOneStep(12)},
      {QStringLiteral("QRDBText2"), StatRule::Fit, statFit(36, 32, 28)},
      {QStringLiteral("QRDBText3"), StatRule::Fit, statFit(14, 12, 10)},
      {QStringLiteral("QRDBText5"), StatRule::CodeText},
      {QStringLiteral("QRDBText5"), StatRule::Fit, statFit(19, 17, 14)},
      {QStringLiteral("QRDBText6"), StatRule::Quantity},
      {QStringLiteral("QRExpr1"), StatRule::Quantity},
      {QStringLiteral("QRDBText7"), StatRule::MaskP2},
      {QStringLiteral("QRExpr2"), StatRule::MaskP2},
      {QStringLiteral("QRSysData1"), StatRule::PageNumber}}},
    // The sales and stock quantity totals are the form's, not sums: see
    // TRptStatJXC_F.
    {QStringLiteral("TRptStatJXC_F"),
     QStringLiteral("QuickRepJXC"),
     {{QStringLiteral("QRDBText1"), StatRule::Fit, statFitOneStep(11)},
      {QStringLiteral("QRDBText2"), StatRule::Fit, statFit(27, 24, 20)},
      {QStringLiteral("QRDBText3"), StatRule::Fit, statFit(11, 10, 8)},
      {QStringLiteral("QRDBText5"), StatRule::Fit, statFit(16, 14, 12)},
      {QStringLiteral("QRDBText6"), StatRule::Quantity},
      {QStringLiteral("QRExpr1"), StatRule::Quantity},
      {QStringLiteral("QRDBText7"), StatRule::Quantity},
      {QStringLiteral("QRExpr2"), StatRule::Quantity},
      {QStringLiteral("QRDBText8"), StatRule::MaskP1},
      {QStringLiteral("QRExpr3"), StatRule::MaskP1},
      {QStringLiteral("QRDBText9"), StatRule::Quantity},
      {QStringLiteral("QRDBText10"), StatRule::MaskP2},
      {QStringLiteral("QRExpr4"), StatRule::MaskP2},
      {QStringLiteral("QRDBText11"), StatRule::Quantity},
      {QStringLiteral("QRDBText12"), StatRule::MaskP1},
      {QStringLiteral("QRExpr5"), StatRule::MaskP1},
      {QStringLiteral("QRSysData1"), StatRule::PageNumber}}},
    {QStringLiteral("TRptStatJXC_F"),
     QStringLiteral("QuickRepAgentSaleMemo"),
     {{QStringLiteral("QRDBText21"), StatRule::Fit, statFit(14, 12, 10)},
      {QStringLiteral("QRDBText22"), StatRule::Fit, statFit(33, 29, 25)},
      {QStringLiteral("QRDBText23"), StatRule::Fit, statFit(19, 17, 15)},
      {QStringLiteral("QRDBText24"), StatRule::Quantity},
      {QStringLiteral("QRExpr21"), StatRule::Quantity},
      {QStringLiteral("QRDBText25"), StatRule::Quantity},
      {QStringLiteral("QRExpr22"), StatRule::Quantity},
      {QStringLiteral("QRDBText26"), StatRule::MaskP1},
      {QStringLiteral("QRExpr23"), StatRule::MaskP1},
      {QStringLiteral("QRDBText27"), StatRule::MaskP2},
      {QStringLiteral("QRExpr24"), StatRule::MaskP2},
      {QStringLiteral("QRSysData2"), StatRule::PageNumber}}},

    // end of TRptStat3_F, TRptStat4_F and TRptStatJXC_F

    // TRptStatMoney_F
    {"TRptStatMoney_F",
     "QuickRepDay",
     {{"QRDBText3", StatRule::PlainAmount},
      {"QRExpr1", StatRule::PlainAmount},
      {"QRDBText4", StatRule::PlainAmount},
      {"QRExpr2", StatRule::PlainAmount},
      {"QRDBText1", StatRule::Fit, statFit(19, 17, 13)},
      {"QRDBText2", StatRule::Fit, statFit(32, 28, 23)},
      {"QRDBText5", StatRule::Fit, statFit(13, 12, 9)},
      {"QRDBText6", StatRule::Fit, statFit(26, 23, 19)},
      {"QRSysData1", StatRule::PageNumber}}},
    {"TRptStatMoney_F",
     "QuickRepMonth",
     {{"lNo2", StatRule::RowFromOne},
      {"QRDBText12", StatRule::PlainAmount},
      {"QRExpr11", StatRule::PlainAmount},
      {"QRDBText13", StatRule::PlainAmount},
      {"QRExpr12", StatRule::PlainAmount},
      {"QRDBText14", StatRule::PlainAmount},
      {"QRExpr13", StatRule::PlainAmount},
      {"QRSysData2", StatRule::PageNumber}}},
    // end of TRptStatMoney_F
};

} // namespace

// The rules as written, in section order. The vector has static storage and is never changed, so
// the reference and the rows it holds stay valid for the whole run.
const std::vector<StatLayoutRules>& statLayoutRules() {
    return rulesTable;
}

// Compares the form and layout exactly and case-sensitively against every row of the table, so a
// key must be spelled as the report names it; QuickRepsellSum keeps its lower-case s here and in
// the items table. A pair with no rows leaves the report untouched. The pair is matched as a
// whole: the same item name, such as QRDBText1 or QRSysData1, means a different cell on each
// layout, so one layout's thresholds never reach another's. The plain string literals and the
// QStringLiteral entries in the table build the same QString keys, so the two spellings compare
// alike.
void attachStatRules(rpt::Report& report, const QString& form, const QString& layout) {
    // The loop does not stop at the first match. If a form and layout pair were listed twice, both
    // rows would be attached, one after the other. The rows keep the table's order, so for an item
    // with two rows, such as QRDBText5 as a code text and then as a fit, the printing layer gets
    // them in that order. Each printing::layouts::attachStatRules call gets only the rows of one
    // matching table entry.
    for (const StatLayoutRules& rules : rulesTable)
        if (rules.form == form && rules.layout == layout)
            printing::layouts::attachStatRules(report, rules.rows);
}

} // namespace reports
