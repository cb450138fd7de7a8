#pragma once

#include "platform/rpt/Document.h"

#include <QAbstractScrollArea>
#include <QPoint>

#include <memory>

// The preview control: shows one page of prepared pages at a time, as the
// paper will look, at any zoom. Zooming only scales the painter; the pages
// stay as they were prepared. Keys and buttons belong to the window around it,
// which calls the operations below.
namespace rpt {

class PreviewView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    static constexpr int minZoom = 2;     // percent
    static constexpr int maxZoom = 2000;  // percent
    static constexpr int zoomStep = 10;   // percentage points per zoom in or out
    static constexpr int pageMargin = 10; // pixels of background around the page

    explicit PreviewView(QWidget* parent = nullptr);

    // Shows the document from its first page (none: an empty view); the zoom
    // stays. Emits pageChanged.
    void setDocument(std::shared_ptr<const Document> document);
    const std::shared_ptr<const Document>& document() const { return document_; }

    int pageCount() const;
    // The page shown, from 1; 0 when there is nothing to show.
    int pageNumber() const { return pageNo_; }
    // A page outside 1..pageCount() is ignored. Emits pageChanged when the
    // page shown changes.
    void setPageNumber(int pageNo);

    // In percent; 100 shows the paper at its size on a 96-dpi screen.
    int zoom() const { return zoom_; }
    // A zoom outside minZoom..maxZoom is ignored. The scroll positions scale
    // with the zoom, so the view stays on about the same part of the page.
    void setZoom(int percent);
    // zoom + zoomStep, then scrolled toward the last pressed point: the
    // horizontal position grows by its x, the vertical by 3 times its y.
    void zoomIn();
    void zoomOut();
    // The largest zoom at which the page's width fits the view.
    void zoomToPageWidth();
    // The largest zoom at which the whole page fits the view.
    void zoomToWholePage();

    // Where the mouse was last pressed, in the view's own coordinates.
    QPoint pressedPoint() const { return pressed_; }

  signals:
    void pageChanged(int pageNo);
    // Any mouse button pressed on the page (the window may add its own
    // meaning to a button).
    void mousePressed(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Page Up and Page Down go to the window, which pages with them.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    // The page at the current zoom, in view pixels (without the margins).
    QSizeF pageSize() const;
    QRectF pageRect() const; // in the view's coordinates
    void updateScrollBars();
    int fittingZoom(bool wholePage) const;

    std::shared_ptr<const Document> document_;
    int pageNo_ = 0;
    int zoom_ = 100;
    QPoint pressed_;
    QPoint dragFrom_;
    bool dragging_ = false;
};

} // namespace rpt
