#pragma once

#include <QString>

class QWidget;

// What the helpers may do to the main window and the login form without
// knowing them: the main window (and a fake in tests) implements the first
// port, the login form the second.
namespace TDBVar {

class MainWindowPort {
  public:
    virtual ~MainWindowPort() = default;
    // The function caption panel.
    virtual QString functionText() const = 0;
    virtual void setFunctionText(const QString& text) = 0;
    // The progress bar (0..100) and the percentage text on it.
    virtual int progressPosition() const = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setPercentText(const QString& text) = 0;
    // A panel of the status bar, counted from 0.
    virtual void setStatusPanel(int index, const QString& text) = 0;
    // The company name on the navigation page; ignored while it is not open.
    virtual void setNavigatorCompanyName(const QString& text) = 0;
    // Paints at once, inside the running handler.
    virtual void repaintNow() = 0;
    virtual void setRedrawLocked(bool locked) = 0;
    // Shows a form as a child window of the main window, which takes it over.
    virtual void showChild(QWidget* child) = 0;
};

class LoginFormPort {
  public:
    virtual ~LoginFormPort() = default;
    virtual bool isShown() const = 0;
    virtual bool hintShown() const = 0;
    virtual int progressPosition() const = 0;
    virtual void setProgressPosition(int position) = 0;
    virtual void setProgressVisible(bool visible) = 0;
    virtual void setFormHeight(int height) = 0;
    virtual void showHint(const QString& text) = 0;
    virtual void repaintNow() = 0;
};

// The ports in use (bindings()); null while the window does not exist.
MainWindowPort* mainWindow();
LoginFormPort* loginForm();

} // namespace TDBVar
