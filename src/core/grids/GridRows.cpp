/*
 * Row editing, numbering, searching and cell drawing for the entry StringGrids, where column 0
 * holds row numbers. Row moves copy cell texts from column 1 rightwards and change the row count,
 * and NumberGridRows then rewrites column 0 as 1, 2, 3 from row 1. The search helpers move the
 * current cell and append currentMark to the current row's number. GridDataRows and
 * WriteChangedGridRows pass the data rows' cells out and back.
 */
#include "core/grids/GridRows.h"

#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"
#include "platform/ui/MessagePort.h"

#include <QPainter>
#include <QPalette>

namespace TMVars {

namespace {

const QString currentMark = QStringLiteral("●");

void copyRow(grid::StringGrid* grid, int from, int to) {
    // Column 0 is skipped because row numbers are rewritten separately.
    for (int c = 1; c < grid->colCount(); ++c)
        grid->setCell(c, to, grid->cell(c, from));
}

void emptyRow(grid::StringGrid* grid, int row) {
    for (int c = 1; c < grid->colCount(); ++c)
        grid->setCell(c, row, QString());
}

void emptyRowsFrom(grid::StringGrid* grid, int firstRow) {
    for (int r = firstRow; r < grid->rowCount(); ++r)
        emptyRow(grid, r);
}

int firstDataCol(const grid::StringGrid* grid) {
    // When column 1 is hidden (negative width), the first data column becomes 2.
    return grid->colWidth(1) < 0 ? 2 : 1;
}

void focusAtFirstDataCol(grid::StringGrid* grid, int row) {
    grid->setFocus();
    grid->moveCurrent(firstDataCol(grid), row);
}

void goHome(grid::StringGrid* grid) {
    grid->moveCurrent(1, grid->fixedRows());
}

bool locateFrom(const QString& text, grid::StringGrid* grid, int col, int firstRow) {
    for (int r = firstRow; r < grid->rowCount(); ++r) {
        const QString value = grid->cell(col, r);
        // The match is a prefix match. The empty-cell test skips blank cells, so an empty search
        // text matches the first non-empty cell.
        if (!value.isEmpty() && value.startsWith(text))
            return grid->moveCurrent(grid->col(), r);
    }
    return false;
}

void markCurrentRow(grid::StringGrid* grid) {
    // Renumbering first wipes the mark from any other row, so only the current row carries it.
    NumberGridRows(grid);
    grid->setCell(0, grid->row(), grid->cell(0, grid->row()) + currentMark);
}

int goodsCodeLength() {
    // Goods codes are 10 characters long when FourDir is "Y", and 8 otherwise.
    return TSysPara.FourDir == QLatin1String("Y") ? 10 : 8;
}

} // namespace

void NumberGridRows(grid::StringGrid* grid) {
    NumberGridRowsFrom(grid, 1);
}

void NumberGridRowsFrom(grid::StringGrid* grid, int firstRow) {
    // Example: with firstRow 3, rows 3, 4 and 5 get 1, 2 and 3; rows above firstRow keep their
    // texts.
    for (int r = firstRow; r < grid->rowCount(); ++r)
        grid->setCell(0, r, QString::number(r - firstRow + 1));
}

void ConfirmDeleteGridRow(grid::StringGrid* grid) {
    // Any answer other than No deletes the row.
    if (AskYesNo(QStringLiteral("确实要删除此行吗")) != ui::AnswerNo)
        DeleteGridRow(grid);
}

void DeleteGridRow(grid::StringGrid* grid) {
    // A single data row is only emptied, so the grid keeps one row; with no data rows nothing
    // happens.
    const int dataRows = grid->rowCount() - grid->fixedRows();
    if (dataRows <= 0)
        return;
    if (dataRows == 1) {
        emptyRow(grid, grid->fixedRows());
        return;
    }
    // Example: with rowCount 6 and current row 2, rows 3 to 5 are copied up into 2 to 4, and
    // rowCount drops to 5.
    for (int r = grid->row(); r < grid->rowCount() - 1; ++r)
        copyRow(grid, r + 1, r);
    grid->setRowCount(grid->rowCount() - 1);
    NumberGridRows(grid);
}

void InsertGridRowBefore(grid::StringGrid* grid) {
    const int current = grid->row();
    grid->setRowCount(grid->rowCount() + 1);
    // Copying from the bottom up moves each row before anything overwrites it.
    for (int r = grid->rowCount() - 1; r > current; --r)
        copyRow(grid, r - 1, r);
    emptyRow(grid, current);
    NumberGridRows(grid);
    focusAtFirstDataCol(grid, current);
}

void InsertGridRowAfter(grid::StringGrid* grid) {
    const int added = grid->row() + 1;
    // InsertBlankRowAfter neither renumbers nor moves focus, so both are done here.
    InsertBlankRowAfter(grid, grid->row());
    NumberGridRows(grid);
    focusAtFirstDataCol(grid, added);
}

void InsertBlankRowAfter(grid::StringGrid* grid, int row) {
    grid->setRowCount(grid->rowCount() + 1);
    // Example: with rowCount 5 and row 2, rowCount becomes 6, rows 3 and 4 move to 4 and 5, and
    // row 3 is emptied.
    for (int r = grid->rowCount() - 1; r > row + 1; --r)
        copyRow(grid, r - 1, r);
    emptyRow(grid, row + 1);
}

void ResetStringGrid(grid::StringGrid* grid) {
    // 16 is the total row count, fixed rows included.
    ResetStringGridRows(grid, 16);
}

void ResetStringGridRows(grid::StringGrid* grid, int rowCount) {
    // Unlike ClearStringGrid, this also sets the row count.
    emptyRowsFrom(grid, grid->fixedRows());
    grid->setRowCount(rowCount);
    goHome(grid);
}

void ClearStringGrid(grid::StringGrid* grid) {
    emptyRowsFrom(grid, grid->fixedRows());
    goHome(grid);
}

void ClearGridRowsFrom(grid::StringGrid* grid, int row) {
    emptyRowsFrom(grid, row);
    // Keeps the rows up to and including row, with row itself emptied, and makes it the current
    // row.
    grid->setRowCount(row + 1);
    grid->setRow(row);
}

void ClearRowWithoutCode(grid::StringGrid* grid, int codeCol, QChar mode) {
    // Runs only while the current cell is in codeCol, and only when codeCol is at most 3.
    if (codeCol > 3 || grid->col() != codeCol)
        return;
    const int row = grid->row();
    const QString code = text::trim(grid->cell(codeCol, row));
    bool clear = code.isEmpty();
    // Mode 'M' replaces the empty-code test. The row is cleared when either of the two cells right
    // of the code holds text and the trimmed code's length differs from goodsCodeLength. Example
    // with FourDir "Y": a 9-character code next to a filled cell is cleared, while a 10-character
    // one stays.
    if (mode == 'M') {
        const bool besideEmpty = text::trim(grid->cell(codeCol + 1, row)).isEmpty() &&
                                 text::trim(grid->cell(codeCol + 2, row)).isEmpty();
        clear = !besideEmpty && code.size() != goodsCodeLength();
    }
    if (clear)
        emptyRow(grid, row);
}

bool LocateGridRow(const QString& text, grid::StringGrid* grid, int col) {
    const bool found = locateFrom(text, grid, col, grid->fixedRows());
    if (found) {
        // Only a hit enables and focuses the grid; the mark is redrawn either way.
        grid->setEnabled(true);
        grid->setFocus();
    }
    markCurrentRow(grid);
    return found;
}

bool LocateNextGridRow(const QString& text, grid::StringGrid* grid, int col) {
    // The search starts below the current row and does not wrap around.
    const bool found = locateFrom(text, grid, col, grid->row() + 1);
    markCurrentRow(grid);
    return found;
}

void DrawGridCellAligned(QPainter& painter, grid::StringGrid* grid, int col, int row, const QRect& rect,
                         int alignment) {
    const QString value = grid->cell(col, row);
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(value);
    // Alignment 0 is left, 1 is right and any other value is centred, with a 2-pixel inset.
    // Example: for a rect 100 wide from x 10, so right() is 109, and a text 40 wide, right
    // alignment gives x = 110 - 2 - 40 = 68.
    const int x = alignment == 0   ? rect.left() + 2
                  : alignment == 1 ? rect.right() + 1 - 2 - width
                                   : (rect.left() + rect.right() + 1 - width) / 2;
    const int y = (rect.top() + rect.bottom() + 1 - metrics.height()) / 2;
    painter.save();
    // The clip keeps long text inside the cell, and restore removes it again.
    painter.setClipRect(rect, Qt::IntersectClip);
    // The fill uses the painter's current brush, which callers such as DrawEntryGridCell set
    // beforehand.
    painter.fillRect(rect, painter.brush());
    painter.drawText(QRect(x, y, width, metrics.height()), Qt::AlignLeft | Qt::AlignTop, value);
    painter.restore();
}

void HandleGridEnter(QChar& key, const std::function<void()>& enter, const std::function<void()>& nextRow) {
    if (key != QChar(13))
        return;
    // The key is cleared before enter runs, so it stays cleared even when enter throws.
    key = QChar();
    try {
        enter();
    } catch (const ui::Abort&) {
        throw;
    } catch (...) {
        nextRow();
    }
}

void DrawEntryGridCell(QPainter& painter, grid::StringGrid* grid, int col, int row, const QRect& rect,
                       bool fixed, bool current, const QColor& text, int alignment) {
    const QPalette& colours = grid->palette();
    // Fixed cells use the button colours, the current cell the highlight colours, and other cells
    // the base background with the given text colour. Fixed wins for the fill, while current wins
    // for the pen.
    painter.setBrush(fixed ? colours.button() : current ? colours.highlight() : colours.base());
    painter.setPen(current ? colours.highlightedText().color() : fixed ? colours.buttonText().color() : text);
    DrawGridCellAligned(painter, grid, col, row, rect, alignment);
}

QList<QStringList> GridDataRows(const grid::StringGrid& grid) {
    QList<QStringList> rows;
    // Starts at row 1, skipping row 0, but includes column 0.
    for (int row = 1; row < grid.rowCount(); ++row) {
        QStringList& cells = rows.emplace_back();
        for (int col = 0; col < grid.colCount(); ++col)
            cells << grid.cell(col, row);
    }
    return rows;
}

void WriteChangedGridRows(grid::StringGrid& grid, const QList<QStringList>& rows) {
    // List index i maps to grid row i + 1. List rows or cells beyond the grid are ignored, and
    // only cells whose text differs are set.
    for (int index = 0; index < rows.size() && index + 1 < grid.rowCount(); ++index)
        for (int col = 0; col < rows[index].size() && col < grid.colCount(); ++col)
            if (grid.cell(col, index + 1) != rows[index][col])
                grid.setCell(col, index + 1, rows[index][col]);
}

} // namespace TMVars
