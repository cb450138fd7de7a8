/*
 * Builds and runs the program's main frame window: a button bar holding the current-unit selector
 * and the function caption, a hidden progress bar, an MDI area for child windows, and a
 * seven-panel status bar. The constructor wires each bar button to a named command through
 * shell::RunMenuCommand and filters events of the area's viewport, each child frame and the status
 * panels. It then restores the stored window place and calls FormCreate. Other code reaches the
 * window through the MainWindowPort interface while bindings().mainWindow points to it. Closing
 * asks every child form first, then runs the backup and audit steps, and saves the window place.
 */
#include "shell/Main/Main.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/ports/StatusBar.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/AuditStates.h"
#include "core/services/LaterServices.h"
#include "core/sql/DatabaseConnect.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlExec.h"
#include "core/workstation/Folders.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/sys/Clock.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Form.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "shell/Main/MenuCommands.h"
#include "shell/Main/Restart.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Navi/Navi.h"
#include "shell/login/CurrentUnit.h"
#include "shell/login/LoginSteps.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Pixel widths of the seven status panels, in the index order setStatusPanel uses; panel 0 holds
// the system label and panel 3 holds client or server.
constexpr int mainStatusWidths[] = {78, 252, 200, 68, 168, 50, 150};

// The bar's buttons: the command each runs, its hint and its picture.
struct MainBarButton {
    // A pointer to member, so the constructor's loop can store each new button in its own named
    // field.
    QToolButton* TMain_F::*member;
    const char* name;
    const char* command;
    const char* hint;
    QStyle::StandardPixmap glyph;
};

// The constructor's loop reads indexes 0 to 5 of both arrays, so each must keep exactly six
// entries.
const MainBarButton mainLeftButtons[] = {
    {&TMain_F::btnCode, "btnCode", "NAC", "代码维护", QStyle::SP_FileDialogDetailedView},
    {&TMain_F::btnBillIn, "btnBillIn", "NCA", "进货明细查询", QStyle::SP_ArrowDown},
    {&TMain_F::btnOut, "btnOut", "NBD", "出库", QStyle::SP_ArrowUp},
    {&TMain_F::btnBillOut, "btnBillOut", "NCB", "销货明细查询", QStyle::SP_FileDialogContentsView},
    {&TMain_F::btnLeadQry, "btnLeadQry", "NVW", "领导查询", QStyle::SP_FileDialogInfoView},
    {&TMain_F::btnExit, "btnExit", "NExit", "关闭系统", QStyle::SP_DialogCloseButton},
};
const MainBarButton mainRightButtons[] = {
    {&TMain_F::btnReLog, "btnReLog", "NReLog", "重新登录", QStyle::SP_BrowserReload},
    {&TMain_F::btnCacu, "btnCacu", "NCacu", "计算器", QStyle::SP_ComputerIcon},
    {&TMain_F::btnCascade, "btnCascade", "NCascade", "层叠窗口", QStyle::SP_TitleBarNormalButton},
    {&TMain_F::btnLockScreen, "btnLockScreen", "NLockScreen", "锁定屏幕 F4", QStyle::SP_BrowserStop},
    {&TMain_F::sbBak, "sbBak", "NBak", "数据库备份", QStyle::SP_DialogSaveButton},
    {&TMain_F::btnChangeCasher, "btnChangeCasher", "NChangeCasher", "收银员交班", QStyle::SP_DialogYesButton},
};

} // namespace

