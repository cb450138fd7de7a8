#include "core/controls/SMEdit.h"

#include "core/controls/SMFonts.h"
#include "platform/text/Trim.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/KeyChars.h"

#include <QKeyEvent>

namespace {
const QColor focusColour(255, 255, 0);
} // namespace

TCustomSMEdit::TCustomSMEdit(QWidget* parent) : QLineEdit(parent) {
    setFont(SMFonts::song(10));
    resize(width(), 23);
}

QColor TCustomSMEdit::Color() const {
    return palette().color(QPalette::Base);
}

void TCustomSMEdit::setColor(const QColor& colour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    setPalette(p);
}

void TCustomSMEdit::focusInEvent(QFocusEvent* event) {
    // The field's own rule decides the selection, not the focus reason.
    QLineEdit::focusInEvent(event);
    if (OnEnter)
        ui::guarded(OnEnter);
    // Setting the same text again would clear the modified flag and the undo
    // history, which the forms read after a re-entry.
    const QString trimmed = text::trim(text());
    if (trimmed != text())
        setText(trimmed);
    if (AutoSelect)
        selectAll();
    if (showsFocusColour()) {
        savedColour_ = Color();
        colourSaved_ = true;
        setColor(focusColour);
    }
}

void TCustomSMEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (OnExit)
        ui::guarded(OnExit);
    if (showsFocusColour() && colourSaved_)
        setColor(savedColour_);
    colourSaved_ = false;
}

void TCustomSMEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (OnKeyDown)
        ui::guarded([&] { OnKeyDown(key, event->modifiers()); });
    // Keys with no key code (characters typed through an input method) are
    // only swallowed when the handler changed the code.
    if (key == 0 && event->key() != 0)
        return;
    afterKeyDown(key);
    const QChar original = ui::typedCharacter(event);
    if (OnKeyPress && !original.isNull()) {
        QChar typed = original;
        ui::guarded([&] { OnKeyPress(typed); });
        if (typed.isNull())
            return;
        if (typed != original) {
            insert(QString(typed));
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}
