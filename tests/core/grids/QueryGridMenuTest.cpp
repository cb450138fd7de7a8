// The query windows' block of grid commands: its items, their enabling and
// where their shortcuts act.

#include "core/grids/QueryGridMenu.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "support/SqlFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class QueryGridMenuTest : public SqlFixture {
  protected:
    QueryGridMenuTest() {
        database.exec("insert into T values (1, 'a')");
        database.exec("insert into T values (2, 'b')");
        query.setConnection(database.connection());
        // A line edit sits beside the grid so a test can move the focus between them and check
        // where the shortcuts act.
        auto* column = new QVBoxLayout(&window);
        edit = new QLineEdit("abc", &window);
        view = new grid::DataGrid(&window);
        column->addWidget(edit);
        column->addWidget(view);
        view->setDataset(&query);
        // Both callbacks only log their name into calls, so a test can check which ones a command
        // ran and in what order.
        TMVars::QueryGridCommands commands;
        commands.showAllRecords = [this] { calls << "showAll"; };
        commands.afterNarrowing = [this] { calls << "after"; };
        // The returned menu holds the block's actions, and tests find them by object name through
        // item().
        menu = TMVars::AddQueryGridMenu(*view, query, commands);
    }
    void open(const QString& sql) {
        query.setSql(sql);
        ASSERT_TRUE(query.open());
        view->setDataset(&query);
    }
    QAction* item(const char* name) const { return menu->findChild<QAction*>(name); }

    db::Dataset query;
    QWidget window;
    QLineEdit* edit;
    grid::DataGrid* view;
    QMenu* menu;
    QStringList calls;
};

TEST_F(QueryGridMenuTest, HoldsTheBlockInOrderWithItsShortcuts) {
    QStringList items;
    // Separators appear as "-" and other items as their object name plus shortcut, so one
    // comparison checks names, order, grouping and keys.
    for (QAction* action : menu->actions())
        items << (action->isSeparator() ? "-" : action->objectName() + " " + action->shortcut().toString());
    EXPECT_EQ(items, (QStringList{"NColunnSet Ctrl+L", "NHideAnField Ctrl+H", "NViewAllField Ctrl+Z", "-",
                                  "NFixAnCol Ctrl+F", "NViewFixCol Ctrl+V", "-", "NSearchBySelected Ctrl+C",
                                  "NHideAnRec Ctrl+B", "NViewAllRec Ctrl+A", "NNotSelSearch Ctrl+X", "-",
                                  "N_EXCEL Ctrl+S", "NPrint Ctrl+P"}));
}

TEST_F(QueryGridMenuTest, RowCommandsFollowWhetherTheOpenQueryHasRows) {
    const char* rowItems[] = {"NSearchBySelected", "NNotSelSearch", "NHideAnRec"};
    // The query is still closed here, so the three row items keep the enabled state they were
    // created with.
    TMVars::UpdateQueryGridMenu(*menu, query);
    for (const char* name : rowItems)
        EXPECT_TRUE(item(name)->isEnabled()) << name << ": a closed query changes nothing";

    // A statement that returns no rows disables the three row commands, and one with rows enables
    // them again.
    open("select * from T where 1=0");
    TMVars::UpdateQueryGridMenu(*menu, query);
    for (const char* name : rowItems)
        EXPECT_FALSE(item(name)->isEnabled()) << name;

    open("select * from T");
    TMVars::UpdateQueryGridMenu(*menu, query);
    for (const char* name : rowItems)
        EXPECT_TRUE(item(name)->isEnabled()) << name;
}

TEST_F(QueryGridMenuTest, TheLockedOnlyViewIsOfferedWhileALockIsInPlace) {
    open("select * from T");
    EXPECT_FALSE(item("NViewFixCol")->isEnabled());
    // Locking a column enables the view of locked columns, and using that view disables it again.
    // Showing all fields after a second lock disables it as well.
    item("NFixAnCol")->trigger();
    EXPECT_TRUE(item("NViewFixCol")->isEnabled());
    item("NViewFixCol")->trigger();
    EXPECT_FALSE(item("NViewFixCol")->isEnabled());
    item("NFixAnCol")->trigger();
    item("NViewAllField")->trigger();
    EXPECT_FALSE(item("NViewFixCol")->isEnabled());
}

TEST_F(QueryGridMenuTest, ShortcutsActOnlyWhileTheGridHasTheFocus) {
    open("select * from T");
    // Key clicks reach the shortcuts only in a shown, active window, hence the wait before any key
    // is sent.
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    edit->setFocus();
    edit->selectAll();
    // With the edit focused, Ctrl+C copies the edit's text and both rows remain, so the grid's
    // Ctrl+C does not act outside the grid.
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "abc");
    EXPECT_EQ(query.recordCount(), 2);

    view->setFocus();
    view->setFocusedRow(0);
    view->setFocusedColumn(view->columnOfField("NAME"));
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(query.recordCount(), 1) << "the result is narrowed to the focused cell";
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    // Narrowing ran afterNarrowing once, and showing all records ran showAllRecords and then
    // afterNarrowing again.
    EXPECT_EQ(calls, (QStringList{"after", "showAll", "after"}));
}

} // namespace
