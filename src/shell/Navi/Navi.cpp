/*
 * Builds the navigation page as a fixed layout of link labels that run menu commands, keeps the
 * single open page in a guarded pointer, and sizes and places it inside the main window's child
 * area. Opening creates the page once under the main window, strips its frame's buttons, shows or
 * hides the frame by HideNavi, and then lays out the repair panel. The shell functions at the end
 * reach the page only through that pointer and do nothing once it is gone. Both layout steps read
 * the system parameters, the operator and the visibility of main-menu actions, so
 * RefreshNavigationPage runs them again after any of these change.
 */
#include "shell/Navi/Navi.h"

#include "core/dialogs/ChildForm.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Messages.h"
#include "core/ports/StatusBar.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/workstation/Folders.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"
#include "shell/Navi/NaviLink.h"
#include "shell/SysIni/SysIni.h"
#include "shell/login/LoginSteps.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QtMath>

namespace {

// A QPointer becomes null when the page is deleted, so the shell functions see null instead of a
// dangling page and OpenNavigationPage may create a new one.
QPointer<TNavi_F> pageInUse;

// Menu items are looked up by object name anywhere under the main menu bar; the result is null
// when there is no bar or no such action.
QAction* naviMenuItem(const char* item) {
    QMenuBar* bar = mainMenuBar();
    return bar ? bar->findChild<QAction*>(QLatin1String(item)) : nullptr;
}

void showNaviMenuItems(std::initializer_list<const char*> items, bool visible) {
    for (const char* item : items) {
        if (QAction* action = naviMenuItem(item))
            action->setVisible(visible);
    }
}

// A missing item counts as hidden.
bool naviMenuItemShown(const char* item) {
    const QAction* action = naviMenuItem(item);
    return action && action->isVisible();
}

// Inside an MDI area the page is wrapped in a QMdiSubWindow, and moving or sizing has to act on
// that frame rather than on the page.
QWidget* naviOuterWindow(QWidget* page) {
    auto* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget());
    return frame ? static_cast<QWidget*>(frame) : page;
}

// In the main window the page is placed in the child area, which is smaller
// than the screen; it never sticks out of it.
void placeNaviPage(TNavi_F* page) {
    QWidget* outer = naviOuterWindow(page);
    // A maximized frame is set back to normal first, so the move and the fit below apply to a
    // normal window.
    if (outer != page && outer->isMaximized())
        outer->showNormal();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QWidget* area = outer->parentWidget();
    // The area is the frame's parent; without one the screen size stands in as the area.
    outer->move(shell::NaviPagePlace(screen, area ? area->size() : screen, outer->size()));
    if (area)
        ui::fitInto(outer, area->rect());
}

// The caption also serves as a state: Label3Click compares the label's text with it to decide
// which command to run.
const QString repairOrderCaption = QStringLiteral("报 修 单");

} // namespace

