/*
 * True when some column has a non-empty footer; no columns gives false.
 */
#include "core/grids/GridTable.h"

#include <algorithm>

bool GridTable::hasFooter() const {
    return std::any_of(columns.begin(), columns.end(),
                       [](const GridTableColumn& column) { return !column.footer.isEmpty(); });
}
