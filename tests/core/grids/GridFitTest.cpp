/*
 * Tests the grid column-fitting helpers and the panel expand toggle. StringGrid titles fix each
 * data column's minimum width, spare width is shared among the shown data columns, and a hidden
 * column (width -1) keeps -1 unless the "all" variant is used. The expand toggle must grow the
 * panel and bring it to the front, then restore its exact geometry on the second call.
 */
#include "core/grids/GridFit.h"
#include "core/controls/ControlExpand.h"
#include "platform/grid/StringGrid.h"

#include <QLabel>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Column 0 is 20 wide; titles "AB" (2 bytes), "药品" (4 bytes), "X" hidden.
std::unique_ptr<grid::StringGrid> titledGrid() {
    auto g = std::make_unique<grid::StringGrid>();
    g->setColCount(4);
    g->setColWidth(0, 20);
    g->setCell(1, 0, "AB");
    g->setCell(2, 0, QStringLiteral("药品"));
    g->setCell(3, 0, "X");
    g->setColWidth(3, -1);
    return g;
}

QList<int> widths(const grid::StringGrid& g) {
    QList<int> w;
    for (int c = 0; c < g.colCount(); ++c)
        w << g.colWidth(c);
    return w;
}

} // namespace

TEST(GridFit, TitlesSetTheWidthsAndTheRestIsShared) {
    auto g = titledGrid();
    TDBVar::FitStringGridColumnsToWidth(g.get(), 100);
    // 20 + 16 + 32 = 68; 32 left, 16 each.
    EXPECT_EQ(widths(*g), QList<int>({20, 32, 48, -1}));

    g = titledGrid();
    TDBVar::FitStringGridColumnsToWidth(g.get(), 50);
    EXPECT_EQ(widths(*g), QList<int>({20, 16, 32, -1})) << "no room left: titles only";

    g = titledGrid();
    TDBVar::FitAllStringGridColumns(g.get());
    // Here the hidden column is shown too, so three columns share (730 - 76) / 3 = 218 each.
    const int target = 800 - 70; // the offscreen screen
    const int extra = (target - (20 + 16 + 32 + 8)) / 3;
    EXPECT_EQ(widths(*g), QList<int>({20, 16 + extra, 32 + extra, 8 + extra}));

    g = titledGrid();
    TDBVar::FitStringGridColumns(g.get());
    EXPECT_EQ(g->colWidth(3), -1);

    // Column 0 is fixed and column 1 is hidden, so no column can take a share.
    grid::StringGrid onlyHidden;
    onlyHidden.setColCount(2);
    onlyHidden.setColWidth(1, -1);
    TDBVar::FitStringGridColumnsToWidth(&onlyHidden, 500);
    EXPECT_EQ(onlyHidden.colWidth(1), -1) << "no shown data column: nothing to share";
}

TEST(ControlExpand, PanelCoversTheGridAndFoldsBack) {
    QWidget form;
    auto* panel = new QWidget(&form);
    new QWidget(&form); // the grid below, created later so it starts in front
    auto* label = new QLabel(&form);
    panel->setGeometry(0, 40, 300, 60);
    // The first call expands the panel upward to fill the form, and the second call folds it back.
    TDBVar::ToggleControlExpanded(panel, label, 60, 400, 40);
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 300, 395));
    // Raising a widget moves it to the end of its parent's children, which is why the last child
    // is checked.
    EXPECT_EQ(form.children().last(), panel) << "brought to the front";
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
    TDBVar::ToggleControlExpanded(panel, label, 60, 400, 40);
    EXPECT_EQ(panel->geometry(), QRect(0, 40, 300, 60));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
}
