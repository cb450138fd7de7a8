/*
 * Tests the TDBVar opener functions that open query and report windows as children of the fake
 * main window's MDI area. OpenersTest registers FakeQueryForm factories by instance name and keeps
 * weak pointers to every form they create. This lets a test tell a new window from a reused one.
 * The cases cover reuse, right checks, the ordered steps run on a new window, screen-width sizing,
 * moving the calling child, the built SQL fragments, and every Opener row of the menu table.
 */
#include "shell/Menu/Openers.h"
#include "core/records/TrSetup.h"
#include "shell/Menu/MenuSql.h"
#include "shell/Menu/MenuTable.h"
#include "shell/Menu/OpenersTable.h"
#include "shell/menu/FakeQueryForm.h"
#include "shell/menu/MenuFixture.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>

namespace {

// A shown child sits inside a QMdiSubWindow, and the cast yields null for a form whose parent is
// not one.
QMdiSubWindow* openerFrameOf(QWidget* form) {
    return qobject_cast<QMdiSubWindow*>(form->parentWidget());
}

// The menu's world with query windows registered as recording fakes.
class OpenersTest : public MenuFixture {
  protected:
    // Each form is recorded before it is handed over, so queries lists every creation in order. An
    // entry turns null once its window is deleted.
    void registerQuery(const QString& name) {
        bindings().forms.add({name}, [this, name] {
            auto form = std::make_unique<FakeQueryForm>(name);
            queries << form.get();
            return form;
        });
    }
    // The result is null both when nothing was created and when the last form has already been
    // deleted.
    FakeQueryForm* lastQuery() const { return queries.isEmpty() ? nullptr : queries.last().data(); }

    QList<QPointer<FakeQueryForm>> queries;
};

// The second open builds nothing and asks no right, so the first check stays the only one. It
// activates the window, and un-minimises it only for openers that restore. After closeAll the
// third open builds a new window.
TEST_F(OpenersTest, AnOpenWindowComesForwardWithoutASecondRightCheck) {
    struct Case {
        const char* name;
        void (*open)();
        const char* instance;
        const char* right;
        const char* caption;
        bool restores;
    };
    const Case cases[] = {
        {"front only", [] { TDBVar::OpenPurchaseOrderQuery(nullptr); }, "InDentQry_F", "CM", "采购订单查询",
         false},
        {"restored", [] { TDBVar::OpenSupplierQuery(nullptr); }, "QrycSupplierCom_F", "CD", "供应商查询",
         true},
        {"goods word in the caption", [] { TDBVar::OpenGoodsCatalogueQuery(nullptr); }, "MaterialQuery_F",
         "CF", "药品查询", true},
    };
    TSysPara.GoodsWord = "药品";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        rightsAsked.clear();
        registerQuery(c.instance);
        // The queries list grows across cases, so counts are taken relative to its size before
        // this case.
        const qsizetype before = queries.size();

        c.open();
        ASSERT_EQ(queries.size(), before + 1);
        FakeQueryForm* form = lastQuery();
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(TMVars::FindChildForm(c.instance), form);
        openerFrameOf(form)->showMinimized();

        c.open();
        EXPECT_EQ(queries.size(), before + 1);
        EXPECT_EQ(rightsAsked, QStringList{c.right});
        EXPECT_EQ(openerFrameOf(form)->isMinimized(), !c.restores);
        EXPECT_EQ(main.childArea.activeSubWindow(), openerFrameOf(form));

        closeAll();
        c.open();
        EXPECT_EQ(queries.size(), before + 2) << "closed: a new window";
    }
}

// With CC refused, the opener returns before building a form, changing PendingCaption or recording
// anything in OpenForms.
TEST_F(OpenersTest, ARefusedRightCreatesNothingAndKeepsThePendingCaption) {
    registerQuery("QryClientQry_F");
    refusedRights = {"CC"};
    TMVars::state().PendingCaption = "before";
    TDBVar::OpenClientQuery(nullptr);
    EXPECT_TRUE(queries.isEmpty());
    EXPECT_EQ(TMVars::state().PendingCaption, "before");
    EXPECT_TRUE(TMVars::state().OpenForms.isEmpty());
}

