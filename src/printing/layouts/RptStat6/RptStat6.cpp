/*
 * Prepares and previews five layouts: the counter receipt, the outbound note, the consumption
 * receipt and two sales tables. The constructor declares the queries and registers previews. On a
 * layout's first use, prepareLayout binds it to its query and hands it to a prepare routine that
 * chains on-print handlers onto named items. These handlers do quantity formatting, money
 * formatting gated by the no-price flag and TsOperator.P2, and the table rules of attachStatRules.
 * preview itself handles the outbound note under PF4 and the consignment table, and passes
 * everything else to the base.
 */
#include "printing/layouts/RptStat6/RptStat6.h"

#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Items.h"
#include "printing/layouts/StatRules/StatRules.h"

namespace rptstat6 {

using printing::layouts::chainOnPrint;

const QString outMemo = QStringLiteral("QRaOutMemo");
const QString outNote = QStringLiteral("QuickRepOut2");
const QString consumption = QStringLiteral("QuickRepXFD");
const QString agentSales = QStringLiteral("QuickRepIsAgentSale");
const QString monthSales = QStringLiteral("QuickRepSellMemo");
const QString agentHead = QStringLiteral("lAgentHead");
const QString agentTitle = QStringLiteral("lTitle1");

using printing::layouts::statFit;
using printing::layouts::StatRule;
using printing::layouts::StatRuleRow;

// How the cells of the two sales tables print; a column's sum follows its
// column. Fonts shrink by the column's width (10.5 pt: 7 px a byte, 9 pt: 6,
// 8 pt: 5.3).
const std::vector<StatRuleRow>& agentSalesRules() {
    // Built once on first call and shared by reference on every later call.
    static const std::vector<StatRuleRow> rows = {
        {QStringLiteral("QRSysData1"), StatRule::PageNumber},
        {QStringLiteral("QRDBText1"), StatRule::Fit, statFit(36, 32, 28)}, // MaterialBigType_Name
        {QStringLiteral("QRDBText2"), StatRule::Quantity},                 // PerOut_Num
        {QStringLiteral("QRExpr1"), StatRule::Quantity},
        {QStringLiteral("QRDBText3"), StatRule::Quantity}, // Remain_Num
        {QStringLiteral("QRExpr2"), StatRule::Quantity},
        {QStringLiteral("QRDBText4"), StatRule::MaskP1}, // CurIn_Amt
        {QStringLiteral("QRExpr3"), StatRule::MaskP1},
        {QStringLiteral("QRDBText5"), StatRule::MaskP2}, // CurOut_Amt
        {QStringLiteral("QRExpr4"), StatRule::MaskP2},
    };
    return rows;
}

const std::vector<StatRuleRow>& monthSalesRules() {
    // QRDBText5 is listed twice, first with CodeText and then with Fit, and both rows reach
    // attachStatRules.
    static const std::vector<StatRuleRow> rows = {
        {QStringLiteral("QRSysData1"), StatRule::PageNumber},
        {QStringLiteral("QRDBText2"), StatRule::Fit, statFit(29, 26, 22)}, // Material_Name
        {QStringLiteral("QRDBText3"), StatRule::Fit, statFit(14, 12, 10)}, // MaterialBigType_Name
        {QStringLiteral("QRDBText5"), StatRule::CodeText},                 // Material_Pattern
        {QStringLiteral("QRDBText5"), StatRule::Fit, statFit(16, 14, 12)},
        {QStringLiteral("QRDBText6"), StatRule::MaskP2},   // Out_UnitPrice
        {QStringLiteral("QRDBText7"), StatRule::Quantity}, // PerOut_Num
        {QStringLiteral("QRExpr1"), StatRule::Quantity},
        {QStringLiteral("QRDBText8"), StatRule::MaskP2}, // CurOut_Amt
        {QStringLiteral("QRExpr2"), StatRule::MaskP2},
    };
    return rows;
}

void printQuantities(rpt::Report& report, const QStringList& items) {
    // Each named item's print text is replaced by FormatQuantity applied to the text it would have
    // printed.
    for (const QString& name : items)
        chainOnPrint(report, name, [](const rpt::ItemBase&, int, int, QString& text) {
            text = TMVars::FormatQuantity(text);
        });
}

// Grouped money; nothing under the no-price flag. With `needsRetailRight`
// an operator without the retail-price right sees "*".
void printMoney(rpt::Report& report, const QStringList& items, bool needsRetailRight) {
    for (const QString& name : items)
        chainOnPrint(report, name, [needsRetailRight](const rpt::ItemBase&, int, int, QString& text) {
            // The no-price flag is checked first, so it blanks the cell for every operator; the
            // "*" mask applies only when needsRetailRight is true and TsOperator.P2 is false.
            if (TPrnInfor.NoPrice)
                text.clear();
            else if (needsRetailRight && !TsOperator.P2)
                text = QStringLiteral("*");
            else
                text = TMVars::FormatAmountGrouped(text);
        });
}

} // namespace rptstat6

