/*
 * Drives the report centre window through its widgets. It covers opening in each mode, the tree
 * the window builds and the defaults set at creation. It covers clicks on nodes and expand boxes,
 * and direct nodes that open other windows or call a binding. It also covers activation inside the
 * main window's child area, the one-window-per-mode menu rows, the layout of each report's shown
 * controls and optional screenshots. Clicks go through QTest at positions taken from the tree's
 * item rectangles, so the tree's own mouse handling runs. Windows closed by the code are freed by
 * deferred deletion, which the tests flush with sendPostedEvents before they check the open list.
 */
#include "reports/support/BeginRptFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/ports/Bindings.h"
#include "platform/ui/Layout.h"
#include "reports/BeginRpt/BeginRptTree.h"
#include "reports/Register.h"
#include "shell/Main/Main.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/OpenersTable.h"
#include "support/FakeMainWindow.h"
#include "support/FixedClock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The search is an exact match over every level. The first hit is returned, or null when there is
// none, so node texts are taken as unique in the tree.
QTreeWidgetItem* nodeOf(const TBeginRpt_F& form, const QString& text) {
    const QList<QTreeWidgetItem*> found =
        form.TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// A click on the node's text, as the user makes it.
void clickNode(TBeginRpt_F& form, const QString& text) {
    QTreeWidgetItem* node = nodeOf(form, text);
    ASSERT_NE(node, nullptr) << text.toStdString();
    // Scrolls first, because an item outside the viewport would give a rectangle off the visible
    // area. The click lands at the centre of the item's text rectangle, in viewport coordinates.
    form.TreeView1->scrollToItem(node);
    QTest::mouseClick(form.TreeView1->viewport(), Qt::LeftButton, {},
                      form.TreeView1->visualItemRect(node).center());
}

// A click on the small box left of a group that opens or closes it.
void clickExpandBox(TBeginRpt_F& form, const QString& group) {
    QTreeWidgetItem* node = nodeOf(form, group);
    ASSERT_NE(node, nullptr) << group.toStdString();
    form.TreeView1->scrollToItem(node);
    const QRect text = form.TreeView1->visualItemRect(node);
    // The box sits in the indentation left of the text. With the indentation of 23 the click falls
    // 11 pixels left of the text, half way across the indent.
    QTest::mouseClick(form.TreeView1->viewport(), Qt::LeftButton, {},
                      QPoint(text.left() - form.TreeView1->indentation() / 2, text.center().y()));
}

QMdiSubWindow* frameOf(QWidget* form) {
    // Null when the form is not inside an MDI frame, since qobject_cast fails on any other parent.
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

class BeginRptWindow : public BeginRptFixture {
  protected:
    ~BeginRptWindow() override {
        // Closing every frame and then flushing deferred deletes frees the windows now, while main
        // still exists, instead of on some later pass of the event loop.
        main.childArea.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FakeMainWindow main;
};

} // namespace

// The menu sets the mode as text.
TEST_F(BeginRptWindow, TakesTheModeTheMenuSetsAsText) {
    auto form = openReportCentre(QLatin1Char('B'));
    EXPECT_EQ(form->RptMode, QLatin1Char('B'));
    EXPECT_EQ(form->property("RptMode").toString(), "B");
}

TEST_F(BeginRptWindow, EachModeOpensOnItsStartNodeFullyExpandedInItsColour) {
    struct Case {
        char mode;
        int groups;
        const char* startNode;
        const char* report;
        QColor colour;
    };
    const Case cases[] = {
        {'A', 7, "1.采购报表", "入库明细表", QColor(237, 209, 254)},
        {'B', 2, "药品购进记录", "药品购进记录", QColor(220, 255, 185)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each mode gets its own form, which is freed at the end of its iteration.
        auto form = openReportCentre(QLatin1Char(c.mode));
        QTreeWidget* tree = form->TreeView1;
        ASSERT_EQ(tree->topLevelItemCount(), c.groups);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = tree->topLevelItem(i);
            EXPECT_TRUE(group->isExpanded()) << group->text(0).toStdString();
            // Groups and reports carry different values in two user roles. Only the first child of
            // each group is checked for the report values.
            EXPECT_EQ(group->data(0, Qt::UserRole).toInt(), 0);
            EXPECT_EQ(group->data(0, Qt::UserRole + 1).toInt(), 1);
            ASSERT_GT(group->childCount(), 0);
            EXPECT_EQ(group->child(0)->data(0, Qt::UserRole).toInt(), 2);
            EXPECT_EQ(group->child(0)->data(0, Qt::UserRole + 1).toInt(), 3);
        }
        ASSERT_NE(tree->currentItem(), nullptr);
        // The start node differs by mode: the first group in 'A' and the first record itself in
        // 'B'. The chosen report follows from it in both cases.
        EXPECT_EQ(tree->currentItem()->text(0), c.startNode);
        EXPECT_TRUE(tree->currentItem()->isSelected());
        EXPECT_EQ(form->cbRptName->currentText(), c.report);
        EXPECT_EQ(form->ReportName(), c.report);
        EXPECT_EQ(tree->palette().color(QPalette::Base), c.colour);
        // A flag set here would make the user's first real click be handled as the end of an
        // expand toggle.
        EXPECT_FALSE(form->TreeToggleFlag) << "building the tree is no click";
        // The test screen is 800 pixels wide.
        EXPECT_EQ(tree->width(), 188);
        EXPECT_EQ(tree->indentation(), 23);
        EXPECT_EQ(tree->iconSize(), QSize(20, 20));
        EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}

TEST_F(BeginRptWindow, CreationSetsDatesCaptionsAndTheAmountNote) {
    // Fixes the current time, so every date the form derives from today is predictable.
    const FixedClock clock(QDateTime(QDate(2007, 3, 31), QTime(9, 0)));
    TSysPara.InWarnMonth = "3";
    TSysPara.GoodsWord = "商品";
    TSysPara.SellerTitle = "营业员";
    struct Case {
        const char* operatorId;
        bool amountNote;
    };
    // The operator id decides the amount note, which is hidden for "ADMIN" and shown for "001".
    for (const Case& c : {Case{"ADMIN", false}, Case{"001", true}}) {
        SCOPED_TRACE(c.operatorId);
        TsOperator.Operator_ID = c.operatorId;
        auto form = openReportCentre();
        EXPECT_FALSE(form->ClosingFlag);
        EXPECT_EQ(form->eValidWarnMonths->date(), QDate(2007, 6, 30));
        EXPECT_EQ(form->eRptDate->date(), QDate(2007, 3, 31));
        EXPECT_EQ(form->eStartDate->date(), QDate(2011, 6, 1));
        EXPECT_EQ(form->eEndDate->date(), QDate(2007, 3, 31));
        EXPECT_EQ(form->eYear->value(), 2007);
        // At creation only the condition tab is offered and the arrange tab is left out.
        EXPECT_FALSE(form->PageControl1->isTabVisible(form->PageControl1->indexOf(form->tsArrange)));
        EXPECT_TRUE(form->PageControl1->isTabVisible(form->PageControl1->indexOf(form->tsStat)));
        // isHidden is used rather than isVisible because the form is never shown, so isVisible
        // would be false for every child.
        EXPECT_EQ(!form->lAmtPower->isHidden(), c.amountNote);
        // The captions follow the goods word and seller title set in TSysPara above.
        EXPECT_EQ(form->lMaterial->text(), "商品");
        EXPECT_EQ(form->lSeller->text(), "营业员");
    }
}

// The expand box sends no click in Qt, so the toggle it sets must not eat
// the click after it.
TEST_F(BeginRptWindow, TheExpandBoxChangesNothingAndTheNextClickChooses) {
    auto form = openReportCentre();
    clickNode(*form, "销售明细表");
    ASSERT_EQ(form->ReportName(), "销售明细表");

    clickExpandBox(*form, "2.库存报表");
    // The box only collapses the group. The current item and the chosen report stay on the node
    // clicked before.
    EXPECT_FALSE(nodeOf(*form, "2.库存报表")->isExpanded());
    EXPECT_EQ(form->ReportName(), "销售明细表");
    EXPECT_EQ(form->TreeView1->currentItem()->text(0), "销售明细表");

    clickNode(*form, "采购退货清单");
    EXPECT_EQ(form->ReportName(), "采购退货清单");

    clickExpandBox(*form, "2.库存报表");
    // A second box click opens the group again, still without changing the chosen report.
    EXPECT_TRUE(nodeOf(*form, "2.库存报表")->isExpanded());
    EXPECT_EQ(form->ReportName(), "采购退货清单");
    clickNode(*form, "库存预警");
    EXPECT_EQ(form->ReportName(), "库存预警");

    clickNode(*form, "3.销售报表");
    // Clicking a group line leaves the last chosen report in place.
    EXPECT_EQ(form->ReportName(), "库存预警") << "a group is no report";
}

TEST_F(BeginRptWindow, DirectNodesOpenTheirWindowsAndKeepTheChosenReport) {
    // Every right is granted, so no opener is refused.
    bindings().rightCheck = [](const QString&) { return true; };
    struct Case {
        const char* node;
        const char* opener;
        bool captionIsNode;
    };
    const Case cases[] = {
        {"客户欠款表", "OpenClientDebtReport", false},
        {"客户收款汇总表", "OpenClientCollectionSummary", false},
        {"客户销售汇总表", "OpenClientSalesSummary", false},
        {"客户消费明细表", "OpenClientConsumptionDetail", false},
        {"销售利润表", "OpenSalesProfitReport", false},
        {"滞销药品预警", "OpenUnsalableGoodsWarning", false},
        {"库存滞留周期表", "OpenStockDwellReport", false},
        {"收款提示表", "OpenCollectionReminderReport", true},
        {"付款提示表", "OpenPaymentReminderReport", true},
    };
    auto form = openReportCentre();
    clickNode(*form, "销售明细表");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        const OpenerRow* row = findOpenerRow(c.opener);
        ASSERT_NE(row, nullptr);
        // Each opener's window must be absent before its node is clicked, so finding it afterwards
        // proves the click opened it.
        ASSERT_EQ(TMVars::FindChildForm(row->instance), nullptr);
        // Disabled first, so the check after the click shows that the click enables the button
        // again.
        form->btnOK->setEnabled(false);

        clickNode(*form, c.node);

        ChildForm* opened = TMVars::FindChildForm(row->instance);
        ASSERT_NE(opened, nullptr);
        // Only the two reminder reports are expected to take the node's text as their caption.
        if (c.captionIsNode) {
            EXPECT_EQ(opened->windowTitle(), c.node);
        }
        // A direct node opens its window but never becomes the chosen report.
        EXPECT_EQ(form->ReportName(), "销售明细表");
        EXPECT_TRUE(form->btnOK->isEnabled());
    }
}

TEST_F(BeginRptWindow, TheOperatorsDailyReportGetsMakerDateAndTheZeroBox) {
    struct Call {
        QString maker, date;
        int omitZero;
    };
    QList<Call> calls;
    // Records each call with its arguments in place of a dialog.
    bindings().salesDailyReportDialog = [&calls](const QString& maker, const QString& date, int mode) {
        calls << Call{maker, date, mode};
    };
    // The box is the one the report chosen before showed.
    struct Case {
        const char* before;
        bool zeroBoxChecked;
        int omitZero;
    };
    // The third argument is 1 only when the report chosen before shows the zero box and the box is
    // ticked. The conditions table marks "=0不打印" for "入库明细表" but not for "采购退货清单", so the latter's
    // ticked box passes 0.
    const Case cases[] = {
        {"入库明细表", true, 1},
        {"入库明细表", false, 0},
        {"采购退货清单", true, 0},
    };
    auto form = openReportCentre();
    form->eRptMan->setText("王五");
    form->eRptDate->setDate(QDate(2006, 1, 18));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.zeroBoxChecked);
        calls.clear();
        clickNode(*form, c.before);
        form->cbPrintZero->setChecked(c.zeroBoxChecked);
        clickNode(*form, "登录人员销售日报");
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].maker, "王五");
        // The date reaches the binding as year-month-day text.
        EXPECT_EQ(calls[0].date, "2006-01-18");
        EXPECT_EQ(calls[0].omitZero, c.omitZero);
        EXPECT_EQ(form->ReportName(), c.before);
        EXPECT_EQ(form->cbPrintZero->isChecked(), c.zeroBoxChecked) << "the conditions stay";
    }

    // Without the binding the click answers with the not-installed box, so its answer is queued
    // before the click.
    bindings().salesDailyReportDialog = nullptr;
    messages.port.answer(ui::AnswerOk);
    clickNode(*form, "登录人员销售日报");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
}

