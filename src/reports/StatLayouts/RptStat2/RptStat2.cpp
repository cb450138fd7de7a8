#include "reports/StatLayouts/RptStat2/RptStat2.h"

#include "core/records/SysPara.h"
#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/StatLayouts/StatPrintRules.h"

namespace rptstat2 {

const QString form = QStringLiteral("TRptStat2_F");

void headGoodsColumns(rpt::Report& layout) {
    printing::layouts::GoodsHeads heads;
    heads.codeHead = QStringLiteral("QRLabel2");
    heads.codeWord = QStringLiteral("号");
    heads.nameHead = QStringLiteral("QRLabel3");
    printing::layouts::setGoodsHeads(layout, heads);
}

// The price column shows the wholesale price when the shop sells at it; the
// filler chooses which price the statement reads, the heading follows the
// switch as it stands when the table prints.
void headWholesalePrice(rpt::Report& layout) {
    const QString designed = printing::layouts::itemCaption(layout, QStringLiteral("QRLabel8"));
    printing::layouts::chainBeforePrint(layout, [&layout, designed] {
        printing::layouts::setItemText(layout, QStringLiteral("QRLabel8"),
                                       isOn(TSysPara.JobPriceSale) ? QStringLiteral("批发价") : designed);
    });
}

} // namespace rptstat2

TRptStat2_F::TRptStat2_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    // Every filler replaces the statement; until then the layouts print empty.
    declareQuery(QStringLiteral("QClientPlace"), QStringLiteral("select * from aOutMemo where 1=0"));
    declareQuery(QStringLiteral("QSaveMemo"), QStringLiteral("select * from aAuditor where 1=0"));
    declareQuery(QStringLiteral("QSaveSell"), QStringLiteral("select * from aAuditor where 1=0"));
    declareQuery(QStringLiteral("QSaveF"), QStringLiteral("select * from aAuditor where 1=0"));
    const QString a4 = QStringLiteral("A4");
    addPreview(QStringLiteral("QuickRepClientPlace"), {QStringLiteral("lTitle3"), {}, a4, true});
    addPreview(QStringLiteral("QuickRepSaveMemo"), {QStringLiteral("lTitle1"), {}, a4, true});
    addPreview(QStringLiteral("QuickRepSaveSell"), {QStringLiteral("lTitle21"), {}, a4, true});
    addPreview(QStringLiteral("QuickRepSaveF"), {QStringLiteral("lTitle4"), {}, a4, true});
}

void TRptStat2_F::prepareLayout(const QString& name, rpt::Report& layout) {
    const reports::StatLayoutItems* items = reports::statLayoutItemsOf(rptstat2::form, name);
    if (!items)
        return;
    layout.dataSource = rowsOf(items->query);
    // The ranking lists clients, not goods.
    if (name != QLatin1String("QuickRepClientPlace"))
        rptstat2::headGoodsColumns(layout);
    if (name == QLatin1String("QuickRepSaveSell"))
        rptstat2::headWholesalePrice(layout);
    reports::attachStatRules(layout, rptstat2::form, name);
}
