/*
 * Wires up the grid of further payment modes on the memo form. Amounts and remarks are typed into
 * the grid, the mode name and code come from a picker, Enter moves through the cells and adds
 * rows, and Alt+Delete removes a row. The key-down, key-press and key-up handlers all act on the
 * grid's current cell. Double click and F2 both call PickOtherAmtMode, which fills the code and
 * name from the shared TCodeResult and moves to the amount. The check box only shows or hides the
 * grid.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/Pickers/Pickers.h"
#include "core/grids/GridRows.h"
#include "core/records/CodeResult.h"
#include "core/text/KeyFilters.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Abort.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>

namespace amt_modes {

// The columns of the further payment modes' grid.
enum : int { Name = 1, Code = 2, Amount = 3, Remark = 4 };

// Event filter that runs the handler through ui::guarded on every double click that reaches the
// watched object. It returns false, so the event still goes on to the grid.
class DoubleClicks : public QObject {
  public:
    DoubleClicks(QObject* parent, std::function<void()> handler)
        : QObject(parent), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick)
            ui::guarded(handler_);
        return false;
    }

  private:
    std::function<void()> handler_;
};

} // namespace amt_modes

void TOutMemo_F::bindAmtModeGrid() {
    grid::StringGrid* g = StringGridAmtMode;
    // Amounts and remarks are typed in place; the key handlers keep the
    // name and code to the picker.
    g->editing = true;
    g->alwaysShowEditor = true;
    g->OnKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) {
        StringGridAmtModeKeyDown(key, modifiers);
    };
    g->OnKeyPress = [this](QChar& key) { StringGridAmtModeKeyPress(key); };
    g->OnKeyUp = [this](int& key, Qt::KeyboardModifiers) { StringGridAmtModeKeyUp(key); };
    g->OnRowMoved = [this](int, int) { TMVars::NumberGridRows(StringGridAmtMode); };
    // The filter is parented to the form, so it lives as long as the form. It is installed on the
    // viewport because the grid's mouse events arrive there.
    auto* clicks = new amt_modes::DoubleClicks(this, [this] { StringGridAmtModeDblClick(); });
    g->viewport()->installEventFilter(clicks);
    connect(cbOtherAmtMode, &QCheckBox::clicked, this,
            [this] { ui::guarded([this] { cbOtherAmtModeClick(); }); });
}

void TOutMemo_F::cbOtherAmtModeClick() {
    StringGridAmtMode->setVisible(cbOtherAmtMode->isChecked());
}

void TOutMemo_F::PickOtherAmtMode() {
    grid::StringGrid* g = StringGridAmtMode;
    // Only the name column opens the picker; in any other column, double click and F2 do nothing.
    if (g->col() != amt_modes::Name)
        return;
    const int row = g->row();
    // The current code is passed in as the starting value, and the extra SQL condition leaves two
    // AmtMode_ID values out of the choices.
    TDBVar::PickPaymentMode(g->cell(amt_modes::Code, row),
                            QStringLiteral(" and AmtMode_ID <>0 and AmtMode_ID <>5 "));
    // An empty code from the picker leaves the row as it was.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    g->setCell(amt_modes::Code, row, TCodeResult.crFields[0]);
    g->setCell(amt_modes::Name, row, TCodeResult.crFields[1]);
    g->moveCurrent(amt_modes::Amount, row);
}

void TOutMemo_F::StringGridAmtModeDblClick() {
    PickOtherAmtMode();
}

void TOutMemo_F::StringGridAmtModeKeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    // Setting key to 0 keeps the grid from acting on the key itself. Escape leaves the grid for
    // the out date, with its text selected.
    if (key == Qt::Key_Escape) {
        key = 0;
        eOut_Date->setFocus();
        eOut_Date->selectAll();
    } else if ((modifiers & Qt::AltModifier) && key == Qt::Key_Delete) {
        key = 0;
        NDel2Click();
    } else if (key == Qt::Key_F2 && modifiers == Qt::NoModifier) {
        key = 0;
        PickOtherAmtMode();
    }
}

void TOutMemo_F::StringGridAmtModeKeyPress(QChar& key) {
    grid::StringGrid* g = StringGridAmtMode;
    const int col = g->col();
    const int row = g->row();
    const bool enter = key == QChar(13);
    // While the editor is open, its text is newer than the cell's, so the number check reads the
    // editor.
    const QString text = g->editorMode() ? g->editor()->text() : g->cell(col, row);
    // Keys are dropped in column 0 and below, always in the code column, in the name column unless
    // the key is Enter, and in the amount column whenever RejectSignedNumberKey refuses the key
    // for the text being edited.
    if (col <= 0 || col == amt_modes::Code || (col == amt_modes::Name && !enter) ||
        (col == amt_modes::Amount && TMVars::RejectSignedNumberKey(key, text))) {
        key = QChar();
        return;
    }
    // Moves to the name cell of the next row, first adding one row when the cursor is on the last
    // row, then renumbering.
    const auto nextRow = [this] {
        grid::StringGrid* modes = StringGridAmtMode;
        if (modes->row() == modes->rowCount() - 1)
            modes->setRowCount(modes->rowCount() + 1);
        TMVars::NumberGridRows(modes);
        modes->moveCurrent(amt_modes::Name, modes->row() + 1);
    };
    // In the first callback, Enter on the name opens the picker. Enter on the remark, or on a
    // column where moving right fails, goes to the next row; otherwise the cursor moves one column
    // right.
    TMVars::HandleGridEnter(
        key,
        [this, nextRow] {
            grid::StringGrid* modes = StringGridAmtMode;
            const int at = modes->col();
            if (at == amt_modes::Name)
                PickOtherAmtMode();
            else if (at == amt_modes::Remark || !modes->moveCurrent(at + 1, modes->row()))
                nextRow();
        },
        nextRow);
}

void TOutMemo_F::StringGridAmtModeKeyUp(int&) {
    // Runs after every key is released in the name column, navigation keys included.
    if (StringGridAmtMode->col() == amt_modes::Name)
        TMVars::ClearRowWithoutCode(StringGridAmtMode, amt_modes::Name, 'A');
}

void TOutMemo_F::NDel2Click() {
    TMVars::ConfirmDeleteGridRow(StringGridAmtMode);
}
