#pragma once

#include <QString>

class QComboBox;

namespace grid {
class StringGrid;
}

namespace purchasing {

// The entry grids' "设置": writes the header's tax rate into the rate column
// of every line with a name, once it is a number (else badNumberText) strictly
// between 0 and 1 and the user agreed; the refusals focus the rate. Nothing
// while the grid is disabled or the rate blank. True when the lines took it.
bool ApplyHeaderTaxRate(grid::StringGrid* grid, QComboBox* rate, int nameCol, int rateCol,
                        const QString& badNumberText);

} // namespace purchasing
