#pragma once

namespace grid {
class StringGrid;
}

// Column widths of the entry grids fitted to their titles (row 0): 8 pixels
// per GBK byte, then the room left up to the target width shared evenly among
// the shown data columns. Column 0 keeps its width.
namespace TDBVar {

// Fills up to the screen width - 70; hidden columns stay hidden.
void FitStringGridColumns(grid::StringGrid* grid);
// The same, sizing (and so showing) hidden columns too.
void FitAllStringGridColumns(grid::StringGrid* grid);
// Fills up to the given width.
void FitStringGridColumnsToWidth(grid::StringGrid* grid, int width);

} // namespace TDBVar
