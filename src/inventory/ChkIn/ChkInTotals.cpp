/*
 * Recomputes each grid row's difference quantity and value from its counted and book quantities
 * and its cost price. It then writes the sheet's six totals, the line count and the colour of the
 * difference total. A count that fails the limit check ends the pass at once with a warning, after
 * the earlier rows have already been rewritten.
 */
#include "inventory/ChkIn/ChkIn.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "platform/grid/StringGrid.h"

#include <QLabel>
#include <QPalette>

// The differences of the rows and the sheet's totals. The sums are kept in
// exact decimals, so a sheet that balances shows 0, not a float's residue.

void TChkIn_F::CacuCheckSum() {
    using TMVars::Money;
    grid::StringGrid* g = StringGrid1;
    Money book, counted, difference, differenceValue, costValue, stockValue;
    int lines = 0;
    // Rows are read from 1, so row 0 is never read or counted.
    for (int row = 1; row < g->rowCount(); ++row) {
        // A row with a name counts as a line even when the next check skips it for lacking a goods
        // number.
        if (!g->cell(colMaterial_Name, row).trimmed().isEmpty())
            ++lines;
        if (g->cell(colMaterial_ID, row).trimmed().isEmpty() ||
            g->cell(colMaterial_Name, row).trimmed().isEmpty())
            continue;
        const QString countedText = g->cell(colChk_Num, row);
        // The totals keep their last good values until the count is mended.
        if (!TMVars::NumberWithinLimit(countedText)) {
            TMVars::ShowWarning(QStringLiteral("数量录入错误！"));
            return;
        }
        const QString bookText = g->cell(colRemain_Num, row);
        // The difference is counted minus book, and it is formatted before it is used. For
        // example, counted 8 and book 10 give -2, and -2 at cost price 3.5 gives a value of -7.
        const QString differenceText =
            TMVars::FormatQuantity((Money::fromText(countedText) - Money::fromText(bookText)).toSqlText());
        g->setCell(colOdd_Num, row, differenceText);
        const Money value = Money::product(differenceText, g->cell(colCost_Price, row));
        g->setCell(colOdd_Amt, row, TMVars::FormatAmount(value.toSqlText()));
        book += Money::fromText(bookText);
        counted += Money::fromText(countedText);
        difference += Money::fromText(differenceText);
        differenceValue += value;
        // The cost total multiplies each row's book quantity by its cost price, while the stock
        // total adds the rows' stored Cost_Amt cells.
        costValue += Money::product(bookText, g->cell(colCost_Price, row));
        stockValue += Money::fromText(g->cell(colCost_Amt, row));
    }
    eSRemain_Num->setText(TMVars::FormatQuantity(book.toSqlText()));
    eSChk_Num->setText(TMVars::FormatQuantity(counted.toSqlText()));
    eSOdd_Num->setText(TMVars::FormatQuantity(difference.toSqlText()));
    eSOdd_Amt->setText(TMVars::FormatAmount(differenceValue.toSqlText()));
    eCostAmt->setText(TMVars::FormatAmount(costValue.toSqlText()));
    eSRemain_Amt->setText(TMVars::FormatAmount(stockValue.toSqlText()));
    lSelID->setText("共计：" + QString::number(lines) + " 行");
    QPalette colours = eSOdd_Num->palette();
    // The total shows red only when the summed difference is below zero; zero or a surplus shows
    // green.
    colours.setColor(QPalette::Text, difference < Money() ? QColor(Qt::red) : QColor(0, 128, 0));
    eSOdd_Num->setPalette(colours);
}
