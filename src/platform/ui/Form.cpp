/*
 * Runs forms modally and places the program's windows. showModal spins a local event loop that the
 * closed signal ends; setModalResult ends a run by closing the form. closeEvent runs closeQuery
 * and formClose inside guarded. placeWindowsAround remembers the main window and installs an
 * application-wide filter. On each Show of a dialog or plain window, that filter centres the
 * window unless it was moved, then fits it into windowArea.
 */
#include "platform/ui/Form.h"

#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessagePort.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

namespace ui {

namespace {

// As a QPointer it reads null once the main window is destroyed, and placement then falls back to
// the window's own screen.
QPointer<QMainWindow> placementMain;

QMainWindow* shownMainWindow() {
    return placementMain && placementMain->isVisible() ? placementMain.data() : nullptr;
}

// Dialogs and plain windows; menus, tool tips and the splash place themselves.
bool placedByTheRule(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) &&
           !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

class WindowPlacement final : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Returns false for every event, so the Show still reaches the widget; the filter only adjusts
    // geometry.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || !placedByTheRule(window))
            return false;
        // The main window and windows a form has already moved keep their position, but both are
        // still fitted.
        if (window != placementMain && !window->testAttribute(Qt::WA_Moved))
            centreOnScreen(window);
        fitInto(window, windowArea(window));
        return false;
    }
};

} // namespace

Form::Form(QWidget* parent) : QWidget(parent) {}

// A window's frame (title and border, once the desktop has drawn them)
// counts as part of it.
void centreOnScreen(QWidget* window) {
    const QMainWindow* main = shownMainWindow();
    const QScreen* screen = window->screen();
    if (main == window || (!main && !screen))
        return;
    const QPoint centre = main ? main->frameGeometry().center() : screen->availableGeometry().center();
    const QRect frame = window->frameGeometry();
    // The frame's centre goes onto the target. For example, a 400x300 frame at (0,0) has its
    // centre offset by (199,149), so a target of (960,540) gives a top-left of (761,391).
    window->move(centre - (frame.center() - frame.topLeft()));
}

void fitInto(QWidget* window, const QRect& area) {
    if (area.isEmpty() || window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    // The margins are the frame's thickness on each side, so the client size is capped at the area
    // minus the frame.
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                           frame.right() - inner.right(), frame.bottom() - inner.bottom());
    const QSize size =
        window->size().boundedTo(area.size().shrunkBy(margins)).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    const QRect now = window->frameGeometry();
    // The window is moved in from the right edge first, then from the left. With an area of
    // 0..1919, a 500-wide frame at 1600 moves to 1420, and a frame wider than the area sits at the
    // left edge.
    const int left = qMax(area.left(), qMin(now.left(), area.right() + 1 - now.width()));
    const int top = qMax(area.top(), qMin(now.top(), area.bottom() + 1 - now.height()));
    if (left != now.left() || top != now.top())
        window->move(left, top);
}

QRect windowArea(const QWidget* window) {
    // The main window's screen decides the area for every window, whichever screen the window is
    // on.
    const QMainWindow* main = placementMain;
    const QScreen* screen = main ? main->screen() : window->screen();
    if (!screen)
        return {};
    QRect area = screen->availableGeometry();
    if (const QMainWindow* shown = shownMainWindow(); shown && shown != window && shown->menuWidget()) {
        const QWidget* menu = shown->menuWidget();
        QRect below = area;
        below.setTop(qMax(area.top(), menu->mapToGlobal(QPoint(0, menu->height())).y()));
        // The strip below the menu is used only when the window's height fits in it; otherwise the
        // whole free area is returned.
        if (below.height() >= window->height())
            return below;
    }
    return area;
}

void placeWindowsAround(QMainWindow* main) {
    placementMain = main;
    // The filter is parented to the main window, so it goes away with it.
    QCoreApplication::instance()->installEventFilter(new WindowPlacement(main));
}

int Form::showModal() {
    assertNoLockHeld("modal form");
    // A result left over from an earlier run must not carry into this one.
    modalResult_ = mrNone;
    // An embedded form becomes a dialog window of its own so it can run modally.
    if (!isWindow())
        setWindowFlags(Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &Form::closed, &loop, &QEventLoop::quit);
    modalRun_ = true;
    show();
    loop.exec();
    modalRun_ = false;
    return modalResult_;
}

void Form::setModalResult(int result) {
    modalResult_ = result;
    // Closing happens only during a modal run. When the close query refuses, the result goes back
    // to mrNone and the loop keeps running.
    if (result != mrNone && modalRun_ && !close())
        modalResult_ = mrNone;
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    // If closeQuery throws, canClose stays true and the form closes.
    guarded([&] { canClose = closeQuery(); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    guarded([&] { formClose(); });
    // Emitted after formClose, so a modal loop quits only once the clean-up has run.
    emit closed();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Escape clicks an enabled cancel button; any other key, or no such button, gets QWidget's
    // default handling.
    if (event->key() == Qt::Key_Escape && cancelButton_ && cancelButton_->isEnabled()) {
        cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace ui
