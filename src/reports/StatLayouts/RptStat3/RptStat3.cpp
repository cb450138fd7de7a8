/*
 * Binds the sales detail and client purchase detail layouts to their own queries, each declared
 * with a placeholder statement that reads no rows. prepareLayout chooses the query and the
 * headings by layout name and only then applies the goods headings and the form's stat print
 * rules.
 */
#include "reports/StatLayouts/RptStat3/RptStat3.h"

#include "reports/StatLayouts/StatPrintRules.h"

namespace rptstat3 {

const QString salesDetail = QStringLiteral("QuickRepSellMemoDate");
const QString clientDetail = QStringLiteral("QuickRepSellMemoRemark");

} // namespace rptstat3

TRptStat3_F::TRptStat3_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(QStringLiteral("QSellMemoDate"), QStringLiteral("select * from aOutMemo where 1=0"));
    declareQuery(QStringLiteral("QSellMemoRemark"), QStringLiteral("select * from aOutMemo where 1=0"));

    addPreview(rptstat3::salesDetail, {QStringLiteral("lTitle2"), {}, QStringLiteral("A4"), true});
    addPreview(rptstat3::clientDetail, {QStringLiteral("lTitle1"), {}, QStringLiteral("A4"), true});
}

void TRptStat3_F::prepareLayout(const QString& name, rpt::Report& layout) {
    printing::layouts::GoodsHeads heads;
    heads.codeWord = QStringLiteral("号");
    if (name == rptstat3::salesDetail) {
        layout.dataSource = rowsOf(QStringLiteral("QSellMemoDate"));
        heads.codeHead = QStringLiteral("QRLabel2");
        heads.nameHead = QStringLiteral("QRLabel3");
    } else if (name == rptstat3::clientDetail) {
        layout.dataSource = rowsOf(QStringLiteral("QSellMemoRemark"));
        // The client detail sets only a name heading, so its codeHead stays the empty default of
        // GoodsHeads.
        heads.nameHead = QStringLiteral("QRLabel24");
    } else {
        // Any other layout name returns before the goods headings and the print rules are applied.
        return;
    }
    printing::layouts::setGoodsHeads(layout, heads);
    reports::attachStatRules(layout, QStringLiteral("TRptStat3_F"), name);
}
