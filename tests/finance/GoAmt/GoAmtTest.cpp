// The supplier payment window: where it differs from the client receipt.

#include "../SettlementWindow.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Rights.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>

namespace {

using F = finance::SettlementForm;

// Holding W9 keeps the payment date once bills are listed; with none listed
// the date stays editable.
TEST_F(SettlementWindow, W9KeepsThePaymentDateOnceBillsAreListed) {
    struct Case {
        bool w9;
        bool billsOpen;
        bool dateEnabled;
    };
    const Case cases[] = {{false, true, true}, {true, true, false}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("W9 %1, bills %2").arg(c.w9).arg(c.billsOpen).toStdString());
        // W9 takes the case's value; every other code is granted unless it is a restriction code.
        bindings().rightCheck = [w9 = c.w9](const QString& code) {
            return code == "W9" ? w9 : !TDBVar::IsRestrictionCode(code);
        };
        // Real_Amt 0 leaves the bills owing so they are listed; Real_Amt equal to Should_Amt pays
        // them off so none are listed.
        database.exec(QString("update aAuditor set Real_Amt=") + (c.billsOpen ? "0" : "Should_Amt"));
        TGoAmt_F& form = startPayment("S1", "供方", "100");
        EXPECT_EQ(form.dxTreeList1->topLevelItemCount(), c.billsOpen ? 2 : 0);
        EXPECT_EQ(form.eDate->isEnabled(), c.dateEnabled);
        form.btnOK->setEnabled(false);
    }
}

TEST_F(SettlementWindow, TheOpeningStockSupplierIsNeitherOfferedNorItsHistoryShown) {
    payment = std::make_unique<TGoAmt_F>("GoAmt_F");
    payment->btnAdd->click();
    payment->ePartnerBtnClick();
    ASSERT_FALSE(popups.calls.isEmpty());
    // The supplier picker leaves out the unit itself (U1) and the opening-stock supplier qch001.
    EXPECT_TRUE(popups.last().request.sql.contains(
        " and ComUnit_ID='U1' and SupplierCom_ID<>'U1' and SupplierCom_ID<>'qch001' "));
    // The history button hides for qch001 and shows again for an ordinary supplier, whose name is
    // filled in.
    payment->ePartner->setText("qch001");
    EXPECT_TRUE(payment->btnHistory->isHidden());
    payment->ePartner->setText("S1");
    EXPECT_FALSE(payment->btnHistory->isHidden());
    EXPECT_EQ(payment->ePartnerName->text(), "供方");
}

// Column 8 carries the head's invoice number, typed before or after marking;
// 取消 then gives the payment up without a question.
TEST_F(SettlementWindow, APaymentTakesTheHeadsInvoiceAndCancelsWithoutAsking) {
    TGoAmt_F& form = startPayment("S1", "供方", "350");
    // The two listed bills owe 300 and 40, which together fit within the 350 paid.
    EXPECT_EQ(listed(form, "Owe_Amt"), "300.00/40.00");
    form.eInvoice_No->setText("FP01");
    mark(form, 0);
    // Marking a row copies the head's invoice number into it; the unmarked row stays empty.
    EXPECT_EQ(column(form, F::colInvoice), "FP01/");
    mark(form, 1);
    form.eInvoice_No->setText("FP02");
    // Changing the head's invoice after marking rewrites every marked row.
    EXPECT_EQ(column(form, F::colInvoice), "FP02/FP02");
    EXPECT_EQ(column(form, F::colPaid), "300.00/40.00");
    EXPECT_EQ(form.StringGrid1->colCount(), 12);
    form.btnCancel->click();
    // One message in total, the amount prompt from startPayment: cancelling asked nothing.
    EXPECT_TRUE(messages().shown.size() == 1); // only the amount was asked
    EXPECT_EQ(form.EditMode, QChar('0'));
    EXPECT_EQ(form.pOprHint->text(), "录入请点击付款按钮");
    EXPECT_TRUE(form.btnAdd->isEnabled());
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_EQ(form.dxTreeList1->topLevelItemCount(), 0);
}