TNavi_F::TNavi_F(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("Navi_F"));
    setWindowTitle(QStringLiteral("导航"));
    // The design width 635 is pNavi's 505 plus pFix's 130; ApplyRepairPanelLayout subtracts pFix's
    // width when the panel is hidden.
    designWidth_ = 635;
    designHeight_ = 331;
    resize(designWidth_, designHeight_);
    using ui::make;
    using L = TNaviLinkLabel;
    ui::place(this, {
                        {"pComName", make<QWidget>(pComName), {}, {0, 0, 635, 41}},
                        {"pNavi", make<QWidget>(pNavi), {}, {0, 41, 505, 290}},
                        {"pFix", make<QWidget>(pFix), {}, {505, 41, 130, 290}},
                    });
    ui::place(pComName,
              {{"lComName", make<QLabel>(lComName), {}, {16, 10, 600, 22}, ui::pointFont("黑体", 14)}});
    ui::place(pNavi, {
                         {"lComInfor", make<L>(lComInfor), "单位信息", {20, 20, 100, 20}},
                         {"lMateInfor", make<L>(lMateInfor), {}, {20, 60, 100, 20}},
                         {"lSupplier", make<L>(lSupplier), "供 应 商", {20, 100, 100, 20}},
                         {"lClient", make<L>(lClient), "客    户", {20, 140, 100, 20}},
                         {"lStat", make<L>(lStat), "统计报表", {20, 180, 100, 20}},
                         {"lStockQry", make<L>(lStockQry), "库存查询", {140, 20, 100, 20}},
                         {"Label6", make<L>(Label6), "库存盘点", {140, 60, 100, 20}},
                         {"lPosOut", make<L>(lPosOut), "前台收银", {140, 100, 100, 20}},
                         {"lOut", make<L>(lOut), "销售出库", {140, 140, 100, 20}},
                         {"lIn", make<L>(lIn), "入    库", {140, 180, 100, 20}},
                         {"lWarn", make<L>(lWarn), "支    出", {260, 20, 100, 20}},
                         {"Label5", make<L>(Label5), "收    入", {260, 60, 100, 20}},
                         {"lChart", make<L>(lChart), "分析图表", {260, 100, 100, 20}},
                         {"lLeaderQry", make<L>(lLeaderQry), "领导查询", {260, 140, 100, 20}},
                         {"lSysPara", make<L>(lSysPara), "参数设置", {260, 180, 100, 20}},
                         {"Image1", make<L>(Image1), {}, {380, 20, 100, 140}},
                         {"lSysIni", make<L>(lSysIni), "系统初始化－>", {380, 180, 120, 20}},
                         {"lImeName", make<QLabel>(lImeName), "汉字输入法", {20, 240, 80, 20}},
                         {"eImeName", make<QComboBox>(eImeName), {}, {100, 236, 180, 22}},
                         {"lTech", make<L>(lTech), "技术支持", {320, 240, 70, 20}},
                         {"Label8", make<L>(Label8), "下载升级补丁", {400, 240, 100, 20}},
                     });
    ui::place(pFix, {
                        {"Label3", make<L>(Label3), repairOrderCaption, {30, 20, 90, 20}},
                        {"Image3", make<QLabel>(Image3), {}, {10, 62, 16, 16}},
                        {"Label4", make<L>(Label4), "结 算 单", {30, 60, 90, 20}},
                        {"Label7", make<L>(Label7), "领料出库", {30, 100, 90, 20}},
                        {"lFW", make<L>(lFW), "服务项目", {30, 140, 90, 20}},
                        {"Label11", make<L>(Label11), "客户查询", {30, 180, 90, 20}},
                    });
    // Each link paired with the menu item it runs; Image1 and lSysPara both run "NAB", and Label7
    // runs "NBD" like lOut.
    const std::pair<TNaviLinkLabel*, const char*> commands[] = {
        {lComInfor, "NAA"}, {lIn, "NBC"},        {lOut, "NBD"},     {lSupplier, "NBB"}, {lClient, "NBA"},
        {lStockQry, "NEC"}, {lWarn, "NBE"},      {Label5, "NBF"},   {Label6, "NBK"},    {lStat, "NDB"},
        {lChart, "NDA"},    {lLeaderQry, "NVW"}, {lSysPara, "NAB"}, {Image1, "NAB"},    {lPosOut, "NPosOut"},
        {Label4, "NV0"},    {Label7, "NBD"},     {Label11, "NCC"},  {lTech, "NAbout"},
    };
    for (const auto& [link, item] : commands) {
        // The item is a string literal, so the lambda can keep the bare pointer.
        const char* command = item;
        link->setLink(Qt::blue, [this, command] { run(command); });
    }
    lMateInfor->setLink(Qt::blue, [] { TDBVar::OpenGoodsDictionary(QLatin1Char('G')); });
    lFW->setLink(Qt::blue, [] { TDBVar::OpenGoodsDictionary(QLatin1Char('F')); });
    lSysIni->setLink(Qt::blue, [this] { lSysIniClick(); });
    Label3->setLink(Qt::blue, [this] { Label3Click(); });
    // setLink replaces both colour and action, so this overrides the blue link lTech got in the
    // loop above.
    lTech->setLink(Qt::darkGreen, [this] { run("NAbout"); });
    Label8->setLink(Qt::darkGreen, [] { TMVars::OpenUpdatePage(); });
    lTech->setToolTip(QStringLiteral("欢迎您和我们联系！"));
    Label8->setToolTip(QStringLiteral("到我公司网站下载最新的升级补丁，将软件更新到最新版本！"));
    eImeName->setToolTip(QStringLiteral("请选择最常用的汉字输入法"));

    // With ProductKind '8' the outbound link and its menu action both get the shorter caption.
    if (TSysPara.ProductKind == QLatin1Char('8')) {
        lOut->setText(QStringLiteral("出    库"));
        if (QAction* outbound = naviMenuItem("NBD"))
            outbound->setText(QStringLiteral("出    库"));
    }
    // Input methods are the desktop's business here: the box only keeps the
    // stored choice.
    if (!PreferredImeName.isEmpty())
        eImeName->addItem(PreferredImeName);
    connect(eImeName, &QComboBox::currentTextChanged, this,
            [this](const QString& name) { eImeNameChange(name); });
    for (QWidget* picture : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(lSysPara)})
        picture->setToolTip(QStringLiteral("设置您所需要的功能模块和显示格式！"));
    // Only the links are set here; the repair panel, size and place are applied by
    // OpenNavigationPage after the page is shown.
    ApplyLabelVisibility();
}

