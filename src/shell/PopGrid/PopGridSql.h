#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The rules of the pick grid, apart from its window: the statement, the
// column widths, the window width, the sum line and how a cell is drawn.
namespace shell {

// The caller's statement, with " where 1=1 " appended when it has no where
// clause, so that conditions can always be added with " and ".
QString BuildPickGridSql(const QString& sql);

// True for a statement of the stock lists that carry a reserved quantity in
// their last column; those also show their sums at once.
bool PickGridHasHeldColumn(const QString& sql);
bool PickGridSumsAtOnce(const QString& sql);

// A column's width by its caption's GBK length and the number of fields;
// -1 for a column hidden by a switch or a price right.
int PickGridColumnWidth(const QString& fieldName, const QString& caption, int fieldCount);

// The columns' widths plus a margin, kept within the screen and at least 480.
int PickGridWindowWidth(const QList<int>& columnWidths, int screenWidth);

// The sum line: for each column whose caption (blanks removed) names a
// quantity, an amount or a packing count, its caption + "总计：" + the sum of
// its cells in the quantity format + two blanks. cells[i] are the texts of
// column i, whose caption is captions[i]; a text that is no number counts 0.
QString PickGridSumLine(const QStringList& captions, const QList<QStringList>& cells);

struct PickGridCellLook {
    Qt::Alignment alignment;
    QColor colour;
};
// Titles and row numbers centred; quantities and money to the right; the
// fourth and sixth data columns in blue and green.
PickGridCellLook PickGridCellStyle(const QString& caption, int col, int row);

} // namespace shell
