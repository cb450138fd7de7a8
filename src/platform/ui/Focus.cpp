/*
 * Moves the keyboard focus along Qt's focus chain. It skips widgets that are hidden, disabled,
 * have a focus proxy or don't accept focus by Tab.
 */
#include "platform/ui/Focus.h"

#include <QWidget>

namespace ui {

namespace {

bool takesTabFocus(const QWidget* w, const QWidget* window) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window) && !w->focusProxy();
}

} // namespace

void focusNextControl(QWidget* control) {
    if (!control)
        return;
    const QWidget* window = control->window();
    // The chain is circular, so the walk stops when it returns to the start; widgets of other
    // windows in the chain are passed over.
    for (QWidget* w = control->nextInFocusChain(); w && w != control; w = w->nextInFocusChain()) {
        if (w->window() == window && takesTabFocus(w, window)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void focusFirstControl(QWidget* form) {
    if (!form)
        return;
    for (QWidget* w = form->nextInFocusChain(); w && w != form; w = w->nextInFocusChain()) {
        // Only descendants of the form count, so an embedded form never focuses its host's
        // controls.
        if (form->isAncestorOf(w) && takesTabFocus(w, form)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool tryFocus(QWidget* control) {
    if (!control || !control->isEnabled() || !control->isVisible() || control->focusPolicy() == Qt::NoFocus)
        return false;
    control->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace ui
