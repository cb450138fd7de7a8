/*
 * Fills the sheet's grid with a store's lines for the check date. A load is built from the store,
 * the date and the workstation's date, and read with its percentage on the progress bar. Each
 * line's text then goes into its own row under the header. Afterwards the totals are recomputed,
 * the equalisation state of an earlier load is dropped and the cursor lands on the first
 * counted-quantity cell.
 */
#include "inventory/ChkIn/ChkIn.h"

#include "core/controls/ComboSMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "inventory/ChkIn/ChkInLoadSql.h"
#include "platform/grid/StringGrid.h"
#include "platform/sys/Clock.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QPushButton>

// The lines of a store: one per goods (per batch, per validity date when
// listed) with its book as of the check date.

void TChkIn_F::LoadStockLines(const QString& extraWhere) {
    // The date is disabled before the lines are read, since their books are counted as of it.
    eChk_Date->setEnabled(false);
    const inventory::StockLoad load =
        inventory::StockLoadOf(storeId(), eChk_Date->date().toString(QStringLiteral("yyyy-MM-dd")),
                               sys::clock().today().toString(QStringLiteral("yyyy-MM-dd")), extraWhere);
    ProgressBar1->show();
    const inventory::StockLines read =
        inventory::ReadStockLines(load, [this](int percent) { ProgressBar1->setValue(percent); });
    ProgressBar1->hide();
    grid::StringGrid* g = StringGrid1;
    const int count = int(read.lines.size());
    // Row 0 is the header, and at least one data row stays even for an empty load, so 0 lines give
    // 2 rows and 5 lines give 6.
    TMVars::ResetStringGridRows(g, std::max(count + 1, 2));
    for (int i = 0; i < count; ++i) {
        const inventory::StockLine& line = read.lines[i];
        const int row = i + 1;
        const std::pair<int, const QString*> cells[] = {
            {colMaterial_ID, &line.materialId}, {colMaterial_Name, &line.name},
            {colMaterialUnit_Name, &line.unit}, {colMaterial_Pattern, &line.pattern},
            {colColor_Name, &line.color},       {colBatch_No, &line.batchNo},
            {colValid_Date, &line.validDate},   {colCreate_Addr, &line.maker},
            {colCost_Price, &line.costPrice},   {colRetail_Price, &line.retailPrice},
            {colRemain_Num, &line.book},        {colCost_Amt, &line.value}};
        for (const auto& [c, text] : cells)
            g->setCell(c, row, *text);
    }
    TMVars::NumberGridRows(g);
    btnAutoInChkNum->setEnabled(count > 0);
    btnAutoEqua->setEnabled(count > 0);
    CacuCheckSum();
    // Only a check date before today reads the book as of that date, and the user is told so.
    if (inventory::IsHistoricalBook(load))
        TMVars::ShowInfo(inventory::HistoricalBookHint(load.checkDate));
    // Equalisations made on the rows of an earlier load no longer match these rows, so their flag
    // and inbound list are cleared.
    FRowEqualised = false;
    FEqualisedInbound.clear();
    g->setEnabled(true);
    if (isVisible())
        g->setFocus();
    g->moveCurrent(colChk_Num, 1);
}
