#pragma once

#include "core/grids/GridTable.h"

namespace grid {
class DataGrid;
}

// The data grid as the exports and the grid printer see it: its visible
// columns in display order with their footers, and its rows as shown (a group
// heading while grouped is a row whose first cell holds the heading).
GridTable TableOfDataGrid(const grid::DataGrid& grid);
