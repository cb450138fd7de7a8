/*
 * Shows one prepared page inside a scroll area and paints it by scaling the painter to the zoom.
 * The page number, the zoom and the scroll values together decide where the page lands. pageSize
 * scales the document's page, updateScrollBars sizes the ranges to that page plus a margin on each
 * side, and pageRect turns the scroll values into the page's place for paintEvent. Each change of
 * page or zoom updates the ranges before repainting.
 */
#include "platform/rpt/PreviewView.h"

#include "platform/rpt/Output.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace rpt {

namespace {

constexpr int scrollLineStep = 20;

// Where a page of the given extent starts along one axis of the view: centred
// when it fits, else after the margin, moved by the scroll position.
double pageStart(double extent, int viewExtent, int scrolled) {
    // A 500-pixel page in a 600-pixel view needs 520 with its margins, so it starts at floor(100 /
    // 2) = 50 whatever the scroll value. In a 400-pixel view it starts at 10 minus the scroll
    // value, so at the full range of 120 its far edge lands at 390, one margin inside the view.
    const double content = extent + 2 * PreviewView::pageMargin;
    if (content <= viewExtent)
        return std::floor((viewExtent - extent) / 2);
    return PreviewView::pageMargin - scrolled;
}

} // namespace

PreviewView::PreviewView(QWidget* parent) : QAbstractScrollArea(parent) {
    horizontalScrollBar()->setSingleStep(scrollLineStep);
    verticalScrollBar()->setSingleStep(scrollLineStep);
}

void PreviewView::setDocument(std::shared_ptr<const Document> document) {
    document_ = std::move(document);
    // A null or empty document leaves page 0, which paintEvent and fittingZoom treat as nothing to
    // show.
    pageNo_ = document_ && document_->pageCount() > 0 ? 1 : 0;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    // Emitted even when the number stays the same, since the pages behind it changed.
    emit pageChanged(pageNo_);
}

int PreviewView::pageCount() const {
    return document_ ? document_->pageCount() : 0;
}

void PreviewView::setPageNumber(int pageNo) {
    // With no document pageCount() is 0, so every page is refused; asking for the page already
    // shown emits nothing.
    if (pageNo < 1 || pageNo > pageCount() || pageNo == pageNo_)
        return;
    pageNo_ = pageNo;
    updateScrollBars();
    viewport()->update();
    emit pageChanged(pageNo_);
}

void PreviewView::setZoom(int percent) {
    if (percent < minZoom || percent > maxZoom || percent == zoom_)
        return;
    // Both scroll values scale by new zoom over old: at 100% a value of 200 becomes 300 at 150%.
    // The ranges are widened first so the scaled values are not clamped to the old, smaller
    // ranges.
    const double ratio = double(percent) / zoom_;
    const int horizontal = int(std::lround(horizontalScrollBar()->value() * ratio));
    const int vertical = int(std::lround(verticalScrollBar()->value() * ratio));
    zoom_ = percent;
    updateScrollBars();
    horizontalScrollBar()->setValue(horizontal);
    verticalScrollBar()->setValue(vertical);
    viewport()->update();
}

void PreviewView::zoomIn() {
    const int before = zoom_;
    setZoom(zoom_ + zoomStep);
    // When setZoom refused the step (say 1995 + 10 passes maxZoom), the scroll position is left
    // alone.
    if (zoom_ == before)
        return;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + pressed_.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + 3 * pressed_.y());
}

void PreviewView::zoomOut() {
    setZoom(zoom_ - zoomStep);
}

void PreviewView::zoomToPageWidth() {
    setZoom(fittingZoom(false));
}

void PreviewView::zoomToWholePage() {
    setZoom(fittingZoom(true));
}

int PreviewView::fittingZoom(bool wholePage) const {
    // Answering the current zoom makes the caller's setZoom a no-op.
    if (pageNo_ == 0)
        return zoom_;
    const QSizeF page = document_->outputSizePixels(pageNo_);
    const QSize room = maximumViewportSize();
    const auto fit = [](int roomExtent, double pageExtent) {
        // A 820-pixel room with a 400-pixel page gives (820 - 20) × 100 / 400 = 200 percent.
        return int(std::floor((roomExtent - 2 * pageMargin) * 100.0 / pageExtent));
    };
    int percent = fit(room.width(), page.width());
    if (wholePage) {
        percent = std::min(percent, fit(room.height(), page.height()));
    } else if (page.height() * percent / 100 + 2 * pageMargin > room.height()) {
        // The page runs below the view: the vertical scroll bar takes its width.
        percent = fit(room.width() - verticalScrollBar()->sizeHint().width(), page.width());
    }
    // A tiny view can give a value below minZoom, even a negative one; clamping keeps setZoom from
    // ignoring it.
    return std::clamp(percent, minZoom, maxZoom);
}

QSizeF PreviewView::pageSize() const {
    if (pageNo_ == 0)
        return {};
    // Rounded to whole pixels so the scroll ranges and the painted page agree.
    const QSizeF size = document_->outputSizePixels(pageNo_) * (zoom_ / 100.0);
    return {std::round(size.width()), std::round(size.height())};
}

QRectF PreviewView::pageRect() const {
    const QSizeF size = pageSize();
    const QSize view = viewport()->size();
    return {pageStart(size.width(), view.width(), horizontalScrollBar()->value()),
            pageStart(size.height(), view.height(), verticalScrollBar()->value()), size.width(),
            size.height()};
}

void PreviewView::updateScrollBars() {
    const QSizeF content = pageSize() + QSizeF(2 * pageMargin, 2 * pageMargin);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    // The range is how far the page and its margins overhang the view, never below 0.
    horizontalScrollBar()->setRange(0, std::max(0, int(content.width()) - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(content.height()) - view.height()));
}

void PreviewView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The damaged area gets the background first, then a shadow offset by 3 pixels, then the white
    // paper over it.
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    if (pageNo_ == 0)
        return;
    const QRectF page = pageRect();
    painter.fillRect(page.translated(3, 3), palette().color(QPalette::Shadow));
    painter.fillRect(page, Qt::white);
    // Clipping to the page keeps paintPage inside the paper, and translating lets it draw from the
    // page's own origin.
    painter.setClipRect(page.intersected(QRectF(event->rect())));
    painter.translate(page.topLeft());
    paintPage(painter, *document_, pageNo_, zoom_ / 100.0);
}

void PreviewView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The ranges depend on the viewport's size, which has just changed.
    updateScrollBars();
}

void PreviewView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        // Ignored so the key passes on to the window around the view.
        event->ignore();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void PreviewView::mousePressEvent(QMouseEvent* event) {
    // Any button both records the point for zoomIn and starts a drag.
    pressed_ = event->position().toPoint();
    dragFrom_ = pressed_;
    dragging_ = true;
    viewport()->setCursor(Qt::ClosedHandCursor);
    emit mousePressed(event->button());
}

void PreviewView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_)
        return;
    const QPoint at = event->position().toPoint();
    // Each move scrolls by the distance since the previous move, against it, so the page follows
    // the pointer.
    const QPoint moved = at - dragFrom_;
    dragFrom_ = at;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - moved.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - moved.y());
}

void PreviewView::mouseReleaseEvent(QMouseEvent*) {
    dragging_ = false;
    viewport()->unsetCursor();
}

void PreviewView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The double-click point replaces the press point before zoomIn shifts the scroll position by
    // it.
    pressed_ = event->position().toPoint();
    zoomIn();
}

} // namespace rpt