// Inside the main window the frame's activation frees the run button and
// forgets a pending toggle.
TEST_F(BeginRptWindow, ActivationInTheMainWindowFreesTheRunButton) {
    // Built directly rather than through the fixture, so the tree is built by hand before the form
    // is shown.
    auto* form = new TBeginRpt_F("BeginRptA_F");
    form->BuildReportTree();
    main.showChild(form);
    // A second child shown after the form takes the activation, which the next line asserts.
    main.showChild(new ChildForm("Other_F"));
    ASSERT_NE(main.childArea.activeSubWindow(), frameOf(form));
    form->btnOK->setEnabled(false);
    form->TreeToggleFlag = true;

    // Activating the frame alone frees the button and drops the toggle; no click is involved.
    main.childArea.setActiveSubWindow(frameOf(form));

    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_FALSE(form->TreeToggleFlag);
}

// The two menu rows open one window per mode, both at once; a second click
// only brings the open one forward; closing leaves the open list by mode.
TEST_F(BeginRptWindow, TheMenuOpensOneWindowPerModeAndCloseLeavesTheList) {
    registerMenu();
    registerReports();
    bindings().rightCheck = [](const QString&) { return true; };
    // The child area is shown so that it can activate and maximise frames.
    main.childArea.show();

    // The two menu rows open the two modes as separate windows at the same time.
    ASSERT_TRUE(runMenuItem("NDB"));
    ASSERT_TRUE(runMenuItem("NV9"));
    auto* a = qobject_cast<TBeginRpt_F*>(TMVars::FindChildForm("BeginRptA_F"));
    auto* b = qobject_cast<TBeginRpt_F*>(TMVars::FindChildForm("BeginRptB_F"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->RptMode, QLatin1Char('A'));
    EXPECT_EQ(b->RptMode, QLatin1Char('B'));
    EXPECT_EQ(a->TreeView1->topLevelItemCount(), 7);
    EXPECT_EQ(b->TreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(b->ReportName(), "药品购进记录");
    EXPECT_EQ(main.childArea.subWindowList().size(), 2);

    // The last window opened is the active one.
    ASSERT_EQ(main.childArea.activeSubWindow(), frameOf(b));
    // A is restored first, so the maximised state checked below comes from the second menu run.
    frameOf(a)->showNormal();
    ASSERT_TRUE(runMenuItem("NDB"));
    EXPECT_EQ(main.childArea.subWindowList().size(), 2);
    EXPECT_EQ(main.childArea.activeSubWindow(), frameOf(a));
    EXPECT_TRUE(frameOf(a)->isMaximized());
    EXPECT_EQ(TMVars::FindChildForm("BeginRptA_F"), a);

    b->close();
    // Deferred deletes are flushed before the open list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TMVars::FindChildForm("BeginRptB_F"), nullptr);
    EXPECT_EQ(TMVars::FindChildForm("BeginRptA_F"), a);
    a->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With both windows closed, the open list is empty.
    EXPECT_TRUE(TMVars::state().OpenForms.isEmpty());
}

// For every report of both modes, the controls its conditions show lie
// inside their panel and none covers another.
TEST_F(BeginRptWindow, NoShownControlsOverlapOrLeaveTheirPanel) {
    for (const char mode : {'A', 'B'}) {
        auto form = openReportCentre(QLatin1Char(mode));
        const reports::BeginRptParams params = reports::CurrentBeginRptParams();
        for (const reports::ReportGroup& group : reports::ReportGroups(QLatin1Char(mode), params)) {
            for (const QString& report : group.reports) {
                // Direct reports open other windows and never become the chosen report, so the
                // ReportName check below would fail for them.
                if (reports::IsDirectReport(report, params))
                    continue;
                SCOPED_TRACE(report.toStdString());
                clickNode(*form, report);
                ASSERT_EQ(form->ReportName(), report);
                // The current tab page, the report info box and the right panel are each checked
                // on their own. Controls in different panels are never compared with each other.
                for (QWidget* panel : {form->PageControl1->currentWidget(),
                                       static_cast<QWidget*>(form->gbRptInfo), form->pRight}) {
                    QList<QWidget*> shown;
                    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                        // A control counts only if it is a direct child, has an object name and is
                        // not hidden.
                        if (!w->isHidden() && !w->objectName().isEmpty())
                            shown << w;
                    }
                    // Each counted control must lie wholly inside its panel's rectangle.
                    for (qsizetype i = 0; i < shown.size(); ++i) {
                        EXPECT_TRUE(panel->rect().contains(shown[i]->geometry()))
                            << shown[i]->objectName().toStdString() << " leaves "
                            << panel->objectName().toStdString();
                        // j starts after i, so each pair is compared once; five controls give ten
                        // checks.
                        for (qsizetype j = i + 1; j < shown.size(); ++j) {
                            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                                << shown[i]->objectName().toStdString() << " covers "
                                << shown[j]->objectName().toStdString();
                        }
                    }
                }
            }
        }
    }
}

// With ZQ_SHOT_DIR set, writes the report centre of each mode maximised in
// the main window on the screen in use to "report-centre-<mode>-<screen
// width>.png" there, on a report with many conditions.
TEST_F(BeginRptWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // The test is skipped unless the variable names a folder.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    registerMenu();
    registerReports();
    bindings().rightCheck = [](const QString&) { return true; };
    // Operator "001" is the one for which the creation test shows the amount note.
    TsOperator.Operator_ID = "001";
    TMain_F window;
    // The main window fills the primary screen's available area.
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.show();
    struct Case {
        const char* item;
        const char* instance;
        const char* mode;
        const char* report;
    };
    for (const Case& c : {Case{"NDB", "BeginRptA_F", "A", "销售明细表"},
                          Case{"NV9", "BeginRptB_F", "B", "药品购进验收记录"}}) {
        ASSERT_TRUE(runMenuItem(c.item));
        auto* form = qobject_cast<TBeginRpt_F*>(TMVars::FindChildForm(c.instance));
        ASSERT_NE(form, nullptr);
        // Events are processed before the click and again before the grab, so the window has been
        // laid out and painted.
        QCoreApplication::processEvents();
        clickNode(*form, c.report);
        QCoreApplication::processEvents();
        // Example: mode A on a screen 1920 pixels wide writes "report-centre-A-1920.png" into the
        // folder.
        const QString file = QStringLiteral("%1/report-centre-%2-%3.png")
                                 .arg(folder, c.mode)
                                 .arg(QGuiApplication::primaryScreen()->size().width());
        EXPECT_TRUE(window.grab().save(file));
        // The window is closed and freed before the next mode opens, so each shot shows a single
        // report centre.
        form->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
