#pragma once

#include <QRect>
#include <QWidget>

class QAbstractButton;
class QMainWindow;

namespace ui {

// Modal results a form hands back to the routine that showed it.
enum ModalResult { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The base of every form: a plain widget, so the same class can live as a
// child window of the main window, run as a modal window with a result, or sit
// embedded in a panel of another form.
// Places a top-level window in the middle of the main window while one is
// shown, else of its screen's free area; nothing without a screen.
void centreOnScreen(QWidget* window);

// The one placement rule of the program's windows: a window larger than the
// area shrinks to it (as far as its minimum size lets it), one that sticks
// out moves in. Maximised and full-screen windows are left alone.
void fitInto(QWidget* window, const QRect& area);
// Where a top-level window may lie: the free area of the main window's
// screen, below the main window's menu when the window fits there.
QRect windowArea(const QWidget* window);
// From now on, while `main` lives, every top-level window the program shows
// opens centred on it (unless its form placed it) and inside its area; the
// main window itself is kept inside its screen's free area.
void placeWindowsAround(QMainWindow* main);

class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);

    // Shows the form as an application-modal window and returns its modal
    // result once it has closed (mrNone when it was closed otherwise).
    int showModal();
    bool inModalRun() const { return modalRun_; }

    int modalResult() const { return modalResult_; }
    // A result other than mrNone closes a modal run, unless the close query
    // refuses; then the result is reset to mrNone.
    void setModalResult(int result);

    // Asks the close query without closing: a frame asks all its windows
    // before it closes any.
    bool canClose() { return closeQuery(); }

    // The button Escape presses (the dialog's cancel button); may be null.
    void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }

  signals:
    // The form has closed (the close query agreed).
    void closed();

  protected:
    // Asked before closing; false keeps the form open.
    virtual bool closeQuery() { return true; }
    // Runs once the form has agreed to close.
    virtual void formClose() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int modalResult_ = mrNone;
    bool modalRun_ = false;
    QAbstractButton* cancelButton_ = nullptr;
};

} // namespace ui