// A RunCommand set by tests takes the command instead of the menu; its bool result is not used.
void TNavi_F::run(const char* item) {
    const QString command = QString::fromUtf8(item);
    if (RunCommand)
        RunCommand(command);
    else
        runMenuItem(command);
}

void TNavi_F::Label3Click() {
    // ApplyRepairPanelLayout sets Label3 either to the repair caption or to the NRecRecipe menu
    // item's caption, so the text picks "NBX" or "NRecRecipe".
    run(Label3->text() == repairOrderCaption ? "NBX" : "NRecRecipe");
}

void TNavi_F::ApplyLabelVisibility() {
    lMateInfor->setText(TSysPara.GoodsWord + QStringLiteral("字典"));
    // PF8 "Y" hides the customer link and, below, the "NBJ" menu item.
    const bool clientShown = TSysPara.PF8 != QLatin1String("Y");
    lClient->setVisible(clientShown);
    lPosOut->setVisible(TSysPara.HideCharge != QLatin1String("Y"));
    // Example: lIn sits at y 180, so lStat stays at 180 while the customer link is shown; with it
    // hidden, lStat moves up to 140 + 18 = 158.
    lStat->move(lStat->x(), clientShown ? lIn->y() : lClient->y() + 18);
    // "NBJ" is only changed while it is visible, so once hidden here it stays hidden even after
    // PF8 is no longer "Y".
    if (naviMenuItemShown("NBJ"))
        showNaviMenuItems({"NBJ"}, clientShown);
    // The set-up guide link is offered only to the operator whose id is "ADMIN"; lSysIniClick
    // checks the same again.
    lSysIni->setVisible(TsOperator.Operator_ID == QLatin1String("ADMIN"));
}

void TNavi_F::ApplyRepairPanelLayout() {
    const bool carRepair = TSysPara.ProductKind == QLatin1Char('4');
    // Settlement needs both the car-repair product and Store_Fix "Y".
    const bool settlement = carRepair && TSysPara.Store_Fix == QLatin1String("Y");
    showNaviMenuItems({"NFix"}, carRepair);
    showNaviMenuItems({"NV0", "NV2", "NPrize", "N20", "N22"}, settlement);
    // Whether the page shows the clinic links depends only on whether the "NRecRecipe" menu item
    // is visible.
    const bool clinic = naviMenuItemShown("NRecRecipe");
    pFix->setVisible(settlement || clinic);
    if (clinic) {
        // The action exists here, because naviMenuItemShown returned true only for a found action.
        Label3->setText(naviMenuItem("NRecRecipe")->text());
        Label7->setText(QStringLiteral("药品销售"));
    } else {
        Label3->setText(repairOrderCaption);
        Label7->setText(QStringLiteral("领料出库"));
    }
    Label4->setVisible(!clinic);
    Image3->setVisible(!clinic);

    // Example: with pFix hidden the page is fixed at 635 - 130 = 505 by 331; with it shown, at 635
    // by 331.
    const int width = designWidth_ - (pFix->isHidden() ? pFix->width() : 0);
    setFixedSize(width, designHeight_);
    QWidget* outer = naviOuterWindow(this);
    // The frame is fitted to the page's new fixed size before placing, so the centring uses the
    // final size.
    if (outer != this)
        outer->adjustSize();
    placeNaviPage(this);
}

