// The client receipt window: listing, spreading, the questions and checks,
// the save through the window and the modify from the saved-receipt opener.

#include "../../support/EntryFormContract.h"
#include "../SettlementWindow.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "documents/BillEntry/Openers.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Layout.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QScreen>
#include <QTimer>

namespace {

using F = finance::SettlementForm;

TEST_F(SettlementWindow, BothWindowsOfferWhatTheirOpenersTouch) {
    ExpectEntryFormContract("TSupplyIn_F");
    ExpectEntryFormContract("TGoAmt_F");
}

// 100 against 60, 60 and 30 marked in that order: 60, 40 and 0, nothing
// left; unmarking the first gives back only its part.
TEST_F(SettlementWindow, TheAmountIsSpreadInTheOrderMarked) {
    TSupplyIn_F& form = startReceipt("C1", "张三", "100");
    EXPECT_EQ(listed(form, "OutBase_No"), "XS1/XS2/XS3");
    EXPECT_EQ(listed(form, "Owe_Amt"), "60.00/60.00/30.00");
    EXPECT_EQ(form.eRemainSum->text(), "100.00");
    mark(form, 0);
    mark(form, 1);
    mark(form, 2);
    EXPECT_EQ(column(form, F::colPaid), "60.00/40.00/0.00");
    EXPECT_EQ(column(form, F::colBill), "XS1/XS2/XS3");
    EXPECT_EQ(column(form, F::colDate), "2008-03-20/2008-03-20/2008-03-20");
    EXPECT_EQ(column(form, F::colHandler), "店长/店长/店长");
    EXPECT_EQ(column(form, F::colSeller), "老王/老王/老王");
    EXPECT_EQ(form.eHaveSum->text(), "100.00");
    EXPECT_EQ(form.eRemainSum->text(), "0.00");
    mark(form, 0, false);
    EXPECT_EQ(column(form, F::colPaid), "/40.00/0.00");
    EXPECT_EQ(column(form, F::colBill), "/XS2/XS3");
    EXPECT_EQ(form.eHaveSum->text(), "40.00");
    EXPECT_EQ(form.eRemainSum->text(), "60.00");
    form.btnOK->setEnabled(false);
}

struct AmountCase {
    const char* name;
    int reply; // 1 typed, 2 cancelled
    QString typed;
    QString box; // the message after the input box, or empty
    bool saveEnabled;
};

const AmountCase amountCases[] = {
    {"cancelled", 2, "", "", false},
    {"empty", 1, "  ", "请输入来款金额！", false},
    {"no number", 1, "12a", "输入错误，请输入正确的金额！", false},
    {"a number", 1, "1234.5", "", true},
};

TEST_F(SettlementWindow, TheAmountAskedWhenNoAdvanceIsUsed) {
    for (const AmountCase& c : amountCases) {
        SCOPED_TRACE(c.name);
        receipt = std::make_unique<TSupplyIn_F>("SupplyIn_F");
        receipt->btnAdd->click();
        popups.planRow({"C1", "张三"});
        messages().answer(c.reply, c.typed);
        if (!c.box.isEmpty())
            messages().answer(ui::AnswerOk);
        messages().shown.clear();
        receipt->ePartnerBtnClick();
        EXPECT_EQ(messages().shown.value(0).text, "请输入来款金额");
        EXPECT_EQ(messages().shown.value(1).text, c.box);
        EXPECT_EQ(receipt->btnOK->isEnabled(), c.saveEnabled);
        EXPECT_EQ(receipt->eThisSum->text(), c.saveEnabled ? "1,234.50" : "");
        EXPECT_EQ(listed(*receipt, "OutBase_No"), c.saveEnabled ? "XS1/XS2/XS3" : "");
        receipt->btnOK->setEnabled(false);
    }
}

// Yes to the advance: no amount asked, the set-off columns shown and filled.
TEST_F(SettlementWindow, AClientsAdvanceSetsOffBills) {
    TSupplyIn_F& form = startReceipt("C2", "李四", "");
    EXPECT_EQ(messages().shown.last().text, "该客户有预收款 50.00 ，要抵消预收款吗？");
    EXPECT_EQ(form.lThisSum->text(), "预收款");
    EXPECT_EQ(form.eThisSum->text(), "50.00");
    EXPECT_TRUE(form.pComeInfor->isHidden());
    EXPECT_EQ(form.StringGrid1->colWidth(F::colSetOff), 70);
    EXPECT_EQ(form.StringGrid1->colWidth(F::colRidMark), 60);
    EXPECT_TRUE(form.btnOK->isEnabled());
    mark(form, 0);
    EXPECT_EQ(column(form, F::colPaid), "50.00");
    EXPECT_EQ(column(form, F::colSetOff), "50.00");
    EXPECT_EQ(column(form, F::colRidMark), "Y");
    form.btnOK->setEnabled(false);
}

TEST_F(SettlementWindow, AnAdvanceWithNoOpenBillLeavesNothingToSave) {
    database.exec("update aOutMemo set OReal_Amt=OShould_Amt where OutBase_No='XS9'");
    TSupplyIn_F& form = startReceipt("C2", "李四", "");
    EXPECT_EQ(form.dxTreeList1->topLevelItemCount(), 0);
    EXPECT_FALSE(form.btnOK->isEnabled());
}

// The refusals before a save: each keeps the entry with Save enabled and
// writes nothing.
TEST_F(SettlementWindow, TheChecksRefuseBeforeAnythingIsWritten) {
    struct Case {
        const char* name;
        std::function<void(TSupplyIn_F&)> change;
        QList<int> answers;
        QString box;
    };
    const Case cases[] = {
        {"a date after the work date",
         [](TSupplyIn_F& f) { f.eDate->setDate(QDate(2008, 3, 21)); },
         {ui::AnswerNo},
         "来款日期 大于 系统日期2008-03-20，保存吗？"},
        {"more set off than received",
         [](TSupplyIn_F& f) { f.eThisSum->setText("50"); },
         {ui::AnswerOk},
         "剩余金额不足，请重新标记！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSupplyIn_F& form = startReceipt("C1", "张三", "100");
        mark(form, 0);
        c.change(form);
        for (int answer : c.answers)
            messages().answer(answer);
        form.btnOK->click();
        EXPECT_EQ(messages().shown.last().text, c.box);
        EXPECT_TRUE(form.btnOK->isEnabled());
        EXPECT_EQ(scalar("select count(*) from aComeAmt"), "0");
        EXPECT_EQ(scalar("select OReal_Amt from aOutMemo where OutBase_No='XS1'"), "0");
        form.btnOK->setEnabled(false);
    }
}

// A receipt over two bills with money left: the remainder question, then the
// head, a line per settled bill, the bills' received totals and states and
// an advance row, and the window at once ready for the next receipt.
TEST_F(SettlementWindow, ASaveThroughTheWindowSettlesTheBillsAndStartsAgain) {
    TSupplyIn_F& form = startReceipt("C1", "张三", "100");
    form.eCheQue_No->setText("ZP01");
    mark(form, 2); // XS3 owes 30
    mark(form, 0); // XS1 owes 60
    messages().answer(ui::AnswerYes);
    form.btnOK->click();
    EXPECT_EQ(messages().shown.last().text, "剩余金额 10.00 将被自动转为预收款项，保存吗？");
    EXPECT_EQ(
        scalar("select list(ComeNo || ':' || Client_ID || ':' || cast(Come_Amt as numeric(18,2)) || ':' || "
               "CheQue_No || ':' || Come_Type) from aComeAmt"),
        "1:C1:100.00:ZP01:A");
    EXPECT_EQ(
        scalar("select list(OutListNo || ':' || cast(sReal_Amt as numeric(18,2)) || ':' || EarnType_ID, "
               "' ') from (select * from aShouldGet where ComeNo=1 order by GetOrder_ID)"),
        "XS1:60.00:1 XS3:30.00:1 -1:10.00:4");
    EXPECT_EQ(
        scalar("select list(OutBase_No || ':' || cast(OReal_Amt as numeric(18,2)) || ':' || AmtMode_ID, ' ') "
               "from (select * from aOutMemo where RowNo=1 and Client_ID2='C1' order by OutBase_No)"),
        "XS1:60.00:1 XS2:0.00:0 XS3:100.00:1");
    EXPECT_EQ(form.EditMode, QChar('A'));
    EXPECT_EQ(form.pOprHint->text(), "收款记录");
    EXPECT_FALSE(form.btnAdd->isEnabled());
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_TRUE(form.ePartner->text().isEmpty());
    EXPECT_EQ(form.dxTreeList1->topLevelItemCount(), 0);
}

// Another workstation settled a listed bill before Save: the save is
// refused, nothing is kept, and the bills are listed again as they now are.
TEST_F(SettlementWindow, ABillSettledElsewhereMeanwhileIsListedAgain) {
    TSupplyIn_F& form = startReceipt("C1", "张三", "60");
    mark(form, 0);
    database.exec("update aOutMemo set OReal_Amt=20 where OutBase_No='XS1'");
    messages().answer(ui::AnswerOk);
    form.btnOK->click();
    EXPECT_EQ(messages().shown.last().text, "单据XS1的欠款已被其他操作改变，请重新标记！");
    EXPECT_EQ(scalar("select count(*) from aComeAmt"), "0");
    EXPECT_EQ(scalar("select count(*) from aShouldGet where EarnType_ID=1"), "0");
    EXPECT_EQ(scalar("select cast(OReal_Amt as integer) from aOutMemo where OutBase_No='XS1'"), "20");
    EXPECT_EQ(listed(form, "Owe_Amt"), "40.00/60.00/30.00");
    EXPECT_EQ(listed(form, "Mark"), "False/False/False");
    EXPECT_EQ(form.eRemainSum->text(), "60.00");
    EXPECT_TRUE(form.btnOK->isEnabled());
    form.btnOK->setEnabled(false);
}

// A saved receipt changed through its opener: one of its two bills unmarked
// gets its part back and owes again; the receipt keeps its number.
TEST_F(SettlementWindow, AModifiedReceiptKeepsItsNumberAndGivesBackAnUnmarkedBill) {
    TSupplyIn_F& form = startReceipt("C1", "张三", "120");
    mark(form, 0);
    mark(form, 1);
    form.btnOK->click();
    ASSERT_EQ(scalar("select count(*) from aComeAmt"), "1");
    const bool closed = modifyReceipt([&](TSupplyIn_F& edited) {
        EXPECT_EQ(edited.windowTitle(), "修改来款录入明细");
        EXPECT_EQ(listed(edited, "OutBase_No"), "XS1/XS2");
        EXPECT_TRUE(edited.dxTreeList1->isEnabled());
        EXPECT_TRUE(edited.eThisSum->isEnabled());
        mark(edited, 1, false);
        EXPECT_EQ(column(edited, F::colPaid), "60.00/");
        EXPECT_EQ(column(edited, F::colDate), "2008-03-20/");
        edited.eThisSum->setText("60");
        edited.btnOK->click();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(
        scalar("select list(ComeNo || ':' || cast(Come_Amt as integer) || ':' || Come_Type) from aComeAmt"),
        "1:60:A");
    EXPECT_EQ(scalar("select list(OutListNo) from aShouldGet where ComeNo=1"), "XS1");
    EXPECT_EQ(scalar("select list(OutBase_No || ':' || cast(OReal_Amt as integer) || ':' || AmtMode_ID, ' ') "
                     "from (select * from aOutMemo where OutBase_No in ('XS1','XS2') order by OutBase_No)"),
              "XS1:60:1 XS2:0:5");
}

// A receipt that set off the client's advance, reopened and saved again:
// still a set-off under its number, the advance used once.
TEST_F(SettlementWindow, AReopenedSetOffStaysASetOff) {
    TSupplyIn_F& form = startReceipt("C2", "李四", "");
    mark(form, 0);
    form.btnOK->click();
    ASSERT_EQ(scalar("select list(ComeNo || ':' || Come_Type) from aComeAmt"), "1:B");
    ASSERT_EQ(scalar("select cast(Rid_Amt as integer) from aShouldGet where EarnType_ID=4"), "50");
    const bool closed = modifyReceipt([&](TSupplyIn_F& edited) {
        EXPECT_EQ(edited.lThisSum->text(), "预收款");
        EXPECT_EQ(edited.StringGrid1->colWidth(F::colSetOff), 70);
        EXPECT_TRUE(edited.pComeInfor->isHidden());
        edited.eRemark->setText("改");
        edited.btnOK->click();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(scalar("select list(ComeNo || ':' || Come_Type || ':' || Remark) from aComeAmt"), "1:B:改");
    EXPECT_EQ(scalar("select cast(Rid_Amt as integer) from aShouldGet where EarnType_ID=4"), "50");
    EXPECT_EQ(scalar("select list(OutListNo || ':' || cast(sReal_Amt as integer) || ':' || RidMark) from "
                     "aShouldGet where ComeNo=1"),
              "XS9:50:Y");
    EXPECT_EQ(scalar("select cast(OReal_Amt as integer) from aOutMemo where OutBase_No='XS9'"), "50");
}

// Seven bills make the list 18 pixels a bill and 98 more high, as listed and
// as the saved-receipt opener shows them again; the grid starts below it.
TEST_F(SettlementWindow, AListOfManyBillsGrowsAndTheGridFollows) {
    database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C3', '王五')");
    for (int i = 1; i <= 7; ++i)
        outBill(QString("XT%1").arg(i), "C3", "2008-03-10", "10", "0");
    TSupplyIn_F& form = startReceipt("C3", "王五", "70");
    form.show();
    EXPECT_EQ(form.pOut->height(), 224);
    EXPECT_EQ(form.StringGrid1->geometry().top(), 224);
    for (int row = 0; row < 7; ++row)
        mark(form, row);
    form.btnOK->click();
    int listHeight = 0, gridTop = 0;
    modifyReceipt([&](TSupplyIn_F& edited) {
        listHeight = edited.pOut->height();
        gridTop = edited.StringGrid1->geometry().top();
    });
    EXPECT_EQ(listHeight, 224);
    EXPECT_EQ(gridTop, 224);
}

// A client code and remarks with quotes and a semicolon are values, never
// statement text: the name is found, the bill listed and the receipt saved.
TEST_F(SettlementWindow, QuotesInCodesAndRemarksAreStoredAsTyped) {
    database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C''4', '赵''六')");
    outBill("XS''4", "C''4", "2008-03-10", "25", "0");
    TSupplyIn_F& form = startReceipt("C'4", "赵'六", "25");
    EXPECT_EQ(form.ePartnerName->text(), "赵'六");
    EXPECT_EQ(listed(form, "OutBase_No"), "XS'4");
    form.eRemark->setText("it's; done");
    mark(form, 0);
    form.btnOK->click();
    EXPECT_EQ(scalar("select list(Client_ID || '|' || Remark) from aComeAmt"), "C'4|it's; done");
    EXPECT_EQ(scalar("select list(Get_ComName || '|' || OutListNo) from aShouldGet where ComeNo=1"),
              "C'4|XS'4");
    EXPECT_EQ(scalar("select cast(OReal_Amt as integer) from aOutMemo where OutBase_No='XS''4'"), "25");
}

// 取消 on a receipt asks first: No keeps the entry, Yes gives it up.
TEST_F(SettlementWindow, ACancelledReceiptIsGivenUpOnlyWhenConfirmed) {
    TSupplyIn_F& form = startReceipt("C1", "张三", "100");
    mark(form, 0);
    messages().answer(ui::AnswerNo);
    form.btnCancel->click();
    EXPECT_EQ(messages().shown.last().text, "确实要放弃当前录入的数据吗？");
    EXPECT_EQ(column(form, F::colPaid), "60.00//");
    EXPECT_EQ(form.EditMode, QChar('A'));
    messages().answer(ui::AnswerYes);
    form.btnCancel->click();
    EXPECT_EQ(form.EditMode, QChar('0'));
    EXPECT_EQ(form.pOprHint->text(), "录入请点击收款按钮");
    EXPECT_TRUE(form.ePartner->text().isEmpty());
    EXPECT_EQ(form.dxTreeList1->topLevelItemCount(), 0);
    EXPECT_TRUE(form.btnAdd->isEnabled());
    EXPECT_FALSE(form.btnOK->isEnabled());
}

// With ZQ_SHOT_DIR set, writes "client-receipt.png" and, in set-off mode,
// "client-receipt-setoff.png" there.
TEST_F(SettlementWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSupplyIn_F& form = startReceipt("C1", "张三", "100");
    form.show();
    mark(form, 0);
    mark(form, 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.grab().save(folder + "/client-receipt.png"));
    form.btnOK->setEnabled(false);
    TSupplyIn_F& setOff = startReceipt("C2", "李四", "");
    setOff.show();
    mark(setOff, 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(setOff.grab().save(folder + "/client-receipt-setoff.png"));
    setOff.btnOK->setEnabled(false);
}

// With ZQ_SHOT_DIR set, writes "client-receipt-modify.png" there: a saved
// receipt of two bills and its advance row as its opener shows it.
TEST_F(SettlementWindow, ModifyShots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSupplyIn_F& form = startReceipt("C1", "张三", "150");
    mark(form, 0);
    mark(form, 2);
    messages().answer(ui::AnswerYes);
    form.btnOK->click();
    modifyReceipt([&](TSupplyIn_F& edited) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(edited.grab().save(folder + "/client-receipt-modify.png"));
    });
}

} // namespace
