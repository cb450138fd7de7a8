/*
 * Builds and runs the login dialog that opens a session, and that is also used for a change of
 * operator and as the lock screen. runLogin shows the form modally and repeats while LoginAgain is
 * set. On OK the form checks the operator and password; on a first login it also checks the
 * program version and database structure. It then loads the session, makes and shows the main
 * window once, closes, and runs the after-login steps. The form also serves as the login form
 * port, through which the schema upgrade shows progress and resizes the form. Without a connection
 * it offers only the server settings or the repair.
 */
#include "shell/login/Login.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/StatusBar.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/startup/DataModule.h"
#include "core/startup/ProgramVersion.h"
#include "core/text/DateHelpers.h"
#include "core/text/LunarDates.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Shell.h"
#include "platform/sys/Workstation.h"
#include "platform/ui/Application.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "shell/Main/Main.h"
#include "shell/login/CurrentUnit.h"
#include "shell/login/LoginForm.h"
#include "shell/login/LoginSql.h"
#include "shell/login/LoginSteps.h"
#include "shell/rights/Passwords.h"
#include "shell/rights/Rights.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace {

// The design height with the progress bar and the hint panel; both are taken
// off at creation and given back while the schema is upgraded.
constexpr int loginFullHeight = 272;
// Height of each of the two rows (progress and hint) taken off the full height, so the form starts
// 272 - 2*21 = 230 pixels high.
constexpr int loginBarHeight = 21;
constexpr int loginWidth = 400;
// Passwords are set up to 12 bytes long on the operator form.
constexpr int loginPasswordBytes = 12;

// Compared with the upper-cased typed number, so "admin" or "Admin" both become this spelling.
const QString superAdministratorId = QStringLiteral("ADMIN");

// Constructed on first call, so setMainWindowMaker can run at any point of start-up.
std::function<QWidget*()>& mainWindowMaker() {
    static std::function<QWidget*()> maker;
    return maker;
}

// The window the current maker returned, cached so the maker runs once while it succeeds.
QWidget* madeMainWindow = nullptr;

void setRedText(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

} // namespace

namespace shell {

void setMainWindowMaker(std::function<QWidget*()> maker) {
    mainWindowMaker() = std::move(maker);
    // Dropping the cached window makes the next makeMainWindow call the new maker.
    madeMainWindow = nullptr;
}

// Calls the maker only while nothing is cached. With no maker, or a maker that returned null, the
// result is null and the next call tries again.
QWidget* makeMainWindow() {
    if (!madeMainWindow && mainWindowMaker())
        madeMainWindow = mainWindowMaker()();
    return madeMainWindow;
}

// Relogin and Lock both set ReLogMode, which skips the version checks, the main window creation
// and the navigation page; only Lock also gets the frameless lock-screen layout.
bool runLogin(LoginUse use, QWidget* parent) {
    Tlog_F form(parent);
    form.ReLogMode = use != LoginUse::First;
    if (use == LoginUse::Lock)
        form.PrepareLockScreen();
    form.showModal();
    // std::exchange clears LoginAgain before each repeat, so returnToLogin must set it again for
    // another round; a termination request ends the loop.
    while (std::exchange(form.LoginAgain, false) && !ui::terminationRequested())
        form.showModal();
    return form.LoggedIn;
}

} // namespace shell