TMain_F::TMain_F(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Main_F");
    setFont(ui::pixelFont("宋体", 12));

    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(body);

    // restoreWindowPlace and lockScreenPlace both read this fixed 30-pixel height.
    pButtons = new QWidget(body);
    pButtons->setObjectName("pButtons");
    pButtons->setFixedHeight(30);
    QPalette blue = pButtons->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    pButtons->setPalette(blue);
    // Panel2 and Panel3 are 188 and 186 wide, room for six 30-pixel buttons starting at x = 4 (4 +
    // 6 × 30 = 184).
    ui::placeInGrid(
        pButtons,
        {
            {"Panel2", ui::make<QWidget>(Panel2), {}, {0, 0, 188, 30}},
            {"pFunction", ui::make<QLabel>(pFunction), {}, {0, 1}, ui::pixelFont("楷体_GB2312", 24)},
            {"pComUnit", ui::make<QWidget>(pComUnit), {}, {0, 2, 254, 30}},
            {"Panel3", ui::make<QWidget>(Panel3), {}, {0, 3, 186, 30}},
        });
    pFunction->setAlignment(Qt::AlignCenter);
    ui::place(pComUnit,
              {
                  {"lCurComUnit_ID", ui::make<QLabel>(lCurComUnit_ID), "当前单位", {2, 8}},
                  {"eCurComUnit_ID", ui::make<TComboSMEdit>(eCurComUnit_ID), {}, {56, 4, 86, 22}},
                  {"eCurComUnit_Name", ui::make<QLineEdit>(eCurComUnit_Name), {}, {144, 4, 108, 22}},
              });
    // The code changes only through the picker button (eCurComUnit_IDBtnClick) or setText.
    eCurComUnit_ID->setReadOnly(true);
    eCurComUnit_ID->setMaxLength(15);
    eCurComUnit_ID->setBtnVisible(true);
    eCurComUnit_Name->setReadOnly(true);

    // The left table fills Panel2 and the right table fills Panel3.
    for (const auto& [buttons, panel] :
         {std::pair{mainLeftButtons, Panel2}, std::pair{mainRightButtons, Panel3}}) {
        for (int i = 0; i < 6; ++i) {
            const MainBarButton& b = buttons[i];
            auto* button = new QToolButton(panel);
            button->setObjectName(b.name);
            // For i = 5 the button starts at x = 154 and ends at 184.
            button->setGeometry(4 + 30 * i, 0, 30, 29);
            button->setIcon(style()->standardIcon(b.glyph));
            button->setToolTip(QString::fromUtf8(b.hint));
            button->setAutoRaise(true);
            button->setCursor(Qt::PointingHandCursor);
            this->*b.member = button;
            const QString command = QString::fromUtf8(b.command);
            // command is captured by value, so each lambda keeps its own command name after the
            // loop moves on.
            connect(button, &QToolButton::clicked, this,
                    [this, command] { ui::guarded([&] { shell::RunMenuCommand(*this, command); }); });
        }
    }

    SMProgressBar1 = new TSMProgressBar(body);
    SMProgressBar1->setObjectName("SMProgressBar1");
    SMProgressBar1->setFixedHeight(16);
    SMProgressBar1->setRange(0, 100);
    // The bar stays hidden until a caller uses setProgressVisible(true).
    SMProgressBar1->hide();
    // lPercent covers the bar's first 200 pixels and shows the text given to setPercentText.
    ui::place(SMProgressBar1, {{"lPercent", ui::make<QLabel>(lPercent), "%", {0, 0, 200, 16}}});
    lPercent->setAlignment(Qt::AlignCenter);
    MdiArea_ = new QMdiArea(body);
    MdiArea_->setObjectName("MdiArea");
    MdiArea_->setBackground(QColor(105, 105, 105));
    // The login recolours the window's client area, the area of the child
    // windows (changeEvent); the bars keep the desktop's colour.
    for (QWidget* bar : {body, static_cast<QWidget*>(statusBar())}) {
        QPalette own = bar->palette();
        // Setting the role to its current colour makes the colour the widget's own, so a later
        // palette change on the window does not reach these bars.
        own.setColor(QPalette::Window, own.color(QPalette::Window));
        bar->setPalette(own);
    }
    column->addWidget(pButtons);
    column->addWidget(SMProgressBar1);
    column->addWidget(MdiArea_, 1);

    for (int i = 0; i < int(std::size(mainStatusWidths)); ++i) {
        auto* panel = new QLabel(statusBar());
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // The two panels that are empty most of the time give way when the
        // window is narrower than all seven, so the others never overlap.
        if (i == 4 || i == 6) {
            panel->setMaximumWidth(mainStatusWidths[i]);
            panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            panel->setFixedWidth(mainStatusWidths[i]);
        }
        panel->setAlignment(Qt::AlignCenter);
        // Each panel and the status bar are filtered so that a double-click on them reaches
        // eventFilter's last branch.
        panel->installEventFilter(this);
        statusBar()->addWidget(panel);
        statusPanels_ << panel;
    }
    statusPanels_[0]->setText("进销存管理");
    statusBar()->setObjectName("StatusBar1");
    statusBar()->installEventFilter(this);

    eCurComUnit_ID->OnBtnClick = [this] { eCurComUnit_IDBtnClick(); };
    // An ID change updates the name edit, which fires eCurComUnit_NameChange in turn, so one
    // setText on the ID updates both unit fields of the state.
    connect(eCurComUnit_ID, &QLineEdit::textChanged, this,
            [this](const QString& text) { ui::guarded([&] { eCurComUnit_IDChange(text); }); });
    connect(eCurComUnit_Name, &QLineEdit::textChanged, this,
            [this](const QString& text) { ui::guarded([&] { eCurComUnit_NameChange(text); }); });

    buildMainMenu(menuBar());
    // The destructor clears this callback again, before the window goes.
    setMainWindowCommands([this](const QString& item) { return shell::RunMainWindowCommand(*this, item); });
    // F4 locks the screen wherever the focus is in the window, as the menu
    // item does.
    auto* lockKey = new QShortcut(QKeySequence(Qt::Key_F4), this);
    // F4 reuses the menu item found by its object name, so it does nothing if the menu has no
    // NLockScreen action.
    connect(lockKey, &QShortcut::activated, this, [this] {
        if (auto* lock = menuBar()->findChild<QAction*>("NLockScreen"))
            lock->trigger();
    });

    connect(MdiArea_, &QMdiArea::subWindowActivated, this, &TMain_F::childActivated);
    MdiArea_->viewport()->installEventFilter(this);
    // Each window keeps its own state: the navigation page, coming forward
    // when the last maximised window closes, must not fill the area.
    MdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);

    // FormCreate runs last, once the widgets exist and the window is registered as
    // bindings().mainWindow.
    restoreWindowPlace();
    ui::placeWindowsAround(this);
    bindings().mainWindow = this;
    FormCreate();
}

