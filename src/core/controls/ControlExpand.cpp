/*
 * Toggles a control between its normal geometry and one that starts at the parent's top, with its
 * label's text colour showing the current state.
 */
#include "core/controls/ControlExpand.h"

#include <QWidget>

namespace TDBVar {

namespace {

void setTextColour(QWidget* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

void ToggleControlExpanded(QWidget* control, QWidget* label, int normalHeight, int expandedHeight,
                           int normalTop) {
    // The current height decides the direction, so any height other than normalHeight folds the
    // control back.
    if (control->height() == normalHeight) {
        control->setGeometry(control->x(), 0, control->width(), expandedHeight - 5);
        control->raise();
        setTextColour(label, Qt::red);
    } else {
        control->setGeometry(control->x(), normalTop, control->width(), normalHeight);
        setTextColour(label, Qt::black);
    }
}

} // namespace TDBVar
