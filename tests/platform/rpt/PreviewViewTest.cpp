/*
 * Tests rpt::PreviewView, a scrolling widget that shows one page of a rpt::Document at a zoom
 * given in percent. Each test builds a bill with previewfixture::pagedBill, hands it to the view,
 * and usually sizes and shows the view before it checks page numbers, zoom, scroll bar values,
 * emitted signals or grabbed pixels. The helpers send mouse events straight to the viewport, find
 * the white page area in a grabbed image, and count pixels that differ between two images. The
 * table-driven tests run their rows in order against a single view, so each row starts from the
 * state the row before it left.
 */
#include "platform/rpt/PreviewView.h"

#include "platform/rpt/Output.h"

#include "PreviewFixture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

namespace previewview {

// The event carries the viewport-local point and its global position, and sendEvent delivers it at
// once, so the view has reacted when the call returns. `button` is the button that changed and
// `held` the buttons down during the event, so a drag's moves pass NoButton with LeftButton held.
void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
           Qt::MouseButtons held = Qt::NoButton) {
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// The page as the view shows it: the white area it paints, found from the
// top-left corner of the first white pixel.
QRect shownPage(const QImage& view) {
    QRect page;
    // Rows are scanned from the top, and the outer loop ends once a corner has been set and the
    // rectangle is no longer null.
    for (int y = 0; y < view.height() && page.isNull(); ++y)
        for (int x = 0; x < view.width(); ++x)
            if (view.pixel(x, y) == qRgb(255, 255, 255)) {
                page.setTopLeft(QPoint(x, y));
                break;
            }
    // The extent is measured only along the page's top row and left column, so dark content inside
    // the page does not shorten it, but a non-white pixel on either edge would.
    int right = page.left();
    while (right + 1 < view.width() && view.pixel(right + 1, page.top()) == qRgb(255, 255, 255))
        ++right;
    int bottom = page.top();
    while (bottom + 1 < view.height() && view.pixel(page.left(), bottom + 1) == qRgb(255, 255, 255))
        ++bottom;
    // QRect corners are inclusive, so the size is right − left + 1 by bottom − top + 1, which is
    // what the caller compares with the rendered image's size.
    page.setBottomRight(QPoint(right, bottom));
    return page;
}

// Images of different sizes count as wholly different, so a test expecting 0 fails instead of
// comparing unrelated pixels.
int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

// Out-of-range page numbers are ignored rather than clamped: page 13 of 12 leaves page 5 shown.
// Moving to the page already shown emits nothing. zoomIn and zoomOut step by 10, so 2 becomes 12
// and 2000 becomes 1990, but a step that would cross a limit is refused: from 1995 zoomIn stays at
// 1995.
TEST(PreviewView, PagesAndZoomStayWithinTheirLimits) {
    rpt::PreviewView view;
    view.setDocument(previewfixture::pagedBill(12));
    ASSERT_EQ(view.pageCount(), 12);
    ASSERT_EQ(view.pageNumber(), 1);
    // Records the arguments of every pageChanged emission. The list is cleared before each step,
    // so a row sees only its own signals.
    QSignalSpy changes(&view, &rpt::PreviewView::pageChanged);
    struct Step {
        const char* name;
        std::function<void(rpt::PreviewView&)> act;
        int page;
        int zoom;
        QList<int> signalled;
    };
    // Builds a row action that jumps straight to a fixed page number.
    const auto go = [](int pageNo) { return [pageNo](rpt::PreviewView& v) { v.setPageNumber(pageNo); }; };
    const Step steps[] = {
        {"previous on page 1", [](rpt::PreviewView& v) { v.setPageNumber(v.pageNumber() - 1); }, 1, 100, {}},
        {"go to page 0", go(0), 1, 100, {}},
        {"go to page 5", go(5), 5, 100, {5}},
        {"go to page 13 of 12", go(13), 5, 100, {}},
        {"the same page again", go(5), 5, 100, {}},
        {"last page", go(12), 12, 100, {12}},
        {"next on the last page",
         [](rpt::PreviewView& v) { v.setPageNumber(v.pageNumber() + 1); },
         12,
         100,
         {}},
        {"first page", go(1), 1, 100, {1}},
        {"zoom to 2 %", [](rpt::PreviewView& v) { v.setZoom(2); }, 1, 2, {}},
        {"zoom out at 2 %", [](rpt::PreviewView& v) { v.zoomOut(); }, 1, 2, {}},
        {"zoom in from 2 %", [](rpt::PreviewView& v) { v.zoomIn(); }, 1, 12, {}},
        {"zoom out to 2 %", [](rpt::PreviewView& v) { v.zoomOut(); }, 1, 2, {}},
        {"zoom to 1 %", [](rpt::PreviewView& v) { v.setZoom(1); }, 1, 2, {}},
        {"zoom to 2000 %", [](rpt::PreviewView& v) { v.setZoom(2000); }, 1, 2000, {}},
        {"zoom in at 2000 %", [](rpt::PreviewView& v) { v.zoomIn(); }, 1, 2000, {}},
        {"zoom to 2001 %", [](rpt::PreviewView& v) { v.setZoom(2001); }, 1, 2000, {}},
        {"zoom out from 2000 %", [](rpt::PreviewView& v) { v.zoomOut(); }, 1, 1990, {}},
        {"zoom in past 2000 %",
         [](rpt::PreviewView& v) {
             v.setZoom(1995);
             v.zoomIn();
         },
         1,
         1995,
         {}},
    };
    for (const Step& step : steps) {
        changes.clear();
        step.act(view);
        EXPECT_EQ(view.pageNumber(), step.page) << step.name;
        EXPECT_EQ(view.zoom(), step.zoom) << step.name;
        QList<int> signalled;
        // The first argument of each emission is the page number the view moved to.
        for (const QList<QVariant>& change : changes)
            signalled << change.at(0).toInt();
        EXPECT_EQ(signalled, step.signalled) << step.name;
    }
}

// For each view size, the zoom the view picks must fit and one percent more must not. Fitting
// means the page size at 100 %, scaled and rounded, plus a margin on each side, is within the
// viewport. Page width tests only the width, and whole page tests both.
TEST(PreviewView, PageWidthAndWholePageAreTheLargestZoomsThatFit) {
    rpt::PreviewView view;
    view.setDocument(previewfixture::pagedBill(2));
    const QSizeF page = view.document()->outputSizePixels(1); // about 794 × 559
    // pageMargin is applied on both sides of the page, in both directions.
    const int margins = 2 * rpt::PreviewView::pageMargin;
    struct Case {
        const char* name;
        QSize size;
        bool wholePage;
        bool scrollsDown;
    };
    const Case cases[] = {
        {"page width, the page shorter than the view", {500, 600}, false, false},
        {"page width, the page runs below the view", {500, 300}, false, true},
        {"whole page, the height decides", {900, 300}, true, false},
        {"whole page, the width decides", {300, 900}, true, false},
    };
    for (const Case& c : cases) {
        // Starting each case from 100 % keeps the previous case's fitted zoom from affecting this
        // one.
        view.setZoom(100);
        view.resize(c.size);
        view.show();
        c.wholePage ? view.zoomToWholePage() : view.zoomToPageWidth();
        QCoreApplication::processEvents(); // the scroll bars come and go
        // The viewport is measured only after the scroll bars have settled, because a vertical bar
        // takes width away from the page.
        const QSize room = view.viewport()->size();
        const int zoom = view.zoom();
        // No case may need horizontal scrolling. Vertical scrolling is expected only when the
        // page-width zoom makes the page taller than the view.
        EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0) << c.name;
        EXPECT_EQ(view.verticalScrollBar()->maximum() > 0, c.scrollsDown) << c.name;
        // One percent more would not fit.
        const auto fits = [&](int percent) {
            const bool width = std::round(page.width() * percent / 100) + margins <= room.width();
            const bool height = std::round(page.height() * percent / 100) + margins <= room.height();
            return c.wholePage ? width && height : width;
        };
        EXPECT_TRUE(fits(zoom)) << c.name << " at " << zoom << " %";
        EXPECT_FALSE(fits(zoom + 1)) << c.name << " at " << zoom << " %";
    }
}

