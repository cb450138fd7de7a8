/*
 * Checks the navigation page that the login opens: which links and panels show, where the page
 * sits, and what each link runs. The fixture logs in as ADMIN, sets the goods word and clears the
 * stored input method name. openPage opens the page through the shell and replaces its RunCommand
 * with a recorder, so clicks log menu item names in `commands` instead of running them. Tests vary
 * HideNavi, PF8, ProductKind and Store_Fix, then compare label visibility and text, geometry, menu
 * actions in the fixture's bar and recorded commands. NaviPagePlace is checked on its own as a
 * pure function.
 */
#include "shell/Navi/Navi.h"

#include "core/records/TrSetup.h"
#include "shell/Navi/NaviLink.h"
#include "shell/SysIni/SysIni.h"
#include "shell/login/LoginSteps.h"
#include "shell/menu/MenuFixture.h"
#include "support/RecordingShell.h"

#include <QAction>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// Returns the MDI frame around the form, or null when the form has no such parent.
QMdiSubWindow* naviFrameOf(QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

// The menu's world with the navigation page opened as the login opens it and
// its commands recorded instead of run.
class NaviTest : public MenuFixture {
  protected:
    NaviTest() {
        TsOperator.Operator_ID = "ADMIN";
        TSysPara.GoodsWord = "商品";
        PreferredImeName.clear();
    }

    // The recorder returns true as a successful run and is installed only when a page exists.
    TNavi_F* openPage() {
        shell::OpenNavigationPage();
        TNavi_F* page = shell::navigationPage();
        if (page)
            page->RunCommand = [this](const QString& item) {
                commands << item;
                return true;
            };
        return page;
    }

    // Looks the action up by object name among the fixture's menu bar children.
    bool menuShown(const char* item) const { return bar.findChild<QAction*>(item)->isVisible(); }

    QStringList commands;
};

// The page is created either way; HideNavi "Y" only hides its frame. The page never enters
// OpenForms.
TEST_F(NaviTest, HideNaviKeepsThePageButNeverShowsIt) {
    for (const char* hide : {"Y", "N"}) {
        SCOPED_TRACE(hide);
        closeAll();
        TSysPara.HideNavi = hide;
        TNavi_F* page = openPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(naviFrameOf(page)->isHidden(), QString(hide) == "Y");
        EXPECT_TRUE(TMVars::state().OpenForms.isEmpty()) << "the page is no child window that blocks others";
    }
}

TEST_F(NaviTest, OnlyTheAdministratorReachesTheGuideAndOnlyWithNoOtherWindowOpen) {
    TsOperator.Operator_ID = "WANG";
    TNavi_F* page = openPage();
    EXPECT_TRUE(page->lSysIni->isHidden());
    // Two answers are queued: one for the refusal now and one for the close-others message further
    // down.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    page->lSysIniClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "对不起，只有以超级管理员登录才能使用此功能！");
    EXPECT_EQ(TMVars::FindChildForm("SysIni_F"), nullptr);

    TsOperator.Operator_ID = "ADMIN";
    // Visibility is re-read only on this call, so the operator change takes effect here.
    page->ApplyLabelVisibility();
    EXPECT_FALSE(page->lSysIni->isHidden());
    // An open child window blocks the guide even for the administrator.
    ASSERT_TRUE(runMenuItem("NBC"));
    page->lSysIniClick();
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].text, "请先关闭其它所有子窗体，然后再执行此功能！");
    EXPECT_EQ(TMVars::FindChildForm("SysIni_F"), nullptr);

    // The page's own frame stays open, since it does not count as another window.
    for (QMdiSubWindow* child : main.childArea.subWindowList()) {
        if (child != naviFrameOf(page))
            child->close();
    }
    QTest::mouseClick(page->lSysIni, Qt::LeftButton);
    auto* guide = qobject_cast<TSysIni_F*>(TMVars::FindChildForm("SysIni_F"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->windowTitle(), "系统初始化");
    page->lSysIniClick();
    // OpenForms holds only the guide, because the navigation page never enters it.
    EXPECT_EQ(TMVars::state().OpenForms.size(), 1) << "the open guide only comes forward";
    EXPECT_EQ(main.childArea.activeSubWindow(), naviFrameOf(guide));
}

