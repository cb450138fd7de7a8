#pragma once

#include "core/ports/MainWindowPort.h"
#include "shell/Main/MainSql.h"
#include "shell/login/LoginForm.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;
class TComboSMEdit;
class TSMProgressBar;

// The program's one frame window: the button bar with the current-unit
// selector and the function caption, the progress bar, the area of the child
// windows and the status bar. It is the main-window port while it exists.
class TMain_F : public QMainWindow, public TDBVar::MainWindowPort {
    Q_OBJECT
  public:
    explicit TMain_F(QWidget* parent = nullptr);
    ~TMain_F() override;

    QString functionText() const override;
    void setFunctionText(const QString& text) override;
    int progressPosition() const override;
    void setProgressPosition(int position) override;
    void setProgressVisible(bool visible) override;
    void setPercentText(const QString& text) override;
    void setStatusPanel(int index, const QString& text) override;
    void setNavigatorCompanyName(const QString& text) override;
    void repaintNow() override;
    void setRedrawLocked(bool locked) override;
    void showChild(QWidget* child) override;

    // The login form for re-login and the lock screen; tests put a fake here.
    std::function<bool(shell::LoginUse use, QWidget* parent)> RunLogin = shell::runLogin;

    QString statusPanel(int index) const;
    QMdiArea* childArea() const { return MdiArea_; }
    // Where the lock screen covers the window (or the screen).
    shell::LockScreenPlace lockScreenPlace() const;

    // The unit guard of the commands that open business windows: true with
    // a current unit (or for the unit item "NAA0"), after taking the item's
    // caption for the next child window; else the user is told and the unit
    // code gets the focus.
    bool CheckCurrentUnit(const QAction* item);
    bool AskBackupOnClose();
    void AutoBackupOnClose();

    // The commands of the menu and the button bar.
    void btnExitClick();
    void NReLogClick();
    void NLockScreenClick();
    void NCascadeClick();
    void NHoriClick();
    void NVerticalClick();
    void NIconsClick();
    void NSelBackClick();
    void NCancelBackClick();
    void NXPStyleClick();
    void NWindowsStyleClick();
    void NSetHomePageClick();
    void NLinkHomeClick();
    void NShortHelpClick();
    void N21Click();
    void NBakClick();
    void NRestoreClick();
    void eCurComUnit_IDBtnClick();
    void StatusBar1DblClick();

    QWidget* pButtons;
    QWidget* Panel2;
    QLabel* pFunction;
    QWidget* Panel3;
    QWidget* pComUnit;
    QLabel* lCurComUnit_ID;
    TComboSMEdit* eCurComUnit_ID;
    QLineEdit* eCurComUnit_Name;
    TSMProgressBar* SMProgressBar1;
    QLabel* lPercent;
    QToolButton* btnCode;
    QToolButton* btnBillIn;
    QToolButton* btnOut;
    QToolButton* btnBillOut;
    QToolButton* btnLeadQry;
    QToolButton* btnExit;
    QToolButton* btnReLog;
    QToolButton* btnCacu;
    QToolButton* btnCascade;
    QToolButton* btnLockScreen;
    QToolButton* sbBak;
    QToolButton* btnChangeCasher;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void restoreWindowPlace();
    void saveWindowPlace();
    void childActivated(QMdiSubWindow* frame);
    void showActiveCaption();
    void fitChildWindows();
    void BackupThroughDialog(const QString& suggestedName);
    bool FormCloseQuery();
    bool closeChildWindows();
    void eCurComUnit_IDChange(const QString& text);
    void eCurComUnit_NameChange(const QString& text);
    void showBackground(const QString& file, const QSize& size);
    void repaintWhole();
    void switchSkin(const QString& style, const QString& question);

    QMdiArea* MdiArea_;
    QList<QLabel*> statusPanels_;
};
