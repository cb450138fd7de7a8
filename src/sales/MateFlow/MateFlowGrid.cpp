/*
 * Handles the flow sheet's row commands and grid events: cancel, help, locate, insert and delete
 * rows, the context menu, cell selection, keys and drawing. Keys are let through only in editable
 * columns. Enter steps from the dates cell to quantity and then to the next row's dates. Each key
 * release clears rows without a goods code and recomputes the totals. Entering the grid in mode
 * 'A' or 'E' enables save, insert and delete.
 */
#include "sales/MateFlow/MateFlow.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "core/grids/EntryGridEvents.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlLang.h"
#include "core/text/KeyFilters.h"
#include "platform/grid/StringGrid.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

// ---- cancel, help and rows

void TMateFlow_F::btnCancelClick() {
    // The question is asked only while save is enabled; choosing to keep editing leaves everything
    // as it is.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    backToIdle();
    cancelPressed();
}

// The Alt key lines are added only when the insert button is shown.
void TMateFlow_F::btnHelpClick() {
    QString text = "录入新数据时，请先点击 新建 按钮！\r\nF5：              保存\r\n";
    if (!btnInsert->isHidden())
        text += "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n";
    TMVars::ShowHelpText(text + "\r\n");
}

// crFields[0] is cleared first, so a cancelled pick leaves it empty and no row is searched for.
// "FW" codes are excluded from the pick, as in the receipt query.
void TMateFlow_F::btnLocClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(QString(),
                      " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ", 'M');
    const QString code = TCodeResult.crFields[0];
    if (!code.isEmpty())
        TMVars::LocateGridRow(code, StringGrid1, colMaterial_ID);
}

// The isHidden check also covers Alt+Delete and the menu item. The totals are recomputed after the
// row goes.
void TMateFlow_F::btnDeleteClick() {
    if (btnDelete->isHidden())
        return;
    TMVars::ConfirmDeleteGridRow(StringGrid1);
    CacuFlowSum();
}

void TMateFlow_F::NInsertBeforeClick() {
    if (!btnInsert->isHidden())
        TMVars::InsertGridRowBefore(StringGrid1);
}

void TMateFlow_F::NInsertAfterClick() {
    if (!btnInsert->isHidden())
        TMVars::InsertGridRowAfter(StringGrid1);
}

// A menu item is visible only when its button is both shown and enabled.
void TMateFlow_F::PopupMenu1Popup() {
    const std::pair<QAction*, QPushButton*> mirrored[] = {
        {NLoc, btnLoc}, {NInsert->menuAction(), btnInsert}, {NDelete, btnDelete}};
    for (const auto& [action, button] : mirrored)
        action->setVisible(!button->isHidden() && button->isEnabled());
}

// ---- grid events

void TMateFlow_F::StringGrid1SelectCell(int c, int, bool& canSelect) {
    // While browsing, no cell can be selected. Otherwise the client and goods columns 1–6, fee,
    // amount and status cannot be selected.
    if (browsing() || (c >= colClient_ID && c <= colMaterial_Pattern) || c == colFlow_Fee ||
        c == colFlow_Amt || c == colFlow_Status)
        canSelect = false;
}

void TMateFlow_F::StringGrid1KeyPress(QChar& key) {
    grid::StringGrid* g = StringGrid1;
    const int c = g->col();
    const int row = g->row();
    const bool enter = key == QChar(13);
    // Swallows keys in the number column, in hidden columns and in client columns except Enter,
    // and in the goods code column except Enter on a row that has a name. For example, typing 'a'
    // in colClient_Name turns the key into a null char.
    if (c == colNo || g->colWidth(c) < 0 ||
        (c == colMaterial_ID && !(enter && !g->cell(colMaterial_Name, row).trimmed().isEmpty())) ||
        ((c == colClient_ID || c == colClient_Name) && !enter)) {
        key = QChar();
        return;
    }
    // The number check looks at the open editor's text when editing, otherwise at the cell.
    if (c == colFlow_Num || c == colFlow_Fee) {
        const QString text = g->editorMode() ? g->editor()->text() : g->cell(c, row);
        if (TMVars::RejectNumberKey(key, text)) {
            key = QChar();
            return;
        }
    }
    if (!enter)
        return;
    // Enter is consumed. From dates it moves to quantity on the same row; from any other cell it
    // moves to the next row's dates. On the last row it stays put.
    key = QChar();
    if (c == colNumOfDate)
        g->moveCurrent(colFlow_Num, row);
    else if (row + 1 < g->rowCount())
        g->moveCurrent(colNumOfDate, row + 1);
}

// Only Alt+Delete and Alt+Insert are handled, and the key is zeroed so that the grid does not act
// on it too.
void TMateFlow_F::StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::AltModifier))
        return;
    if (key == Qt::Key_Delete) {
        key = 0;
        btnDeleteClick();
    } else if (key == Qt::Key_Insert) {
        key = 0;
        if (!btnInsert->isHidden())
            btnInsert->click();
    }
}

// Runs after every key release, so the totals follow each edit.
void TMateFlow_F::StringGrid1KeyUp() {
    TMVars::ClearRowWithoutCode(StringGrid1, colMaterial_ID, QLatin1Char('M'));
    CacuFlowSum();
}

void TMateFlow_F::StringGrid1Enter() {
    // A browsed sheet offers no save, not even to F5.
    if (EditMode != QLatin1Char('A') && EditMode != QLatin1Char('E'))
        return;
    for (QPushButton* on : {btnOK, btnInsert, btnDelete})
        on->setEnabled(true);
    btnLoc->setEnabled(btnOK->isEnabled());
}

// Data cells are grey, and highlighted when current. Fixed cells use the button colour. The pen is
// navy, black for dates, quantity and remark, and red for status.
void TMateFlow_F::StringGrid1DrawCell(QPainter& painter, int c, int row, const QRect& rect, bool fixed,
                                      bool current) {
    const QPalette& colours = StringGrid1->palette();
    const bool data = !fixed && c > 0 && row > 0;
    QColor pen(0, 0, 128);
    if (c == colNumOfDate || c == colFlow_Num || c == colRemark)
        pen = Qt::black;
    else if (c == colFlow_Status)
        pen = Qt::red;
    if (current && data) {
        painter.setBrush(colours.highlight());
        painter.setPen(colours.highlightedText().color());
    } else {
        painter.setBrush(data ? QBrush(TMVars::state().GreyCellColor) : colours.button());
        painter.setPen(pen);
    }
    // The header row and number column get code 2, the three number columns code 1, and the rest
    // 0; these are the codes DrawGridCellAligned takes.
    int alignment = 0;
    if (row == 0 || c == 0)
        alignment = 2;
    else if (c == colFlow_Num || c == colFlow_Fee || c == colFlow_Amt)
        alignment = 1;
    TMVars::DrawGridCellAligned(painter, StringGrid1, c, row, rect, alignment);
}
