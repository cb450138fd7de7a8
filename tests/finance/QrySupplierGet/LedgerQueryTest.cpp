// The two money ledgers' lists on a real database: what each mode lists, the
// operator's own-data limits in a search and in a list opened on a caller's
// fragment, the payables' missing set-offs filled in the unit alone, the
// drill-downs into bills, the six instances and the embedded copies, and the
// footers' exact sums.

#include "../MoneyQuery/MoneyQueryFixture.h"

#include "core/dialogs/ChildForm.h"
#include "core/records/Operator.h"
#include "finance/QrySupplierGet/QrySupplierGet.h"
#include "finance/QrySupplierPay/QrySupplierPay.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

using finance::LedgerQueryWindow;

namespace {

class LedgerQuery : public MoneyQueryFixture {
  protected:
    std::unique_ptr<LedgerQueryWindow> searched(const QString& name, const char* mode) {
        auto form = made<LedgerQueryWindow>(name);
        form->setProperty("QueryMode", QString::fromLatin1(mode));
        form->RunQuery();
        return form;
    }
    static QStringList keys(const LedgerQueryWindow& form) {
        return listed(form, form.side().view == "V_aShouldGet" ? "GetOrder_ID" : "ListNo");
    }
};

} // namespace

// Business money is what was received or paid against bills; everything
// else, receivables and payables without money included, is other money.
TEST_F(LedgerQuery, EachModeListsExactlyItsRows) {
    const struct {
        const char* instance;
        const char* mode;
        QStringList rows;
    } cases[] = {
        {"QrySupplierGetMemo_F", "A", {"1", "6", "8"}},
        {"QrySupplierGetOther_F", "B", {"3", "4", "5"}},
        {"QrySupplierPayMemo_F", "A", {"1"}},
        {"QrySupplierPayOther_F", "B", {"3", "4", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        EXPECT_EQ(keys(*searched(c.instance, c.mode)), c.rows);
    }
}

// A stock-in save writes payables without their set-off amount; the next
// search of the unit gives them 0 so their debt counts, and leaves other
// units' ledgers untouched.
TEST_F(LedgerQuery, AMissingSetOffOfTheUnitIsFilledAtTheNextSearch) {
    auto form = searched("QrySupplierPayMemo_F", "A");
    payment(7, 1, "120", "20", "null", "RK2", "null", "店长");
    form->RunQuery();
    ASSERT_EQ(keys(*form), QStringList({"1", "7"}));
    focus(*form, "ListNo", "7");
    EXPECT_EQ(focused(*form, "Remain_Amt"), "100.00");
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aSupplierPay where Rid_Amt2 is null"), "1");
    EXPECT_EQ(TMVars::QueryScalarText("select ComUnit_ID from aSupplierPay where Rid_Amt2 is null"), "02");
}

// VT keeps the operator's own entries, XF on the receipts side his clients'
// rows; both hold in a search and in the list a caller opens on a receipt.
TEST_F(LedgerQuery, OwnDataLimitsHoldInSearchesAndInFragmentLists) {
    FakeMainWindow main;
    const struct {
        bool vt;
        bool xf;
        QStringList searched;
        QStringList linked;
        QStringList payments;
    } cases[] = {
        {false, false, {"1", "6", "8"}, {"6", "8"}, {"3", "4", "5"}},
        {true, false, {"1", "6"}, {"6"}, {"3"}},
        {false, true, {"1", "8"}, {"8"}, {"3", "4", "5"}},
        {true, true, {"1"}, {}, {"3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "VT " << c.vt << " XF " << c.xf);
        TsOperator.VT = c.vt;
        TsOperator.XF = c.xf;
        EXPECT_EQ(keys(*searched("QrySupplierGetMemo_F", "A")), c.searched);
        EXPECT_EQ(keys(*searched("QrySupplierPayOther_F", "B")), c.payments);
        TDBVar::OpenLinkedReceiptDetail(" and ComeNo='2'", nullptr);
        auto* linked = qobject_cast<LedgerQueryWindow*>(TMVars::FindChildForm("QrySupplierGetLink_F"));
        ASSERT_TRUE(linked);
        EXPECT_EQ(keys(*linked), c.linked);
    }
}

// A fragment lists its rows of every kind (the receipt's advance too) and
// only until the first 查询, which lists the mode's rows instead.
TEST_F(LedgerQuery, AFragmentListsEveryKindUntilTheFirstSearch) {
    FakeMainWindow main;
    TDBVar::OpenLinkedReceiptDetail(" and ComeNo='1'", nullptr);
    auto* linked = qobject_cast<LedgerQueryWindow*>(TMVars::FindChildForm("QrySupplierGetLink_F"));
    ASSERT_TRUE(linked);
    EXPECT_EQ(keys(*linked), QStringList({"1", "3"}));
    linked->bAppendClick();
    EXPECT_EQ(keys(*linked), QStringList({"1", "6", "8"}));
}

// The opening-balances window asks for the kind-0 rows of each side.
TEST_F(LedgerQuery, TheOpeningBalancesFragmentListsTheOpeningRows) {
    FakeMainWindow main;
    TDBVar::OpenOtherReceiptsQuery(" and EarnType_ID=0 ", nullptr);
    TDBVar::OpenOtherPaymentsQuery(" and PayType_ID=0 ", nullptr);
    for (const char* name : {"QrySupplierGetOther_F", "QrySupplierPayOther_F"}) {
        auto* form = qobject_cast<LedgerQueryWindow*>(TMVars::FindChildForm(name));
        ASSERT_TRUE(form) << name;
        EXPECT_EQ(keys(*form), QStringList{"5"}) << name;
    }
}

namespace {

struct InstanceCase {
    void (*opener)(const QString& fragment, QWidget* caller);
    const char* instance;
    const char* caption;
    const char* mode;
    bool linked;
    bool reportsShown;
};

const InstanceCase instanceCases[] = {
    {TDBVar::OpenReceiptDetailQuery, "QrySupplierGetMemo_F", "实收明细查询", "A", false, true},
    {TDBVar::OpenOtherReceiptsQuery, "QrySupplierGetOther_F", "其它款项查询", "B", false, false},
    {TDBVar::OpenLinkedReceiptDetail, "QrySupplierGetLink_F", "关联业务明细", "A", true, false},
    {TDBVar::OpenPaymentDetailQuery, "QrySupplierPayMemo_F", "实付明细查询", "A", false, true},
    {TDBVar::OpenOtherPaymentsQuery, "QrySupplierPayOther_F", "其它支出款项查询", "B", false, true},
    {TDBVar::OpenLinkedPaymentDetail, "QrySupplierPayLink_F", "关联实付业务明细", "A", true, true},
};

} // namespace

// Each name opens one window, brought forward restored when asked again;
// the linked ones list the new fragment's rows, the others keep theirs;
// closing takes the name off the open list.
TEST_F(LedgerQuery, EachInstanceOpensOnceAndLeavesTheListWhenClosed) {
    FakeMainWindow main;
    for (const InstanceCase& c : instanceCases) {
        SCOPED_TRACE(c.instance);
        const bool receipts = QString(c.instance).startsWith("QrySupplierGet");
        const QString key = receipts ? "GetOrder_ID" : "ListNo";
        c.opener(receipts ? " and ComeNo='1'" : " and GoNo='1'", nullptr);
        auto* form = qobject_cast<LedgerQueryWindow*>(TMVars::FindChildForm(c.instance));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form->property("QueryMode").toString(), c.mode);
        EXPECT_EQ(listed(*form, key), QStringList({"1", "3"}));
        if (auto* reports = form->findChild<QPushButton*>("btnSupplyStat")) {
            EXPECT_EQ(!reports->isHidden(), c.reportsShown);
        }
        auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        ASSERT_TRUE(frame);
        frame->showMinimized();
        c.opener(receipts ? " and ComeNo='2'" : " and GoNo is null", nullptr);
        EXPECT_EQ(TMVars::FindChildForm(c.instance), form);
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(main.childArea.subWindowList().size(), 1);
        const QStringList again = receipts ? QStringList{"6", "8"} : QStringList{"2", "4", "5"};
        EXPECT_EQ(listed(*form, key), c.linked ? again : QStringList({"1", "3"}));
        form->close();
        QApplication::processEvents();
        EXPECT_FALSE(TMVars::FindChildForm(c.instance));
        qDeleteAll(main.childArea.subWindowList());
    }
}

// The manager's overview places a copy in its panel: mode 'A', its date in
// FixedWhere, then the search and the column step by name. The copy is
// never listed, and closing it leaves a listed window of its class alone.
TEST_F(LedgerQuery, AnEmbeddedCopyRunsOnTheCallersDateAndIsNeverListed) {
    FakeMainWindow main;
    TDBVar::OpenReceiptDetailQuery({}, nullptr);
    ASSERT_TRUE(TMVars::FindChildForm("QrySupplierGetMemo_F"));
    for (const char* formClass : {"TQrySupplierGet_F", "TQrySupplierPay_F"}) {
        SCOPED_TRACE(formClass);
        TMVars::state().PendingCaption = "今天收了多少钱？";
        auto copy = made<LedgerQueryWindow>(formClass);
        ASSERT_TRUE(copy);
        copy->Panel1->hide();
        copy->setProperty("QueryMode", "A");
        const QString date = copy->side().view == "V_aShouldGet" ? "sGet_Date" : "sPay_Date";
        copy->setProperty("FixedWhere", " and " + date + "='2006-01-18'");
        ASSERT_TRUE(QMetaObject::invokeMethod(copy.get(), "RunQuery"));
        ASSERT_TRUE(QMetaObject::invokeMethod(copy.get(), "SetColumnVisibility"));
        EXPECT_EQ(keys(*copy),
                  copy->side().view == "V_aShouldGet" ? QStringList({"1", "6", "8"}) : QStringList{"1"});
        EXPECT_EQ(copy->QSearch.sql(), copy->property("BaseSQL").toString() +
                                           finance::BuildLedgerModeWhere(copy->side(), 'A') +
                                           " and ComUnit_ID='01' ");
        EXPECT_TRUE(copy->property("BaseSQL").toString().endsWith(date + "='2006-01-18'"));
        EXPECT_FALSE(columnShown(*copy->dxDBGrid1, "Odd_Amt"));
        copy->show();
        copy->close();
        QApplication::processEvents();
        copy.release();
        EXPECT_EQ(TMVars::state().OpenForms.size(), 1);
        EXPECT_TRUE(TMVars::FindChildForm("QrySupplierGetMemo_F"));
    }
}

// What is left of advances is shown only in the list of other money, also
// after 显示所有列; the receipts' bill number "-1" shows blank, the payments'
// as stored.
TEST_F(LedgerQuery, ColumnsOfEachModeAndTheStoredNoBillNumber) {
    FakeMainWindow main;
    TSysPara.ViewSeller = "N";
    for (const InstanceCase& c : instanceCases) {
        if (c.linked)
            continue;
        SCOPED_TRACE(c.instance);
        c.opener({}, nullptr);
        auto* form = qobject_cast<LedgerQueryWindow*>(TMVars::FindChildForm(c.instance));
        ASSERT_TRUE(form);
        form->RunQuery();
        const bool other = QString(c.mode) == "B";
        EXPECT_EQ(columnShown(*form->dxDBGrid1, "Odd_Amt"), other);
        form->pmdxGrid->findChild<QAction*>("NViewAllField")->trigger();
        EXPECT_EQ(columnShown(*form->dxDBGrid1, "Odd_Amt"), other);
        EXPECT_EQ(form->eField->findText("预收余额") >= 0 || form->eField->findText("预付余额") >= 0, other);
        const bool receipts = form->side().view == "V_aShouldGet";
        EXPECT_FALSE(columnShown(*form->dxDBGrid1, "Cs_Seller"));
        EXPECT_FALSE(columnShown(*form->dxDBGrid1, "ComUnit_Name"));
        if (other) {
            focus(*form, receipts ? "GetOrder_ID" : "ListNo", "3");
            const int bill = form->dxDBGrid1->columnOfField(form->side().billField);
            EXPECT_EQ(form->dxDBGrid1->cellText(form->dxDBGrid1->focusedRecord(), bill),
                      receipts ? "" : "-1");
        }
    }
}

// "-1" names no bill and opens nothing; a bill opens in browse; a modify
// that saved reads the list again and puts it back on the bill; a missing
// right stops with its message.
TEST_F(LedgerQuery, DrillDownsIntoBills) {
    for (const char* bill : {"'XS1'", "'XS2'", "'XS3'"})
        database.exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Input_Man) "
                              "values ('01', %1, %2, 1, '店长')")
                          .arg(QString(bill).mid(3, 1), bill));
    database.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Input_Man) values ('01', 1, "
        "'RK1', 1, '店长')");
    QStringList seen;
    StandInForm::whileShown() = [&](StandInForm& shown) {
        seen << shown.formClass + " " + QString(shown.EditMode);
        TDBVar::BillSaved = true;
    };
    auto other = searched("QrySupplierGetOther_F", "B");
    focus(*other, "GetOrder_ID", "3");
    other->NViewBillClick();
    other->NModifyBillClick();
    EXPECT_EQ(StandInForm::created(), 0) << "a row without a bill";

    auto receipts = searched("QrySupplierGetMemo_F", "A");
    focus(*receipts, "OutListNo", "XS2");
    receipts->NViewBillClick();
    EXPECT_EQ(seen, QStringList{"TOutMemo_F 0"});
    database.exec("update aShouldGet set GetRemark='改过' where OutListNo='XS2'");
    focus(*receipts, "OutListNo", "XS1");
    focus(*receipts, "OutListNo", "XS2");
    receipts->NModifyBillClick();
    EXPECT_EQ(seen.value(1), "TOutMemo_F E");
    EXPECT_EQ(focused(*receipts, "OutListNo"), "XS2");
    EXPECT_EQ(focused(*receipts, "GetRemark"), "改过") << "the list was read again";

    auto payments = searched("QrySupplierPayMemo_F", "A");
    payments->NModifyBillClick();
    EXPECT_EQ(seen.value(2), "TInMemo_F E");

    seen.clear();
    refuse("BY");
    refuse("CI");
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    receipts->NModifyBillClick();
    payments->NViewBillClick();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(boxes(), QStringList(2, "权限不够，请与超级管理员联系！"));
}