// Places each control at its design geometry, hides the optional rows and buttons, wires the
// events, registers the form in the bindings, and then runs FormCreate.
Tlog_F::Tlog_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setObjectName("log_F");
    ui::place(this,
              {
                  {"Image1", ui::make<QLabel>(Image1), {}, {0, 0, loginWidth, 64}},
                  {"lHint", ui::make<QLabel>(lHint), "请选择操作员登录，初始密码为空", {24, 68, 352, 18}},
                  {"lOperator_ID", ui::make<QLabel>(lOperator_ID), "操作员", {24, 94, 72, 18}},
                  {"eOperator_ID", ui::make<TComboSMEdit>(eOperator_ID), {}, {100, 91, 96, 23}},
                  {"eOperator_Name", ui::make<TSMPanel>(eOperator_Name), {}, {202, 91, 174, 23}},
                  {"lPassWord", ui::make<QLabel>(lPassWord), "密  码", {24, 124, 72, 18}},
                  {"ePassWord", ui::make<TSMEdit>(ePassWord), {}, {100, 121, 276, 23}},
                  {"lLogDate", ui::make<QLabel>(lLogDate), "登录日期", {24, 154, 72, 18}},
                  {"eLogDate", ui::make<QDateEdit>(eLogDate), {}, {100, 151, 120, 23}},
                  {"lDBErr", ui::make<QLabel>(lDBErr), {}, {226, 154, 150, 18}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "登录&O", {24, 190, 80, 27}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "退出&X", {112, 190, 80, 27}},
                  {"btnSetServer", ui::make<TSMBitBtn>(btnSetServer), "连接设置", {200, 190, 80, 27}},
                  {"btnReSetup", ui::make<TSMBitBtn>(btnReSetup), "系统修复", {288, 190, 88, 27}},
                  {"btnTool", ui::make<TSMBitBtn>(btnTool), "配置工具", {288, 190, 88, 27}},
                  {"lProgress", ui::make<QLabel>(lProgress), "正在升级", {24, 232, 72, 18}},
                  {"SMProgressBar1", ui::make<TSMProgressBar>(SMProgressBar1), {}, {100, 232, 276, 16}},
                  {"pHint", ui::make<QLabel>(pHint), {}, {0, 251, loginWidth, 21}},
              });
    // Ticks every second; only the lock screen starts it, to drive the clock shown in lDBErr.
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Image1->setAlignment(Qt::AlignCenter);
    ePassWord->setEchoMode(QLineEdit::Password);
    ePassWord->MaxLength = loginPasswordBytes;
    eLogDate->setDisplayFormat("yyyy-MM-dd");
    eLogDate->setCalendarPopup(true);
    setRedText(lHint);
    setRedText(lDBErr);
    pHint->setAlignment(Qt::AlignCenter);
    // These start hidden; offerConnectionTools, the lock screen and the upgrade port show the ones
    // they need.
    for (QWidget* hidden : std::initializer_list<QWidget*>{btnSetServer, btnReSetup, btnTool, lDBErr,
                                                           lProgress, SMProgressBar1, pHint})
        hidden->hide();
    for (QPushButton* button : {btnCancel, btnSetServer, btnReSetup, btnTool})
        button->setAutoDefault(false);
    // Enter on the focused button logs in, as the password field leaves the
    // focus there.
    btnOK->setAutoDefault(true);
    // The lock screen removes this cancel button again.
    setCancelButton(btnCancel);

    connect(eOperator_ID, &QLineEdit::textChanged, this,
            [this](const QString& text) { eOperator_IDChange(text); });
    // The key is passed by reference; the handlers set it to a null QChar to consume Enter.
    eOperator_ID->OnKeyPress = [this](QChar& key) { eOperator_IDKeyPress(key); };
    eOperator_ID->OnBtnClick = [this] { eOperator_IDBtnClick(); };
    ePassWord->OnEnter = [this] { btnOK->setEnabled(true); };
    ePassWord->OnKeyPress = [this](QChar& key) { ePassWordKeyPress(key); };
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnSetServer, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnSetServerClick(); }); });
    connect(btnReSetup, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnReSetupClick(); }); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // Lets other code reach this form through the bindings. The destructor clears the entry only
    // while it still points here, since a later form may have replaced it.
    bindings().loginForm = this;
    FormCreate();
}

Tlog_F::~Tlog_F() {
    if (bindings().loginForm == this)
        bindings().loginForm = nullptr;
}

void Tlog_F::FormCreate() {
    // Starts without the progress and hint rows: 272 - 2*21 = 230 pixels high.
    setFixedSize(loginWidth, loginFullHeight - 2 * loginBarHeight);
    ui::centreOnScreen(this);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // A narrow screen only warns; the login goes on.
    if (screen && screen->geometry().width() < 800)
        TMVars::ShowWarning(QStringLiteral("为了达到最佳显示效果，请将显示器分辨率设为800*600或更高！"));
    TMVars::InitFormControls(this);
    // runLogin sets ReLogMode again after construction, so this only gives it a known start value.
    ReLogMode = false;
    // Reuses the date of an earlier login in this run, else today's date.
    eLogDate->setDate(TMVars::state().LoginDate.isValid() ? TMVars::state().LoginDate : sys::clock().today());
    setWindowTitle(ui::applicationTitle());
    // OK stays disabled until Enter confirms a known operator or the password field takes the
    // focus.
    btnOK->setEnabled(false);
    ErrCount = 0;
    const QString logo = sys::resourcePath(TrSetup.ProgramFolder, "ZuqLogo.bmp");
    // Without a logo file, the picture stays empty.
    if (!logo.isEmpty())
        Image1->setPixmap(QPixmap(logo).scaled(Image1->size(), Qt::KeepAspectRatio));
    if (!TMVars::state().Connection.isOpen())
        offerConnectionTools();
}

