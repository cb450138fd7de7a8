/*
 * Draws the grey sunken value box and keeps its caption. setText trims the value and puts one
 * blank before it. For a non-empty value on a box whose tag is 0, it also widens the box to fit
 * the value's GBK length, while Text trims the blank back off. paintEvent draws the caption
 * left-aligned and vertically centred inside the frame.
 */
#include "core/controls/SMPanel.h"

#include "core/controls/SMFonts.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "platform/ui/Tag.h"

#include <QPainter>

namespace {

// The width a value box needs for a value of this many bytes.
int widthForBytes(int bytes) {
    // Example: a 10-byte value gives max(60, 10*7+20) = 90 pixels, and any value of 2 bytes or
    // fewer gives 40.
    return bytes > 2 ? qMax(60, bytes * 7 + 20) : 40;
}

} // namespace

TSMPanel::TSMPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(227, 227, 227));
    setPalette(p);
    setFont(SMFonts::song(10));
    resize(width(), 23);
}

QString TSMPanel::Text() const {
    return text::trim(caption_);
}

void TSMPanel::setText(const QString& value) {
    const QString trimmed = text::trim(value);
    setCaption(' ' + trimmed);
    if (!trimmed.isEmpty() && ui::tag(this) == 0)
        resize(widthForBytes(text::gbkLength(trimmed)), height());
}

void TSMPanel::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TSMPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, caption_);
}
