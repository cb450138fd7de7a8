/*
 * Draws a raised frame and then its caption centred in the contents area; setting the caption
 * stores it and schedules a repaint.
 */
#include "platform/ui/Panel.h"

#include <QPainter>

namespace ui {

Panel::Panel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
}

void Panel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void Panel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignCenter, caption_);
}

} // namespace ui
