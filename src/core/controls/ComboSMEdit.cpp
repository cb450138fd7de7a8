/*
 * Builds the lookup field. A tool button sits inside the edit's right edge and calls BtnClick,
 * which runs the form's OnBtnClick as a guarded handler. Keys from the base edit reach
 * afterKeyDown and open the same lookup. Resize and enable changes keep the button's place and
 * state in step with the field.
 */
#include "core/controls/ComboSMEdit.h"

#include "core/controls/SMFonts.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"

#include <QEvent>
#include <QToolButton>

namespace {
constexpr int buttonWidth = 17;
} // namespace

TComboSMEdit::TComboSMEdit(QWidget* parent) : TCustomSMEdit(parent), button_(new QToolButton(this)) {
    button_->setObjectName("lookupButton");
    button_->setText(QStringLiteral("√"));
    button_->setFont(SMFonts::song(9, true));
    button_->setCursor(Qt::PointingHandCursor);
    button_->setToolTip(QStringLiteral("点击可弹出代码查询框"));
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &TComboSMEdit::BtnClick);
    // Typed text never runs under the button.
    setTextMargins(0, 0, buttonWidth + 2, 0);
    placeButton();
}

bool TComboSMEdit::BtnVisible() const {
    return !button_->isHidden();
}

void TComboSMEdit::setBtnVisible(bool visible) {
    button_->setVisible(visible);
}

void TComboSMEdit::BtnClick() {
    setFocus(Qt::OtherFocusReason);
    // Kept so that a lookup that is opened and cancelled leaves the Modified flag alone.
    const QString before = text();
    if (OnBtnClick)
        ui::guarded(OnBtnClick);
    if (text() != before)
        setModified(true);
}

bool TComboSMEdit::showsFocusColour() const {
    // A read-only field still highlights on focus while its button is shown.
    return !isReadOnly() || BtnVisible();
}

// The key still reaches the form's key-press handler afterwards, so Enter on an
// empty code opens the lookup first and then moves on.
void TComboSMEdit::afterKeyDown(int key) {
    if (!BtnVisible())
        return;
    const bool isEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // A code made only of blanks counts as empty. EnterMode -1 turns off only this Enter case, not
    // F2, Up or Down.
    if (isEnter && EnterMode != -1 && text::trim(text()).isEmpty()) {
        BtnClick();
        return;
    }
    if (key == Qt::Key_F2 || key == Qt::Key_Down || key == Qt::Key_Up)
        BtnClick();
}

void TComboSMEdit::changeEvent(QEvent* event) {
    TCustomSMEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        button_->setEnabled(isEnabled());
}

void TComboSMEdit::resizeEvent(QResizeEvent* event) {
    TCustomSMEdit::resizeEvent(event);
    placeButton();
}

// Inside the field's frame, at its right edge.
void TComboSMEdit::placeButton() {
    // Example: a 100x23 field puts the 17-pixel button at x 81, y 2, 19 high, two pixels inside
    // the right, top and bottom edges.
    button_->setGeometry(width() - buttonWidth - 2, 2, buttonWidth, height() - 4);
}