// A partly paid stock-in bill (500 due, 200 paid) settled with 300 is paid
// off; the remainder becomes an advance payment handled by the operator.
TEST_F(SettlementWindow, APaymentPaysOffAPartlyPaidBillAndKeepsTheRest) {
    // 320 against bill RK1, which owes 300 (500 due, 200 paid), leaves 20 over.
    TGoAmt_F& form = startPayment("S1", "供方", "320");
    mark(form, 0);
    messages().answer(ui::AnswerYes);
    form.btnOK->click();
    EXPECT_EQ(messages().shown.last().text, "剩余金额 20.00 将被自动转为预付款，保存吗？");
    // Real_Amt rises from 200 to 500, so the bill is paid off.
    EXPECT_EQ(scalar("select list(cast(Real_Amt as integer) || ':' || AmtMode_ID) from aAuditor "
                     "where InWare_No='RK1' and aOrder_ID=1"),
              "500:1");
    // The bill's line is kind 1 for 300. The remainder is a kind-5 advance of 20 with no bill
    // (InListNo -1), both under the operator.
    EXPECT_EQ(
        scalar("select list(InListNo || ':' || PayType_ID || ':' || cast(pReal_Amt as integer) || ':' || "
               "HandleMan, ' ') from (select * from aSupplierPay order by ListNo)"),
        "RK1:1:300:店长 -1:5:20:店长");
    // A single payment head, number 1, of kind A.
    EXPECT_EQ(scalar("select list(GoNo || ':' || Go_Type) from aGoAmt"), "1:A");
    EXPECT_EQ(form.pOprHint->text(), "付款记录");
}

// A payment that set off the supplier's advance, reopened and saved again:
// still a set-off under its number, the advance used once.
TEST_F(SettlementWindow, AReopenedPaymentKeepsItsNumberAndKind) {
    // Plants a kind-5 advance of 100 for S1, which startPayment then offers to set off.
    database.exec(
        "insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, sPay_Date, sPay_Amt, PayType_ID, "
        "pReal_Amt, Rid_Amt2, InListNo, RidMark2, GoNo) values "
        "('U1', 1, 'S1', '2008-03-05', 0, 5, 100, 0, '-1', 'N', 0)");
    TGoAmt_F& form = startPayment("S1", "供方", "");
    EXPECT_EQ(messages().shown.last().text, "该供应商有预付款 100.00 ，要抵消预付款吗？");
    mark(form, 1); // RK2 owes 40
    messages().answer(ui::AnswerYes);
    form.btnOK->click();
    // Setting off the advance makes the head kind B.
    ASSERT_EQ(scalar("select list(GoNo || ':' || Go_Type) from aGoAmt"), "1:B");
    const bool closed = modifySaved<TGoAmt_F>([&](TGoAmt_F& edited) {
        EXPECT_EQ(edited.windowTitle(), "修改付款录入明细");
        EXPECT_EQ(edited.lThisSum->text(), "预付款");
        EXPECT_EQ(listed(edited, "OutBase_No"), "RK2");
        edited.eRemark->setText("改");
        edited.btnOK->click();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(scalar("select list(GoNo || ':' || Go_Type || ':' || Remark) from aGoAmt"), "1:B:改");
    // After saving twice, the advance records 40 used, not 80.
    EXPECT_EQ(scalar("select cast(Rid_Amt2 as integer) from aSupplierPay where PayType_ID=5"), "40");
    EXPECT_EQ(scalar("select list(InListNo || ':' || cast(pReal_Amt as integer) || ':' || RidMark2) from "
                     "aSupplierPay where GoNo=1"),
              "RK2:40:Y");
    // RK2's paid amount is 40 after the resave, not doubled.
    EXPECT_EQ(scalar("select cast(Real_Amt as integer) from aAuditor where InWare_No='RK2'"), "40");
}

// The menu's starters open each window once, already in entry.
TEST_F(SettlementWindow, TheMenuOpensEachWindowReadyForAnEntry) {
    FakeMainWindow main;
    struct Case {
        void (*start)(QWidget*);
        QString instance, caption, hint;
    };
    const Case cases[] = {{TDBVar::StartClientPaymentEntry, "SupplyIn_F", "来款录入", "收款记录"},
                          {TDBVar::StartSupplierPaymentEntry, "GoAmt_F", "付款录入", "付款记录"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.instance.toStdString());
        c.start(nullptr);
        c.start(nullptr);
        // Each starter is called twice, yet the first case leaves one subwindow and the second
        // two, so a second call opens no new window.
        ASSERT_EQ(main.childArea.subWindowList().size(), &c == cases ? 1 : 2);
        auto* form = qobject_cast<F*>(TMVars::FindChildForm(c.instance));
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_EQ(form->EditMode, QChar('A'));
        EXPECT_EQ(form->pOprHint->text(), c.hint);
        EXPECT_FALSE(form->btnAdd->isEnabled());
        EXPECT_TRUE(form->ePartner->isEnabled());
    }
    main.childArea.closeAllSubWindows();
    // Deferred deletes are flushed so the closed subwindows are destroyed before the test ends.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With ZQ_SHOT_DIR set, writes "supplier-payment.png" there.
TEST_F(SettlementWindow, PaymentShots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TGoAmt_F& form = startPayment("S1", "供方", "350");
    form.show();
    form.eInvoice_No->setText("FP01");
    mark(form, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.grab().save(folder + "/supplier-payment.png"));
    form.btnOK->setEnabled(false);
}

} // namespace
