/*
 * Tests saved grid layouts for query windows. The fixture points the system folder at a temporary
 * workstation and sets the function caption that layout file names come from. Layouts saved when a
 * ChildForm closes come back when a form opens with the same caption and grid names. Column
 * commands must keep columns the program hid out of the user's reach and must keep at least one
 * column visible. The column set-up window is driven from a timer while its modal loop runs.
 */
#include "core/grids/GridLayouts.h"
#include "core/dialogs/ChildForm.h"
#include "core/grids/GridColumns.h"
#include "core/grids/SetColumn.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "platform/grid/CheckList.h"
#include "platform/grid/DataGrid.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"
#include "support/Waits.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class GridLayoutsTest : public testing::Test {
  protected:
    // Both values feed the layout file name, so every test writes under ws.folder() + "sys" with
    // the same caption code.
    GridLayoutsTest() {
        TrSetup.SystemFolder = ws.folder() + "sys";
        TMVars::state().CurrentFunctionCaption = QStringLiteral("进货明细查询");
    }

    // A grid as a query window designs it: 名称, 数量, 单价, 金额.
    static grid::DataGrid* makeGrid(const QString& name, QWidget* parent) {
        auto* g = new grid::DataGrid(parent);
        g->setObjectName(name);
        g->bands() = {{"基本", true}, {"金额", true}};
        g->addColumn("NAME", "名称");
        g->addColumn("QTY", "数量");
        g->addColumn("PRICE", "单价").band = 1;
        g->addColumn("AMT", "金额").band = 1;
        return g;
    }

    // Lists the field names in order, with "-" after each hidden one; the default grid gives "NAME
    // QTY PRICE AMT".
    static QString shown(const grid::DataGrid& g) {
        QStringList parts;
        for (int i = 0; i < g.columnCount(); ++i)
            parts << g.column(i).fieldName + (g.column(i).visible ? "" : "-");
        return parts.join(' ');
    }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
};

// Each case gives a product code, a caption and a grid name. The file name joins product letters,
// a code for the caption and the grid's number: dxDBGrid1 adds no digit, while dxDBGrid2 adds "2".
TEST_F(GridLayoutsTest, FileNamesTakeTheProductLettersTheCaptionCodeAndTheGridNumber) {
    struct Case {
        const char* product;
        const char* caption;
        const char* grid;
        const char* file;
    } cases[] = {
        {"kestrix", "进货明细查询", "dxDBGrid1", "riJHMXCX.Fld"},
        {"ombrant", "进货明细查询", "dxDBGrid2", "anJHMXCX2.Fld"},
        {"tallix", "客户查询", "dxDBGrid1", "ixKHCX.Fld"},
        {"rilvek", "采购订单明细查询", "dxDBGrid3", "ekCGDDMXCX3.Fld"},
    };
    for (const Case& c : cases) {
        // TrSetup and the caption are global, so each case overwrites what the one before it set.
        TrSetup.ProductCode = c.product;
        TMVars::state().CurrentFunctionCaption = QString::fromUtf8(c.caption);
        grid::DataGrid g;
        g.setObjectName(c.grid);
        EXPECT_EQ(TMVars::GridLayoutFileName(g), ws.folder() + "sys/" + c.file) << c.caption;
    }
}

