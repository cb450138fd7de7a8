/*
 * Attaches the column commands and record hiding to a data grid as QActions, which Qt shows as its
 * context menu. Each action runs its command through ui::guarded.
 */
#include "core/grids/GridPopupMenu.h"

#include "core/grids/GridColumns.h"
#include "core/grids/QueryGridCommands.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>

#include <functional>

namespace TMVars {

namespace {

void addCommand(grid::DataGrid& grid, const QString& caption, const std::function<void()>& command) {
    auto* action = new QAction(caption, &grid);
    // The action is parented to the grid, so it lives exactly as long as the grid. The lambda
    // holds its own copy of the command.
    QObject::connect(action, &QAction::triggered, &grid, [command] { ui::guarded(command); });
    grid.addAction(action);
}

} // namespace

void AddGridPopupCommands(grid::DataGrid& grid, db::Dataset& query) {
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    grid::DataGrid* g = &grid;
    addCommand(grid, QStringLiteral("隐含所选列"), [g] { HideFocusedColumn(*g); });
    addCommand(grid, QStringLiteral("显示所有列"), [g] { ShowAllGridColumns(*g); });
    addCommand(grid, QStringLiteral("锁定所选列"), [g] { LockFocusedColumn(*g); });
    addCommand(grid, QStringLiteral("取消锁定列"), [g] { UnlockFocusedColumn(*g); });
    addCommand(grid, QStringLiteral("仅显示锁定列"), [g] { ShowLockedColumnsOnly(*g); });
    // query is captured by reference, so the dataset must outlive the grid's actions.
    addCommand(grid, QStringLiteral("隐含所选记录"), [g, &query] { HideFocusedRecord(query, *g); });
}

} // namespace TMVars
