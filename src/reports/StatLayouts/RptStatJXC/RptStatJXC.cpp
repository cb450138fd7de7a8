/*
 * Prepares the purchase-sales-stock summary and the consignment sales detail layouts, each on its
 * own query. The summary's sales and stock quantity totals come from two form fields, not from
 * column sums. A filler calls handQuantityTotals once the rows are read; it sums every row whose
 * Material_ID does not begin with "FW" and stores the results as text in SaleNumTotal and
 * RemainNumTotal. When the summary prints, the handlers from prepareStockFlow blank the sales and
 * stock cells of "FW" rows and print the two fields, formatted as quantities, in the total labels.
 */
#include "reports/StatLayouts/RptStatJXC/RptStatJXC.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "reports/StatLayouts/StatPrintRules.h"

namespace rptstatjxc {

const QString stockFlow = QStringLiteral("QuickRepJXC");
const QString agentSales = QStringLiteral("QuickRepAgentSaleMemo");

// startsWith is case-sensitive here, so only an upper-case "FW" prefix marks a row as a service.
bool isService(const rpt::DataSource& row) {
    return row.text(QStringLiteral("Material_ID")).startsWith(QLatin1String("FW"));
}

QuantityTotals serviceFreeTotals(rpt::DataSource& rows) {
    QuantityTotals totals;
    // Walks every row from the first. With rows selling 5 and 3 where the 3 is a service, sold
    // ends at 5.
    for (rows.first(); !rows.eof(); rows.next()) {
        if (isService(rows))
            continue;
        totals.sold += printing::layouts::moneyOf(rows.value(QStringLiteral("PerOut_Num")));
        totals.remaining += printing::layouts::moneyOf(rows.value(QStringLiteral("Remain_Num")));
    }
    // Rewinds the rows, so the report that prints them next starts from the first row.
    rows.first();
    return totals;
}

void handQuantityTotals(printing::LayoutForm& form, rpt::DataSource& rows) {
    const QuantityTotals totals = serviceFreeTotals(rows);
    // toSqlText turns each exact Money sum into the text that the field holds and the total label
    // later formats.
    form.setField(TRptStatJXC_F::saleNumTotal, totals.sold.toSqlText());
    form.setField(TRptStatJXC_F::remainNumTotal, totals.remaining.toSqlText());
}

} // namespace rptstatjxc

const QString TRptStatJXC_F::saleNumTotal = QStringLiteral("SaleNumTotal");
const QString TRptStatJXC_F::remainNumTotal = QStringLiteral("RemainNumTotal");

TRptStatJXC_F::TRptStatJXC_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(QStringLiteral("QStat"), QStringLiteral("select * from rStatTmp where 1=0"));
    declareQuery(QStringLiteral("QAgentSaleMemo"), QStringLiteral("select * from rStatTmp where 1=0"));
    // Each field starts at "0", so its total label prints zero until a filler hands in totals.
    declareField(saleNumTotal, QStringLiteral("0"));
    declareField(remainNumTotal, QStringLiteral("0"));

    addPreview(rptstatjxc::stockFlow, {{}, QStringLiteral("进销存一览表"), QStringLiteral("A4"), true});
    addPreview(rptstatjxc::agentSales,
               {{},
                QStringLiteral("代销") + TSysPara.GoodsWord + QStringLiteral("销售明细表"),
                QStringLiteral("A4"),
                true});
}

void TRptStatJXC_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == rptstatjxc::stockFlow) {
        layout.dataSource = rowsOf(QStringLiteral("QStat"));
        printing::layouts::GoodsHeads heads;
        heads.codeHead = QStringLiteral("QRLabel2");
        heads.codeWord = QStringLiteral("号");
        heads.nameHead = QStringLiteral("QRLabel3");
        printing::layouts::setGoodsHeads(layout, heads);
        reports::attachStatRules(layout, QStringLiteral("TRptStatJXC_F"), name);
        prepareStockFlow(layout);
    } else if (name == rptstatjxc::agentSales) {
        layout.dataSource = rowsOf(QStringLiteral("QAgentSaleMemo"));
        reports::attachStatRules(layout, QStringLiteral("TRptStatJXC_F"), name);
    }
}

// A service sells without stock: its sales and stock quantity cells print
// blank rather than figures no stock count stands behind.
void TRptStatJXC_F::prepareStockFlow(rpt::Report& layout) {
    for (const QString& cell : {QStringLiteral("QRDBText9"), QStringLiteral("QRDBText11")})
        printing::layouts::chainOnPrint(
            layout, cell, [&layout](const rpt::ItemBase&, int, int, QString& text) {
                // Reads the report's current row at the moment the cell prints. Without a data
                // source, the text is left as the cell produced it.
                if (layout.dataSource && rptstatjxc::isService(*layout.dataSource))
                    text.clear();
            });
    const auto printField = [this](const QString& name) {
        return [this, name](const rpt::ItemBase&, int, int, QString& text) {
            // The field is read when the label prints, not when the handler is installed, so
            // totals handed in after preparation still show.
            text = TMVars::FormatQuantity(field(name));
        };
    };
    printing::layouts::chainOnPrint(layout, QStringLiteral("lSaleNumTotal"), printField(saleNumTotal));
    printing::layouts::chainOnPrint(layout, QStringLiteral("lRemainNumTotal"), printField(remainNumTotal));
}