TEST_F(GridLayoutsTest, AWindowSavesItsGridsOnCloseAndTheNextOneOpensWithThem) {
    // Builds a form the way a query window does: two grids, then their layouts loaded by grid
    // number.
    auto open = [&] {
        auto* form = new ChildForm("QryAuditor_F");
        makeGrid("dxDBGrid1", form);
        makeGrid("dxDBGrid2", form);
        form->LoadGridLayouts({1, 2});
        return form;
    };
    QPointer<ChildForm> first = open();
    auto* g1 = first->findChild<grid::DataGrid*>("dxDBGrid1");
    auto* g2 = first->findChild<grid::DataGrid*>("dxDBGrid2");
    EXPECT_EQ(g1->toolTip(), QStringLiteral("点击右键可弹出菜单"));
    // The order becomes AMT NAME QTY PRICE, AMT is 150 wide, and focusing column 2 makes
    // HideFocusedColumn hide QTY.
    g1->moveColumn(3, 0);
    g1->column(0).width = 150;
    g1->setFocusedColumn(2);
    TMVars::HideFocusedColumn(*g1);
    // Band 0 still shows NAME, so no band is empty and this changes nothing.
    TMVars::HideEmptyGridBands(*g1);
    g2->column(3).visible = false;
    first->close();
    // Closing deletes the form later; flushing deferred deletes here lets the QPointer check
    // confirm the save-on-close path ran.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());
    EXPECT_TRUE(QFile::exists(ws.folder() + "sys/riJHMXCX.Fld"));
    EXPECT_TRUE(QFile::exists(ws.folder() + "sys/riJHMXCX2.Fld"));

    // The second form loads the layout files just written, so the user's order, width and hiding
    // all return.
    QPointer<ChildForm> second = open();
    auto* h1 = second->findChild<grid::DataGrid*>("dxDBGrid1");
    EXPECT_EQ(shown(*h1), "AMT NAME QTY- PRICE");
    // QTY now holds the user-hidden tag, not the program's hidden mark.
    EXPECT_EQ(h1->column(2).tag, grid::TagUserHidden);
    EXPECT_EQ(h1->column(0).width, 150);
    EXPECT_EQ(shown(*second->findChild<grid::DataGrid*>("dxDBGrid2")), "NAME QTY PRICE AMT-");

    // A different caption gives a different file name, so this form opens with the grid as
    // designed.
    TMVars::state().CurrentFunctionCaption = QStringLiteral("期初库存明细查询");
    QPointer<ChildForm> other = open();
    EXPECT_EQ(shown(*other->findChild<grid::DataGrid*>("dxDBGrid1")), "NAME QTY PRICE AMT")
        << "another function keeps another layout";
    // QPointer is used only for tracking; these forms are still owned here and must be deleted.
    delete second;
    delete other;
}

TEST_F(GridLayoutsTest, ColumnCommandsNeverShowSystemHiddenColumnsNorHideTheLastOne) {
    std::unique_ptr<grid::DataGrid> g(makeGrid("dxDBGrid1", nullptr));
    // Column names join the grid's object name and the field name. Hiding through SetColumnShown
    // marks the column as hidden by the program, and showing AMT, already visible, leaves it
    // alone.
    TMVars::SetColumnShown(*g, "dxDBGrid1PRICE", false);
    TMVars::SetColumnShown(*g, "dxDBGrid1AMT", true);
    EXPECT_EQ(shown(*g), "NAME QTY PRICE- AMT");
    EXPECT_EQ(g->column(2).minWidth, grid::SystemHiddenMinWidth);

    g->setFocusedColumn(0);
    // Locking tags the column and paints it (255, 128, 128); ShowLockedColumnsOnly then hides
    // every column without the lock tag.
    TMVars::LockFocusedColumn(*g);
    EXPECT_EQ(g->column(0).tag, grid::TagLocked);
    EXPECT_EQ(g->column(0).color, QColor(255, 128, 128));
    TMVars::ShowLockedColumnsOnly(*g);
    EXPECT_EQ(shown(*g), "NAME QTY- PRICE- AMT-");
    // Hiding or unlocking the only visible column is refused, so NAME stays shown and locked after
    // each command.
    for (auto command : {TMVars::HideFocusedColumn, TMVars::UnlockFocusedColumn}) {
        command(*g);
        EXPECT_EQ(shown(*g), "NAME QTY- PRICE- AMT-") << "the last visible column stays";
        EXPECT_EQ(g->column(0).tag, grid::TagLocked);
    }

    // QTY and AMT come back, but PRICE keeps its program-hidden mark, and the re-shown QTY is
    // painted GreyCellColor.
    TMVars::ShowAllGridColumns(*g);
    EXPECT_EQ(shown(*g), "NAME QTY PRICE- AMT") << "the program's hidden column stays hidden";
    EXPECT_EQ(g->column(1).color, TMVars::state().GreyCellColor);
    g->setFocusedColumn(0);
    TMVars::UnlockFocusedColumn(*g);
    EXPECT_EQ(g->column(0).tag, grid::TagUnlocked);
    EXPECT_EQ(g->column(0).color, QColor(Qt::white));
    // With no column locked, ShowLockedColumnsOnly leaves every column as it is rather than hiding
    // them all.
    TMVars::ShowLockedColumnsOnly(*g);
    EXPECT_EQ(shown(*g), "NAME QTY PRICE- AMT") << "nothing locked: nothing hidden";
}

