/*
 * Builds and drives the payment popup. The constructor lays out the large-type fields and routes
 * every click, text change and key to the handlers. LoadAmtModes fills two parallel combo boxes,
 * names and ids, whose indexes are kept equal. Each edit of the cash recomputes the change through
 * popcharge::ChangeText, and keys reach eventFilter first, where FormKeyDown takes F5 and F1 and
 * the mode box gets its Enter. Confirm and cancel both end in finish, which writes the answer into
 * TDBVar's saved flag before the modal result is set. A short or empty payment first passes
 * through a yes/no question that can switch the mode.
 */
#include "sales/PopCharge/PopCharge.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/sql/SqlExec.h"
#include "core/text/KeyFilters.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyChars.h"
#include "platform/ui/Layout.h"
#include "sales/PopCharge/PopChargeSql.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>

namespace popcharge_form {

// The popup is read from a step away: labels and fields in 29-pixel bold.
QFont largeType() {
    QFont font = ui::pixelFont(QStringLiteral("宋体"), 29);
    font.setBold(true);
    return font;
}

} // namespace popcharge_form

TPopCharge_F::TPopCharge_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("PopCharge_F");
    setWindowTitle(QStringLiteral("收款"));
    setWindowFlags(Qt::Dialog);
    const QFont large = popcharge_form::largeType();
    using ui::make;
    ui::place(this, {
                        {"lAmtMode_Name", make<QLabel>(lAmtMode_Name), "付款方式", {16, 20, 140, 40}, large},
                        {"eAmtMode_Name", make<QComboBox>(eAmtMode_Name), {}, {160, 18, 250, 44}, large},
                        {"eAmtMode_ID", make<QComboBox>(eAmtMode_ID), {}, {160, 18, 250, 44}},
                        {"lAmtSum", make<QLabel>(lAmtSum), "合计", {16, 82, 140, 40}, large},
                        {"eAmtSum", make<TSMEdit>(eAmtSum), {}, {160, 80, 250, 44}, large},
                        {"lAmt", make<QLabel>(lAmt), "收现", {16, 144, 140, 40}, large},
                        {"eAmt", make<TSMEdit>(eAmt), {}, {160, 142, 250, 44}, large},
                        {"lChange", make<QLabel>(lChange), "找零", {16, 206, 140, 40}, large},
                        {"eChange", make<TSMEdit>(eChange), {}, {160, 204, 250, 44}, large},
                        {"lHint", make<QLabel>(lHint), {}, {16, 262, 400, 24}},
                        {"btnOK", make<TSMBitBtn>(btnOK), "确定&S", {110, 300, 96, 36}},
                        {"btnCancel", make<TSMBitBtn>(btnCancel), "取消&C", {226, 300, 96, 36}},
                    });
    // The id box holds each mode's id at the same index as its name and is only used for look-ups,
    // so the two boxes must always be filled and indexed together.
    eAmtMode_ID->hide();
    // The total and the change are computed for the cashier, never typed; Enter still moves on
    // from them through eAmtSumKeyPress.
    for (TSMEdit* shown : {eAmtSum, eChange})
        shown->setReadOnly(true);
    for (QLabel* label : {lAmtMode_Name, lAmtSum, lAmt, lChange})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTabOrder(eAmtMode_Name, eAmtSum);
    setTabOrder(eAmtSum, eAmt);
    setTabOrder(eAmt, eChange);
    setTabOrder(eChange, btnOK);
    setTabOrder(btnOK, btnCancel);
    setCancelButton(btnCancel);

    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
    connect(eAmt, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { eAmtChange(); }); });
    connect(eAmtMode_Name, &QComboBox::currentIndexChanged, this,
            [this] { ui::guarded([this] { eAmtMode_NameChange(); }); });
    // The cash field filters its own keys here, and Enter there confirms the payment.
    eAmt->OnKeyPress = [this](QChar& key) { eAmtKeyPress(key); };
    for (TSMEdit* shown : {eAmtSum, eChange})
        shown->OnKeyPress = [this](QChar& key) { eAmtSumKeyPress(key); };
    // A filter on every focusable control lets F5 and F1 act whichever control has the focus.
    for (QWidget* control :
         {static_cast<QWidget*>(eAmtMode_Name), static_cast<QWidget*>(eAmtSum), static_cast<QWidget*>(eAmt),
          static_cast<QWidget*>(eChange), static_cast<QWidget*>(btnOK), static_cast<QWidget*>(btnCancel)})
        control->installEventFilter(this);
    resize(433, 380);
}

void TPopCharge_F::LoadAmtModes(const QString& selectedId) {
    // Both boxes are emptied before the query, so a failed query leaves empty lists rather than
    // stale ones.
    eAmtMode_ID->clear();
    eAmtMode_Name->clear();
    db::Dataset modes;
    // Column 0 is the id, trimmed so that it matches the trimmed id SelectAmtMode is given; column
    // 1 is the name as shown.
    if (TMVars::OpenQuery(modes, popcharge::BuildAmtModeListSql())) {
        modes.fetchAll();
        for (modes.first(); !modes.eof(); modes.next()) {
            eAmtMode_ID->addItem(modes.text(0).trimmed());
            eAmtMode_Name->addItem(modes.text(1));
        }
    }
    // Enough visible rows to show the whole list without scrolling, and at least 1 when the list
    // is empty.
    eAmtMode_Name->setMaxVisibleItems(qMax(1, eAmtMode_Name->count()));
    // Without a match the second mode is taken: an empty or unknown id with three modes selects
    // index 1. With a single mode, the first one stays current, as it has been since the first
    // addItem.
    if (!SelectAmtMode(selectedId.trimmed()) && eAmtMode_ID->count() > 1)
        eAmtMode_ID->setCurrentIndex(1);
    // Copies the id box's index to the name box so the shown name matches, whichever branch chose
    // the mode.
    eAmtMode_Name->setCurrentIndex(eAmtMode_ID->currentIndex());
}