// 100 % matches rendering at 96 dpi, and 250 % matches 240 dpi (96 × 2.5). In both cases the view
// must agree pixel for pixel with rpt::renderPage for the same page.
TEST(PreviewView, ShowsThePageAsItsImageAtTheSameScale) {
    rpt::PreviewView view;
    const auto document = previewfixture::pagedBill(3);
    view.setDocument(document);
    view.setPageNumber(2);
    view.resize(900, 700);
    view.show();

    // The whole page at 100 %: the image of the page at 96 dpi, pixel for pixel.
    const QImage whole = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = rpt::renderPage(*document, 2, 96);
    const QRect shown = shownPage(whole);
    // A size mismatch is fatal here, because copying a wrongly sized area would make the pixel
    // count meaningless.
    ASSERT_EQ(shown.size(), expected.size());
    EXPECT_EQ(differingPixels(whole.copy(shown), expected), 0);

    // At 250 % and scrolled: the part in view of the page's image at 240 dpi.
    view.setZoom(250);
    view.horizontalScrollBar()->setValue(300);
    view.verticalScrollBar()->setValue(200);
    const QImage zoomed = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage large = rpt::renderPage(*document, 2, 240);
    const int margin = rpt::PreviewView::pageMargin;
    // The page sits pageMargin into the scrolled content. A scroll position of (300, 200)
    // therefore shows the page from (300 − margin, 200 − margin) onward.
    const QRect inView(300 - margin, 200 - margin, zoomed.width(), zoomed.height());
    EXPECT_EQ(differingPixels(zoomed, large.copy(inView)), 0);
}

