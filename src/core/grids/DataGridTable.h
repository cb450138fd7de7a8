#pragma once

#include "core/grids/GridTable.h"

namespace grid {
class DataGrid;
}

// The data grid as the exports and the grid printer see it: its visible
// columns in display order with their footers, and every record in the order
// shown; while grouped, a group heading is a row whose first cell holds the
// heading, and a closed group's records are written as if it were open.
GridTable TableOfDataGrid(const grid::DataGrid& grid);
