// The invoice list of one or more outbound bills (QuickRepOut_6): each line
// without tax, its tax and its total with tax; page subtotals and totals of
// the unrounded line values.

#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "core/records/PrnInfor.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/DataSource.h"
#include "printing/layouts/Rpt_C/InvoiceLine.h"

#include <algorithm>

namespace invoicelist {

namespace fb = printing::layouts;

// CacuInvoiceListTotals finds the layout by this name to write the totals.
const QString layoutName = QStringLiteral("QuickRepOut_6");
// Lines of later pages are left out of the totals, as the page tables end.
constexpr int maxPages = 2000;

// The four cells printedTexts fills; under the no-price flag they are all written empty.
const QStringList moneyCells = {QStringLiteral("lOut_UnitPrice6_6"), QStringLiteral("lCurOut_Amt6_6"),
                                QStringLiteral("lTax"), QStringLiteral("lAmtTax")};
const QStringList otherCells = {QStringLiteral("lMaterial_Name6_6"), QStringLiteral("lMaterial_Pattern6_6"),
                                QStringLiteral("lCreate_Addr6_6"),   QStringLiteral("lMaterialUnit_Name6_6"),
                                QStringLiteral("lPerOut_Num6_6"),    QStringLiteral("lTaxRate"),
                                QStringLiteral("lBatch_No6_6"),      QStringLiteral("lValid_Date6_6")};

// Both the printed line texts and the unrounded page sums are built from this one Line, so a line
// and the sums read the same three values.
invoiceline::Line lineOf(const rpt::DataSource& row) {
    return {fb::moneyOf(row.value(QStringLiteral("PerOut_Num"))),
            fb::moneyOf(row.value(QStringLiteral("Out_UnitPrice"))),
            fb::moneyOf(row.value(QStringLiteral("Out_Tax")))};
}

void fillRow(rpt::Report& report, const rpt::DataSource& row) {
    const auto text = [&row](const char* column) { return row.text(QLatin1String(column)); };
    fb::setItemText(report, QStringLiteral("lMaterial_Name6_6"), text("Material_Name").trimmed());
    fb::setItemText(report, QStringLiteral("lMaterial_Pattern6_6"), text("Material_Pattern"));
    fb::setItemText(report, QStringLiteral("lCreate_Addr6_6"), text("Create_Addr"));
    fb::setItemText(report, QStringLiteral("lMaterialUnit_Name6_6"), text("MaterialUnit_Name").trimmed());
    fb::setItemText(report, QStringLiteral("lPerOut_Num6_6"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
    // The rate prints under the no-price flag too: it is no price.
    fb::setItemText(report, QStringLiteral("lTaxRate"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("Out_Tax"))));
    fb::setItemText(report, QStringLiteral("lBatch_No6_6"), text("Batch_No"));
    fb::setItemText(report, QStringLiteral("lValid_Date6_6"), text("Valid_Date"));

    // Default-constructed, all four texts are empty. Under the no-price flag the money cells are
    // overwritten with empty text instead of keeping the previous row's values.
    invoiceline::Texts money;
    if (!TPrnInfor.NoPrice)
        money = invoiceline::printedTexts(lineOf(row));
    fb::setItemText(report, QStringLiteral("lOut_UnitPrice6_6"), money.price);
    fb::setItemText(report, QStringLiteral("lCurOut_Amt6_6"), money.amount);
    fb::setItemText(report, QStringLiteral("lTax"), money.tax);
    fb::setItemText(report, QStringLiteral("lAmtTax"), money.withTax);
}

// An unrounded sum as an amount prints; empty under the no-price flag.
QString sumText(long double sum) {
    // The long double sum is narrowed to double before formatting.
    return TPrnInfor.NoPrice ? QString() : TMVars::FormatAmount(double(sum));
}

} // namespace invoicelist

// The goods heads are set again on each print through a chained before-print handler, so they
// follow the goods word as it stands at print time.
void TRpt_C_F::prepareInvoiceList(rpt::Report& report) {
    namespace fb = printing::layouts;
    rpt::Report* layout = &report;
    fb::GoodsHeads heads;
    heads.nameHead = QStringLiteral("QRLabel127");
    heads.specHead = QStringLiteral("QRLabel128");
    fb::chainBeforePrint(report, [layout, heads] { fb::setGoodsHeads(*layout, heads); });
    // Pattern texts longer than 15 and origin texts longer than 20 print at 7 pt, all others at 9
    // pt, as the elseSize table reads.
    fb::printFontRules(report,
                       {{QStringLiteral("lMaterial_Pattern6_6"), fb::FontRule::elseSize({{15, 7}}, 9)},
                        {QStringLiteral("lCreate_Addr6_6"), fb::FontRule::elseSize({{20, 7}}, 9)}});

    fb::LineFeed feed;
    feed.rows = rows_;
    // Reads the current row of rows_ at the time of the call.
    feed.fillRow = [this, layout] { invoicelist::fillRow(*layout, *rows_); };
    feed.clearRow = [layout] {
        for (const QStringList* cells : {&invoicelist::otherCells, &invoicelist::moneyCells})
            for (const QString& name : *cells)
                fb::setItemText(*layout, name, {});
    };
    feedLines(report, std::move(feed));

    // Page quantities come from the PageSumNum table that CacuInvoiceListTotals fills.
    printPageSum(report, QStringLiteral("lSumNumOut_6"), QStringLiteral("PageSumNum"), false);
    // Chains an on-print handler for each sum item. The handler looks up the unrounded sums of the
    // page being printed; pick chooses the amount, the tax or their sum, and a page past the table
    // prints 0.
    const auto printWide = [this, &report](const QString& itemName, auto pick) {
        fb::chainOnPrint(report, itemName, [this, pick](const rpt::ItemBase&, int page, int, QString& text) {
            text = invoicelist::sumText(pick(invoiceSums_.page(page)));
        });
    };
    printWide(QStringLiteral("lSumAmtOut_6"), [](const invoiceline::Unrounded& sums) { return sums.amount; });
    printWide(QStringLiteral("lSumTax_6"), [](const invoiceline::Unrounded& sums) { return sums.tax; });
    // The page sum with tax is the unrounded amount plus the unrounded tax, e.g. 100.00004 +
    // 17.00006 = 117.0001. The grand total, by contrast, adds the two printed totals.
    printWide(QStringLiteral("lSumAmtTax_6"),
              [](const invoiceline::Unrounded& sums) { return sums.amount + sums.tax; });
    fb::printPageNumber(report, QStringLiteral("QRSysData2_6"));
}

// Must run before the list prints, since the page sum handlers read invoiceSums_ and the
// PageSumNum table.
void TRpt_C_F::CacuInvoiceListTotals() {
    namespace fb = printing::layouts;
    rpt::Report& list = report(invoicelist::layoutName);
    fb::PageSums& quantities = pageSums(QStringLiteral("PageSumNum"));
    // At least one page is kept, so the tables exist even when PrnPageCount is 0.
    quantities.reset(std::max(PrnPageCount, 1));
    invoiceSums_.reset(std::max(PrnPageCount, 1));
    // Rewinds the shared row cursor; after the walk it stands at the end of the rows.
    rows_->first();
    // Lines are grouped into pages of PrnPageRows. With 10 rows a page and 23 rows, pages 1 and 2
    // get 10 lines each and page 3 gets 3. A PrnPageRows of 0 sums nothing, and rows after page
    // maxPages are left out.
    for (int page = 1; PrnPageRows > 0 && page <= invoicelist::maxPages && !rows_->eof(); ++page)
        for (int row = 0; row < PrnPageRows && !rows_->eof(); ++row, rows_->next()) {
            const invoiceline::Line line = invoicelist::lineOf(*rows_);
            quantities.add(page, line.quantity);
            // add grows the table when a page lies past the size reset gave it.
            invoiceSums_.add(page, invoiceline::unrounded(line));
        }

    fb::setItemText(list, QStringLiteral("lTotalSumNumOut_6"),
                    TMVars::FormatQuantity(quantities.total().toSqlText()));
    const invoiceline::Unrounded total = invoiceSums_.total();
    const QString amountText = invoicelist::sumText(total.amount);
    const QString taxText = invoicelist::sumText(total.tax);
    // The total with tax is what a reader adds up from the two printed
    // totals, not the unrounded sum of the lines' totals with tax.
    const TMVars::Money withTax = TMVars::Money::fromText(amountText) + TMVars::Money::fromText(taxText);
    const bool noPrice = TPrnInfor.NoPrice;
    const QString withTaxText = noPrice ? QString() : TMVars::FormatAmount(withTax.toSqlText());
    fb::setItemText(list, QStringLiteral("lTotalSumAmtOut_6"), amountText);
    fb::setItemText(list, QStringLiteral("lTotalSumTax_6"), taxText);
    fb::setItemText(list, QStringLiteral("lTotalSumAmtTax_6"), withTaxText);
    // The capitals are spelled from the printed total with tax read back as money, so they match
    // the figure on the page.
    fb::setItemText(list, QStringLiteral("lOutBigAmt_6"),
                    noPrice
                        ? QString()
                        : TMVars::AmountInChineseCapitals(TMVars::Money::fromText(withTaxText).toDouble()));
}