TEST_F(NaviTest, HiddenClientManagementMovesTheStatisticsLinkAndHidesBranchDistribution) {
    for (const char* pf8 : {"N", "Y"}) {
        SCOPED_TRACE(pf8);
        closeAll();
        TSysPara.PF8 = pf8;
        // Forced visible first, so the check below sees what opening the page does to it.
        bar.findChild<QAction*>("NBJ")->setVisible(true);
        TNavi_F* page = openPage();
        const bool hidden = QString(pf8) == "Y";
        EXPECT_EQ(page->lClient->isHidden(), hidden);
        // With PF8 "Y" the statistics link moves to 18 pixels below the hidden client link.
        // Otherwise it lines up with lIn.
        EXPECT_EQ(page->lStat->y(), hidden ? page->lClient->y() + 18 : page->lIn->y());
        EXPECT_EQ(menuShown("NBJ"), !hidden);
    }
}

TEST_F(NaviTest, TheRepairPanelFollowsTheProductKind) {
    struct Case {
        const char* name;
        QChar kind;
        const char* storeFix;
        bool panel;
        const char* label3;
        const char* label7;
        const char* label3Command;
    };
    // The repair panel shows for kind '4' with Store_Fix "Y" and for the clinic kind '1'. A shown
    // panel widens the page from 505 to 635. The clinic also renames Label3 and Label7 and hides
    // Label4.
    const Case cases[] = {
        {"trade", '0', "Y", false, "报 修 单", "领料出库", "NBX"},
        {"car repair without settlement", '4', "N", false, "报 修 单", "领料出库", "NBX"},
        {"car repair", '4', "Y", true, "报 修 单", "领料出库", "NBX"},
        {"clinic", '1', "Y", true, "病历处方", "药品销售", "NRecRecipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        commands.clear();
        TSysPara.ProductKind = c.kind;
        TSysPara.Store_Fix = c.storeFix;
        // Menu visibility follows kind and Store_Fix only after this call, and the page reads the
        // menu state.
        applyMenuVisibility(&bar);
        TNavi_F* page = openPage();
        EXPECT_EQ(!page->pFix->isHidden(), c.panel);
        EXPECT_EQ(page->width(), c.panel ? 635 : 505);
        EXPECT_EQ(menuShown("NFix"), c.kind == '4');
        for (const char* item : {"NV0", "NV2", "NPrize", "N20", "N22"})
            EXPECT_EQ(menuShown(item), c.kind == '4' && QString(c.storeFix) == "Y") << item;
        EXPECT_EQ(page->Label3->text(), c.label3);
        EXPECT_EQ(page->Label7->text(), c.label7);
        EXPECT_EQ(page->Label4->isHidden(), c.kind == '1');
        // Forced visible so the click reaches the label in every case.
        page->Label3->setVisible(true);
        QTest::mouseClick(page->Label3, Qt::LeftButton);
        EXPECT_EQ(commands, QStringList{c.label3Command});
    }
}

TEST_F(NaviTest, KindEightSellsNothingButIssues) {
    TSysPara.ProductKind = '8';
    TNavi_F* page = openPage();
    // Kind '8' gives the page link and the menu action the same caption.
    EXPECT_EQ(page->lOut->text(), "出    库");
    EXPECT_EQ(bar.findChild<QAction*>("NBD")->text(), "出    库");
}

TEST_F(NaviTest, EachLinkRunsItsCommand) {
    TSysPara.ProductKind = '4';
    TSysPara.Store_Fix = "Y";
    applyMenuVisibility(&bar);
    QList<QChar> dictionaries;
    bindings().goodsDictionary = [&dictionaries](QChar kind) { dictionaries << kind; };
    RecordingShell shell;
    TNavi_F* page = openPage();
    // Image1 and lSysPara both run NAB, and Label7 runs NBD like lOut.
    const std::pair<TNaviLinkLabel*, const char*> links[] = {
        {page->lComInfor, "NAA"}, {page->lIn, "NBC"},      {page->lOut, "NBD"},
        {page->lSupplier, "NBB"}, {page->lClient, "NBA"},  {page->lStockQry, "NEC"},
        {page->lWarn, "NBE"},     {page->Label5, "NBF"},   {page->Label6, "NBK"},
        {page->lStat, "NDB"},     {page->lChart, "NDA"},   {page->lLeaderQry, "NVW"},
        {page->lSysPara, "NAB"},  {page->Image1, "NAB"},   {page->lPosOut, "NPosOut"},
        {page->Label3, "NBX"},    {page->Label4, "NV0"},   {page->Label7, "NBD"},
        {page->Label11, "NCC"},   {page->lTech, "NAbout"},
    };
    QStringList expected;
    for (const auto& [link, item] : links) {
        QTest::mouseClick(link, Qt::LeftButton);
        expected << item;
    }
    EXPECT_EQ(commands, expected);

    // These two links go to the goods dictionary binding with 'G' and 'F' rather than to
    // RunCommand.
    QTest::mouseClick(page->lMateInfor, Qt::LeftButton);
    QTest::mouseClick(page->lFW, Qt::LeftButton);
    EXPECT_EQ(dictionaries, (QList<QChar>{'G', 'F'}));
    EXPECT_EQ(page->lMateInfor->text(), "商品字典");
    // Label8 sends one request through the recording shell, and that request contains an update.
    QTest::mouseClick(page->Label8, Qt::LeftButton);
    ASSERT_EQ(shell.requests.size(), 1);
    EXPECT_TRUE(shell.requests[0].contains("update")) << shell.requests[0].toStdString();
}

TEST_F(NaviTest, TheGuideRunsItsSevenSteps) {
    // With Server "(local)" the last step clears the database directly in mode 'I'.
    TrSetup.Server = "(local)";
    std::pair<QString, QChar> cleared;
    bindings().clearDatabase = [&cleared](const QString& caption, QChar mode) { cleared = {caption, mode}; };
    TNavi_F* page = openPage();
    page->lSysIniClick();
    auto* guide = qobject_cast<TSysIni_F*>(TMVars::FindChildForm("SysIni_F"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->lMateInfor->text(), "⑤.初始化商品字典（可选）");
    // The stub changes the goods word, so the later lQiChu caption shows that the guide re-reads
    // it after a step.
    guide->RunCommand = [this](const QString& item) {
        commands << item;
        TSysPara.GoodsWord = "药品";
        return true;
    };
    for (TNaviLinkLabel* step : {guide->lComInfor, guide->lPower, guide->lMateInfor, guide->lQiChu,
                                 guide->lBakDB, guide->lPara, guide->lClearDB})
        QTest::mouseClick(step, Qt::LeftButton);
    // Six steps run menu items; the seventh goes to clearDatabase instead.
    EXPECT_EQ(commands, (QStringList{"NAA", "NOperator", "NAC", "NED", "NBak", "NAB"}));
    EXPECT_EQ(guide->lQiChu->text(), "⑥.设置期初库存（可选：设置现有药品的原始库存）");
    EXPECT_EQ(cleared, (std::pair<QString, QChar>{"数据清理(清库)", 'I'}));

    QTest::mouseClick(guide->btnExit, Qt::LeftButton);
    // The guide leaves FindChildForm only once posted deferred deletions run, so they are flushed
    // before the lookup.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TMVars::FindChildForm("SysIni_F"), nullptr);
    TrSetup.Server.clear();
}

TEST_F(NaviTest, TheInputMethodBoxKeepsTheStoredName) {
    PreferredImeName = "fcitx5-pinyin";
    TNavi_F* page = openPage();
    EXPECT_EQ(page->eImeName->currentText(), "fcitx5-pinyin");
    EXPECT_EQ(PreferredImeName, "fcitx5-pinyin");
}

TEST_F(NaviTest, ARefreshFollowsChangedParameters) {
    TNavi_F* page = openPage();
    EXPECT_FALSE(page->lClient->isHidden());
    TSysPara.PF8 = "Y";
    TSysPara.GoodsWord = "配件";
    // Refreshing applies changed PF8 and GoodsWord to the page already open, without reopening it.
    shell::RefreshNavigationPage();
    EXPECT_TRUE(page->lClient->isHidden());
    EXPECT_EQ(page->lMateInfor->text(), "配件字典");
}

TEST(NaviPlace, CentredAcrossAndAboveTheMiddle) {
    struct Case {
        QSize screen;
        QSize area;
        QSize page;
        QPoint place;
    };
    // In every case x is half the width left over, rounded up: 800 minus 635 is 165, and half of
    // that, rounded up, gives 83. y sits above the middle and can go negative when the area is
    // short.
    const Case cases[] = {
        {{800, 600}, {800, 600}, {635, 360}, {83, 50}},
        {{1024, 768}, {1024, 768}, {635, 360}, {195, 107}},
        {{1366, 768}, {1366, 768}, {505, 360}, {431, 107}},
        {{1600, 1000}, {904, 520}, {635, 360}, {135, -17}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::NaviPagePlace(c.screen, c.area, c.page), c.place) << c.screen.width();
}

} // namespace