// The amount columns add up exactly: footers and group sums equal the
// ledger's sums in numeric(18,4), to the cent, over 10,000 rows of random
// cents.
TEST_F(LedgerQuery, FootersAndGroupSumsAreTheLedgersExactSums) {
    TDBVar::state().CurComUnit_ID = "03";
    database.exec("execute block as declare i integer = 0; declare r double precision; begin while (i < "
                  "10000) do begin "
                  "r = cast(rand() * 1000000 as integer) / 100.00; "
                  "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, EarnType_ID, sGet_Amt, "
                  "sReal_Amt, Rid_Amt, "
                  "OutListNo) values ('03', :i, 'K' || mod(:i, 7), 2 + 2 * mod(:i, 2), cast(rand() * 1000000 "
                  "as integer) / "
                  "100.00, :r, cast(rand() * :r * 100 as integer) / 100.00, '-1'); i = i + 1; end end");
    TMVars::state().PendingCaption = "其它款项查询";
    auto form = searched("QrySupplierGetOther_F", "B");
    ASSERT_EQ(form->QSearch.recordCount(), 10000);
    // Each sum as text with two decimals, as the money format shows it.
    const auto money = [](const QString& sum) {
        return "cast(cast(" + sum + " as numeric(18,2)) as varchar(30))";
    };
    const QString sums =
        QStringList{
            money("sum(cast(sGet_Amt as numeric(18,4)))"), money("sum(cast(sReal_Amt as numeric(18,4)))"),
            money("sum(cast(Rid_Amt as numeric(18,4)))"),
            money("sum(case when EarnType_ID=4 then cast(sReal_Amt as numeric(18,4)) - cast(Rid_Amt as "
                  "numeric(18,4)) else 0 end)"),
            money("sum(cast(sGet_Amt as numeric(18,4)) - cast(sReal_Amt as numeric(18,4)) + cast(Rid_Amt "
                  "as numeric(18,4)))")}
            .join(", ");
    const QStringList fields = {"sGet_Amt", "sReal_Amt", "Rid_Amt", "Odd_Amt", "Remain_Amt"};
    const QStringList whole = TMVars::QueryRow("select " + sums + " from aShouldGet where ComUnit_ID='03'");
    grid::DataGrid& grid = *form->dxDBGrid1;
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(grid.footerText(grid.columnOfField(fields[i])), whole.value(i)) << fields[i].toStdString();

    grid.groupBy(grid.column(grid.columnOfField("Get_ComName")).name);
    const QList<QStringList> groups = TMVars::OpenQueryRows(
        "select Get_ComName, " + sums + " from aShouldGet where ComUnit_ID='03' group by Get_ComName");
    QStringList headings;
    for (const grid::DataGridRows::Row& row : grid.everyRow()) {
        if (row.group >= 0)
            headings << grid.groupHeading(row.group);
    }
    ASSERT_EQ(headings.size(), 7);
    for (const QStringList& group : groups) {
        const QString heading = headings.filter("客户编号 : " + group.value(0) + " ").value(0);
        SCOPED_TRACE(heading.toStdString());
        const QStringList labels = {"应收金额", "实收金额", "抵消预收金额", "预收余额", "欠款"};
        for (int i = 0; i < labels.size(); ++i)
            EXPECT_TRUE(heading.contains(labels[i] + ": " + group.value(i + 1) +
                                         (i + 1 < labels.size() ? " " : ")")));
    }
}

// With ZQ_SHOT_DIR set, writes "receipt-ledger.png" and "receipt-list.png"
// there: the other money of the unit with what is left of its advance, and
// the business receipts.
TEST_F(LedgerQuery, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TMVars::state().PendingCaption = "其它款项查询";
    auto ledger = made<LedgerQueryWindow>("QrySupplierGetOther_F");
    ledger->setProperty("QueryMode", "B");
    ledger->SetColumnVisibility();
    ledger->resize(1280, 480);
    ledger->show();
    ledger->RunQuery();
    EXPECT_TRUE(ledger->grab().save(folder + "/receipt-ledger.png"));
    TMVars::state().PendingCaption = "来款录入查询";
    auto heads = made<QueryWindow>("QryCome_F");
    heads->resize(1000, 400);
    heads->show();
    heads->bAppendClick();
    EXPECT_TRUE(heads->grab().save(folder + "/receipt-list.png"));
}