TMain_F::~TMain_F() {
    // The child windows go with the window's widgets, after this part of it.
    MdiArea_->disconnect(this);
    MdiArea_->viewport()->removeEventFilter(this);
    for (QMdiSubWindow* frame : MdiArea_->subWindowList()) {
        frame->disconnect(this);
        frame->removeEventFilter(this);
    }
    // The pointer is cleared only when it still names this window, so another registered window is
    // kept.
    if (bindings().mainWindow == this)
        bindings().mainWindow = nullptr;
    setMainWindowCommands({});
}

void TMain_F::FormCreate() {
    TMVars::InitFormControls(this);
    setWindowTitle(TrSetup.MainCaption);
    TDBVar::ShowInterfaceModeInStatusBar();
    setStatusPanel(3, TrSetup.RemoteClient == 'Y' ? QStringLiteral("客户端") : QStringLiteral("服务器"));
    // This setText fires eCurComUnit_IDChange, which loads the unit's number formats and name.
    eCurComUnit_ID->setText(TDBVar::state().CurComUnit_ID);
    // The picture is scaled to the whole screen's size; a missing file or no screen keeps the grey
    // background.
    if (QFileInfo::exists(TrSetup.BackPicture) && screen())
        showBackground(TrSetup.BackPicture, screen()->size());
}

QString TMain_F::functionText() const {
    return pFunction->text();
}

void TMain_F::setFunctionText(const QString& text) {
    pFunction->setText(text);
}

int TMain_F::progressPosition() const {
    return SMProgressBar1->value();
}

// A progress bar paints itself at once on every visible change, which costs
// as much as the rest of a per-row loop; repaintNow decides when it is painted.
void TMain_F::setProgressPosition(int position) {
    SMProgressBar1->setUpdatesEnabled(false);
    SMProgressBar1->setValue(position);
    SMProgressBar1->setUpdatesEnabled(true);
}

void TMain_F::setProgressVisible(bool visible) {
    SMProgressBar1->setVisible(visible);
}

void TMain_F::setPercentText(const QString& text) {
    lPercent->setText(text);
}

