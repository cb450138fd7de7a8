/*
 * Builds the right-click menu of a query window's result grid and keeps its items usable. Each
 * item is one action added to the menu and also to the grid, so its shortcut fires only while
 * focus is inside the grid, and every command runs through ui::guarded. The commands reach their
 * grid and query through the g and q getters, resolved at trigger time, so paged windows act on
 * the active page. Commands that reopen the query are wrapped to run afterNarrowing once they
 * return. Later functions find items by their object names, so those names must stay as given.
 */
#include "core/grids/QueryGridMenu.h"

#include "core/grids/GridColumns.h"
#include "core/grids/QueryGridCommands.h"
#include "core/grids/SetColumn.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QMenu>

namespace TMVars {

namespace {

// The object name is the key UpdateQueryGridMenu, HideRowCommands and EnableGridExports look the
// action up by; the menu is the connection's context, so the slot goes away with the menu.
QAction* addGridMenuItem(QMenu& menu, grid::DataGrid& grid, const char* name, const QString& caption,
                         const QKeySequence& shortcut, const std::function<void()>& command) {
    auto* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid.addAction(action);
    // The command is captured by value, so temporaries such as the result of thenAfter stay alive
    // as long as the connection.
    QObject::connect(action, &QAction::triggered, &menu, [command] { ui::guarded(command); });
    return action;
}

// The requested point comes in the grid's viewport coordinates and is mapped from the viewport to
// the screen; with the menu as context, a deleted menu stops popping up.
void popUpOver(QMenu& menu, grid::DataGrid& grid) {
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&grid, &QWidget::customContextMenuRequested, &menu,
                     [m = &menu, g = &grid](const QPoint& at) { m->popup(g->viewport()->mapToGlobal(at)); });
}

// A narrowing that reopened the query, then the window's follow-up.
std::function<void()> thenAfter(std::function<void()> command, const std::function<void()>& after) {
    // If command throws, after is skipped and the exception reaches ui::guarded; an empty after is
    // simply not called.
    return [command = std::move(command), after] {
        command();
        if (after)
            after();
    };
}

} // namespace

