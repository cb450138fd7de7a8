/*
 * Installs the print handlers of the operators' daily sales report. The time cell is built from
 * the current row's entry date and hour. The profit line is derived from the cost and sales sums:
 * both sum handlers record their printed text into one shared Sums, so the profit label has to
 * print after both sums.
 */
#include "reports/StatLayouts/RptStatSeller/SellerDayLines.h"

#include "core/records/Operator.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/rpt/DataSource.h"
#include "printing/layouts/LayoutFormBase.h"

#include <memory>

namespace rptstatseller {

namespace {

using printing::layouts::chainOnPrint;

const QString timeText = QStringLiteral("QRDBText8");
const QString costSum = QStringLiteral("QRExpr5");
const QString salesSum = QStringLiteral("QRExpr6");
const QString profitLabel = QStringLiteral("lProfit");

// A date column reads back as a date or as the text it was written as.
QString entryDate(const QVariant& value) {
    const QDate date = value.toDate();
    // An invalid date falls back to the first ten characters of the stored text, the length of a
    // YYYY-MM-DD date.
    return date.isValid() ? TMVars::DateToText(date) : value.toString().left(10);
}

struct Sums {
    TMVars::Money cost;
    TMVars::Money sales;
};

} // namespace

void printSellerDayLines(rpt::Report& layout) {
    chainOnPrint(layout, timeText, [&layout](const rpt::ItemBase&, int, int, QString& text) {
        // Without a data source, or past the last row, the cell keeps the text it already had.
        if (!layout.dataSource || layout.dataSource->eof())
            return;
        const rpt::DataSource& row = *layout.dataSource;
        // The hour is trimmed first, so an Input_Time of " 9 " prints as the date, a blank and
        // then "9时".
        text = entryDate(row.value(QStringLiteral("Input_Date"))) + " " +
               row.text(QStringLiteral("Input_Time")).trimmed() + QStringLiteral("时");
    });

    // The summary prints its sums before the lines under them.
    auto sums = std::make_shared<Sums>();
    // The sums are parsed from their printed text, so the profit agrees with the figures on the
    // page.
    chainOnPrint(layout, costSum, [sums](const rpt::ItemBase&, int, int, QString& text) {
        sums->cost = printing::layouts::moneyOf(text);
    });
    chainOnPrint(layout, salesSum, [sums](const rpt::ItemBase&, int, int, QString& text) {
        sums->sales = printing::layouts::moneyOf(text);
    });
    chainOnPrint(layout, profitLabel, [sums](const rpt::ItemBase&, int, int, QString& text) {
        // Either right alone is not enough; the operator needs both P1 and P2, otherwise the label
        // reads "利润额：*".
        const bool seesBoth = TsOperator.P1 && TsOperator.P2;
        text =
            QStringLiteral("利润额：") +
            (seesBoth ? TMVars::FormatAmount((sums->sales - sums->cost).toSqlText()) : QStringLiteral("*"));
    });
}

} // namespace rptstatseller
