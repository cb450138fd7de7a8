/*
 * Wires the line grid's events and handles its keys, Enter, cell selection, mouse and drawing.
 * bindGrid hooks the callbacks once. Cell selection builds a LockState for the row and asks
 * CellLocked. A key press first passes RejectCellKey and then, on Enter, runs GridEnter, which
 * routes by EnterStepOf and falls back to GoNextEntryRow. Key release clears code-less rows, runs
 * the self-number scan look-up and recomputes the row and the bill's totals.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "goods/Switches.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Trim.h"
#include "platform/ui/Abort.h"
#include "platform/ui/HandlerGuard.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QAction>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

// The line grid's keys, Enter, the cells that may be entered, the mouse and
// the drawing.

using namespace outmemo;

namespace {

// Runs a handler on the grid's events that have no hook of their own.
class GridEvents : public QObject {
  public:
    // Holds the handler and is owned by the parent passed in, so it lives as long as the form.
    GridEvents(QObject* parent, std::function<void(QEvent*)> handler)
        : QObject(parent), handler_(std::move(handler)) {}

  protected:
    // Returns false so that every event still reaches its target; the handler only observes.
    bool eventFilter(QObject*, QEvent* event) override {
        handler_(event);
        return false;
    }

  private:
    std::function<void(QEvent*)> handler_;
};

} // namespace

void TOutMemo_F::bindGrid() {
    // SetOutGrid may run again; the flag keeps the callbacks and menus from being bound twice.
    if (gridBound_)
        return;
    gridBound_ = true;
    grid::StringGrid* g = StringGrid1;
    g->OnSelectCell = [this](int col, int row, bool& canSelect) {
        StringGrid1SelectCell(col, row, canSelect);
    };
    g->OnKeyPress = [this](QChar& key) { StringGrid1KeyPress(key); };
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { StringGrid1KeyDown(key, modifiers); };
    g->OnKeyUp = [this](int& key, Qt::KeyboardModifiers) { StringGrid1KeyUp(key); };
    // Row numbers are rewritten after a row is dragged.
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGrid1); };
    // The current-cell highlight is passed only for a focused, non-fixed current cell. Colour and
    // alignment come from the column rules.
    g->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, grid::CellState state) {
        TMVars::DrawEntryGridCell(
            painter, StringGrid1, col, row, rect, state.fixed, state.current && state.focused && !state.fixed,
            CellColour(col, goods::SwitchOn(TSysPara.CacuAgio)), CellAlignment(col, row));
    };
    // One filter is installed on the grid, its viewport and its editor, since focus and mouse
    // events go to whichever of them receives them.
    auto* events = new GridEvents(this, [this](QEvent* event) {
        switch (event->type()) {
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus returning from a popup or from window activation does not re-run
            // StringGrid1Enter.
            if (StringGrid1->isEnabled() && reason != Qt::PopupFocusReason &&
                reason != Qt::ActiveWindowFocusReason)
                ui::guarded([this] { StringGrid1Enter(); });
            break;
        }
        case QEvent::MouseButtonRelease:
            ui::guarded([this] { SetBarNoColumnWidth(); });
            break;
        case QEvent::MouseButtonDblClick:
            ui::guarded([this] { StringGrid1DblClick(); });
            break;
        default:
            break;
        }
    });
    g->installEventFilter(events);
    g->viewport()->installEventFilter(events);
    g->editor()->installEventFilter(events);
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(StringGrid1->mapToGlobal(at)); });

    SMPopupMenuBtn = new TSMPopupMenu(this);
    SMPopupMenuBtn->setObjectName("SMPopupMenuBtn");
    SMPopupMenuBtn->addAction("前插一行")->setObjectName("NInsertBefore");
    SMPopupMenuBtn->addAction("后插一行")->setObjectName("NInsertAfter");
    // The payment modes' grid: blank rows wherever the cashier wants them.
    auto* modes = new TSMPopupMenu(this);
    modes->setObjectName("PopupMenuAmtMode");
    // The object name is chosen by comparing the insert function pointer, so each item keeps its
    // own name.
    const std::pair<const char*, void (*)(grid::StringGrid*)> modeRows[] = {
        {"前插一行", &TMVars::InsertGridRowBefore}, {"后插一行", &TMVars::InsertGridRowAfter}};
    for (const auto& [caption, insert] : modeRows) {
        QAction* item = modes->addAction(QString::fromUtf8(caption));
        item->setObjectName(insert == &TMVars::InsertGridRowBefore ? "NAmtInsBefore" : "NAmtInsAfter");
        connect(item, &QAction::triggered, this, [this, insert] { insert(StringGridAmtMode); });
    }
    QAction* deleteMode = modes->addAction(QStringLiteral("删除一行"));
    deleteMode->setObjectName("NDel2");
    connect(deleteMode, &QAction::triggered, this, [this] { ui::guarded([this] { NDel2Click(); }); });
    bindAmtModeGrid();
    StringGridAmtMode->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGridAmtMode, &QWidget::customContextMenuRequested, this,
            [this, modes](const QPoint& at) { modes->popup(StringGridAmtMode->mapToGlobal(at)); });
    // Two action names lead to each insert handler.
    onCommand("NInsBefore", &TOutMemo_F::NInsertBeforeClick);
    onCommand("NInsertBefore", &TOutMemo_F::NInsertBeforeClick);
    onCommand("NInsAfter", &TOutMemo_F::NInsertAfterClick);
    onCommand("NInsertAfter", &TOutMemo_F::NInsertAfterClick);
    onCommand("NDelete", &TOutMemo_F::btnDeleteClick);
    onCommand("NLoc", &TOutMemo_F::btnLocClick);
    onCommand("NPosNext", &TOutMemo_F::NPosNextClick);
    onCommand("NGoTo", &TOutMemo_F::NGoToClick);
    onCommand("NHideRemainNum", &TOutMemo_F::NHideRemainNumClick);
    onCommand("NCopyToBoard", &TOutMemo_F::NCopyToBoardClick);
    onCommand("NPaste", &TOutMemo_F::NPasteClick);
    onCommand("NSetColWidth", &TOutMemo_F::NSetColWidthClick);
    onCommand("NDoseNum", &TOutMemo_F::NDoseNumClick);
    findChild<QAction*>("NHideRemainNum")->setCheckable(true);
    // Every button handler runs inside ui::guarded.
    const auto click = [this](QPushButton* button, void (TOutMemo_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    click(btnInsert, &TOutMemo_F::btnInsertClick);
    click(btnDelete, &TOutMemo_F::btnDeleteClick);
    click(btnLoc, &TOutMemo_F::btnLocClick);
}

// Rebuilt on every selection, so rights X4 and WO and the row's saved line number (iOrder_ID) are
// read fresh each time.
void TOutMemo_F::StringGrid1SelectCell(int col, int row, bool& canSelect) {
    LockState state;
    state.caption = windowTitle();
    state.concise = concise();
    state.action = FAction;
    state.lineSaved = !StringGrid1->cell(iOrder_ID, row).trimmed().isEmpty();
    const QString name = StringGrid1->cell(iName, row).trimmed();
    // Lines named as the client rebate or the freight count as pseudo lines and lock every cell.
    state.pseudoLine = name == QStringLiteral("客户返利") || name == QStringLiteral("运输费用");
    state.x4 = TDBVar::CheckRight("X4");
    state.wo = TDBVar::CheckRight("WO");
    state.cacuAgio = goods::SwitchOn(TSysPara.CacuAgio);
    state.outState = FOutState;
    if (CellLocked(state, col))
        canSelect = false;
}

// The row-number column and hidden columns swallow every key. Otherwise the text checked is the
// editor's while editing and the cell's otherwise. Negative quantities are allowed for outState
// 'Y', bill type "4" or OutNegNum.
void TOutMemo_F::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    const int row = g->row();
    if (col == 0 || !columnShown(col)) {
        key = QChar();
        return;
    }
    const bool signedQuantity =
        FOutState == 'Y' || OutBillType == QLatin1String("4") || goods::SwitchOn(TSysPara.OutNegNum);
    const QString text = g->editorMode() ? g->editor()->text() : g->cell(col, row);
    if (RejectCellKey(col, key, text, !text::trim(g->cell(iName, row)).isEmpty(), signedQuantity)) {
        key = QChar();
        return;
    }
    TMVars::HandleGridEnter(
        key, [this] { GridEnter(); }, [this] { GoNextEntryRow(); });
}

// firstShown goes to the first shown candidate, or to the next row when none is shown. nextColumn
// takes the first later shown column that moveCurrent accepts, skipping any that it refuses, and
// falls back to the next row.
void TOutMemo_F::GridEnter() {
    grid::StringGrid* g = StringGrid1;
    const int col = g->col();
    const int row = g->row();
    const QString text = text::trim(g->cell(col, row));
    const auto firstShown = [&](std::initializer_list<int> candidates) {
        for (int candidate : candidates)
            if (columnShown(candidate)) {
                g->moveCurrent(candidate, row);
                return;
            }
        GoNextEntryRow();
    };
    const auto nextColumn = [&] {
        for (int next = col + 1; next < ColCount; ++next)
            if (columnShown(next) && g->moveCurrent(next, row))
                return;
        GoNextEntryRow();
    };
    switch (EnterStepOf(col)) {
    case EnterStep::Barcode:
        // With SelfNoOnScan on, Enter does no look-up here; the key release handler looks the code
        // up instead.
        if (!goods::SwitchOn(TSysPara.SelfNoOnScan) && !text.isEmpty())
            LookupByScanCode(row);
        return;
    case EnterStep::Code:
        PickGoodsForRow();
        return;
    case EnterStep::Name:
        if (text.isEmpty()) {
            PickGoodsForRow();
            return;
        }
        SearchTypedName(row);
        // The search may have moved on by itself; the cursor moves once.
        if (g->col() == col && g->row() == row)
            nextColumn();
        return;
    case EnterStep::Unit:
        firstShown({iColor, iNum});
        return;
    case EnterStep::Colour:
        g->moveCurrent(iNum, row);
        return;
    case EnterStep::Quantity:
    case EnterStep::Price: {
        if (text.isEmpty())
            return;
        // For outState 'Y' a quantity without a minus sign stops with a message. For example, "5"
        // stops while "-5" goes on.
        if (col == iNum && FOutState == 'Y' && !text.contains('-')) {
            TMVars::ShowInfo("若是退货，请输入负数！");
            return;
        }
        // With CacuAgio, a price that is filled and not "0" sends the cursor to the unit price.
        // Otherwise the quantity goes to the retail price and the price goes to the discount.
        if (goods::SwitchOn(TSysPara.CacuAgio)) {
            const QString price = text::trim(g->cell(iRetail_Price, row));
            if (!price.isEmpty() && price != QLatin1String("0"))
                g->moveCurrent(iOut_UnitPrice, row);
            else
                g->moveCurrent(col == iNum ? iRetail_Price : iOut_Agio, row);
        } else if (col == iNum) {
            // Without a shown retail price, or with right WO, the quantity ends the line.
            if (!columnShown(iRetail_Price) || TDBVar::CheckRight("WO"))
                GoNextEntryRow();
            else
                g->moveCurrent(iRetail_Price, row);
        } else if (goods::SwitchOn(TSysPara.GotoAgio) && columnShown(iOut_Agio)) {
            g->moveCurrent(iOut_Agio, row);
        } else {
            firstShown({iInVoice_Num});
        }
        return;
    }
    case EnterStep::Discount:
        // An empty discount, tax or unit price keeps the cursor in place.
        if (!text.isEmpty())
            firstShown({iInVoice_Num});
        return;
    case EnterStep::StoreName:
        PickRowStore(row);
        GoNextEntryRow();
        return;
    case EnterStep::NextLine:
        GoNextEntryRow();
        return;
    case EnterStep::NextColumn:
        nextColumn();
        return;
    }
}

// Setting key to 0 consumes it. F2 is consumed only in the code and name columns. F12 and Ctrl+D
// fire their actions only when those are enabled.
void TOutMemo_F::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    const bool alt = modifiers & Qt::AltModifier;
    const auto trigger = [this](const char* name) {
        QAction* item = findChild<QAction*>(QLatin1String(name));
        if (item && item->isEnabled())
            item->trigger();
    };
    if (key == Qt::Key_Escape) {
        key = 0;
        eOut_Date->setFocus();
        eOut_Date->selectAll();
    } else if (alt && key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
    } else if (alt && key == Qt::Key_Insert) {
        key = 0;
        btnInsertClick();
    } else if (key == Qt::Key_F2 && modifiers == Qt::NoModifier) {
        const int col = StringGrid1->col();
        if (col == iID || col == iName) {
            key = 0;
            PickGoodsForRow();
        }
    } else if (key == Qt::Key_F12 && modifiers == Qt::NoModifier) {
        key = 0;
        trigger("NDoseNum");
    } else if (key == Qt::Key_D && modifiers == Qt::ControlModifier) {
        key = 0;
        trigger("NPosNext");
    }
}

// In concise mode rows are cleared by the name column. In the barcode column after Backspace or
// Delete they are cleared by the barcode, and otherwise by the code. OK, Agio and SetTax are
// enabled after any key.
void TOutMemo_F::StringGrid1KeyUp(int key) {
    grid::StringGrid* g = StringGrid1;
    const int row = g->row();
    if (concise())
        TMVars::ClearRowWithoutCode(g, iName, 'A');
    else if (g->col() == iBar_No && (key == Qt::Key_Backspace || key == Qt::Key_Delete))
        TMVars::ClearRowWithoutCode(g, iBar_No, 'A');
    else
        TMVars::ClearRowWithoutCode(g, iID, 'M');
    for (QPushButton* button : {btnOK, btnAgio, btnSetTax})
        button->setEnabled(true);
    const bool inCode = g->col() == iBar_No;
    bool filled = false;
    if (inCode && goods::SwitchOn(TSysPara.SelfNoOnScan) && !text::trim(g->cell(iBar_No, row)).isEmpty())
        filled = LookupByScanCode(row, true);
    // A character typed into the code column changes no priced cell; a
    // scanner types a dozen of them per line, and the totals run over every
    // line, so they wait for the key that ends the code.
    if (inCode && !filled && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        return;
    const int col = g->col();
    // Every other key that gets this far refreshes the row outside the discount, tax and score
    // columns, then the sums.
    if (col != iOut_Agio && col != iOut_Tax && col != iScore_Amt)
        SetRowAgioTaxScore(row);
    CacuOutSum(true);
    ClearRealAmtWhenUnpaid();
}

// A double click picks a store in the store column and a goods item anywhere else.
void TOutMemo_F::StringGrid1DblClick() {
    if (StringGrid1->col() == iStorePos_Name)
        PickRowStore(StringGrid1->row());
    else
        PickGoodsForRow();
}

// Re-enables the entry buttons and the insert and delete actions that SetEntryButtons turns off
// when idle.
void TOutMemo_F::StringGrid1Enter() {
    btnLoc->setEnabled(true);
    btnHisPrice->setEnabled(true);
    btnInsert->setEnabled(true);
    btnDelete->setEnabled(true);
    findChild<QAction*>("NInsert")->setEnabled(true);
    findChild<QAction*>("NDelete")->setEnabled(true);
}
