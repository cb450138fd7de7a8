/*
 * Column commands for the data grids: each one edits the visible, tag, color or minWidth of grid
 * columns, then notifies the grid through columnsChanged or hideEmptyBands. The focused-column
 * commands share focusedColumn, which refuses when no column has focus or fewer than two are
 * visible. The show-all commands skip every column the grid reports as systemHidden.
 */
#include "core/grids/GridColumns.h"

#include "core/records/MVarsState.h"
#include "platform/grid/DataGrid.h"

namespace TMVars {

namespace {

// The focused column, when the commands on it may run; null otherwise.
grid::DataGridColumn* focusedColumn(grid::DataGrid& grid) {
    const int column = grid.focusedColumn();
    // A negative index means no column has focus. With a single visible column every
    // focused-column command is refused, so it can never be hidden.
    if (column < 0 || grid.visibleColumnCount() < 2)
        return nullptr;
    return &grid.column(column);
}

// Lock and unlock share this, setting tag and color together so the color follows the lock state;
// nothing changes when focusedColumn refuses.
void markFocused(grid::DataGrid& grid, int tag, const QColor& color) {
    if (grid::DataGridColumn* column = focusedColumn(grid)) {
        column->tag = tag;
        column->color = color;
        grid.columnsChanged();
    }
}

// An invalid color such as a default QColor keeps each column's own color. hideEmptyBands runs
// last so that bands whose columns came back show again.
void showAll(grid::DataGrid& grid, const QColor& color) {
    for (int i = 0; i < grid.columnCount(); ++i) {
        grid::DataGridColumn& column = grid.column(i);
        if (column.systemHidden())
            continue;
        column.visible = true;
        if (color.isValid())
            column.color = color;
    }
    grid.hideEmptyBands();
}

} // namespace

void SetColumnShown(grid::DataGrid& grid, const QString& columnName, bool shown) {
    const int index = grid.columnIndex(columnName);
    if (index < 0)
        return;
    grid::DataGridColumn& column = grid.column(index);
    // True keeps visible as it was, and false clears it, so this call can never reveal a hidden
    // column.
    column.visible = column.visible && shown;
    if (!shown)
        column.minWidth = grid::SystemHiddenMinWidth;
    grid.columnsChanged();
}

void HideFocusedColumn(grid::DataGrid& grid) {
    if (grid::DataGridColumn* column = focusedColumn(grid)) {
        column->visible = false;
        // The user-hidden tag sets this column apart from those tagged locked or unlocked.
        column->tag = grid::TagUserHidden;
        grid.columnsChanged();
    }
}

void LockFocusedColumn(grid::DataGrid& grid) {
    markFocused(grid, grid::TagLocked, QColor(255, 128, 128));
}

void UnlockFocusedColumn(grid::DataGrid& grid) {
    markFocused(grid, grid::TagUnlocked, Qt::white);
}

void ShowAllGridColumns(grid::DataGrid& grid) {
    showAll(grid, state().GreyCellColor);
}

void ShowLockedColumnsOnly(grid::DataGrid& grid) {
    // First pass. Without a column that is both visible and locked, the command does nothing, so
    // it can never hide every column.
    bool anyLocked = false;
    for (int i = 0; i < grid.columnCount(); ++i)
        anyLocked = anyLocked || (grid.column(i).visible && grid.column(i).tag == grid::TagLocked);
    if (!anyLocked)
        return;
    // Second pass. Every untagged or unlocked column is hidden, including those already hidden;
    // locked columns keep the visibility they had.
    for (int i = 0; i < grid.columnCount(); ++i) {
        if (grid.column(i).tag != grid::TagLocked)
            grid.column(i).visible = false;
    }
    grid.columnsChanged();
}

void ShowAllDBGridColumns(grid::DataGrid& grid) {
    showAll(grid, QColor());
}

void HideEmptyGridBands(grid::DataGrid& grid) {
    grid.hideEmptyBands();
}

} // namespace TMVars
