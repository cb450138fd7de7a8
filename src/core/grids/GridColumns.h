#pragma once

#include <QString>

namespace grid {
class DataGrid;
}

// The column commands of the query windows' grids. The user can hide, lock
// and show columns, but never a column the program has hidden (a switch, the
// product kind or a price right), and never the last visible one.
namespace TMVars {

// The column-visibility step of the query windows: a visible column shows
// as asked; a hidden one stays hidden; not shown also hides it for good.
void SetColumnShown(grid::DataGrid& grid, const QString& columnName, bool shown);

// "隐含所选列", "锁定所选列", "取消锁定列": act on the focused column while
// at least two columns are visible.
void HideFocusedColumn(grid::DataGrid& grid);
void LockFocusedColumn(grid::DataGrid& grid);
void UnlockFocusedColumn(grid::DataGrid& grid);
// "显示所有列": every column the program has not hidden, in GreyCellColor.
void ShowAllGridColumns(grid::DataGrid& grid);
// "仅显示锁定列": hides the visible columns that are not locked, unless no
// visible column is locked.
void ShowLockedColumnsOnly(grid::DataGrid& grid);
// The pickers' plain grids: every column the program has not hidden.
void ShowAllDBGridColumns(grid::DataGrid& grid);
// Shows each band exactly while one of its columns is visible.
void HideEmptyGridBands(grid::DataGrid& grid);

} // namespace TMVars
