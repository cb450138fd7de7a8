/*
 * Copies the quantities of a picked goods group into an entry grid. groupQuantities loads a map
 * from goods id to quantity out of V_aMateGroup for the group name in TCodeResult.
 * FillGoodsGroupQuantities then walks the rows from the grid's current row and writes the quantity
 * for each goods id it finds in the map.
 */
#include "core/services/GoodsGroupQuantities.h"

#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"

#include <QHash>

namespace TDBVar {

namespace {

QHash<QString, QString> groupQuantities(const QString& groupName) {
    QHash<QString, QString> quantities;
    db::Dataset query;
    // A failed query gives an empty map, so no cell changes.
    if (!TMVars::OpenQuery(query, "select Material_ID,Mate_Num from V_aMateGroup where MateGroup_Name=" +
                                      db::quote(groupName) + " "))
        return quantities;
    for (query.first(); !query.eof(); query.next())
        quantities.insert(query.text("Material_ID"), query.text("Mate_Num"));
    return quantities;
}

} // namespace

void FillGoodsGroupQuantities(grid::StringGrid& grid, int goodsCol, int checkCol, int quantityCol,
                              int rowCount) {
    const QString groupName = TCodeResult.crMateGroupName;
    if (TSysPara.BackMateNum != "Y" || groupName.trimmed().isEmpty())
        return;
    const QHash<QString, QString> quantities = groupQuantities(groupName);
    // Clamped to the grid's end: with current row 8, rowCount 5 and 10 rows, min(13, 10) - 1 gives
    // a last row of 9.
    const int last = qMin(grid.row() + rowCount, grid.rowCount()) - 1;
    for (int row = grid.row(); row <= last; ++row) {
        const QString goods = grid.cell(goodsCol, row);
        if (goods.trimmed().isEmpty() || grid.cell(checkCol, row).trimmed().isEmpty())
            continue;
        // Goods that are not in the group keep their quantity cell.
        const auto found = quantities.constFind(goods);
        if (found != quantities.constEnd())
            grid.setCell(quantityCol, row, *found);
    }
    // Cleared only after a fill; the early return keeps the name.
    TCodeResult.crMateGroupName.clear();
}

} // namespace TDBVar
