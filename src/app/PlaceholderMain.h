#pragma once

#include "core/ports/MainWindowPort.h"

#include <QMainWindow>

class QLabel;
class QMdiArea;
class TSMProgressBar;

// The main window until the login and the real main window take over: a
// frame titled with the application title, with the function caption, the
// progress bar and the status bar the helpers write to, and an area for the
// child windows.
class PlaceholderMain : public QMainWindow, public TDBVar::MainWindowPort {
    Q_OBJECT
  public:
    explicit PlaceholderMain(QWidget* parent = nullptr);
    ~PlaceholderMain() override;

    QString functionText() const override;
    void setFunctionText(const QString& text) override;
    int progressPosition() const override;
    void setProgressPosition(int position) override;
    void setProgressVisible(bool visible) override;
    void setPercentText(const QString& text) override;
    void setStatusPanel(int index, const QString& text) override;
    void setNavigatorCompanyName(const QString&) override {}
    void repaintNow() override;
    void setRedrawLocked(bool locked) override;
    void showChild(QWidget* child) override;

  private:
    QLabel* pFunction;
    TSMProgressBar* SMProgressBar1;
    QLabel* lPercent;
    QList<QLabel*> statusPanels_;
    QMdiArea* childArea_;
};
