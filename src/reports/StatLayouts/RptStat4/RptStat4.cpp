#include "reports/StatLayouts/RptStat4/RptStat4.h"

#include "core/records/SysPara.h"
#include "reports/StatLayouts/StatPrintRules.h"

namespace rptstat4 {

const QString ranking = QStringLiteral("QuickRepSellPlace");

} // namespace rptstat4

// The preview is titled by the goods word, not by the label: the ranking's
// label names its order ("…销售数量排行榜"), the window the report.
TRptStat4_F::TRptStat4_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(QStringLiteral("QSellPlace"), QStringLiteral("select * from aOutMemo where 1=0"));

    addPreview(rptstat4::ranking,
               {{}, TSysPara.GoodsWord + QStringLiteral("销售排行榜"), QStringLiteral("A4"), true});
}

void TRptStat4_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name != rptstat4::ranking)
        return;
    layout.dataSource = rowsOf(QStringLiteral("QSellPlace"));
    printing::layouts::GoodsHeads heads;
    heads.codeHead = QStringLiteral("QRLabel2");
    heads.codeWord = QStringLiteral("号");
    heads.nameHead = QStringLiteral("QRLabel3");
    printing::layouts::setGoodsHeads(layout, heads);
    reports::attachStatRules(layout, QStringLiteral("TRptStat4_F"), name);
}
