/*
 * Exercises grid::StringGrid through its public calls and real Qt events: cells addressed column
 * first, hidden columns and scrolling, the editor that typing opens, the key, select, draw and
 * row-move hooks, and a thousand-row fill. Tests that send keys build a ShownGrid, which waits for
 * its window to become active and then focuses the grid. typeText delivers each character to
 * whichever widget holds the focus, so characters follow into the editor once it opens. Layout
 * tests call processEvents after show or resize so geometry settles before cellRect and the scroll
 * bars are read.
 */
#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

namespace {

// A shown, focused grid of 4 columns by 6 rows with the editor on.
struct ShownGrid {
    grid::StringGrid grid;
    ShownGrid() {
        grid.setColCount(4);
        grid.setRowCount(6);
        grid.editing = true;
        grid.resize(400, 300);
        grid.show();
        grid.activateWindow();
        // A window that never becomes active is recorded as a failure, but construction still
        // finishes and the test runs on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&grid, patientWaitMs));
        grid.setFocus();
    }
};

QWidget* focused() {
    return QApplication::focusWidget();
}

// Types each character into whichever widget has the focus, as the keyboard
// does (also characters QTest has no key for).
void typeText(const QString& text) {
    for (QChar c : text) {
        // Key code 0 with the character only as event text lets any character, such as 药, arrive
        // as typed text rather than as a named key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        // focused() is read again for each character, so once the first character opens the
        // editor, the rest go to whichever widget holds the focus by then.
        QApplication::sendEvent(focused(), &press);
    }
}

} // namespace

TEST(StringGrid, CellsAreIndexedByColumnThenRowAndHiddenColumnsTakeNoSpace) {
    grid::StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(4);
    // Arguments are column then row: (2, 1) is column 2 of row 1, so the swapped (1, 2) reads
    // empty.
    grid.setCell(2, 1, "x");
    EXPECT_EQ(grid.cell(2, 1), "x");
    EXPECT_EQ(grid.cell(1, 2), "");
    EXPECT_EQ(grid.cell(9, 9), "") << "outside the grid reads empty";

    grid.resize(400, 300);
    const int x2 = grid.cellRect(2, 1).x();
    // A width of -1 hides column 1: its rect becomes empty, and column 2 moves left into the freed
    // space.
    grid.setColWidth(1, -1);
    EXPECT_TRUE(grid.cellRect(1, 1).isEmpty());
    EXPECT_LT(grid.cellRect(2, 1).x(), x2);

    grid.setRowCount(2);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.cell(2, 1), "x") << "shrinking keeps the rows that stay";
}

// A form sets the current cell before it shows its grid at full size: the
// first columns come back into view once the grid is wide enough.
TEST(StringGrid, AGridWidenedAfterItsCurrentCellWasSetShowsTheColumnsLeftOfIt) {
    grid::StringGrid grid;
    grid.setColCount(10);
    grid.setRowCount(3);
    grid.resize(40, 100);
    grid.show();
    // At 40 pixels wide, moving to column 8 scrolls the first columns out of view; the later
    // resize must bring them back while column 8 stays visible.
    ASSERT_TRUE(grid.moveCurrent(8, 1));
    ASSERT_TRUE(grid.cellRect(1, 1).isEmpty()) << "a narrow grid scrolls to the current cell";
    grid.resize(2000, 300);
    QCoreApplication::processEvents();
    EXPECT_FALSE(grid.cellRect(1, 1).isEmpty());
    EXPECT_FALSE(grid.cellRect(8, 1).isEmpty());
}

// A browsing window drops the row-number column of a grid already laid out:
// the first column shows, and widening the grid afterwards still settles.
TEST(StringGrid, DroppingTheFixedColumnAndRowShowsTheFirstOnes) {
    grid::StringGrid grid;
    grid.setColCount(4);
    grid.setRowCount(4);
    grid.resize(600, 200);
    grid.show();
    QCoreApplication::processEvents();
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.resize(800, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.topRow(), 0);
    EXPECT_EQ(grid.cellRect(0, 0).topLeft(), QPoint(0, 0));
    EXPECT_FALSE(grid.cellRect(3, 3).isEmpty());
}

// The columns scroll one at a time, only as far as brings the last one in:
// a grid whose columns fit has nothing to scroll.
TEST(StringGrid, ColumnsScrollOnlyAsFarAsTheLastOneComesIntoView) {
    grid::StringGrid grid;
    grid.setColCount(6); // column 0 fixed, five of 64 pixels
    grid.setRowCount(3);
    // Hiding column 3 leaves four movable columns of 64 pixels, 256 in all, which fit at 600
    // pixels but not at 200.
    grid.setColWidth(3, -1);
    grid.resize(600, 200);
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
    grid.resize(200, 200);
    QCoreApplication::processEvents();
    // The maximum counts columns, not pixels: with four movable columns it stays below 4, stopping
    // where the last column is fully in view, and moving to that column scrolls exactly there.
    const int last = grid.horizontalScrollBar()->maximum();
    EXPECT_GT(last, 0);
    EXPECT_LT(last, 4) << "not past the point where the last column shows";
    ASSERT_TRUE(grid.moveCurrent(5, 1));
    EXPECT_FALSE(grid.cellRect(5, 1).isEmpty());
    EXPECT_EQ(grid.horizontalScrollBar()->value(), last);
}

