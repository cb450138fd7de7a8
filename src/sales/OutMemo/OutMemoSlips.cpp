/*
 * Fills the outbound bill's grid from a saved stock-in slip and completes each loaded line with
 * catalogue prices, the last sale price, discounts, stock and held quantities. NLoadFromInClick
 * lets the user pick a slip and clears the grid. It then copies each slip line's goods fields into
 * a row and hands the row to CompleteLoadedRow. CompleteLoadedRow returns the row where the next
 * line goes, because splitting a row by stores can add rows. After the loop the rows are
 * renumbered and the totals recomputed. bindSlipsAndRecipes wires the menu commands and the
 * history button to their handlers.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/Histories/Histories.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/Shared/QueryGrids.h"
#include "sales/OutMemo/OutMemoGoodsFill.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoPrices.h"
#include "sales/OutMemo/OutMemoSlipsSql.h"
#include "sales/OutMemo/OutMemoSql.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

// Lines that come whole from a saved stock-in slip, and the completion every
// loaded line shares with the lines of a medical record (OutMemoRecipe.cpp).

// Named, not anonymous: the unity build joins this file with its neighbours.
namespace outmemo::loaded {

// A column counts as shown only when its width is above 0, so hidden columns skip their cell or
// their lookup.
bool shownColumn(const grid::StringGrid* g, int col) {
    return g->colWidth(col) > 0;
}

// The sale price a loaded line takes when no prescription prices it.
QString cataloguePrice(const TOutMemo_F& f, const QString& code) {
    // The source depends on the business type, the system switches and whether the form state is
    // 'K'. LastReceipt reads the unit's newest receipt price, and every other source names a
    // catalogue column.
    const ListPriceSource source =
        DefaultListPriceSource(f.eoBizType_ID->text().trimmed(), f.eoBizType_Name->text().trimmed(),
                               PriceSwitches::fromSysPara(), f.FOutState == 'K');
    const QString sql = source == ListPriceSource::LastReceipt
                            ? BuildLastReceiptPriceSql(code, TDBVar::state().CurComUnit_ID)
                            : BuildCataloguePriceSql(CatalogueColumn(source), code);
    return TMVars::QueryScalarText(sql);
}

} // namespace outmemo::loaded

int TOutMemo_F::CompleteLoadedRow(int row, const std::optional<QString>& recipePrice) {
    using namespace outmemo;
    using namespace outmemo::loaded;
    grid::StringGrid* g = StringGrid1;
    const QString code = g->cell(iID, row);
    // Indexes 0 to 4 follow the select list of BuildLoadedGoodsSql. A value that is not there
    // reads as an empty string through QStringList::value.
    const QStringList catalogue = TMVars::QueryRow(BuildLoadedGoodsSql(code));
    g->setCell(iLowest_Price, row, TMVars::FormatAmount(catalogue.value(0)));
    g->setCell(iRefPrice, row, TMVars::FormatAmount(catalogue.value(1)));
    g->setCell(iCost_Price, row, TMVars::FormatAmount(catalogue.value(2)));
    if (shownColumn(g, iBar_No))
        g->setCell(iBar_No, row, catalogue.value(isOn(TSysPara.SelfNoOnScan) ? 4 : 3));
    g->setCell(iRetail_Price, row,
               TMVars::FormatAmount(recipePrice ? *recipePrice : cataloguePrice(*this, code)));
    if (!recipePrice) {
        if (shownColumn(g, iPrior_SalePrice))
            g->setCell(iPrior_SalePrice, row,
                       TDBVar::GetLastSalePrice(eClient_ID2->text().trimmed(), code).value_or(QString()));
        // Goods never sold to the client read 0: they keep the catalogue's
        // price rather than going out free.
        const QString last = g->cell(iPrior_SalePrice, row).trimmed();
        // With PriorPriceGet on, a last sale price of 12.5 replaces the catalogue price. An empty
        // cell leaves the catalogue price.
        if (isOn(TSysPara.PriorPriceGet) && !last.isEmpty() && TMVars::TextToFloat(last) != 0)
            g->setCell(iRetail_Price, row, last);
    }

    // The row is priced and discounted before SplitRowByStores runs. The split may supply the
    // stock and held numbers, and it reports how many rows it added.
    SetRowAgioTaxScore(row);
    ApplyRowDiscount(row);
    const RowStores stores = SplitRowByStores(row);
    g->setCell(iSaveNum, row,
               stores.stock ? *stores.stock : TDBVar::GetStockNum(code, g->cell(iStorePos_ID, row)));
    if (shownColumn(g, iHold_Num)) {
        if (stores.held) {
            g->setCell(iHold_Num, row, *stores.held);
        } else {
            const std::optional<QString> held =
                TDBVar::GetHeldNum(code.trimmed(), g->cell(iStorePos_ID, row).trimmed(),
                                   ePaper_No->text().trimmed(), lPaper_No->text());
            // A held quantity that is not found leaves the cell empty.
            g->setCell(iHold_Num, row, held ? TMVars::FormatQuantity(*held) : QString());
        }
    }
    // Gives the next free row: one past this row plus any rows the split added. For example, row 3
    // with 2 added rows gives 6.
    return row + 1 + stores.added;
}

void TOutMemo_F::NLoadFromInClick() {
    using namespace outmemo;
    const QString unit = TDBVar::state().CurComUnit_ID;
    // The picker offers only the current unit's slips, and only those in the chosen store when one
    // is set. The choice comes back through TCodeResult, whose field 2 is read as the slip number.
    TDBVar::PickStockInSlip(QString(), BuildSlipPickerWhere(unit, eStorePos_ID->text()));
    const QString slipNo = TCodeResult.crFields[2];
    // With no slip number the grid is left as it was.
    if (slipNo.isEmpty())
        return;
    grid::StringGrid* g = StringGrid1;
    db::Dataset slip;
    const bool open = TMVars::OpenQuery(slip, BuildSlipLinesSql(unit, slipNo)) && slip.fetchAll();
    // The grid is cleared before the query result is checked, so a failed load leaves an empty
    // bill.
    TMVars::ResetStringGrid(g);
    if (!open)
        return;
    if (!slip.eof())
        g->setRowCount(slip.recordCount() + 1);
    int row = 1;
    for (; !slip.eof(); slip.next()) {
        const std::pair<int, const char*> texts[] = {
            {iID, "Material_ID"},           {iName, "Material_Name"}, {iUnit, "MaterialUnit_Name"},
            {iPattern, "Material_Pattern"}, {iColor, "Color_Name"},   {iCreate_Addr, "Create_Addr"},
            {iBatch_No, "Batch_No"}};
        for (const auto& [col, field] : texts)
            g->setCell(col, row, slip.text(QLatin1String(field)).trimmed());
        g->setCell(iNum, row, TMVars::FormatQuantity(slip.text(QStringLiteral("In_Num"))));
        // A production date, without the time the column stores.
        g->setCell(iCreate_Date, row, slip.text(QStringLiteral("Create_Date")).left(10));
        // Each loaded line starts at an agio of 1.0 before SetRowAgioTaxScore runs.
        g->setCell(iOut_Agio, row, QStringLiteral("1.0"));
        // The row moves past any rows the split added, so the next slip line lands below them.
        row = CompleteLoadedRow(row, std::nullopt);
    }
    // Renumbering, the totals and the OK button come only after every line is in.
    TMVars::NumberGridRows(g);
    CacuOutSum(true);
    btnOK->setEnabled(true);
}

void TOutMemo_F::bindSlipsAndRecipes() {
    // Binds the two menu commands and the history button to their handlers.
    onCommand("NLoadFromIn", &TOutMemo_F::NLoadFromInClick);
    onCommand("NInforRecipe", &TOutMemo_F::RegisterRecipe);
    purchasing::OnCommand(this, btnLoadRecHis, &TOutMemo_F::btnLoadRecHisClick);
}