TRptStat6_F::TRptStat6_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    // Both bill queries start from the same statement on V_aOutMemo; QOutMemo feeds the counter
    // receipt and ADOQOut2 the outbound note.
    const QString outMemoSql = QStringLiteral("select * from V_aOutMemo where 1=1");
    declareQuery(QStringLiteral("QOutMemo"), outMemoSql);
    declareQuery(QStringLiteral("ADOQOut2"), outMemoSql);

    addPreview(rptstat6::outMemo, {QStringLiteral("lTitle"), {}, {}});
    addPreview(rptstat6::outNote, {QStringLiteral("lTitleOut2"), {}, QStringLiteral("C22")});
    // QuickRepXFD is registered for preview but has no branch in prepareLayout and no query, so no
    // handlers are added to it here.
    addPreview(rptstat6::consumption, {QStringLiteral("lTitleOut_17"), {}, {}});

    // The two sales-table queries are declared with statements that select no rows;
    // QuickRepIsAgentSale has no addPreview entry because preview() handles it.
    declareQuery(QStringLiteral("QIsAgentSale"), QStringLiteral("select * from rStatTmp where 1=0"));
    declareQuery(QStringLiteral("QSellMemo"), QStringLiteral("select * from aOutMemo where 1=0"));
    addPreview(rptstat6::monthSales, {QStringLiteral("lTitle2"), {}, QStringLiteral("A4"), true});
}

void TRptStat6_F::prepareLayout(const QString& name, rpt::Report& layout) {
    // A name outside these four leaves the layout untouched; for the four, the data source is set
    // before the prepare routine runs.
    if (name == rptstat6::outMemo) {
        layout.dataSource = rowsOf(QStringLiteral("QOutMemo"));
        prepareOutMemo(layout);
    } else if (name == rptstat6::outNote) {
        layout.dataSource = rowsOf(QStringLiteral("ADOQOut2"));
        prepareOutNote(layout);
    } else if (name == rptstat6::agentSales) {
        layout.dataSource = rowsOf(QStringLiteral("QIsAgentSale"));
        prepareAgentSales(layout);
    } else if (name == rptstat6::monthSales) {
        layout.dataSource = rowsOf(QStringLiteral("QSellMemo"));
        prepareMonthSales(layout);
    }
}

void TRptStat6_F::preview(const QString& reportName) {
    // With PF4 on, the outbound note returns here and nothing is shown.
    if (reportName == rptstat6::outNote && isOn(TSysPara.PF4))
        return;
    // Only a consignment table not listed in unloadedLayouts() is handled here; otherwise it falls
    // to the base preview with all other names.
    if (reportName == rptstat6::agentSales && !unloadedLayouts().contains(reportName)) {
        // The heading and the title read as one: "代销药品" "销售汇总表".
        rpt::Report& layout = report(reportName);
        // The heading's caption was set to "代销" plus the goods word when the layout was prepared,
        // so the title is that text followed by lTitle1's caption.
        const QString title = printing::layouts::itemCaption(layout, rptstat6::agentHead) +
                              printing::layouts::itemCaption(layout, rptstat6::agentTitle);
        printing::layouts::handToPreview(layout, reportName, {{}, title, QStringLiteral("A4"), true});
        return;
    }
    LayoutFormBase::preview(reportName);
}

void TRptStat6_F::prepareAgentSales(rpt::Report& report) {
    // TSysPara.GoodsWord is read once, on the layout's first use, not at each print.
    printing::layouts::setItemText(report, rptstat6::agentHead, QStringLiteral("代销") + TSysPara.GoodsWord);
    printing::layouts::attachStatRules(report, rptstat6::agentSalesRules());
}

void TRptStat6_F::prepareMonthSales(rpt::Report& report) {
    printing::layouts::GoodsHeads heads;
    heads.nameHead = QStringLiteral("QRLabel3");
    printing::layouts::setGoodsHeads(report, heads);
    printing::layouts::attachStatRules(report, rptstat6::monthSalesRules());
    // The price column shows what the report centre's statement chose; with
    // wholesale pricing its heading says so.
    printing::layouts::chainOnPrint(report, QStringLiteral("QRLabel7"),
                                    [](const rpt::ItemBase&, int, int, QString& text) {
                                        // The heading is rewritten at print time, so a change of
                                        // JobPriceSale shows on the next print; with it off the
                                        // designed caption stays.
                                        if (isOn(TSysPara.JobPriceSale))
                                            text = QStringLiteral("批发价");
                                    });
}

void TRptStat6_F::prepareOutMemo(rpt::Report& report) {
    rptstat6::printQuantities(report, {QStringLiteral("QRDBText11"), QStringLiteral("QRExpr6")});
    // The receipt passes true, so its money is masked for an operator without P2; the outbound
    // note below passes false and shows amounts to every operator unless the no-price flag is set.
    rptstat6::printMoney(
        report, {QStringLiteral("QRDBText12"), QStringLiteral("QRDBText16"), QStringLiteral("QRExpr7")},
        true);
}

void TRptStat6_F::prepareOutNote(rpt::Report& report) {
    printing::layouts::GoodsHeads heads;
    heads.codeHead = QStringLiteral("lIDOut2");
    heads.codeWord = QStringLiteral("号");
    heads.nameHead = QStringLiteral("QRLabel219");
    printing::layouts::setGoodsHeads(report, heads);
    rptstat6::printQuantities(report, {QStringLiteral("QRDBText30"), QStringLiteral("QRExpr5")});
    rptstat6::printMoney(
        report, {QStringLiteral("QRDBText31"), QStringLiteral("QRDBText32"), QStringLiteral("QRExpr6")},
        false);
}
