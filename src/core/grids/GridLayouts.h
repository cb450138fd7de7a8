#pragma once

#include <QString>

namespace grid {
class DataGrid;
}

// Every data grid of a query window keeps the user's column layout in a file
// of its own per function and grid, in the workstation's "sys" folder.
namespace TMVars {

// "<sys folder>/" + characters 5 and 6 of the product code + the abbreviation
// of the current function's caption + the grid's number unless it is
// "dxDBGrid1" + ".Fld".
QString GridLayoutFileName(const grid::DataGrid& grid);
// Gives the grid its hint and its layout file, and restores the layout kept
// there, if any. Openers call it once the window is made.
void LoadGridLayout(grid::DataGrid& grid);
// Writes the grid's layout to its file; a failure is ignored (the layout is
// a convenience and closing must go on).
void SaveGridLayout(grid::DataGrid& grid);

} // namespace TMVars