TEST(PreviewView, DragPansAndADoubleClickZoomsInTowardThePressedPoint) {
    rpt::PreviewView view;
    view.setDocument(previewfixture::pagedBill(1));
    view.resize(400, 300);
    view.show();
    QSignalSpy presses(&view, &rpt::PreviewView::mousePressed);
    QScrollBar* across = view.horizontalScrollBar();
    QScrollBar* down = view.verticalScrollBar();
    // Scroll ranges above 100 let the panned and zoomed positions below land exactly, without
    // being capped by a bar's maximum.
    ASSERT_GT(across->maximum(), 100);
    ASSERT_GT(down->maximum(), 100);
    QWidget* page = view.viewport();

    // The page follows the mouse while a button is held.
    mouse(page, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::LeftButton);
    mouse(page, QEvent::MouseMove, {170, 140}, Qt::NoButton, Qt::LeftButton);
    mouse(page, QEvent::MouseMove, {150, 120}, Qt::NoButton, Qt::LeftButton);
    mouse(page, QEvent::MouseButtonRelease, {150, 120}, Qt::LeftButton);
    EXPECT_EQ(across->value(), 50);
    EXPECT_EQ(down->value(), 30);
    mouse(page, QEvent::MouseMove, {100, 100}, Qt::NoButton);
    EXPECT_EQ(across->value(), 50) << "moved after the button was released";

    // Zoom + 10, then the horizontal position grows by x and the vertical by 3 × y.
    across->setValue(0);
    down->setValue(0);
    mouse(page, QEvent::MouseButtonPress, {40, 30}, Qt::LeftButton, Qt::LeftButton);
    // Press, release, double click and release is the order Qt delivers for a real double click.
    // The zoom step must come from the double click itself, not from the presses.
    mouse(page, QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton);
    mouse(page, QEvent::MouseButtonDblClick, {40, 30}, Qt::LeftButton, Qt::LeftButton);
    mouse(page, QEvent::MouseButtonRelease, {40, 30}, Qt::LeftButton);
    EXPECT_EQ(view.zoom(), 110);
    EXPECT_EQ(across->value(), 40);
    EXPECT_EQ(down->value(), 90);
    // The + key and the zoom button go toward the same point.
    view.zoomIn();
    EXPECT_EQ(view.zoom(), 120);
    EXPECT_EQ(across->value(), 84); // 40 × 120/110, then + 40
    EXPECT_EQ(down->value(), 188);  // 90 × 120/110, then + 90

    // At 2000 % a double click changes nothing.
    view.setZoom(2000);
    // The horizontal position at the 2000 % limit is recorded so that a refused zoom step can be
    // shown not to scroll either.
    const int atMost = across->value();
    mouse(page, QEvent::MouseButtonDblClick, {40, 30}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(view.zoom(), 2000);
    EXPECT_EQ(across->value(), atMost);

    // A right-button press emits mousePressed with the button as its first argument. Only the last
    // emission is checked, because the earlier left presses also emit.
    mouse(page, QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
    mouse(page, QEvent::MouseButtonRelease, {10, 10}, Qt::RightButton);
    ASSERT_FALSE(presses.isEmpty());
    EXPECT_EQ(presses.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

// With ZQ_SHOT_DIR set, writes "preview-view.png" (a whole page) and
// "preview-view-zoomed.png" (250 %, scrolled into the page) there.
TEST(PreviewView, Shots) {
    // Skipped unless ZQ_SHOT_DIR is set. processEvents lets layout and the scroll bars settle
    // before each grab, and grab() takes the whole view including its scroll bars.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    rpt::PreviewView view;
    view.setDocument(previewfixture::pagedBill(2));
    view.resize(900, 640);
    view.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.grab().save(folder + "/preview-view.png"));
    view.setZoom(250);
    view.horizontalScrollBar()->setValue(100);
    view.verticalScrollBar()->setValue(200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.grab().save(folder + "/preview-view-zoomed.png"));
}

// A window that pages with Page Up and Page Down, as the preview windows do.
class PagingWindow : public QWidget {
  public:
    // Keys that reach the window in the order they arrive, which means only those the view passed
    // on instead of handling.
    QList<int> keys;

  protected:
    // Records the key without calling the base class.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Page Up and Page Down must reach the parent window and leave the view's scroll position at 0.
// The Down arrow must scroll the view and must not reach the window.
TEST(PreviewView, PageUpAndPageDownReachTheWindowAndArrowsScroll) {
    PagingWindow window;
    // The view is a child of the window, so the window deletes it when the test ends.
    auto* view = new rpt::PreviewView(&window);
    view->setDocument(previewfixture::pagedBill(3));
    view->resize(300, 200);
    window.show();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_PageDown);
    QTest::keyClick(view, Qt::Key_PageUp);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_PageDown, Qt::Key_PageUp}));
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_GT(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(window.keys.size(), 2);
}

} // namespace previewview