void TNavi_F::lSysIniClick() {
    // Only the "ADMIN" operator may run the guide, and not while other child windows are open.
    if (TsOperator.Operator_ID != QLatin1String("ADMIN")) {
        TMVars::ShowInfo(QStringLiteral("对不起，只有以超级管理员登录才能使用此功能！"));
        return;
    }
    if (TDBVar::WarnOtherChildFormsOpen())
        return;
    // An open guide is reused; a new one takes this page's RunCommand, so a test recorder also
    // sees the guide's commands.
    ChildForm* guide = TMVars::FindChildForm(QStringLiteral("SysIni_F"));
    if (!guide) {
        TDBVar::MainWindowPort* main = TDBVar::mainWindow();
        if (!main)
            return;
        auto* created = new TSysIni_F;
        created->RunCommand = RunCommand;
        guide = created;
        main->showChild(created);
        TMVars::RegisterChildForm(created);
    }
    // Whether new or reused, the guide is restored to normal, made the active sub-window and
    // raised.
    QWidget* outer = naviOuterWindow(guide);
    outer->showNormal();
    if (auto* frame = qobject_cast<QMdiSubWindow*>(outer); frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    outer->raise();
}

void TNavi_F::eImeNameChange(const QString& name) {
    PreferredImeName = name;
}

namespace shell {

// Example: area 1000×700 and page 635×331 give left = qRound(500 - 317.5) = 183 and top =
// qRound(350 - 254.6) = 95; on an 800-wide screen top is 50 whatever the area.
QPoint NaviPagePlace(const QSize& screen, const QSize& area, const QSize& page) {
    const int left = qRound(area.width() / 2.0 - page.width() / 2.0);
    const int top = screen.width() == 800 ? 50 : qRound(area.height() / 2.0 - page.height() / 1.3);
    return {left, top};
}

TNavi_F* navigationPage() {
    return pageInUse;
}

void ShowNavigationCompanyName(const QString& text) {
    if (pageInUse)
        pageInUse->lComName->setText(text);
}

void PlaceNavigationPage() {
    if (pageInUse)
        placeNaviPage(pageInUse);
}

// The repair layout runs first because it fixes the page's size and place; the links follow.
void RefreshNavigationPage() {
    if (!pageInUse)
        return;
    pageInUse->ApplyRepairPanelLayout();
    pageInUse->ApplyLabelVisibility();
}

// The page without border icons; while HideNavi is "Y" it exists but stays
// hidden.
void OpenNavigationPage() {
    TDBVar::MainWindowPort* main = TDBVar::mainWindow();
    // Without a main window, or with a page already open, nothing happens, so a second call never
    // makes a second page.
    if (!main || pageInUse)
        return;
    auto* page = new TNavi_F;
    pageInUse = page;
    main->showChild(page);
    // The frame keeps its title but loses the minimize, maximize and close buttons.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QWidget* outer = naviOuterWindow(page);
    // With HideNavi "Y" the frame is hidden, yet the page exists and the shell functions still act
    // on it.
    outer->setVisible(TSysPara.HideNavi != QLatin1String("Y"));
    page->ApplyRepairPanelLayout();
    TDBVar::ShowCompanyNameOnNavigator();
}

} // namespace shell