TEST_F(OpenersTest, StepsRunOnTheNewWindowInOrder) {
    registerQuery("QryClientCertWarn_F");
    registerQuery("QryUnSalable_F");
    TSysPara.GoodsWord = "商品";

    TDBVar::OpenClientCertExpiryWarning(nullptr);
    FakeQueryForm* warning = lastQuery();
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->findChild<QWidget*>("Panel1")->isHidden());
    EXPECT_FALSE(warning->findChild<QWidget*>("pWarn")->isHidden());
    EXPECT_EQ(warning->findChild<QSpinBox*>("eMaxDays")->value(), 15);
    // The calls list keeps the order in which the opener invoked the form's methods, so the check
    // pins the order as well as the set.
    EXPECT_EQ(warning->calls, (QStringList{"btnOK", "SetGridColumns"}));

    TDBVar::OpenUnsalableGoodsWarning(nullptr);
    EXPECT_EQ(lastQuery()->windowTitle(), "滞销商品预警");
    EXPECT_EQ(lastQuery()->calls, (QStringList{"btnOK", "SetColumnVisibility"}));

    registerQuery("RecRecipeQry_F");
    TDBVar::OpenRecipeRecordQuery(nullptr);
    EXPECT_EQ(lastQuery()->QueryMode, "Q");
    EXPECT_FALSE(lastQuery()->Picked) << "no record is taken as chosen";
}

// Kinds A and T both use TQryBillIn_F, yet two windows exist side by side. Neither call reuses the
// first window or records it in OpenForms, so WarnOtherChildFormsOpen finds nothing to warn about.
// The caption follows InKind.
TEST_F(OpenersTest, InboundBillQueriesOfTwoKindsLiveSideBySideUncounted) {
    registerQuery("TQryBillIn_F");
    TDBVar::openKinds().InKind = 'A';
    TDBVar::OpenInboundBillQuery(nullptr);
    TDBVar::openKinds().InKind = 'T';
    TDBVar::OpenInboundBillQuery(nullptr);

    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[0]->windowTitle(), "进货单据查询");
    EXPECT_EQ(queries[1]->windowTitle(), "库存调整单(盘点时执行\"找平库存\"生成)查询");
    EXPECT_EQ(queries[1]->calls, QStringList{"SetGridColumns"});
    EXPECT_EQ(main.childArea.subWindowList().size(), 2);
    EXPECT_TRUE(TMVars::state().OpenForms.isEmpty());
    EXPECT_FALSE(TDBVar::WarnOtherChildFormsOpen());
    EXPECT_EQ(rightsAsked, (QStringList{"CI", "CI"}));
}

TEST_F(OpenersTest, OnlyTheLinkedOpenersFilterAnOpenWindowAgain) {
    struct Case {
        const char* name;
        void (*open)(const QString& fragment, QWidget* caller);
        const char* instance;
        const char* mode;
        bool filtersAgain;
    };
    const Case cases[] = {
        {"fragment rule", TDBVar::OpenPaymentDetailQuery, "QrySupplierPayMemo_F", "A", false},
        {"other payments", TDBVar::OpenOtherPaymentsQuery, "QrySupplierPayOther_F", "B", false},
        {"linked rule", TDBVar::OpenLinkedPaymentDetail, "QrySupplierPayLink_F", "A", true},
    };
    TDBVar::state().CurComUnit_ID = "0'1";
    const QString first = "select * from QV_aSupplierPay where 1=1 and ComUnit_ID='0''1'  and Bill_No='1'";
    const QString second = "select * from QV_aSupplierPay where 1=1 and ComUnit_ID='0''1'  and Bill_No='2'";
    // Each opener is called twice with a different Bill_No fragment and keeps its window. Only the
    // linked opener runs its money query again. The fragment follows a ComUnit_ID condition in
    // which the quote in 0'1 is doubled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        registerQuery(c.instance);
        c.open(" and Bill_No='1'", nullptr);
        FakeQueryForm* form = lastQuery();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->QueryMode, c.mode);
        c.open(" and Bill_No='2'", nullptr);
        EXPECT_EQ(lastQuery(), form);
        EXPECT_EQ(form->moneyQueries, c.filtersAgain ? (QStringList{first, second}) : QStringList{first});
    }
    registerQuery("QrySupplierGetOther_F");
    TDBVar::OpenOtherReceiptsQuery("", nullptr);
    EXPECT_TRUE(lastQuery()->moneyQueries.isEmpty()) << "no fragment, no query";
}

// Runs on the offscreen default of 800 pixels and again on a wider screen.
TEST_F(OpenersTest, AWindowFillsTheScreenOnlyWhenItIsExactly800PixelsWide) {
    // A unary plus turns each lambda into a function pointer so the braced list has one type.
    // Exactly one branch runs for each screen: at 800 wide the frame is maximised, otherwise it is
    // 2 pixels narrower than the MDI area.
    for (void (*open)() : {+[] { TDBVar::OpenStaffQuery(nullptr); },
                           +[] {
                               // OutKind K gives the transfer-detail caption that is checked after
                               // the loop.
                               TDBVar::openKinds().OutKind = 'K';
                               TDBVar::OpenOutboundDetailQuery(nullptr);
                           }}) {
        open();
        QMdiSubWindow* frame = main.childArea.subWindowList().last();
        if (QGuiApplication::primaryScreen()->size().width() == 800) {
            EXPECT_TRUE(frame->isMaximized());
        } else {
            EXPECT_FALSE(frame->isMaximized());
            EXPECT_EQ(frame->width(), frame->parentWidget()->width() - 2);
        }
    }
    EXPECT_EQ(main.childArea.subWindowList().last()->widget()->windowTitle(), "库间调拨明细查询");
}

