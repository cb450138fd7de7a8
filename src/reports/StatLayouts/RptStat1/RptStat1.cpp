/*
 * Declares the two queries with placeholder statements that read no rows and registers an A4
 * preview for each layout, titled by its label. When a layout is prepared, the form's shared
 * layout-items entry supplies its query name; the layout is then bound to those rows, given the
 * code and name headings and handed to the shared stat print rules.
 */
#include "reports/StatLayouts/RptStat1/RptStat1.h"

#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/StatLayouts/StatPrintRules.h"

namespace rptstat1 {

const QString form = QStringLiteral("TRptStat1_F");

} // namespace rptstat1

TRptStat1_F::TRptStat1_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    // Every filler replaces the statement; until then the layouts print empty.
    declareQuery(QStringLiteral("QAuditorMemo"), QStringLiteral("select * from aAuditor where 1=0"));
    declareQuery(QStringLiteral("QClientSell"), QStringLiteral("select * from aOutMemo where 1=0"));
    addPreview(QStringLiteral("QuickRepAuditorMemo"),
               {QStringLiteral("lTitle1"), {}, QStringLiteral("A4"), true});
    addPreview(QStringLiteral("QuickRepClientSell"),
               {QStringLiteral("lTitle2"), {}, QStringLiteral("A4"), true});
}

void TRptStat1_F::prepareLayout(const QString& name, rpt::Report& layout) {
    const reports::StatLayoutItems* items = reports::statLayoutItemsOf(rptstat1::form, name);
    // A name with no entry for this form returns here, before the data source, headings or rules
    // are touched.
    if (!items)
        return;
    layout.dataSource = rowsOf(items->query);
    printing::layouts::GoodsHeads heads;
    heads.codeHead = QStringLiteral("QRLabel2");
    heads.codeWord = QStringLiteral("号");
    heads.nameHead = QStringLiteral("QRLabel3");
    printing::layouts::setGoodsHeads(layout, heads);
    reports::attachStatRules(layout, rptstat1::form, name);
}
