#pragma once

namespace grid {
class StringGrid;
}

namespace TDBVar {

// After a goods group was picked into an entry grid: the rows from the current
// one on (rowCount rows at most) whose goods and check cells are filled take
// the group's quantity of their goods, when the parameter "BackMateNum" asks
// for it. The group name in TCodeResult is emptied.
void FillGoodsGroupQuantities(grid::StringGrid& grid, int goodsCol, int checkCol, int quantityCol,
                              int rowCount);

} // namespace TDBVar