TEST_F(OpenersTest, OnlyANormalStateCallingChildIsMovedToTheCorner) {
    struct Case {
        const char* name;
        Qt::WindowState state;
        bool caption; // an opener given a caption moves nobody
        bool moved;
    };
    const Case cases[] = {
        {"normal child", Qt::WindowNoState, false, true},
        {"maximised child", Qt::WindowMaximized, false, false},
        {"minimised child", Qt::WindowMinimized, false, false},
        {"caption opener", Qt::WindowNoState, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        auto* caller = new ChildForm("Caller_F");
        main.showChild(caller);
        QMdiSubWindow* frame = openerFrameOf(caller);
        frame->showNormal();
        frame->move(30, 40);
        frame->setWindowState(c.state);
        const QPoint before = frame->pos();

        if (c.caption)
            TDBVar::OpenCollectionReminderReport("收款提醒");
        else
            TDBVar::OpenClientDebtReport(caller);

        // WindowActive is masked out because activation is not part of the case.
        EXPECT_EQ(frame->windowState() & ~Qt::WindowActive, c.state);
        if (c.moved) {
            EXPECT_EQ(frame->pos(), QPoint(0, 0));
        } else {
            EXPECT_EQ(frame->pos(), before);
        }
    }
}

TEST_F(OpenersTest, LinkedRowsNeedAListNumberAndPickTheUnitsRows) {
    int created = 0;
    bindings().forms.add({"TQryOutMemo_F", "TQryAuditor_F"}, [&created] {
        ++created;
        return std::make_unique<FakeQueryForm>("Linked");
    });
    // A blank or spaces-only list number makes these calls return before creating a form or
    // showing a box.
    TDBVar::ShowLinkedOutboundRows("入库单", "  ", "RK1");
    TDBVar::ShowLinkedInboundRows("出库单", "", "CK1");
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(messages.port.shown.isEmpty());

    struct Case {
        const char* name;
        QString where;
        const char* expected;
    };
    // Each builder puts the unit first and doubles quotes in values, so RK'1 becomes RK''1.
    const Case cases[] = {
        {"outbound rows of a stock-in row", BuildLinkedOutboundRowsWhere("01", "3", "RK'1"),
         " and ComUnit_ID='01' and outList_No='3' and OutInWare_No='RK''1' "},
        {"the stock-in row of an outbound row", BuildLinkedInboundRowsWhere("01", "3", "RK1"),
         " and ComUnit_ID='01' and List_No='3' and InWare_No='RK1' "},
        {"by filter", BuildRowsByFilterWhere("01", "and Out_Date>'2006-01-01'"),
         " and ComUnit_ID='01' and Out_Date>'2006-01-01'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.where, c.expected) << c.name;
}

TEST_F(OpenersTest, MissingBillTypesAreFilledOnlyOnSqlServer) {
    EXPECT_EQ(
        BuildFillMissingBillTypesSql('I'),
        " update aAuditor set iBillType_ID=1 where In_Num>=0 and (iBillType_ID='' or iBillType_ID is NULL)"
        "  update aAuditor set iBillType_ID=2 where In_Num<0 and (iBillType_ID='' or iBillType_ID is NULL) ");
    const char* outbound =
        " update aOutMemo set oBillType_ID=1 where (oBillType_ID='' or oBillType_ID is NULL) ";
    EXPECT_EQ(BuildFillMissingBillTypesSql('O'), outbound);
    EXPECT_EQ(BuildFillMissingBillTypesSql('X'), outbound);

    // Without a connection an attempted statement would fail with a box.
    TrSetup.DBKind = "FB";
    TDBVar::FillMissingBillTypes('I');
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// After closeAll, every Opener row must leave exactly one subwindow. The 65 opener rows must have
// distinct instance names, so no two openers share a window.
TEST_F(OpenersTest, EveryOpenerMenuItemOpensItsWindow) {
    TSysPara.ProductKind = '4';
    for (const MenuCommand& row : mainMenuCommands()) {
        if (row.action != MenuAction::Opener)
            continue;
        SCOPED_TRACE(row.item);
        closeAll();
        EXPECT_TRUE(runMenuItem(row.item));
        EXPECT_EQ(main.childArea.subWindowList().size(), 1);
    }
    QSet<QString> instances;
    for (const OpenerRow& row : openerRows())
        instances.insert(row.instance);
    EXPECT_EQ(instances.size(), openerRows().size()) << "each opener has its own instance name";
    EXPECT_EQ(openerRows().size(), 65);
}

} // namespace
