/*
 * Records what the program sends to the main window so tests can read it back from public fields:
 * texts, the progress position with every position set, status panels by index, repaint count and
 * redraw lock. Construction installs the object as the bindings' main window, and destruction
 * clears it to null, so only one instance should be alive at a time.
 */
#pragma once

#include "core/ports/Bindings.h"
#include "core/ports/MainWindowPort.h"

#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>

// A main window for tests: keeps what the helpers show and installs itself
// as the main-window port while it lives.
class FakeMainWindow final : public TDBVar::MainWindowPort {
  public:
    FakeMainWindow() { bindings().mainWindow = this; }
    ~FakeMainWindow() override { bindings().mainWindow = nullptr; }

    QString functionText() const override { return function; }
    void setFunctionText(const QString& text) override { function = text; }
    int progressPosition() const override { return progress; }
    void setProgressPosition(int position) override {
        progress = position;
        // Every position is appended, so a test can check the whole sequence of progress steps,
        // not only the last.
        progressHistory << position;
    }
    void setProgressVisible(bool visible) override { progressShown = visible; }
    void setPercentText(const QString& text) override { percent = text; }
    void setStatusPanel(int index, const QString& text) override { panels[index] = text; }
    void setNavigatorCompanyName(const QString& text) override { companyName = text; }
    void repaintNow() override { ++repaints; }
    void setRedrawLocked(bool locked) override { redrawLocked = locked; }
    // Shown children go into the fake's own MDI area as sub-windows.
    void showChild(QWidget* child) override { childArea.addSubWindow(child)->show(); }

    QString function;
    int progress = 0;
    QList<int> progressHistory;
    bool progressShown = false;
    QString percent;
    QMap<int, QString> panels;
    QString companyName;
    int repaints = 0;
    bool redrawLocked = false;
    QMdiArea childArea;
};