TEST_F(GridLayoutsTest, TheSetUpWindowOffersTheUsersColumnsAndItsOkReordersHidesAndSaves) {
    QWidget window;
    window.setObjectName("QryAuditor_F");
    grid::DataGrid* g = makeGrid("dxDBGrid1", &window);
    // QTY is hidden by the program and AMT by the user, so the set-up list offers NAME, PRICE and
    // AMT, with AMT unchecked.
    TMVars::SetColumnShown(*g, "dxDBGrid1QTY", false);
    g->column(3).visible = false;
    window.show();

    // Runs the set-up window modally and works it with the steps given.
    auto setUp = [&](const std::function<void(TSetColumn_F&)>& steps) {
        // Flushing deferred deletes disposes of the form left by the previous run, so
        // activeModalWidget finds the new one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, patientWaitMs));
        g->setFocus();
        bool ran = false;
        // A zero-delay timer fires inside the modal loop that ShowColumnLayoutSetup starts. An
        // ASSERT inside returns only from this lambda, which is why `ran` is checked afterwards.
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TSetColumn_F*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            ran = true;
            steps(*form);
            // Steps that leave the form open, such as one whose assertion failed, still end the
            // modal loop this way.
            if (form->isVisible())
                form->close();
        });
        TMVars::ShowColumnLayoutSetup();
        EXPECT_TRUE(ran);
    };
    setUp([](TSetColumn_F& form) {
        grid::CheckList* list = form.TLCustomize;
        ASSERT_EQ(list->rowCount(), 3) << "数量 is not offered";
        EXPECT_EQ(list->caption(1), QStringLiteral("单价"));
        EXPECT_FALSE(list->checked(2));
        EXPECT_FALSE(form.btnUp->isEnabled());
        form.btnSelectNone->click();
        EXPECT_FALSE(form.btnOk->isEnabled()) << "a grid needs a visible column";
        // btnIni brings back the grid's default checks, so the user-hidden AMT is checked again.
        form.btnIni->click();
        EXPECT_TRUE(list->checked(2));
        list->setCurrentRow(2);
        // Moving row 2 up twice puts AMT first, giving AMT NAME PRICE; row 2 is then PRICE, which
        // is the row unchecked next.
        form.btnUp->click();
        form.btnUp->click();
        EXPECT_FALSE(form.btnUp->isEnabled());
        list->setChecked(2, false);
        form.btnOk->click();
        EXPECT_FALSE(form.isVisible()) << "OK closes";
    });
    // The program-hidden QTY, which the list never offered, ends up after the columns the user
    // arranged.
    EXPECT_EQ(shown(*g), "AMT NAME PRICE- QTY-");
    EXPECT_TRUE(QFile::exists(ws.folder() + "sys/riJHMXCX.Fld"));

    setUp([](TSetColumn_F& form) {
        form.TLCustomize->setChecked(2, true);
        form.btnCancel->click();
    });
    EXPECT_EQ(shown(*g), "AMT NAME PRICE- QTY-") << "cancel changes nothing";
}

} // namespace