// Valid indexes are 0 to 6; any other index is ignored, and statusPanel then returns an empty
// string.
void TMain_F::setStatusPanel(int index, const QString& text) {
    if (index >= 0 && index < statusPanels_.size())
        statusPanels_[index]->setText(text);
}

QString TMain_F::statusPanel(int index) const {
    return index >= 0 && index < statusPanels_.size() ? statusPanels_[index]->text() : QString();
}

void TMain_F::setNavigatorCompanyName(const QString& text) {
    shell::ShowNavigationCompanyName(text);
}

void TMain_F::repaintNow() {
    repaint();
}

// Locking turns off updates for the whole window, children included, until it is unlocked.
void TMain_F::setRedrawLocked(bool locked) {
    setUpdatesEnabled(!locked);
}

// A child window opens at its form's size inside the child area, in front
// and active, its first field focused; its frame closes with its form.
void TMain_F::showChild(QWidget* child) {
    // The size is read before wrapping, and the frame is then grown by its own margins so the
    // form's content keeps its design size; margins of 4 on each side turn a 780 × 580 form into a
    // 788 × 588 frame.
    const QSize designed = child->size();
    QMdiSubWindow* frame = MdiArea_->addSubWindow(child);
    // Only ui::Form children get their frame closed along with them.
    if (auto* form = qobject_cast<ui::Form*>(child))
        connect(form, &ui::Form::closed, frame, &QWidget::close);
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this] { showActiveCaption(); });
    // The frame's resize and move events trigger the queued refit in eventFilter.
    frame->installEventFilter(this);
    frame->resize(designed.grownBy(frame->contentsMargins()));
    ui::fitInto(frame, MdiArea_->viewport()->rect());
    // previous is read before show, because showing the new frame can make it active.
    QMdiSubWindow* previous = MdiArea_->activeSubWindow();
    frame->show();
    // The navigation page opens behind the work already open.
    if (child == shell::navigationPage() && previous) {
        MdiArea_->setActiveSubWindow(previous);
        return;
    }
    MdiArea_->setActiveSubWindow(frame);
    // A field the form already focused keeps the focus; otherwise the first control gets it.
    if (QWidget* field = child->focusWidget(); field && field != child)
        field->setFocus(Qt::OtherFocusReason);
    else
        ui::focusFirstControl(child);
}

// The navigation page lies behind every other child window; the function
// caption and the title follow the active one.
void TMain_F::childActivated(QMdiSubWindow* frame) {
    // The area raises the window it activates after telling.
    if (const TNavi_F* page = shell::navigationPage()) {
        if (auto* pageFrame = qobject_cast<QMdiSubWindow*>(page->parentWidget()))
            QMetaObject::invokeMethod(pageFrame, &QWidget::lower, Qt::QueuedConnection);
    }
    // frame is null when no child is active; only ChildForm children get FormActivate.
    if (auto* form = frame ? qobject_cast<ChildForm*>(frame->widget()) : nullptr)
        form->FormActivate();
    showActiveCaption();
}

// A maximised child window names itself in the title, as "[caption]".
void TMain_F::showActiveCaption() {
    const QMdiSubWindow* frame = MdiArea_->activeSubWindow();
    QString title = TrSetup.MainCaption;
    // A caption "X" with a maximised child titled "Y" gives "X - [Y]"; a normal or untitled child
    // leaves just "X".
    if (frame && frame->isMaximized() && frame->widget() && !frame->widget()->windowTitle().isEmpty())
        title += " - [" + frame->widget()->windowTitle() + "]";
    setWindowTitle(title);
}

void TMain_F::fitChildWindows() {
    for (QMdiSubWindow* frame : MdiArea_->subWindowList())
        ui::fitInto(frame, MdiArea_->viewport()->rect());
}

namespace {

const QString windowSection = QStringLiteral("MainWindow");

// Returns -1 when the key is missing or not a number, because the default text is empty.
int storedNumber(const QString& key) {
    QString text;
    TDBVar::ReadAParaValue(windowSection, key, QString(), text);
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok ? number : -1;
}

} // namespace

