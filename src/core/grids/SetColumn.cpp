/*
 * Column set-up dialog for a data grid. On each show it lists the grid's columns that are not
 * system-hidden in a check list; the user reorders them with Up and Down and ticks those to show.
 * OK writes visibility and order back to the grid, hides empty bands and saves the layout, while
 * Cancel only sets the modal result. The dialog deletes itself on close, and ShowColumnLayoutSetup
 * opens it for the grid holding the focus.
 */
#include "core/grids/SetColumn.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridLayouts.h"
#include "platform/grid/CheckList.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"

#include <QApplication>

// grid_ is a reference, so the grid must outlive the dialog; the dialog is parented to the grid's
// window.
TSetColumn_F::TSetColumn_F(grid::DataGrid& grid, QWidget* parent) : ui::Form(parent), grid_(grid) {
    setWindowFlags(Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("栏目设置"));
    resize(335, 493);

    // Panel1's buttons come before the list in the tab order, as they are created.
    ui::placeInGrid(this, {{"Panel1", ui::make<QWidget>(Panel1), {}, {0, 0, 113}}});
    ui::place(Panel1, {
                          {"btnOk", ui::make<TSMBitBtn>(btnOk), "确定(&0)", {16, 16, 80, 25}},
                          {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消(&C)", {16, 52, 80, 25}},
                          {"btnUp", ui::make<TSMBitBtn>(btnUp), "上移", {16, 112, 80, 25}},
                          {"btnDown", ui::make<TSMBitBtn>(btnDown), "下移", {16, 148, 80, 25}},
                          {"btnIni", ui::make<TSMBitBtn>(btnIni), "恢复默认", {16, 208, 80, 25}},
                          {"btnSelectAll", ui::make<TSMBitBtn>(btnSelectAll), "全选", {16, 244, 80, 25}},
                          {"btnSelectNone", ui::make<TSMBitBtn>(btnSelectNone), "全不选", {16, 280, 80, 25}},
                      });
    ui::placeInGrid(this, {{"TLCustomize", ui::make<grid::CheckList>(TLCustomize), {}, {0, 1}}});
    // None of the buttons becomes the default one when it takes the focus.
    for (QPushButton* b : {btnOk, btnCancel, btnUp, btnDown, btnIni, btnSelectAll, btnSelectNone})
        b->setAutoDefault(false);
    setCancelButton(btnCancel);
    TLCustomize->setTitles(QStringLiteral("列名"), 136, QStringLiteral("显示"), 67);

    connect(btnOk, &QPushButton::clicked, this, &TSetColumn_F::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
    connect(btnUp, &QPushButton::clicked, this, &TSetColumn_F::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TSetColumn_F::btnDownClick);
    // 恢复默认 rebuilds the list ticking every column, as 全选 does; both rebuild from the grid's
    // current order, so reordering not yet confirmed is lost.
    connect(btnIni, &QPushButton::clicked, this, [this] { fillList(true); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { fillList(true); });
    connect(btnSelectNone, &QPushButton::clicked, this, [this] { fillList(false); });
    connect(TLCustomize, &grid::CheckList::currentRowChanged, this, &TSetColumn_F::enableMoves);
    // itemChanged fires on each tick, so OK follows whether anything is still ticked.
    connect(TLCustomize, &QTreeWidget::itemChanged, this, &TSetColumn_F::enableOk);
}

// The list is filled at show time, not in the constructor, so it reflects the grid as it is when
// the dialog appears.
void TSetColumn_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    fillList(std::nullopt);
    TMVars::InitFormControls(this);
}

// Clearing discards any reordering; with no value given, each row takes the column's own visible
// state.
void TSetColumn_F::fillList(std::optional<bool> checked) {
    TLCustomize->clear();
    for (int i = 0; i < grid_.columnCount(); ++i) {
        const grid::DataGridColumn& column = grid_.column(i);
        if (!column.systemHidden())
            TLCustomize->addRow(column.caption, column.name, checked.value_or(column.visible));
    }
    TLCustomize->setCurrentRow(0);
    enableMoves();
    enableOk();
}

// With no current row (-1) both buttons are disabled; with 5 rows, row 4 disables Down and row 0
// disables Up.
void TSetColumn_F::enableMoves() {
    const int row = TLCustomize->currentRow();
    btnUp->setEnabled(row > 0);
    btnDown->setEnabled(row >= 0 && row < TLCustomize->rowCount() - 1);
}

// A grid without a visible column could not be used, nor set up again.
void TSetColumn_F::enableOk() {
    bool any = false;
    for (int row = 0; row < TLCustomize->rowCount(); ++row)
        any = any || TLCustomize->checked(row);
    btnOk->setEnabled(any);
}

void TSetColumn_F::btnUpClick() {
    const int row = TLCustomize->currentRow();
    // The buttons are enabled only when a move in that direction stays within the list, so row - 1
    // and row + 1 are valid here.
    TLCustomize->moveRow(row, row - 1);
    enableMoves();
}

void TSetColumn_F::btnDownClick() {
    const int row = TLCustomize->currentRow();
    TLCustomize->moveRow(row, row + 1);
    enableMoves();
}

void TSetColumn_F::btnOkClick() {
    // Each listed column is moved to its list position, so after the loop positions 0 to n-1 hold
    // the listed columns in list order and the system-hidden ones follow them.
    for (int row = 0; row < TLCustomize->rowCount(); ++row) {
        const int column = grid_.columnIndex(TLCustomize->name(row));
        // A name no longer found in the grid is skipped and does not shift the later rows'
        // targets.
        if (column < 0)
            continue;
        grid_.column(column).visible = TLCustomize->checked(row);
        grid_.moveColumn(column, row);
    }
    // Visibility and order are final before the bands are tidied and the layout is saved.
    TMVars::HideEmptyGridBands(grid_);
    TMVars::SaveGridLayout(grid_);
    setModalResult(ui::mrOk);
}

namespace TMVars {

// Walks up from the focus widget to the nearest data grid; with no focus widget or no grid
// ancestor nothing opens.
void ShowColumnLayoutSetup() {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (auto* grid = qobject_cast<grid::DataGrid*>(w)) {
            (new TSetColumn_F(*grid, grid->window()))->showModal();
            return;
        }
    }
}

} // namespace TMVars