// Without a connection the form offers only what can bring one about.
void Tlog_F::offerConnectionTools() {
    // For the "SVR" failure kind, the error is shown and OK and the picker are hidden; on Firebird
    // the repair then starts after a notice. For "DS", only the server settings button is offered.
    // Any other kind changes nothing.
    if (TrSetup.FailKind == QLatin1String("SVR")) {
        lDBErr->setText(QStringLiteral("数据库连接失败！"));
        lDBErr->show();
        eOperator_ID->setBtnVisible(false);
        btnOK->hide();
        // There is nothing to repair of a SQL Server from this workstation.
        if (IsFirebird()) {
            btnReSetup->show();
            TMVars::ShowInfo(QStringLiteral("系统将自行修复该错误，请点击确定按钮！"));
            // The repair ends the program, restarting it only when the user agrees.
            btnReSetupClick();
        }
    } else if (TrSetup.FailKind == QLatin1String("DS")) {
        btnSetServer->show();
        eOperator_ID->setBtnVisible(false);
        btnOK->hide();
    }
}

// Turns the form into a frameless lock screen for the logged-in operator. The number is fixed and
// hidden, only the password and the unlock button remain, and lDBErr becomes a large green clock.
// Without a cancel button, closeQuery lets the form close only once LoggedIn is set.
void Tlog_F::PrepareLockScreen() {
    lockScreen_ = true;
    // Runs before runLogin shows the form, since changing the window flags hides a visible widget.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    eOperator_ID->setText(TsOperator.Operator_ID);
    eOperator_ID->setEnabled(false);
    eOperator_ID->hide();
    eOperator_Name->setText(TsOperator.Operator_Name);
    eOperator_Name->setFrameShape(QFrame::NoFrame);
    eOperator_Name->setFont(QFont(QStringLiteral("黑体"), 12));
    lLogDate->hide();
    eLogDate->hide();
    btnSetServer->hide();
    btnCancel->hide();
    setCancelButton(nullptr);
    btnOK->setText(QStringLiteral("解锁&O"));
    btnOK->setEnabled(true);
    lHint->setText(QStringLiteral("屏幕已锁定，解锁请输入") + TsOperator.Operator_Name +
                   QStringLiteral("密码"));
    QPalette clockPalette = lDBErr->palette();
    clockPalette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    lDBErr->setPalette(clockPalette);
    lDBErr->setFont(QFont(QStringLiteral("Tahoma"), 72, QFont::Bold));
    // Shows the time at once instead of one second later.
    Timer1Timer();
    lDBErr->show();
    // Only a TMain_F parent supplies the place; with any other parent, the form keeps its design
    // layout.
    if (const auto* main = qobject_cast<const TMain_F*>(parentWidget()))
        placeLockScreen(main->lockScreenPlace());
    Timer1->start();
}

// The picture and the clock hang from the anchors; the operator's rows follow
// the picture, so the whole group moves with the screen's size.
void Tlog_F::placeLockScreen(const shell::LockScreenPlace& place) {
    // The form takes the given rectangle, and it is maximised when the main window is.
    setFixedSize(place.form.size());
    move(place.form.topLeft());
    if (place.maximised)
        setWindowState(windowState() | Qt::WindowMaximized);
    const int h = place.horizontalAnchor;
    const int a = place.verticalAnchor;
    // With anchors h = 1000 and a = 600 and a 400x64 picture, the picture lands at (520, 516); the
    // clock goes 100 pixels below the picture's top, and the operator rows go 60 pixels right of
    // its left edge.
    Image1->move(h - Image1->width() - 80, a - Image1->height() - 20);
    const QPoint picture = Image1->pos();
    lDBErr->move(h - lDBErr->width() - 100, picture.y() + 100);
    lOperator_ID->move(picture.x() + 60, picture.y());
    eOperator_Name->move(lOperator_ID->x() + lOperator_ID->width() + 5, lOperator_ID->y() - 5);
    lPassWord->move(lOperator_ID->x(), lOperator_ID->y() + 28);
    ePassWord->move(eOperator_Name->x(), eOperator_Name->y() + 28);
    btnOK->move(eOperator_Name->x() + 20, ePassWord->y() + 30);
    lHint->move(picture.x(), picture.y() - 30);
}