bool TPopCharge_F::SelectAmtMode(const QString& id) {
    // findText needs the whole text to match exactly; an empty id is refused even if some row's id
    // were blank.
    const int index = eAmtMode_ID->findText(id);
    if (id.isEmpty() || index < 0)
        return false;
    eAmtMode_ID->setCurrentIndex(index);
    eAmtMode_Name->setCurrentIndex(index);
    return true;
}

void TPopCharge_F::finish(bool confirmed) {
    // The flag is written before the modal result so that whoever reads it after the popup closes
    // sees this answer; close is skipped when the form is already hidden.
    TDBVar::state().SavedFlag = confirmed;
    setModalResult(confirmed ? ui::mrOk : ui::mrCancel);
    if (isVisible())
        close();
}

void TPopCharge_F::btnOKClick() {
    // Commas are dropped first so "1,200" counts as cash; a negative amount on a return also
    // counts, because only exactly 0 means no cash.
    const bool cash = TMVars::TextToFloat(QString(eAmt->text()).remove(',')) != 0;
    // A change of 0 or more means the cash covers the total: a total of 95 and cash of 100 give a
    // change of 5 and confirm without a question.
    if (cash && TMVars::ShownAmountToFloat(eChange->text()) >= 0) {
        finish(true);
        return;
    }
    // Less than the total is a debt, nothing at all an unpaid bill: the
    // cashier says so before the mode changes.
    const QString question = cash ? QStringLiteral("少收了钱，付款方式将改为 [欠款]，保存吗？")
                                  : QStringLiteral("收现0，付款方式将改为 [未付款]，保存吗？");
    // Any answer other than the yes code puts the cursor back in the cash field, and the popup
    // stays open.
    if (TMVars::AskWarningYesNo(question) != 6) {
        TMVars::FocusVisibleControl(eAmt, false);
        return;
    }
    // "0" follows the short-payment question and "5" the no-cash one; if the list lacks the id,
    // SelectAmtMode returns false and the chosen mode stays.
    SelectAmtMode(cash ? QStringLiteral("0") : QStringLiteral("5"));
    // The cash is written as 0 so that a blank field saves as a zero payment.
    if (!cash)
        eAmt->setText(QStringLiteral("0"));
    finish(true);
}

void TPopCharge_F::btnCancelClick() {
    finish(false);
}

void TPopCharge_F::eAmtChange() {
    // A nullopt keeps the last change while the cash or the total is no number, such as a lone
    // "-"; a blank cash clears it.
    if (const auto change = popcharge::ChangeText(eAmt->text(), eAmtSum->text()))
        eChange->setText(*change);
}

void TPopCharge_F::eAmtKeyPress(QChar& key) {
    if (key == QChar(13)) {
        key = QChar();
        btnOK->click();
        return;
    }
    // A minus in the total marks a return, whose cash may itself be negative, so the signed key
    // check applies instead.
    const bool isReturn = eAmtSum->text().contains('-');
    if (isReturn ? TMVars::RejectSignedNumberKey(key, eAmt->text())
                 : TMVars::RejectNumberKey(key, eAmt->text()))
        key = QChar();
}

void TPopCharge_F::eAmtMode_NameChange() {
    // Keeps the hidden id box on the index of the chosen name, so the id read later belongs to the
    // shown mode.
    eAmtMode_ID->setCurrentIndex(eAmtMode_Name->currentIndex());
}

void TPopCharge_F::eAmtMode_NameKeyPress(QChar& key) {
    if (key != QChar(13))
        return;
    // Enter moves from the mode to the cash instead of opening or changing the combo box.
    key = QChar();
    TMVars::FocusVisibleControl(eAmt, true);
}

void TPopCharge_F::eAmtSumKeyPress(QChar& key) {
    if (key != QChar(13))
        return;
    key = QChar();
    // Enter on a read-only field moves on from the control that holds the focus.
    TMVars::FocusNextControl(focusWidget());
}

void TPopCharge_F::FormKeyDown(int& key) {
    if (key == Qt::Key_F5) {
        key = 0;
        // Clicking the button runs the same guarded handler and checks as a mouse click would.
        btnOK->click();
    } else if (key == Qt::Key_F1) {
        key = 0;
        TMVars::FocusVisibleControl(eAmt, true);
    }
}

// The form sees each key before its controls do; the mode box, a plain
// combo box, gets its Enter here too.
bool TPopCharge_F::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return ui::Form::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    int key = press->key();
    // FormKeyDown clears the key to 0 to consume it, and the event then stops here.
    ui::guarded([&] { FormKeyDown(key); });
    if (key == 0)
        return true;
    // The mode box is a plain combo box with no OnKeyPress of its own, so its typed character is
    // offered here; keys without a character pass on.
    if (watched == eAmtMode_Name) {
        QChar typed = ui::typedCharacter(press);
        if (typed.isNull())
            return false;
        ui::guarded([&] { eAmtMode_NameKeyPress(typed); });
        // True only when the handler consumed the character, which it does for Enter alone.
        return typed.isNull();
    }
    return false;
}