QMenu* AddQueryGridMenu(grid::DataGrid& grid, db::Dataset& query, const QueryGridCommands& commands,
                        const QList<QAction*>& ownItems) {
    // The menu is a child of the grid, and AttachQueryGridMenu relies on that parent to find the
    // block's actions.
    auto* menu = new QMenu(&grid);
    menu->setObjectName(QStringLiteral("pmdxGrid"));
    if (!ownItems.isEmpty()) {
        menu->addActions(ownItems);
        menu->addSeparator();
    }
    // The grid and query a command acts on when it runs.
    const std::function<grid::DataGrid*()> g =
        commands.activeGrid ? commands.activeGrid : [built = &grid] { return built; };
    const std::function<db::Dataset*()> q =
        commands.activeQuery ? commands.activeQuery : [built = &query] { return built; };
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };
    // ShowColumnLayoutSetup finds its grid by walking up from the focus widget, so the target grid
    // must take the focus first.
    addGridMenuItem(*menu, grid, "NColunnSet", QStringLiteral("设置栏目布局"), ctrl(Qt::Key_L), [g] {
        g()->setFocus();
        ShowColumnLayoutSetup();
    });
    addGridMenuItem(*menu, grid, "NHideAnField", QStringLiteral("隐含所选列"), ctrl(Qt::Key_H),
                    [g] { HideFocusedColumn(*g()); });
    QAction* allColumns = addGridMenuItem(*menu, grid, "NViewAllField", QStringLiteral("显示所有列"),
                                          ctrl(Qt::Key_Z), [g] { ShowAllGridColumns(*g()); });
    menu->addSeparator();
    QAction* lock = addGridMenuItem(*menu, grid, "NFixAnCol", QStringLiteral("锁定所选列"), ctrl(Qt::Key_F),
                                    [g] { LockFocusedColumn(*g()); });
    QAction* lockedOnly = addGridMenuItem(*menu, grid, "NViewFixCol", QStringLiteral("仅显示锁定列"),
                                          ctrl(Qt::Key_V), [g] { ShowLockedColumnsOnly(*g()); });
    // The locked-only view is offered while a lock is in place.
    lockedOnly->setEnabled(false);
    // The enabling follows the clicks, not the outcome: locking enables the locked-only view,
    // while showing all columns or the locked-only view itself disables it again.
    QObject::connect(allColumns, &QAction::triggered, lockedOnly,
                     [lockedOnly] { lockedOnly->setEnabled(false); });
    QObject::connect(lock, &QAction::triggered, lockedOnly, [lockedOnly] { lockedOnly->setEnabled(true); });
    QObject::connect(lockedOnly, &QAction::triggered, lockedOnly,
                     [lockedOnly] { lockedOnly->setEnabled(false); });
    menu->addSeparator();
    // A reference suffices here because thenAfter copies it into each wrapped command.
    const std::function<void()>& after = commands.afterNarrowing;
    addGridMenuItem(*menu, grid, "NSearchBySelected", QStringLiteral("按所选内容查找"), ctrl(Qt::Key_C),
                    thenAfter([g, q] { FilterQueryByFocusedCell(*g(), *q(), QLatin1Char('=')); }, after));
    addGridMenuItem(*menu, grid, "NHideAnRec", QStringLiteral("隐含所选记录"), ctrl(Qt::Key_B),
                    thenAfter([g, q] { HideFocusedRecord(*q(), *g()); }, after));
    addGridMenuItem(*menu, grid, "NViewAllRec", QStringLiteral("显示所有记录"), ctrl(Qt::Key_A),
                    thenAfter(commands.showAllRecords, after));
    // Any mode other than '=' makes FilterQueryByFocusedCell drop the rows holding the focused
    // value.
    addGridMenuItem(*menu, grid, "NNotSelSearch", QStringLiteral("按不等于所选内容查找"), ctrl(Qt::Key_X),
                    thenAfter([g, q] { FilterQueryByFocusedCell(*g(), *q(), QLatin1Char('<')); }, after));
    menu->addSeparator();
    // The window's own export and print commands run directly, without afterNarrowing.
    addGridMenuItem(*menu, grid, "N_EXCEL", QStringLiteral("存成 EXCEL 文件"), ctrl(Qt::Key_S),
                    commands.exportToExcel);
    addGridMenuItem(*menu, grid, "NPrint", QStringLiteral("打印"), ctrl(Qt::Key_P), commands.print);

    // q() is asked each time the menu opens, so the enabling follows the page active at that
    // moment.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, q] { UpdateQueryGridMenu(*menu, *q()); });
    popUpOver(*menu, grid);
    return menu;
}

// The same QAction objects are shared with this grid, not copied, so later enabling or hiding
// applies on both grids; a menu without a parent widget only gets the popup wired.
void AttachQueryGridMenu(QMenu& menu, grid::DataGrid& grid) {
    // The block's commands, as the grid the menu was built for holds them.
    if (const QWidget* built = menu.parentWidget()) {
        for (QAction* action : built->actions()) {
            if (menu.actions().contains(action))
                grid.addAction(action);
        }
    }
    popUpOver(menu, grid);
}

// Example: an open query with 0 records disables the three row commands, with 1 or more enables
// them.
void UpdateQueryGridMenu(QMenu& menu, const db::Dataset& query) {
    if (!query.isOpen())
        return;
    const bool rows = query.recordCount() > 0;
    for (const char* name : {"NSearchBySelected", "NNotSelSearch", "NHideAnRec"})
        menu.findChild<QAction*>(QString::fromLatin1(name))->setEnabled(rows);
}

// Items missing from the menu are skipped; the hidden actions are the same objects the grids hold.
void HideRowCommands(QMenu& menu) {
    for (const char* name : {"NSearchBySelected", "NNotSelSearch", "NHideAnRec", "NViewAllRec"})
        if (auto* item = menu.findChild<QAction*>(QLatin1String(name)))
            item->setVisible(false);
}

// Items that are not found are skipped, while the button always follows enabled.
void EnableGridExports(QMenu& menu, QWidget& saveButton, bool enabled) {
    saveButton.setEnabled(enabled);
    for (const char* name : {"N_EXCEL", "NPrint"})
        if (auto* item = menu.findChild<QAction*>(QLatin1String(name)))
            item->setEnabled(enabled);
}

} // namespace TMVars
