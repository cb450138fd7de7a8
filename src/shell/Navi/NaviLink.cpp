/*
 * Colours the label's text through its palette's WindowText role, red while the mouse is over it
 * and its link colour otherwise, and runs the stored action through ui::guarded on a left-button
 * release.
 */
#include "shell/Navi/NaviLink.h"

#include "platform/ui/HandlerGuard.h"

#include <QMouseEvent>

TNaviLinkLabel::TNaviLinkLabel() {
    setCursor(Qt::PointingHandCursor);
    paintText(colour_);
}

void TNaviLinkLabel::setLink(const QColor& colour, std::function<void()> action) {
    colour_ = colour;
    action_ = std::move(action);
    paintText(colour_);
}

void TNaviLinkLabel::enterEvent(QEnterEvent*) {
    paintText(Qt::red);
}

void TNaviLinkLabel::leaveEvent(QEvent*) {
    paintText(colour_);
}

void TNaviLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the label, as after dragging off it, runs nothing.
    if (event->button() == Qt::LeftButton && action_ && rect().contains(event->position().toPoint()))
        ui::guarded(action_);
}

void TNaviLinkLabel::paintText(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}
