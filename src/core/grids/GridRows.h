#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QColor;
class QPainter;
class QRect;

namespace grid {
class StringGrid;
}

// Row helpers of the entry grids: row numbers in column 0, data from column 1
// on, the current row of a search marked with "●".
namespace TMVars {

// Writes 1, 2, … into column 0 from the first data row (or the given row) on.
void NumberGridRows(grid::StringGrid* grid);
void NumberGridRowsFrom(grid::StringGrid* grid, int firstRow);

// Asks "确实要删除此行吗" and deletes the current row unless the answer is No.
void ConfirmDeleteGridRow(grid::StringGrid* grid);
// Deletes the current row; the only data row is emptied instead, so the grid
// always keeps one row to type into.
void DeleteGridRow(grid::StringGrid* grid);
// An empty row before or after the current one, renumbered and focused at the
// first visible data column (the new row after becomes current).
void InsertGridRowBefore(grid::StringGrid* grid);
void InsertGridRowAfter(grid::StringGrid* grid);
// An empty row below the given one; no renumbering, no focus.
void InsertBlankRowAfter(grid::StringGrid* grid, int row);

// The data rows from row 1, each cell at its column: a snapshot the checks
// of a bill read and normalise.
QList<QStringList> GridDataRows(const grid::StringGrid& grid);
// Writes such rows back from row 1; only changed cells are written, since a
// write is an edit the grid reports.
void WriteChangedGridRows(grid::StringGrid& grid, const QList<QStringList>& rows);

// Empty the data cells and go to row 1, column 1: with 16 rows, with the given
// row count, or keeping the row count.
void ResetStringGrid(grid::StringGrid* grid);
void ResetStringGridRows(grid::StringGrid* grid, int rowCount);
void ClearStringGrid(grid::StringGrid* grid);
// Empties the rows from the given one on, keeps it as the last row and makes
// it current.
void ClearGridRowsFrom(grid::StringGrid* grid, int row);

// The key-up helper of bill grids: empties the current row when its code in
// the current column (3 or less) is no valid code. Mode 'M' (goods code): a
// code of the wrong length, in a row with something beside the code; any
// other mode: an empty code.
void ClearRowWithoutCode(grid::StringGrid* grid, int codeCol, QChar mode);

// Finds the first row whose cell in the column starts with the text, from the
// first row or after the current one, and makes it current; the grid is then
// renumbered and the current row's number marked with "●", found or not.
bool LocateGridRow(const QString& text, grid::StringGrid* grid, int col);
bool LocateNextGridRow(const QString& text, grid::StringGrid* grid, int col);

// Draws the cell's text clipped to the rectangle on the painter's brush,
// vertically centred; alignment 0 left, 1 right, anything else centred.
void DrawGridCellAligned(QPainter& painter, grid::StringGrid* grid, int col, int row, const QRect& rect,
                         int alignment);

// The Enter key of an entry grid: swallowed, then handled by enter; a failure
// inside it, other than an abort the user was told of, moves the cursor to
// the next row. Other keys pass.
void HandleGridEnter(QChar& key, const std::function<void()>& enter, const std::function<void()>& nextRow);

// An entry grid's cell: titles and row numbers in the button colours, the
// current cell highlighted, the others on the base colour in their own text
// colour; the text placed as DrawGridCellAligned places it.
void DrawEntryGridCell(QPainter& painter, grid::StringGrid* grid, int col, int row, const QRect& rect,
                       bool fixed, bool current, const QColor& text, int alignment);

} // namespace TMVars
