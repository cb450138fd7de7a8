/*
 * Tests the string-grid row helpers. Row 0 holds titles and column 0 holds row numbers that
 * NumberGridRows writes. Deleting and inserting move whole rows, keep the numbers in sequence and
 * set the current row. Clearing, resetting, row clearing by code length, locating with a marker
 * and aligned cell drawing are also checked.
 */
#include "core/grids/GridRows.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "support/ScriptedMessages.h"

#include <QPainter>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A grid of 4 columns whose data rows hold the given codes in column 1 and
// "n<code>" in column 2, numbered, with the given current row.
std::unique_ptr<grid::StringGrid> gridOf(const QStringList& codes, int currentRow = 1) {
    // rowCount is one more than the number of codes because row 0 is the title row.
    auto g = std::make_unique<grid::StringGrid>();
    g->setColCount(4);
    g->setRowCount(int(codes.size()) + 1);
    for (int i = 0; i < codes.size(); ++i) {
        g->setCell(1, i + 1, codes[i]);
        g->setCell(2, i + 1, codes[i].isEmpty() ? QString() : 'n' + codes[i]);
    }
    TMVars::NumberGridRows(g.get());
    g->setRow(currentRow);
    return g;
}

// Reads data rows only, from row 1 on, skipping the titles.
QStringList column(const grid::StringGrid& g, int col) {
    QStringList values;
    for (int r = 1; r < g.rowCount(); ++r)
        values << g.cell(col, r);
    return values;
}

} // namespace

