/*
 * Shows the category goods picker modally, then hands each chosen goods to the caller's fill
 * callback at the grid's current row, making room as it goes.
 */
#include "purchasing/Shared/TypePick.h"

#include "core/grids/GridRows.h"
#include "goods/SelByType/SelByType.h"
#include "platform/grid/StringGrid.h"

namespace purchasing {

int PickGoodsByType(QWidget* parent, const QString& caption, grid::StringGrid* grid,
                    const std::function<bool(int row)>& rowHasGoods,
                    const std::function<void(int row, const SelectedGoods& goods, bool ticked)>& fill) {
    int mode = -1;
    QList<SelectedGoods> chosen;
    {
        TSelByType_F picker(parent);
        picker.BigTypeWhere = QStringLiteral(" and MaterialBigType_ID<>'FW' ");
        picker.setWindowTitle(caption);
        picker.showModal();
        mode = picker.ReturnMode;
        chosen = picker.ChosenGoods();
    }
    for (const SelectedGoods& goods : chosen) {
        if (rowHasGoods(grid->row()))
            TMVars::InsertGridRowBefore(grid);
        else if (mode != 1)
            grid->setRowCount(grid->rowCount() + 1);
        fill(grid->row(), goods, mode == 3);
    }
    return mode;
}

} // namespace purchasing
