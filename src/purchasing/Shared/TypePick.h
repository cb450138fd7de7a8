#pragma once

#include <QString>

#include <functional>

class QWidget;
class SelectedGoods;

namespace grid {
class StringGrid;
}

namespace purchasing {

// The entry grids' "按类别选择": shows the goods selection by category
// (service classes left out) under the caption, then writes the chosen goods
// into the grid from the current row on, in the list's order: a row that
// already holds goods gets a blank row inserted before it; into an empty row
// the next goods go after a new last row, except for one goods taken alone.
// fill(row, goods, ticked) writes one goods, ticked when it comes from the
// ticked list (its price is the list's text). Returns the selection's mode:
// -1 cancelled, 0 every listed goods, 1 the current one, 3 the ticked ones.
int PickGoodsByType(QWidget* parent, const QString& caption, grid::StringGrid* grid,
                    const std::function<bool(int row)>& rowHasGoods,
                    const std::function<void(int row, const SelectedGoods& goods, bool ticked)>& fill);

} // namespace purchasing