// The place and size the window had when it last closed on this
// workstation, else its design size in the middle of the screen; in either
// case inside the screen's free area.
void TMain_F::restoreWindowPlace() {
    const int width = storedNumber("Width");
    const int height = storedNumber("Height");
    // Both sizes must be positive; a missing Left or Top arrives as -1 and fitInto then moves the
    // window into the free area.
    if (width > 0 && height > 0) {
        setGeometry(storedNumber("Left"), storedNumber("Top"), width, height);
    } else {
        // The child area holds the tallest entry window (单位信息, 780 × 580)
        // maximised with its buttons along the bottom.
        resize(904,
               menuBar()->sizeHint().height() + pButtons->height() + 580 + statusBar()->sizeHint().height());
        ui::centreOnScreen(this);
    }
    ui::fitInto(this, ui::windowArea(this));
    QString maximised;
    TDBVar::ReadAParaValue(windowSection, "Maximized", "N", maximised);
    if (maximised == "Y")
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TMain_F::saveWindowPlace() {
    // While maximised, the normal geometry is saved so the next start restores the unmaximised
    // place.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    TDBVar::WriteAParaValue(windowSection, "Left", QString::number(normal.left()));
    TDBVar::WriteAParaValue(windowSection, "Top", QString::number(normal.top()));
    TDBVar::WriteAParaValue(windowSection, "Width", QString::number(normal.width()));
    TDBVar::WriteAParaValue(windowSection, "Height", QString::number(normal.height()));
    TDBVar::WriteAParaValue(windowSection, "Maximized", isMaximized() ? "Y" : "N");
}

shell::LockScreenPlace TMain_F::lockScreenPlace() const {
    // Without a screen, the window's own size stands in for the screen size.
    const QSize screenSize = screen() ? screen()->size() : size();
    return shell::LockScreenPlaceFor(frameGeometry(), pButtons->height(), statusBar()->height(), screenSize,
                                     TSysPara.LockAllScreen == "Y");
}

bool TMain_F::CheckCurrentUnit(const QAction* item) {
    return ::CheckCurrentUnit(item->objectName(), item->text(), eCurComUnit_ID);
}

void TMain_F::eCurComUnit_IDChange(const QString& text) {
    // The ID is stored before LoadCompanyNumberFormats runs; the name shown afterwards is whatever
    // the state holds then.
    TDBVar::state().CurComUnit_ID = text;
    TDBVar::LoadCompanyNumberFormats();
    eCurComUnit_Name->setText(TDBVar::state().CurComUnit_Name);
}

void TMain_F::eCurComUnit_NameChange(const QString& text) {
    TDBVar::state().CurComUnit_Name = text;
    TDBVar::ShowCompanyNameOnNavigator();
}

void TMain_F::eCurComUnit_IDBtnClick() {
    // Changing the unit is refused while other child forms are open; an empty first result field
    // means nothing was picked and the unit stays.
    if (TDBVar::WarnOtherChildFormsOpen())
        return;
    TDBVar::PickCompanyUnit(QString(), QString());
    if (!TCodeResult.crFields[0].isEmpty())
        eCurComUnit_ID->setText(TCodeResult.crFields[0]);
}

void TMain_F::StatusBar1DblClick() {
    TDBVar::ShowServerInStatusBar();
    if (auto* console = findChild<QAction*>("NQryAnalyZer"))
        console->setVisible(true);
}

bool TMain_F::eventFilter(QObject* watched, QEvent* event) {
    // Three kinds of watched object arrive here: the area's viewport, child frames, and the status
    // bar with its panels.
    if (watched == MdiArea_->viewport()) {
        if (event->type() == QEvent::Resize) {
            fitChildWindows();
            shell::PlaceNavigationPage();
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Openers size their window after showing it (as wide as the screen):
    // once they are done the window is fitted into the area again.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(watched)) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
            // Queued so the refit runs after the opener has finished sizing; the QPointer skips a
            // frame deleted in between.
            QMetaObject::invokeMethod(
                this,
                [this, target = QPointer<QMdiSubWindow>(frame)] {
                    if (target)
                        ui::fitInto(target, MdiArea_->viewport()->rect());
                },
                Qt::QueuedConnection);
        }
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        ui::guarded([this] { StatusBar1DblClick(); });
        // A double-click on the status bar or a panel is consumed here and does not go on.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMain_F::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A palette change recolours the child area only while no background picture is set.
    if (event->type() == QEvent::PaletteChange && MdiArea_->background().texture().isNull())
        MdiArea_->setBackground(palette().color(QPalette::Window));
}

void TMain_F::showBackground(const QString& file, const QSize& size) {
    const QPixmap picture(file);
    // An unreadable file leaves the current background in place.
    if (picture.isNull())
        return;
    MdiArea_->setBackground(picture.scaled(size));
}

void TMain_F::repaintWhole() {
    // Hiding and showing again forces a full repaint of the frame and its children.
    hide();
    show();
}

void TMain_F::NSelBackClick() {
    const QString file = ui::fileDialogs().openFileName({QString(), "图片文件(*.jpg);;(*.bmp)"});
    if (file.isEmpty())
        return;
    showBackground(file, size());
    // The picture is stored in the settings only after it has loaded and been shown.
    TrSetup.BackPicture = file;
    repaintWhole();
}

void TMain_F::NCancelBackClick() {
    // The same grey that the constructor sets.
    MdiArea_->setBackground(QColor(105, 105, 105));
    TrSetup.BackPicture.clear();
    repaintWhole();
}

void TMain_F::switchSkin(const QString& style, const QString& question) {
    TSysPara.SoftSkinStyle = style;
    // The style is written both to the parameters in memory and to the held value, so it stays
    // even when the user declines the restart.
    TDBVar::WriteAParaHoldValue("SoftSkinStyle", style);
    if (TMVars::AskYesNo(question) == ui::AnswerYes)
        shell::RestartProgram();
}

void TMain_F::NXPStyleClick() {
    // Acts only when a skin is loaded and the style differs from the current one.
    if (TrSetup.SkinLoaded && TSysPara.SoftSkinStyle != "0")
        switchSkin("0", "设置完毕，[XP风格] 需要重新启动才生效，重新启动吗？");
}

void TMain_F::NWindowsStyleClick() {
    if (TrSetup.SkinLoaded && TSysPara.SoftSkinStyle == "0")
        switchSkin("1", "设置完毕，[Windows经典风格] 需要重新启动才生效，重新启动吗？");
}

void TMain_F::NReLogClick() {
    if (TDBVar::WarnOtherChildFormsOpen())
        return;
    RunLogin(shell::LoginUse::Relogin, this);
}

void TMain_F::NLockScreenClick() {
    // When the lock covers only this window, the function caption is cleared first.
    if (TSysPara.LockAllScreen != "Y")
        setFunctionText(QString());
    RunLogin(shell::LoginUse::Lock, this);
}

void TMain_F::NCascadeClick() {
    MdiArea_->cascadeSubWindows();
}

void TMain_F::NHoriClick() {
    MdiArea_->tileSubWindows();
}

// QMdiArea tiles in one grid; side by side is the windows in one row.
void TMain_F::NVerticalClick() {
    const QList<QMdiSubWindow*> windows = MdiArea_->subWindowList();
    if (windows.isEmpty())
        return;
    const QSize area = MdiArea_->viewport()->size();
    // Integer division: three windows in a 900-pixel area get 300 each, and any remainder pixels
    // on the right stay empty.
    const int width = area.width() / int(windows.size());
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        windows[i]->setGeometry(i * width, 0, width, area.height());
    }
}

// Minimised child windows line up along the bottom of the area.
void TMain_F::NIconsClick() {
    // Minimised windows are placed left to right by their widths and do not wrap past the area's
    // right edge.
    int left = 0;
    for (QMdiSubWindow* window : MdiArea_->subWindowList()) {
        if (!window->isMinimized())
            continue;
        window->move(left, MdiArea_->viewport()->height() - window->height());
        left += window->width();
    }
}

void TMain_F::NSetHomePageClick() {
    QString link = TrSetup.HomePageLink.trimmed().isEmpty() ? shell::DefaultHomePage : TrSetup.HomePageLink;
    // Only a result of 1 stores the edit; the check after it restores the default if the stored
    // link is blank.
    if (TMVars::InputValue("请输入首页网址：           ", link, 0, 'S') == 1)
        TrSetup.HomePageLink = link;
    if (TrSetup.HomePageLink.trimmed().isEmpty())
        TrSetup.HomePageLink = shell::DefaultHomePage;
}

void TMain_F::NLinkHomeClick() {
    if (TrSetup.HomePageLink.trimmed().isEmpty())
        TrSetup.HomePageLink = shell::DefaultHomePage;
    TMVars::OpenHomeLink(TrSetup.HomePageLink);
}

void TMain_F::NShortHelpClick() {
    ui::messages().messageBox(ui::BoxKind::Info, "快捷键帮助", shell::ShortcutHelpText());
}

void TMain_F::N21Click() {
    QDir().mkpath(TrSetup.UserFolder);
    // The folder is opened only if mkpath left a directory there.
    if (QFileInfo(TrSetup.UserFolder).isDir())
        TMVars::OpenInShell(TrSetup.UserFolder);
}

void TMain_F::btnExitClick() {
    close();
}

void TMain_F::closeEvent(QCloseEvent* event) {
    bool closing = false;
    // && stops at the first false, so the backup and audit questions in FormCloseQuery come only
    // after every child has agreed to close.
    ui::guarded([&] { closing = closeChildWindows() && FormCloseQuery(); });
    if (closing) {
        saveWindowPlace();
        event->accept();
    } else
        event->ignore();
}

// Every child window answers its own question before anything closes, so
// one refusal keeps them all.
bool TMain_F::closeChildWindows() {
    for (QMdiSubWindow* window : MdiArea_->subWindowList()) {
        // Children that are not ui::Form are not asked and never block the close.
        auto* form = qobject_cast<ui::Form*>(window->widget());
        if (form && !form->canClose())
            return false;
    }
    return true;
}

bool TMain_F::FormCloseQuery() {
    // The order is the automatic backup, then the log shrink on non-Firebird databases, then the
    // optional audit refresh, then the backup question unless NotHintBakDB is "Y".
    if (TSysPara.AutoBakDB == "Y")
        AutoBackupOnClose();
    if (!IsFirebird()) {
        // A missing shrink binding is only logged and does not stop the close.
        if (const auto& shrink = bindings().shrinkTransactionLog)
            shrink();
        else
            logNotInstalled("shrinkTransactionLog");
    }
    if ((TSysPara.SupplierMustAudit == "Y" || TSysPara.ClientMustAudit == "Y") &&
        TMVars::AskYesNo(
            "刷新供应商及客户的审核状态吗？\r\n注：供应商及客户设置为需审核时，需时常刷新其有效状态，"
            "证照过期的自动为未审核！") == ui::AnswerYes)
        TDBVar::RefreshAuditStates(TDBVar::AuditPartners::SuppliersAndClients);
    return TSysPara.NotHintBakDB == "Y" || AskBackupOnClose();
}

void TMain_F::AutoBackupOnClose() {
    // No backup is made without a backup folder, off the database server, or when the count query
    // returns "0".
    if (TrSetup.AutoBakFolder.isEmpty() || !TMVars::IsLocalServer() ||
        TMVars::QueryScalarText(shell::BuildOutMemoCountSql()) == "0")
        return;
    const QString target =
        shell::AutoBackupTarget(TrSetup.AutoBakFolder, TrSetup.Database, TPrnInfor.BackupExt);
    if (IsFirebird()) {
        TMVars::BackupDatabaseFile(TrSetup.ProgramFolder + "Data/" + TrSetup.Database + ".fdb", target);
    } else if (const auto& backup = bindings().backupDatabase) {
        backup(target, true);
    } else {
        logNotInstalled("backupDatabase");
    }
    // The time and the target are written to files that AskBackupOnClose reads into its question
    // later.
    TMVars::WriteLineToFile(sys::clock().now().toString("yyyy-MM-dd HH:mm:ss"),
                            TMVars::EmdPath("LastAutoBakDate"));
    TMVars::WriteLineToFile(target, TMVars::EmdPath("LastAutoBakPath"));
}

bool TMain_F::AskBackupOnClose() {
    // On a client the window closes without asking.
    if (!TMVars::IsLocalServer())
        return true;
    const shell::LastBackups last{
        TMVars::ReadFirstLine(TMVars::EmdPath("LastBakDate")),
        TMVars::ReadFirstLine(TMVars::EmdPath("LastBakPath")),
        TMVars::ReadFirstLine(TMVars::EmdPath("LastAutoBakDate")),
        TMVars::ReadFirstLine(TMVars::EmdPath("LastAutoBakPath")),
    };
    const int answer = ui::messages().messageBox(ui::BoxKind::YesNoCancel, "询问",
                                                 shell::BackupQuestionText(last, TSysPara.AutoBakDB == "Y"));
    // Cancel keeps the window open; No closes without a backup; Yes runs the backup dialog and
    // then closes whatever it returned.
    if (answer == ui::AnswerCancel)
        return false;
    if (answer != ui::AnswerYes)
        return true;
    BackupThroughDialog(
        shell::BackupFileName(TDBVar::state().CurComUnit_Name, sys::clock().today(), TPrnInfor.BackupExt));
    return true;
}

// The backup an operator asks for: refused under the restriction XU, else the
// save dialog in the user folder proposing suggestedName, then the backup
// service with its messages.
void TMain_F::BackupThroughDialog(const QString& suggestedName) {
    // A true CheckRight result for "XU" means the restriction applies, so the backup is refused.
    if (TDBVar::CheckRight("XU")) {
        TMVars::ShowInfo(QStringLiteral("没有备份权限，请与超级管理员联系！"));
        return;
    }
    const QString ext = TPrnInfor.BackupExt;
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = suggestedName;
    request.filter = shell::BackupFileFilter(ext);
    request.defaultSuffix = ext;
    const QString file = ui::fileDialogs().saveFileName(request);
    if (file.isEmpty())
        return;
    // A missing backup binding is reported to the user rather than only logged.
    if (const auto& backup = bindings().backupDatabase)
        backup(file, false);
    else
        reportNotInstalled();
}

// The restore of a backup, only on the database server and after two
// warnings; the restored database may hold other units and parameters, so
// the unit, the status bar and the menu are set up again.
void TMain_F::NRestoreClick() {
    if (!TMVars::IsLocalServer()) {
        TMVars::ShowWarning(QStringLiteral("对不起，客户端不能执行此操作，请在服务器上进行恢复！"));
        return;
    }
    // All other windows must be confirmed closed and the overwrite warning answered Yes before the
    // file is chosen.
    if (!TMVars::ConfirmOthersClosed() ||
        TMVars::AskWarningYesNo(QStringLiteral(
            "警告！此操作将会替换当前数据库中的数据，当前数据库中的数据将丢失！继续吗？")) != ui::AnswerYes)
        return;
    const QString file =
        ui::fileDialogs().openFileName({TrSetup.UserFolder, shell::BackupFileFilter(TPrnInfor.BackupExt)});
    if (file.isEmpty())
        return;
    const auto& restore = bindings().restoreDatabase;
    if (!restore) {
        reportNotInstalled();
        return;
    }
    // A failed restore returns here and leaves the current unit and menu as they were.
    if (!restore(file))
        return;
    // Clearing fires eCurComUnit_IDChange with an empty code, so the unit state is emptied before
    // a default unit is chosen.
    eCurComUnit_ID->clear();
    TDBVar::SelectDefaultCurrentUnit();
    TDBVar::ShowInterfaceModeInStatusBar();
    TDBVar::ApplyMainMenuVisibility();
    shell::RefreshNavigationPage();
}

// The menu's and the bar's backup: only on the database server.
void TMain_F::NBakClick() {
    if (!TMVars::IsLocalServer()) {
        TMVars::ShowWarning(QStringLiteral("对不起，客户端不能执行此操作，请在服务器上进行备份！"));
        return;
    }
    // The Bak31Day flag and today's date go into the proposed file name along with the unit name.
    BackupThroughDialog(shell::MenuBackupFileName(TDBVar::state().CurComUnit_Name, sys::clock().today(),
                                                  TPrnInfor.BackupExt, TSysPara.Bak31Day == "Y"));
}