TEST(StringGrid, TypingOpensTheEditorAndWritesTheCell) {
    ShownGrid g;
    QStringList edits;
    g.grid.OnSetEditText = [&](int col, int row, const QString& text) {
        edits << QString("%1,%2:%3").arg(col).arg(row).arg(text);
    };
    // The current cell starts at 1, 1, the first cell past the fixed column and row, so the text
    // lands there without a showEditor call.
    typeText(QStringLiteral("药A"));
    ASSERT_TRUE(g.grid.editorMode());
    EXPECT_EQ(g.grid.cell(1, 1), QStringLiteral("药A"));
    EXPECT_EQ(edits.last(), QStringLiteral("1,1:药A"));

    // Keys now go to focused(), because the editor holds the focus rather than the grid.
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(g.grid.row(), 2);
    EXPECT_TRUE(g.grid.editorMode()) << "the editor follows the current cell";
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_FALSE(g.grid.editorMode()) << "Enter closes the editor";
    QTest::keyClick(focused(), Qt::Key_Right);
    EXPECT_EQ(g.grid.col(), 2);
}

TEST(StringGrid, KeyHooksRunBeforeTheEditor) {
    ShownGrid g;
    g.grid.showEditor();
    QStringList seen;
    g.grid.OnKeyDown = [&](int& key, Qt::KeyboardModifiers) {
        seen << "down";
        if (key == Qt::Key_Down)
            key = 0;
    };
    g.grid.OnKeyPress = [&](QChar& key) {
        seen << "press";
        if (key == 'x')
            key = QChar();
        else if (key == 'a')
            key = 'A';
    };
    g.grid.OnKeyUp = [&](int&, Qt::KeyboardModifiers) { seen << "up"; };
    QTest::keyClick(g.grid.editor(), Qt::Key_Down);
    EXPECT_EQ(g.grid.row(), 1) << "a key the hook swallows does not move";
    QTest::keyClicks(g.grid.editor(), "xa");
    EXPECT_EQ(g.grid.cell(1, 1), "A");
    // keyClick sends a press and a release, giving down then up; the first of "xa" then gives down
    // then press. 'x' is dropped and 'a' is stored as 'A'.
    EXPECT_EQ(seen.mid(0, 4), QStringList({"down", "up", "down", "press"}));
}

TEST(StringGrid, TheSelectHookCanRefuseACell) {
    ShownGrid g;
    g.grid.OnSelectCell = [](int col, int row, bool& canSelect) { canSelect = !(col == 2 && row == 1); };
    // From 1, 1 Right would go to 2, 1, which the hook refuses, so the column stays 1; a mouse
    // click on another cell is accepted.
    QTest::keyClick(&g.grid, Qt::Key_Right);
    EXPECT_EQ(g.grid.col(), 1);
    QTest::mouseClick(g.grid.viewport(), Qt::LeftButton, {}, g.grid.cellRect(3, 2).center());
    EXPECT_EQ(g.grid.col(), 3);
    EXPECT_EQ(g.grid.row(), 2);
    EXPECT_FALSE(g.grid.moveCurrent(2, 1));
}

TEST(StringGrid, OwnerDrawingSeesEveryShownCellAfterTheDefaultText) {
    grid::StringGrid grid;
    grid.setColCount(3);
    grid.setRowCount(3);
    grid.resize(300, 200);
    grid.setCell(1, 1, "abc");
    int drawn = 0;
    bool sawFixedTitle = false;
    grid.OnDrawCell = [&](QPainter&, int col, int row, const QRect& rect, grid::CellState state) {
        ++drawn;
        sawFixedTitle |= (row == 0 && state.fixed);
        EXPECT_EQ(rect, grid.cellRect(col, row));
    };
    // grab() paints the unshown grid offscreen once. Its 3 by 3 cells all fit in 300 by 200, so
    // the hook runs 9 times, each time with the rect cellRect gives.
    grid.grab();
    EXPECT_EQ(drawn, 9);
    EXPECT_TRUE(sawFixedTitle);
}

TEST(StringGrid, RowsMoveByDraggingTheirNumber) {
    ShownGrid g;
    g.grid.rowMoving = true;
    for (int r = 1; r < 6; ++r)
        g.grid.setCell(1, r, QString::number(r));
    std::pair<int, int> moved;
    g.grid.OnRowMoved = [&](int from, int to) { moved = {from, to}; };
    // The drag starts on row 1's cell in fixed column 0, where the row number is, and ends on row
    // 3's.
    QTest::mousePress(g.grid.viewport(), Qt::LeftButton, {}, g.grid.cellRect(0, 1).center());
    QTest::mouseRelease(g.grid.viewport(), Qt::LeftButton, {}, g.grid.cellRect(0, 3).center());
    EXPECT_EQ(moved, std::make_pair(1, 3));
    QStringList order;
    for (int r = 1; r < 6; ++r)
        order << g.grid.cell(1, r);
    // Row 1's content ends at position 3, and rows 2 and 3 each move up one.
    EXPECT_EQ(order, QStringList({"2", "3", "1", "4", "5"}));
}

TEST(StringGrid, AThousandRowBillFillsScrollsAndTakesTyping) {
    grid::StringGrid grid;
    grid.resize(1000, 700);
    grid.editing = true;
    grid.show();
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid, patientWaitMs));

    grid.setColCount(29);
    grid.setRowCount(1001);
    for (int r = 1; r <= 1000; ++r) {
        // Row 0 stays the title row; column 0 carries each row's number.
        grid.setCell(0, r, QString::number(r));
        for (int c = 1; c < 29; ++c)
            grid.setCell(c, r, QStringLiteral("药品%1-%2").arg(r).arg(c));
    }
    QApplication::processEvents();
    for (int page = 0; page < 40; ++page)
        QTest::keyClick(&grid, Qt::Key_PageDown);
    grid.grab();

    grid.setFocus();
    // The last row is made current directly and then typed into; the cell must hold the text and
    // the row must stay 1000.
    grid.moveCurrent(5, 1000);
    typeText("12345");
    grid.grab();

    EXPECT_EQ(grid.cell(5, 1000), "12345");
    EXPECT_EQ(grid.row(), 1000);
}
