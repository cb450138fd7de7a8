#pragma once

#include <QList>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

// The block of commands every query window's result grid offers on a right
// click, after the window's own items: column set-up, hiding, showing and
// locking columns, narrowing the result by the focused cell, hiding a row,
// all rows again, the workbook and the printout. Each item is named as the
// windows name it ("NColunnSet" …) and its shortcut acts while the grid has
// the focus, so the same keys keep their editing meaning in the condition
// panel.
namespace TMVars {

struct QueryGridCommands {
    // "显示所有记录", "存成 EXCEL 文件" and "打印" are the window's.
    std::function<void()> showAllRecords;
    std::function<void()> exportToExcel;
    std::function<void()> print;
    // Runs after each command that reopened the query (the lines of the bill
    // now under the cursor, in windows with a lower grid).
    std::function<void()> afterNarrowing;
    // Windows with pages: the grid and the query of the active page, asked
    // each time a command runs or the menu opens. Unset: the grid and the
    // query the menu is built for.
    std::function<grid::DataGrid*()> activeGrid;
    std::function<db::Dataset*()> activeQuery;
};

// Builds the menu "pmdxGrid" for the grid over query: ownItems first, then a
// separator and the block. The menu opens on a right click, with the row
// commands enabled only when the open query has rows.
QMenu* AddQueryGridMenu(grid::DataGrid& grid, db::Dataset& query, const QueryGridCommands& commands,
                        const QList<QAction*>& ownItems = {});
// A further grid (a page's) whose right click opens the menu and whose keys
// reach its commands while it has the focus.
void AttachQueryGridMenu(QMenu& menu, grid::DataGrid& grid);
// The enabling a right click performs: the three row commands follow whether
// the open query has rows; a closed query leaves them as they are.
void UpdateQueryGridMenu(QMenu& menu, const db::Dataset& query);
// Hides the commands that narrow, hide or restore rows by reading the query
// again: a report read on an attachment of its own has nothing to read again
// on the shared connection.
void HideRowCommands(QMenu& menu);
// The reports' export button and the menu's "存成 EXCEL 文件" and "打印"
// together: enabled while the last run has rows.
void EnableGridExports(QMenu& menu, QWidget& saveButton, bool enabled);

} // namespace TMVars