// An empty number clears the name and disables the password. Any text enables the password before
// the number is checked.
void Tlog_F::eOperator_IDChange(const QString& text) {
    if (text.isEmpty()) {
        eOperator_Name->setText({});
        eOperator_Name->setFrameShadow(QFrame::Plain);
    }
    ePassWord->setEnabled(!text.isEmpty());
}

// Enter with a number confirms it: the key is consumed, the administrator's spelling is fixed, and
// only a known operator shows and enables OK and moves the focus to the password.
void Tlog_F::eOperator_IDKeyPress(QChar& key) {
    if (key != QChar(13) || eOperator_ID->text().isEmpty())
        return;
    key = QChar();
    spellAdministratorAsStored();
    if (!CheckOperator())
        return;
    btnOK->show();
    btnOK->setEnabled(true);
    TMVars::ActivateControl(ePassWord, true, true);
}

// The picker returns its choice in TCodeResult.crFields as number, then name; an empty number
// means nothing was chosen. Return is posted, not sent, so it is handled after this method
// returns, like a typed Enter.
void Tlog_F::eOperator_IDBtnClick() {
    TDBVar::PickOperator(eOperator_ID->text());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eOperator_ID->setText(TCodeResult.crFields[0]);
    eOperator_Name->setText(TCodeResult.crFields[1]);
    eOperator_Name->setFrameShadow(QFrame::Sunken);
    QCoreApplication::postEvent(
        eOperator_ID, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")));
}

// Enter checks the password at once; a match moves the focus to OK, where Enter logs in.
void Tlog_F::ePassWordKeyPress(QChar& key) {
    if (key != QChar(13))
        return;
    key = QChar();
    if (CheckPassword())
        btnOK->setFocus();
}

void Tlog_F::keyPressEvent(QKeyEvent* event) {
    // F5 logs in like a click on OK, but only while OK is shown and enabled.
    if (event->key() == Qt::Key_F5 && btnOK->isVisible() && btnOK->isEnabled()) {
        btnOK->click();
        return;
    }
    ui::Form::keyPressEvent(event);
}

bool Tlog_F::CheckOperator() {
    // A non-empty result means the number exists exactly as typed.
    if (!TMVars::QueryScalarText(shell::BuildOperatorIdSql(eOperator_ID->text())).isEmpty())
        return true;
    TMVars::ShowInfo(QStringLiteral("操作员编号输入错误！"));
    TMVars::ActivateControl(eOperator_ID, true, true);
    return false;
}

bool Tlog_F::CheckPassword() {
    if (shell::CheckOperatorPassword(eOperator_ID->text(), ePassWord->text()))
        return true;
    TMVars::ShowError(QStringLiteral("密码错误！初始密码为空"));
    TMVars::ActivateControl(ePassWord, true, true);
    // The sixth wrong password closes a first login. In re-login mode the short-circuit keeps
    // ErrCount from counting at all.
    if (!ReLogMode && ++ErrCount >= 6)
        close();
    return false;
}

bool Tlog_F::CheckLogin() {
    // OK checks both again, whatever Enter already confirmed; the operator is checked first, so a
    // wrong number never reaches the password check.
    return CheckOperator() && CheckPassword();
}

// The database compares operator numbers case-sensitively; the super
// administrator is found however its number is typed.
void Tlog_F::spellAdministratorAsStored() {
    if (eOperator_ID->text().toUpper() == superAdministratorId)
        eOperator_ID->setText(superAdministratorId);
}

// Order matters. The database checks run before the session loads, and the main window is shown
// before this form closes. afterLogin runs last and reads the password field to tell whether the
// password is empty.
void Tlog_F::btnOKClick() {
    spellAdministratorAsStored();
    if (!CheckLogin())
        return;
    if (!ReLogMode && !checkVersionAndStructure())
        return;
    const QString operatorId = eOperator_ID->text();
    if (!loadSession(operatorId))
        return;
    QWidget* main = shell::makeMainWindow();
    hide();
    if (main && !main->isVisible()) {
        QPalette palette = main->palette();
        palette.setColor(QPalette::Window,
                         IsFirebird() ? QColor(0x5E, 0x5E, 0x5E) : QColor(0xA7, 0xA7, 0xA7));
        main->setPalette(palette);
        main->show();
    }
    // Set before close, so closeQuery lets the lock screen and a sent-back re-login close.
    LoggedIn = true;
    close();
    // The field still holds the typed text after close; an empty password forces a change.
    afterLogin(ePassWord->text().isEmpty());
}

// The first login's checks of the database; false when the program must not
// go on.
bool Tlog_F::checkVersionAndStructure() {
    // Runs once per form, so a form that runLogin shows again skips the checks.
    if (structureChecked_)
        return true;
    // LoginUpgrading is cleared and the progress hidden on every path, including when a check
    // throws.
    TDBVar::state().LoginUpgrading = true;
    bool stop = false;
    try {
        stop = TDBVar::CheckProgramVersion();
        if (!stop)
            TDM_F::EnsureDatabaseStructure();
    } catch (...) {
        TDBVar::state().LoginUpgrading = false;
        TDBVar::HideLoginProgress();
        throw;
    }
    TDBVar::state().LoginUpgrading = false;
    TDBVar::HideLoginProgress();
    // A stop from the version check closes the form without logging in.
    if (stop) {
        close();
        return false;
    }
    structureChecked_ = true;
    // Reached only after both checks passed, once per form.
    TDBVar::ExpireOverdueHolds();
    return true;
}

// The operator, the work date and the main window; a failure has been shown
// and leaves the form open.
bool Tlog_F::loadSession(const QString& operatorId) {
    // A failed operator load keeps the form open, with the date and main window untouched.
    if (!TDBVar::LoadOperator(operatorId))
        return false;
    TMVars::SetLoginDate(eLogDate->date());
    // With the batch option "Y", the default batch number is the login date written as yyyyMMdd.
    if (TSysPara.ViewBatch_No == QLatin1String("Y"))
        TDBVar::state().DefaultBatch_No = eLogDate->date().toString("yyyyMMdd");
    TMVars::state().ServerDateText = TMVars::GetServerDateText();
    // Only a first login makes the main window. A null window is turned into an exception, so both
    // failures show the same message and keep the form open.
    if (!ReLogMode) {
        try {
            if (!shell::makeMainWindow())
                throw std::runtime_error("the main window was not made");
        } catch (const std::exception& e) {
            TMVars::ShowError(QStringLiteral("主窗口创建失败：") + QString::fromUtf8(e.what()));
            return false;
        }
    }
    TDBVar::ShowOperatorInStatusBar();
    TDBVar::ApplyMainMenuVisibility();
    if (auto* port = TDBVar::mainWindow()) {
        const QDate date = TMVars::state().LoginDate;
        // Status panel 1 shows the weekday, the login date text and the lunar caption, separated
        // by spaces.
        port->setStatusPanel(1, TMVars::WeekdayName(date) + ' ' + TMVars::state().LoginDateText + ' ' +
                                    TMVars::LunarDateCaption(date));
    }
    return true;
}

void Tlog_F::afterLogin(bool emptyPassword) {
    if (emptyPassword) {
        TMVars::ShowInfo(QStringLiteral("密码已过期，您必须修改密码才能继续使用！"));
        // False means another workstation set the password meanwhile: the session is dropped and
        // the form is shown again.
        if (!shell::ForcePasswordChange()) {
            returnToLogin();
            return;
        }
        // A termination requested during the change skips the remaining steps.
        if (ui::terminationRequested())
            return;
    }
    // With no units at all, the unit entry opens; otherwise a default unit is chosen when none is
    // set.
    if (TMVars::QueryScalarText(shell::BuildComUnitCountSql()) == QLatin1String("0")) {
        TMVars::ShowInfo(QStringLiteral("请先新建单位信息！"));
        shell::RunUnitCommand();
    } else if (TDBVar::state().CurComUnit_Name.isEmpty()) {
        TDBVar::SelectDefaultCurrentUnit();
    }
    // A re-login or unlock stops here; the navigation page and the start-up warnings belong to the
    // first login.
    if (ReLogMode)
        return;
    if (auto* port = TDBVar::mainWindow()) {
        // Redraw stays locked while the page opens, and it is unlocked again even if the page
        // throws.
        port->setRedrawLocked(true);
        try {
            shell::OpenNavigationPage();
        } catch (...) {
            port->setRedrawLocked(false);
            throw;
        }
        port->setRedrawLocked(false);
    }
    shell::RunStartupWarnings();
}

// The session was opened with a password that no longer holds: nothing of
// it is usable until the operator has logged in again.
void Tlog_F::returnToLogin() {
    // LoginAgain makes runLogin show the form again. In re-login mode, mustLogIn_ keeps the form
    // from closing without a login; on a first login, the main window is hidden until then.
    LoggedIn = false;
    LoginAgain = true;
    ePassWord->clear();
    if (ReLogMode)
        mustLogIn_ = true;
    else if (QWidget* main = shell::makeMainWindow())
        main->hide();
}

void Tlog_F::btnCancelClick() {
    close();
}

// For example, a locked screen with LoggedIn false refuses to close, while a plain first login may
// always close.
bool Tlog_F::closeQuery() {
    // The lock screen opens only to the operator's password; a re-login
    // sent back here has already switched the session to its operator.
    return (!lockScreen_ && !mustLogIn_) || LoggedIn;
}

void Tlog_F::btnSetServerClick() {
    // The server-link form is created by name; when none is registered, that is reported instead.
    if (std::unique_ptr<ui::Form> link = bindings().forms.create("TServerLink_F"))
        link->showModal();
    else
        reportNotInstalled();
    // The operator picker and OK come back only with an open connection.
    const bool connected = TMVars::state().Connection.isOpen();
    eOperator_ID->setBtnVisible(connected);
    btnOK->setVisible(connected);
}

// The installation's packages replace the bundled engine: the repair checks
// them, names a missing one, and starts the program again.
void Tlog_F::btnReSetupClick() {
    // Repair applies only to Firebird; elsewhere the click does nothing.
    if (!IsFirebird())
        return;
    TMVars::RegisterFirebirdOdbc();
    // When the client files cannot be copied, nothing else is tried, but the program still ends.
    if (TMVars::CopyFirebirdClientFiles()) {
        TMVars::RegisterFirebirdAlias();
        if (!TMVars::StartFirebirdService())
            TMVars::ShowInfo(QStringLiteral("修复失败,请重新安装本软件！"));
        else if (TMVars::AskYesNo(QStringLiteral("修复完毕，继续登录本软件吗？")) == ui::AnswerYes)
            sys::shell().startDetached(
                QFileInfo(QCoreApplication::arguments().constFirst()).absoluteFilePath(), {});
    }
    // Every Firebird path ends the program here; a restart, if one was chosen, is already running
    // detached.
    ui::requestTermination();
    close();
}

void Tlog_F::Timer1Timer() {
    // Called once at once by the lock screen and then each second by Timer1.
    lDBErr->setText(sys::clock().now().toString("HH:mm:ss"));
    // The digits differ in width: the label grows to its text, from its left.
    lDBErr->adjustSize();
}

// The port methods map directly onto the form's visibility, the progress row and the hint row.
bool Tlog_F::isShown() const {
    return isVisible();
}

bool Tlog_F::hintShown() const {
    return pHint->isVisible();
}

int Tlog_F::progressPosition() const {
    return SMProgressBar1->value();
}

void Tlog_F::setProgressPosition(int position) {
    SMProgressBar1->setValue(position);
}

void Tlog_F::setProgressVisible(bool visible) {
    SMProgressBar1->setVisible(visible);
    lProgress->setVisible(visible);
}

// A fixed height, so the user cannot resize it; the width stays at 400.
void Tlog_F::setFormHeight(int height) {
    setFixedHeight(height);
}

void Tlog_F::showHint(const QString& text) {
    pHint->setText(text);
    pHint->show();
}

// repaint paints at once instead of waiting for the event loop, so the progress shows during a
// long upgrade.
void Tlog_F::repaintNow() {
    repaint();
}
