#include "inventory/ChkIn/ChkIn.h"

#include "core/controls/ComboSMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>

// The lines of a store: one per goods (per batch, per validity date when
// listed) with its book as of the check date.

namespace {

// The statement of the store's book; the load's statement builders supply
// it. Until then a load lists no goods.
QString stockLinesSql(const QString&, bool) {
    return {};
}

} // namespace

void TChkIn_F::LoadStockLines(const QString& extraWhere) {
    const QString where = extraWhere + " and a.StorePos_ID=" + db::quote(storeId()) + " ";
    eChk_Date->setEnabled(false);
    const bool historical = historicalBook();
    db::Dataset rows;
    const QString sql = stockLinesSql(where, historical);
    if (!sql.isEmpty())
        TMVars::OpenQuery(rows, sql);
    grid::StringGrid* g = StringGrid1;
    const int count = rows.recordCount();
    TMVars::ResetStringGridRows(g, std::max(count + 1, 2));
    const bool valued = columnShown(colCost_Amt);
    const auto text = [&rows](int record, const char* field) {
        const int at = rows.fieldIndex(QLatin1String(field));
        return at < 0 ? QString() : rows.textAt(record, at).trimmed();
    };
    ProgressBar1->setVisible(count > 0);
    for (int record = 0; record < count; ++record) {
        const int row = record + 1;
        const std::pair<int, const char*> cells[] = {{colMaterial_ID, "Material_ID"},
                                                     {colMaterial_Name, "Material_Name"},
                                                     {colMaterialUnit_Name, "MaterialUnit_Name"},
                                                     {colMaterial_Pattern, "Material_Pattern"},
                                                     {colColor_Name, "Color_Name"},
                                                     {colBatch_No, "Batch_No"},
                                                     {colValid_Date, "Valid_Date"},
                                                     {colCreate_Addr, "Create_Addr"}};
        for (const auto& [c, field] : cells)
            g->setCell(c, row, text(record, field));
        g->setCell(colCost_Price, row, TMVars::FormatAmount(text(record, "Cost_Price")));
        g->setCell(colRetail_Price, row, TMVars::FormatAmount(text(record, "Retail_Price")));
        if (historical) {
            const TDBVar::StockAtDate stock = TDBVar::GetStockNumAtDate(
                valued, eChk_Date->date().toString("yyyy-MM-dd"), text(record, "Material_ID"), storeId(),
                QString(), QString(), text(record, "Batch_No"));
            g->setCell(colRemain_Num, row, stock.quantity);
            if (valued && stock.amount)
                g->setCell(colCost_Amt, row, *stock.amount);
        } else {
            g->setCell(colRemain_Num, row, TMVars::FormatQuantity(text(record, "Remain_Num")));
            if (valued)
                g->setCell(colCost_Amt, row, TMVars::FormatQuantity(text(record, "Remain_Amt")));
        }
        ProgressBar1->setValue(row * 100 / count);
    }
    TMVars::NumberGridRows(g);
    ProgressBar1->hide();
    btnAutoInChkNum->setEnabled(count > 0);
    btnAutoEqua->setEnabled(count > 0);
    CacuCheckSum();
    if (historical)
        TMVars::ShowInfo("提示：按盘点日期统计库存，本期库存数的截至日期为" +
                         eChk_Date->date().toString("yyyy-MM-dd"));
    FRowEqualised = false;
    g->setEnabled(true);
    if (isVisible())
        g->setFocus();
    g->moveCurrent(colChk_Num, 1);
}
