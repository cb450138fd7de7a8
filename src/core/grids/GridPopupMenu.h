#pragma once

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

namespace TMVars {

// The right-click menu every query window's grid offers: the column commands
// and hiding the focused record of the query behind it.
void AddGridPopupCommands(grid::DataGrid& grid, db::Dataset& query);

} // namespace TMVars