TEST(GridRows, DeleteAndInsertKeepRowsNumbered) {
    struct Case {
        const char* name;
        QStringList codes;
        int current;
        std::function<void(grid::StringGrid*)> act;
        QStringList codesAfter;
        int currentAfter;
    } cases[] = {
        {"delete the only row", {"A"}, 1, TMVars::DeleteGridRow, {""}, 1},
        {"delete row 3 of 5", {"A", "B", "C", "D", "E"}, 3, TMVars::DeleteGridRow, {"A", "B", "D", "E"}, 3},
        {"delete the last row", {"A", "B"}, 2, TMVars::DeleteGridRow, {"A"}, 1},
        {"insert before row 2", {"A", "B", "C"}, 2, TMVars::InsertGridRowBefore, {"A", "", "B", "C"}, 2},
        {"insert after row 2", {"A", "B", "C"}, 2, TMVars::InsertGridRowAfter, {"A", "B", "", "C"}, 3},
        {"insert after the last row", {"A", "B"}, 2, TMVars::InsertGridRowAfter, {"A", "B", ""}, 3},
        {"blank row after row 1",
         {"A", "B"},
         2,
         [](grid::StringGrid* g) { TMVars::InsertBlankRowAfter(g, 1); },
         {"A", "", "B"},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto g = gridOf(c.codes, c.current);
        c.act(g.get());
        EXPECT_EQ(column(*g, 1), c.codesAfter);
        EXPECT_EQ(g->row(), c.currentAfter);
        QStringList names;
        for (const QString& code : c.codesAfter)
            names << (code.isEmpty() ? QString() : 'n' + code);
        // The names in column 2 must follow their codes, which shows cells move as whole rows.
        EXPECT_EQ(column(*g, 2), names) << "whole rows move";
    }
    auto g = gridOf({"A", "B", "C"}, 2);
    TMVars::DeleteGridRow(g.get());
    // After a delete the numbers are rewritten as 1, 2 rather than keeping a gap.
    EXPECT_EQ(column(*g, 0), QStringList({"1", "2"}));
}

TEST(GridRows, InsertingFocusesTheFirstShownDataColumn) {
    auto g = gridOf({"A", "B"}, 1);
    // Column 1 is hidden, so the first shown data column after the number column is 2.
    g->setCol(3);
    g->setColWidth(1, -1);
    TMVars::InsertGridRowBefore(g.get());
    EXPECT_EQ(g->col(), 2);
    EXPECT_EQ(column(*g, 0), QStringList({"1", "2", "3"}));
}

TEST(GridRows, ConfirmDeleteAsksFirst) {
    ScriptedMessagesScope scope;
    auto g = gridOf({"A", "B"}, 1);
    // The first confirmation is answered No and the second Yes, so only the second call deletes
    // row 1 (A).
    scope.port.answer(ui::AnswerNo).answer(ui::AnswerYes);
    TMVars::ConfirmDeleteGridRow(g.get());
    // Three rows means the title row plus both data rows, so the No answer deleted nothing.
    EXPECT_EQ(g->rowCount(), 3);
    TMVars::ConfirmDeleteGridRow(g.get());
    EXPECT_EQ(column(*g, 1), QStringList({"B"}));
    EXPECT_EQ(scope.port.shown[0].text, QStringLiteral("确实要删除此行吗"));
}

TEST(GridRows, ResetsEmptyTheDataButNotTheTitles) {
    auto g = gridOf({"A", "B", "C"}, 3);
    g->setCell(1, 0, QStringLiteral("编号"));
    g->setCol(2);
    TMVars::ResetStringGrid(g.get());
    // Reset rebuilds the grid with 16 rows, keeps the titles, and puts the cursor on the first
    // data cell (1, 1).
    EXPECT_EQ(g->rowCount(), 16);
    EXPECT_EQ(g->cell(1, 0), QStringLiteral("编号"));
    EXPECT_EQ(column(*g, 1).join(""), "");
    EXPECT_EQ(std::make_pair(g->col(), g->row()), std::make_pair(1, 1));

    g = gridOf({"A", "B", "C"}, 3);
    // Clearing empties the data cells but keeps the row count and the numbers in column 0.
    TMVars::ClearStringGrid(g.get());
    EXPECT_EQ(g->rowCount(), 4);
    EXPECT_EQ(column(*g, 2).join(""), "");
    EXPECT_EQ(g->cell(0, 3), "3") << "numbers stay";

    g = gridOf({"A", "B", "C"}, 1);
    // Rows from 2 on are cleared down to a single blank row, and row 2 becomes current.
    TMVars::ClearGridRowsFrom(g.get(), 2);
    EXPECT_EQ(column(*g, 1), QStringList({"A", ""}));
    EXPECT_EQ(g->row(), 2);
}

TEST(GridRows, ClearRowWithoutCode) {
    struct Case {
        const char* name;
        QString fourDir;
        QChar mode;
        QString code;
        QString beside;
        int codeCol;
        bool cleared;
    } cases[] = {
        {"9 characters, 8 expected", "N", 'M', "123456789", "x", 1, true},
        {"9 characters, nothing beside", "N", 'M', "123456789", "", 1, false},
        {"8 characters", "N", 'M', "12345678", "x", 1, false},
        {"8 characters padded with blanks", "N", 'M', " 12345678 ", "x", 1, false},
        {"8 characters, 10 expected", "Y", 'M', "12345678", "x", 1, true},
        {"10 characters, 10 expected", "Y", 'M', "1234567890", "x", 1, false},
        {"other mode, empty code", "N", 'C', "  ", "x", 1, true},
        {"other mode, a code", "N", 'C', "9", "x", 1, false},
        {"code column past 3", "N", 'C', "", "x", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.FourDir = c.fourDir;
        grid::StringGrid g;
        g.setColCount(6);
        g.setRowCount(2);
        g.setCell(c.codeCol, 1, c.code);
        g.setCell(c.codeCol + 1, 1, c.beside);
        // Column 5 stands for the rest of the row: it is empty afterwards only when the row was
        // cleared.
        g.setCell(5, 1, "keep?");
        g.setCol(c.codeCol);
        TMVars::ClearRowWithoutCode(&g, c.codeCol, c.mode);
        EXPECT_EQ(g.cell(5, 1).isEmpty(), c.cleared);
    }
    // TSysPara is global, so the test resets it to keep FourDir from leaking into other tests.
    TSysPara = {};
}

TEST(GridRows, LocateMarksTheCurrentRow) {
    auto g = gridOf({"A10", "B1", "A1"}, 2);
    // Row 1 "A10" matches "A1", so a cell need not equal the text; the match also gets "●" after
    // its row number.
    EXPECT_TRUE(TMVars::LocateGridRow("A1", g.get(), 1));
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(column(*g, 0), QStringList({QStringLiteral("1●"), "2", "3"}));

    // The search goes on below the current row, finds row 3, and moves the marker off row 1.
    EXPECT_TRUE(TMVars::LocateNextGridRow("A1", g.get(), 1));
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(column(*g, 0), QStringList({"1", "2", QStringLiteral("3●")}));

    // With no match below, both the current row and the marker stay where they were.
    EXPECT_FALSE(TMVars::LocateNextGridRow("A1", g.get(), 1));
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->cell(0, 3), QStringLiteral("3●"));
    EXPECT_FALSE(TMVars::LocateGridRow("a1", g.get(), 1)) << "case counts";
}

TEST(GridRows, AlignedDrawingPlacesTheTextInsideTheCell) {
    grid::StringGrid g;
    g.setCell(1, 1, "WW");
    // The white brush and white fill mean any non-white pixel is text ink, so the first and last
    // ink columns bound the drawn text.
    QImage image(100, 20, QImage::Format_RGB32);
    const QRect cell(10, 0, 60, 20);
    auto inkColumns = [&](int alignment) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::black);
        TMVars::DrawGridCellAligned(painter, &g, 1, 1, cell, alignment);
        painter.end();
        int first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        return std::make_pair(first, last);
    };
    // Alignment 0 is left, 1 right and 2 centre, as the expected positions below show.
    const auto left = inkColumns(0);
    const auto right = inkColumns(1);
    const auto centre = inkColumns(2);
    // The cell spans x = 10 to 69, so left-aligned text starts 2 to 4 pixels in, and right-aligned
    // text ends 2 to 5 pixels before the right edge.
    EXPECT_GE(left.first, 12);
    EXPECT_LE(left.first, 14);
    EXPECT_LE(right.second, 67);
    EXPECT_GE(right.second, 64);
    // Centred ink is centred on (10 + 70) / 2 = 40, within 2 pixels.
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 40, 2);
}
