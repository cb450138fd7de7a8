/*
 * Sizes a StringGrid's columns from their row-0 titles, then spreads the width left below a target
 * evenly over the columns it sized. The entry points differ only in the target and in whether
 * negative-width columns are resized.
 */
#include "core/grids/GridFit.h"

#include "platform/grid/StringGrid.h"
#include "platform/text/Gbk.h"

#include <QGuiApplication>
#include <QScreen>

namespace TDBVar {

namespace {

int screenTarget() {
    return QGuiApplication::primaryScreen()->geometry().width() - 70;
}

void fit(grid::StringGrid* grid, int target, bool sizeHidden) {
    QList<int> shown;
    for (int c = 1; c < grid->colCount(); ++c) {
        if (grid->colWidth(c) < 0 && !sizeHidden)
            continue;
        grid->setColWidth(c, 8 * text::gbkLength(grid->cell(c, 0)));
        shown << c;
    }
    // A grid without a shown data column keeps the widths of the first pass.
    if (shown.isEmpty())
        return;
    int total = 0;
    // Column 0 counts toward the total though it is never resized; negative widths count as 0.
    for (int c = 0; c < grid->colCount(); ++c)
        total += qMax(0, grid->colWidth(c));
    if (total >= target)
        return;
    // Example: target 1000, total 700 and 4 sized columns give each column 75 more; integer
    // division drops any remainder.
    const int extra = (target - total) / int(shown.size());
    for (int c : shown)
        grid->setColWidth(c, grid->colWidth(c) + extra);
}

} // namespace

void FitStringGridColumns(grid::StringGrid* grid) {
    fit(grid, screenTarget(), false);
}

void FitAllStringGridColumns(grid::StringGrid* grid) {
    fit(grid, screenTarget(), true);
}

void FitStringGridColumnsToWidth(grid::StringGrid* grid, int width) {
    fit(grid, width, false);
}

} // namespace TDBVar
