/*
 * Builds the outbound form's line grid and payment-mode grid from the tables in OutMemoGrid, and
 * keeps the cursor, row growth, entry buttons and per-line stores in step. A column counts as
 * shown only while its width is above 0, so hidden columns get width -1 and every cursor rule here
 * and in the key handlers tests columnShown. SetOutGrid is the entry point. It sets captions and
 * widths, then loads the saved widths, and finishes by binding the grid's events.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/Lookups.h"
#include "goods/Switches.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Gbk.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The line grid as a whole: building it, its widths, the cursor's first cell
// and next row, the buttons beside it and the stores of its lines.

using namespace outmemo;

namespace {

// 8 pixels per GBK byte of the column's title.
int captionWidth(const grid::StringGrid* grid, int col) {
    // For example, four two-byte GBK characters make 8 bytes, giving 64 pixels.
    return 8 * text::gbkLength(grid->cell(col, 0));
}

} // namespace

bool TOutMemo_F::columnShown(int col) const {
    return StringGrid1->colWidth(col) > 0;
}

// SysModel 1 is also what hides the goods code column in ColumnFaces.
bool TOutMemo_F::concise() const {
    return TSysPara.SysModel == 1;
}

void TOutMemo_F::SetOutGrid() {
    grid::StringGrid* g = StringGrid1;
    g->setColCount(ColCount);
    g->setRowCount(16);
    g->setDefaultRowHeight(21);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(15);
    g->setFont(font);
    g->editing = true;
    g->alwaysShowEditor = true;
    g->tabs = true;
    setGridColumnNames("StringGrid1", ColumnNames(), IniKeys());
    const QList<ColumnFace> faces = ColumnFaces(TSysPara, TsOperator, FOutState);
    // Column 0, the row numbers, keeps its own width. Hidden columns get -1 so that columnShown
    // reports them hidden.
    for (int col = 1; col < ColCount; ++col) {
        g->setCell(col, 0, faces[col].caption);
        g->setColWidth(col, faces[col].shown ? 64 : -1);
    }
    if (concise()) {
        eClient_ID2->hide();
        eClient_Name->hide();
        mClient_Name->move(eClient_ID2->pos());
        mClient_Name->setVisible(!goods::SwitchOn(TSysPara.PF8));
    }
    // Without price right P2, the money totals and their labels are hidden, matching the price
    // columns that ColumnFaces hides for the same right.
    if (!TsOperator.P2)
        for (QWidget* money : std::initializer_list<QWidget*>{
                 eOShould_Amt,    lOShould_Amt,    eOReal_Amt,      lOReal_Amt, eOPreShould_Amt,
                 lOPreShould_Amt, eClient_Prize,   lClient_Prize,   eOwe_Amt,   lOwe_Amt,
                 pCharge,         gbScore,         eFitPrice,       lFitPrice,  eSaleProfit,
                 lSaleProfit,     eClientPriceSum, lClientPriceSum, eBuyAmtSum, lBuyAmtSum})
            money->hide();
    SetBarNoColumnWidth();
    // Once the barcode column is decided, so the cursor never waits in a
    // hidden column.
    FocusFirstEntryCell();
    // Fitting and numbering run after the barcode width is set, so they see the final set of shown
    // columns.
    TDBVar::FitStringGridColumns(g);
    TMVars::NumberGridRows(g);
    // Four-level goods codes are long.
    if (goods::SwitchOn(TSysPara.FourDir) && columnShown(iID))
        g->setColWidth(iID, 75);

    grid::StringGrid* modes = StringGridAmtMode;
    modes->setColCount(5);
    modes->setRowCount(3);
    setGridColumnNames("StringGridAmtMode", AmtModeColumnNames(), QStringList(5));
    const QStringList modeCaptions = {"", "   付款方式   ", "付款方式编号", "    实收金额    ",
                                      "       备注       "};
    for (int col = 1; col < 5; ++col) {
        modes->setCell(col, 0, modeCaptions[col]);
        // Column 2 holds the mode id and is hidden. The other columns are sized from their
        // captions.
        modes->setColWidth(col, col == 2 ? -1 : captionWidth(modes, col));
    }
    TMVars::NumberGridRows(modes);
    // Saved widths load last, so they replace the computed ones.
    LoadColWidths();
    bindGrid();
}

void TOutMemo_F::SetBarNoColumnWidth() {
    // On the POS form ("Y") the barcode column shows unless HidePosBarNo is on; elsewhere it shows
    // only with ScanBar.
    const bool shown = FIsPos == QLatin1String("Y") ? !goods::SwitchOn(TSysPara.HidePosBarNo)
                                                    : goods::SwitchOn(TSysPara.ScanBar);
    StringGrid1->setColWidth(iBar_No, shown ? captionWidth(StringGrid1, iBar_No) : -1);
}

void TOutMemo_F::FocusFirstEntryCell() {
    // Concise mode starts at the name. Otherwise the barcode is used if shown, else the code.
    int col = iID;
    if (concise())
        col = iName;
    else if (columnShown(iBar_No))
        col = iBar_No;
    if (isVisible() && StringGrid1->isEnabled())
        StringGrid1->setFocus();
    // The cursor moves to row 1 even when the grid cannot take focus.
    StringGrid1->moveCurrent(col, 1);
}

// When idle, Add is enabled, OK, Insert and Delete are disabled and the hint is cleared. The four
// helper buttons copy OK's state, so they follow whatever the idle step left.
void TOutMemo_F::SetEntryButtons(bool idle) {
    btnAdd->setEnabled(idle);
    const QString goods = TSysPara.GoodsWord;
    if (FOutState == 'Y' || goods::SwitchOn(TSysPara.PermitOut))
        lSelID->setText("双击光标所在行选择" + goods);
    else
        lSelID->setText("有库存的" + goods + "才能进行出库！双击光标所在行选择" + goods);
    if (idle) {
        for (QPushButton* button : {btnOK, btnInsert, btnDelete})
            button->setEnabled(false);
        lSelID->clear();
    }
    for (QPushButton* button : {btnLoc, btnHisPrice, btnAgio, btnSetTax})
        button->setEnabled(btnOK->isEnabled());
}

void TOutMemo_F::GoNextEntryRow() {
    grid::StringGrid* g = StringGrid1;
    // The grid grows only from its last row, and only for an operator without right X4. With X4
    // the row is clamped, so with 16 rows the cursor stays on row 15.
    if (g->row() == g->rowCount() - 1 && !TDBVar::CheckRight("X4"))
        g->setRowCount(g->rowCount() + 1);
    const int row = std::min(g->row() + 1, g->rowCount() - 1);
    TMVars::NumberGridRows(g);
    // Unlike FocusFirstEntryCell, a shown barcode column wins even in concise mode.
    int col = concise() ? iName : iID;
    if (columnShown(iBar_No))
        col = iBar_No;
    g->moveCurrent(col, row);
}

// Retitles the stock column for the chosen store, or for the total when none is chosen. It then
// gives every line with both a code and a name that store's stock and the store's id and name.
// Lines missing either are left untouched.
void TOutMemo_F::RefreshRowStores() {
    grid::StringGrid* g = StringGrid1;
    const QString store = eStorePos_ID->text().trimmed();
    g->setCell(iSaveNum, 0, store.isEmpty() ? "总库存数" : "库存数");
    for (int row = 1; row < g->rowCount(); ++row) {
        const QString code = g->cell(iID, row).trimmed();
        if (code.isEmpty() || g->cell(iName, row).trimmed().isEmpty())
            continue;
        g->setCell(iSaveNum, row, TDBVar::GetStockNum(code, store));
        g->setCell(iStorePos_ID, row, store);
        g->setCell(iStorePos_Name, row, eStorePos_Name->text());
    }
}

void TOutMemo_F::LoadColWidths() {
    loadColumnWidths("Out", "StringGrid1");
}
