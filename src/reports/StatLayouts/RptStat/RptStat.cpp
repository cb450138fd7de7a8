#include "reports/StatLayouts/RptStat/RptStat.h"

#include "core/records/SysPara.h"
#include "reports/StatLayouts/StatPrintRules.h"

namespace rptstat {

const QString form = QStringLiteral("TRptStat_F");

struct Layout {
    const char* name;
    const char* query;
    const char* placeholderSql;
    const char* titleLabel;
    const char* priceHead; // the "零售价" heading, or none
};

const Layout layouts[] = {
    {"QuickRepOwe", "QOwe", "select * from aMaterial where 1=0", "lTitle", "lRetail_Price"},
    {"QuickRepSellMemo", "QSellMemo", "select * from aOutMemo where 1=0", "lTitle1", "lOut_UnitPrice"},
    {"QuickRepSellEarn", "QSellEarn", "select * from aOutMemo where 1=0", "lTitle2", nullptr},
    {"QuickRepPeriodWarn", "QPeriodWarn", "select * from rPeriodWarn where 1=0", "lTitle3", nullptr},
};

const Layout* layoutNamed(const QString& name) {
    for (const Layout& layout : layouts)
        if (name == QLatin1String(layout.name))
            return &layout;
    return nullptr;
}

// With wholesale prices shown the price column carries the wholesale price
// (the report's statement chooses it), so its heading must say so. The
// parameter is read when the table prints, so the heading agrees with the
// statement the report has just built from it.
void headPriceByParameter(rpt::Report& layout, const QString& head) {
    printing::layouts::chainBeforePrint(layout, [&layout, head] {
        printing::layouts::setItemText(
            layout, head, isOn(TSysPara.JobPriceSale) ? QStringLiteral("批发价") : QStringLiteral("零售价"));
    });
}

} // namespace rptstat

TRptStat_F::TRptStat_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    for (const rptstat::Layout& layout : rptstat::layouts) {
        declareQuery(QString::fromLatin1(layout.query), QString::fromLatin1(layout.placeholderSql));
        addPreview(QString::fromLatin1(layout.name),
                   printing::layouts::PreviewPlan{
                       QString::fromLatin1(layout.titleLabel), {}, QStringLiteral("A4"), true});
    }
}

void TRptStat_F::prepareLayout(const QString& name, rpt::Report& layout) {
    const rptstat::Layout* known = rptstat::layoutNamed(name);
    if (!known)
        return;
    layout.dataSource = rowsOf(QString::fromLatin1(known->query));
    printing::layouts::GoodsHeads heads;
    heads.codeHead = QStringLiteral("lMaterial_ID");
    heads.codeWord = QStringLiteral("号");
    heads.nameHead = QStringLiteral("lMaterial_Name");
    if (printing::layouts::itemOf(layout, heads.codeHead))
        printing::layouts::setGoodsHeads(layout, heads);
    reports::attachStatRules(layout, rptstat::form, name);
    if (known->priceHead)
        rptstat::headPriceByParameter(layout, QString::fromLatin1(known->priceHead));
}
