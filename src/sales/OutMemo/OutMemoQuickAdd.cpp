/*
 * Gathers each snapshot row's goods cells and has the goods named there found or made at their
 * retail price. Each code that comes back different from the row's code cell is then written into
 * that cell.
 */
#include "sales/OutMemo/OutMemoQuickAdd.h"

#include "codes/QuickAdds/QuickAdds.h"

void outmemo::EnsureTypedGoods(OutMemoSnapshot& s) {
    QList<TDBVar::TypedGoodsLine> typed;
    for (int row = 1; row <= s.rows.size(); ++row)
        typed << TDBVar::TypedGoodsLine{s.cell(row, iID),          s.cell(row, iName), s.cell(row, iPattern),
                                        s.cell(row, iCreate_Addr), s.cell(row, iUnit), s.cell(row, iColor),
                                        s.cell(row, iRetail_Price)};
    // A sale's price is the price the goods sells at.
    TDBVar::EnsureGoodsByName(typed, codes::TypedGoodsPrice::Retail);
    for (int row = 1; row <= s.rows.size(); ++row) {
        const QString& id = typed[row - 1].id;
        if (id == s.cell(row, iID))
            continue;
        QStringList& cells = s.rows[row - 1];
        // A short row is widened first so that its code cell exists before it is written.
        if (cells.size() < ColCount)
            cells.resize(ColCount);
        cells[iID] = id;
    }
}
