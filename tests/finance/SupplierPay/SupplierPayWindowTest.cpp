// The expense window offscreen on a real database: the payable by kind, the
// refusals of its input, money lent, corrections of a bill's payment and of
// a payment head's line, the rows it will not delete, and W9 and XO.

#include "../SettlementWindow.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Rights.h"
#include "finance/SupplierPay/SupplierPay.h"
#include "platform/ui/Layout.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace supplier_pay_window_test {

// Besides the settlement fixture: payment rows of S1 as the other windows
// leave them.
class SupplierPayWindow : public SettlementWindow {
  public:
    // Resetting here destroys the window while everything the settlement fixture set up for it is
    // still in place.
    ~SupplierPayWindow() override { expense.reset(); }

    // Adds one payment row of unit U1 and supplier S1 with no cheque, dated 2008-03-02, owing
    // nothing and set off by nothing. `paid` goes into the statement as SQL text, so it must be a
    // numeric literal. A bill of "-1" stands for no bill, and a head of -1 (the GoNo column)
    // stands for no payment head.
    void payment(int listNo, int kind, const QString& paid, const QString& bill = "-1", int head = -1) {
        database.exec(
            "insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, CheQue_No, sPay_Date, "
            "sPay_Amt, PayType_ID, pReal_Amt, InListNo, Rid_Amt2, GoNo, HandleMan, SupRemark) values "
            "('U1', " +
            QString::number(listNo) + ", 'S1', '', '2008-03-02', 0, " + QString::number(kind) + ", " + paid +
            ", " + db::quote(bill) + ", 0, " + QString::number(head) + ", '小李', '')");
    }

    // Each call replaces the window, which destroys any earlier one, so a case starts from a fresh
    // window. Delete-on-close is turned off so that a close never deletes a widget the unique_ptr
    // still owns.
    TSupplierPay_F& open() {
        expense = std::make_unique<TSupplierPay_F>();
        expense->setAttribute(Qt::WA_DeleteOnClose, false);
        return *expense;
    }
    // A new row of the kind for S1, the supplier field visited.
    TSupplierPay_F& startNew(const QString& kind, const QString& paid) {
        // Reuses the open window if there is one, so repeated entries go through the same window.
        TSupplierPay_F& w = expense ? *expense : open();
        w.btnAdd->click();
        w.ePayType_ID->setText(kind);
        w.eSupplier_Com->setText("S1");
        // The supplier field's enter handling runs after its text is set, as it would when the
        // field is visited, and before the paid amount is typed.
        w.eSupplier_Com->OnEnter();
        w.epReal_Amt->setText(paid);
        return w;
    }
    // Saved row `listNo` picked through 修改 or 删除.
    TSupplierPay_F& pick(QPushButton* TSupplierPay_F::*button, int listNo) {
        // The popup's answer is planned before the click, so the picker that the button opens
        // returns row `listNo`. The member pointer lets one helper drive either 修改 or 删除.
        TSupplierPay_F& w = expense ? *expense : open();
        popups.planRow({QString::number(listNo)});
        (w.*button)->click();
        return w;
    }
    // `columns` is spliced into the select as SQL, so it may be any expression over one U1 row,
    // such as count(*).
    QString row(int listNo, const QString& columns) {
        return scalar("select " + columns +
                      " from aSupplierPay where ComUnit_ID='U1' and ListNo=" + QString::number(listNo));
    }
    // Lists the object names of the enabled fields among these eight, in this fixed order and
    // joined by spaces, so a whole set of editable fields can be compared with one string.
    static QString enabled(TSupplierPay_F& w) {
        QStringList names;
        for (QWidget* field :
             std::initializer_list<QWidget*>{w.esPay_Date, w.ePayType_ID, w.eSupplier_Com, w.esPay_Amt,
                                             w.epReal_Amt, w.eCheQue_No, w.epHandleMan, w.eSupRemark})
            if (field->isEnabled())
                names << field->objectName();
        return names.join(' ');
    }

    // Null until the first open(); startNew and pick open the window on demand.
    std::unique_ptr<TSupplierPay_F> expense;
};

// Kinds 0, 3 and 5 show the payable amount, and 2 and 4 hide it. A hidden amount is cleared: "10"
// is typed before every kind, yet reads "" after kinds 2 and 4.
TEST_F(SupplierPayWindow, PayingADebtAndLendingOweNothingAndTheBillKindIsNeverOffered) {
    TSupplierPay_F& w = open();
    w.btnAdd->click();
    const struct {
        const char* kind;
        const char* name;
        bool payable;
    } cases[] = {{"0", "期初应付款", true},
                 {"2", "支付欠款", false},
                 {"3", "日常费用", true},
                 {"4", "借出款项", false},
                 {"5", "预付款", true}};
    for (const auto& c : cases) {
        w.esPay_Amt->setText("10");
        w.ePayType_ID->setText(c.kind);
        EXPECT_EQ(w.ePayType_Name->text(), c.name);
        for (QWidget* part : std::initializer_list<QWidget*>{w.lsPay_Amt, w.esPay_Amt, w.sPay_AmtYuan})
            EXPECT_EQ(!part->isHidden(), c.payable) << c.kind << " " << part->objectName().toStdString();
        EXPECT_EQ(w.esPay_Amt->text(), c.payable ? "10" : "") << c.kind;
    }
    // The kind picker's query leaves out PayType_ID 1, the bill payment kind, so a bill payment
    // can't be started by hand.
    w.ePayType_IDBtnClick();
    ASSERT_FALSE(popups.calls.isEmpty());
    EXPECT_TRUE(popups.last().request.sql.contains(" and PayType_ID<> 1 "));
}

// In every case exactly one box is shown and answered. The entry stays in mode 'A' with Save
// enabled, and aSupplierPay stays empty. The first case shows the system date is 2008-03-20, so
// 03-21 counts as later.
TEST_F(SupplierPayWindow, AnEntryRefusedByItsChecksKeepsEverything) {
    const struct {
        const char* name;
        std::function<void(TSupplierPay_F&)> edit;
        int answer; // to the one box shown
        QString shown;
    } cases[] = {
        {"a later date answered No", [](TSupplierPay_F& w) { w.esPay_Date->setDate(QDate(2008, 3, 21)); },
         ui::AnswerNo, "付款日期 大于 系统日期2008-03-20，保存吗？"},
        {"no kind", [](TSupplierPay_F& w) { w.ePayType_ID->clear(); }, ui::AnswerOk, "支出类型不能为空！"},
        {"an unknown kind", [](TSupplierPay_F& w) { w.ePayType_ID->setText("9"); }, ui::AnswerOk,
         "支出类型输入错误！"},
        {"a paid amount no number", [](TSupplierPay_F& w) { w.epReal_Amt->setText("1.2.3"); }, ui::AnswerOk,
         "实付金额输入错误！"},
        {"an unknown supplier", [](TSupplierPay_F& w) { w.eSupplier_Com->setText("S9"); }, ui::AnswerOk,
         "供应商输入错误！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages().shown.clear();
        // A fresh window for each case, so nothing typed in one case leaks into the next.
        open();
        TSupplierPay_F& w = startNew("3", "20");
        c.edit(w);
        // The answer is queued before the click, because the box appears during Save.
        messages().answer(c.answer);
        w.btnOK->click();
        EXPECT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown.value(0).text, c.shown);
        EXPECT_EQ(w.EditMode, QChar('A'));
        EXPECT_TRUE(w.btnOK->isEnabled());
        EXPECT_EQ(scalar("select count(*) from aSupplierPay"), "0");
        w.btnOK->setEnabled(false);
    }
}

// Money lent to S1 makes 供方 a client once, owes nothing, and a cheque is
// paid to the supplier only once.
TEST_F(SupplierPayWindow, MoneyLentMakesTheBorrowerAClientAndACheckIsPaidOnce) {
    // Two loans of 100 to S1 with different cheques. startNew reuses the window, and each save
    // returns it to mode '0'.
    for (int save = 0; save < 2; ++save) {
        TSupplierPay_F& w = startNew("4", "100");
        w.eCheQue_No->setText(save == 0 ? "ZP1" : "ZP2");
        w.esPay_Date->setDate(QDate(2008, 3, 19));
        w.eSupRemark->setText("it's");
        w.btnOK->click();
        EXPECT_EQ(w.EditMode, QChar('0'));
    }
    // The loan is saved with a payable of 0 and no bill (-1), and the remark's quote is stored as
    // typed.
    EXPECT_EQ(row(1, "cast(sPay_Amt as integer) || ' ' || cast(pReal_Amt as integer) || ' ' || PayType_ID || "
                     "' ' || cast(sPay_Date as date) || ' ' || InListNo || ' ' || SupRemark"),
              "0 100 4 2008-03-19 -1 it's");
    // Two loans still make a single 供方 client, of type 03, carded S1 and entered under 借出款项.
    EXPECT_EQ(scalar("select count(*) || ' ' || min(ClientType_ID) || ' ' || min(Leaguer_Card) || ' ' || "
                     "min(Input_Man1) from aClient where Client_Name='供方'"),
              "1 03 S1 借出款项");

    // An expense reusing ZP1, the first loan's cheque, is refused. The window stays in 'A' and
    // still only the two loans exist.
    TSupplierPay_F& w = startNew("3", "5");
    w.eCheQue_No->setText("ZP1");
    messages().answer(ui::AnswerOk);
    w.btnOK->click();
    EXPECT_EQ(messages().shown.last().text, finance::DuplicateChequeText);
    EXPECT_EQ(w.EditMode, QChar('A'));
    EXPECT_EQ(scalar("select count(*) from aSupplierPay"), "2");
    w.btnOK->setEnabled(false);
}

// RK1 (500 due) paid 200 by its stock-in and 300 later: the first payment
// corrected to 150 leaves the bill paid 450 and not settled.
TEST_F(SupplierPayWindow, ACorrectedBillPaymentKeepsTheBillsOtherPayment) {
    // Bill RK1 is marked fully paid (500, mode 1) by 200 plus 300. Correcting the first payment to
    // 150 should give 150 + 300 = 450, which leaves the bill unsettled (mode 0).
    payment(1, 1, "200", "RK1");
    payment(2, 1, "300", "RK1", 4);
    database.exec("update aAuditor set Real_Amt=500, AmtMode_ID=1 where InWare_No='RK1'");
    TSupplierPay_F& w = pick(&TSupplierPay_F::btnModify, 1);
    EXPECT_EQ(w.EditMode, QChar('E'));
    // For a bill payment the kind, the supplier and the payable are locked; only the date, the
    // paid amount, the cheque, the handler and the remark can be edited.
    EXPECT_EQ(enabled(w), "esPay_Date epReal_Amt eCheQue_No epHandleMan eSupRemark");
    EXPECT_FALSE(w.eIn_Date->isHidden());
    EXPECT_EQ(w.eIn_Date->text(), "2008-03-02");
    EXPECT_EQ(w.epReal_Amt->text(), "200.00");
    w.epReal_Amt->setText("150");
    w.btnOK->click();
    EXPECT_EQ(w.EditMode, QChar('0'));
    EXPECT_EQ(scalar("select cast(Real_Amt as numeric(18,2)) || ' ' || AmtMode_ID from aAuditor where "
                     "InWare_No='RK1'"),
              "450.00 0");
    EXPECT_EQ(row(1, "cast(pReal_Amt as integer)"), "150");
}

// A supplier payment's line keeps the amount its head was saved with; its
// date, cheque, handler and remark are corrected here.
TEST_F(SupplierPayWindow, APaymentHeadsLineKeepsItsAmount) {
    // A kind-5 line under head 3: its paid amount is not editable. The "1" typed below is ignored,
    // so 80 stays, while the remark change is kept.
    payment(1, 5, "80", "-1", 3);
    TSupplierPay_F& w = pick(&TSupplierPay_F::btnModify, 1);
    EXPECT_EQ(enabled(w), "esPay_Date eCheQue_No epHandleMan eSupRemark");
    w.epReal_Amt->setText("1");
    w.eSupRemark->setText("改");
    w.btnOK->click();
    EXPECT_EQ(row(1, "cast(pReal_Amt as integer) || ' ' || SupRemark || ' ' || PayType_ID"), "80 改 5");
}

// Row 1 (paid against a bill) is refused without any box. Row 2 (under a head) gets HeadLineText.
// Only row 3 asks the question; No keeps it and Yes deletes it.
TEST_F(SupplierPayWindow, OnlyRowsOfNoBillAndNoHeadAreDeleted) {
    payment(1, 1, "200", "RK1");
    payment(2, 5, "80", "-1", 3);
    payment(3, 3, "20");
    const QString question = "确实要删除这条记录吗？";
    const struct {
        int listNo;
        QString shown;
        int answer; // to the box shown; 0 for none
        bool deleted;
    } cases[] = {{1, "", 0, false},
                 {2, finance::HeadLineText, ui::AnswerOk, false},
                 {3, question, ui::AnswerNo, false},
                 {3, question, ui::AnswerYes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listNo);
        messages().shown.clear();
        // An answer is queued only when a box is expected, so an unexpected box is not answered.
        if (c.answer)
            messages().answer(c.answer);
        TSupplierPay_F& w = pick(&TSupplierPay_F::btnDel, c.listNo);
        // Only the question case enters mode 'D' and needs Save to carry out the deletion.
        if (c.shown == question) {
            EXPECT_EQ(w.EditMode, QChar('D'));
            EXPECT_TRUE(w.btnOK->isEnabled());
            w.btnOK->click();
        }
        EXPECT_EQ(messages().shown.value(0).text, c.shown);
        // Every case ends with the window idle, Save disabled and Delete available for the next
        // pick.
        EXPECT_EQ(w.EditMode, QChar('0'));
        EXPECT_FALSE(w.btnOK->isEnabled());
        EXPECT_TRUE(w.btnDel->isEnabled());
        EXPECT_EQ(row(c.listNo, "count(*)"), c.deleted ? "0" : "1");
    }
}

// W9 dates a new row today and keeps a saved row's date; XO keeps a saved
// paid amount. The administrator holds neither.
TEST_F(SupplierPayWindow, W9AndXOKeepTheDateAndThePaidAmount) {
    // The login date (03-18) differs from the system date (03-20), so the date chosen for a new
    // row shows which of the two applied.
    TMVars::SetLoginDate(QDate(2008, 3, 18));
    payment(1, 3, "20");
    const struct {
        const char* who;
        QStringList held;
        QString newDate;
        QString modifyEnabled;
    } cases[] = {
        {"店长",
         {},
         "2008-03-18 on",
         "esPay_Date ePayType_ID eSupplier_Com esPay_Amt epReal_Amt eCheQue_No epHandleMan eSupRemark"},
        {"店长",
         {"W9"},
         "2008-03-20 off",
         "ePayType_ID eSupplier_Com esPay_Amt epReal_Amt eCheQue_No epHandleMan eSupRemark"},
        {"店长",
         {"XO"},
         "2008-03-18 on",
         "esPay_Date ePayType_ID eSupplier_Com esPay_Amt eCheQue_No epHandleMan eSupRemark"},
        {"ADMIN",
         {"W9", "XO"},
         "2008-03-18 on",
         "esPay_Date ePayType_ID eSupplier_Com esPay_Amt epReal_Amt eCheQue_No epHandleMan eSupRemark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held.join(',').toStdString() + " " + c.who);
        TsOperator.Operator_Name = c.who;
        // Codes in `held` are granted, and so is any code that is not a restriction code. A
        // restriction code not held is therefore refused.
        bindings().rightCheck = [held = c.held](const QString& code) {
            return held.contains(code) || !TDBVar::IsRestrictionCode(code);
        };
        // Opened again for each case, so the operator and rights just set take effect.
        TSupplierPay_F& w = open();
        w.btnAdd->click();
        EXPECT_EQ(w.esPay_Date->date().toString("yyyy-MM-dd") + (w.esPay_Date->isEnabled() ? " on" : " off"),
                  c.newDate);
        // Cancel clears the new entry before the saved row is picked, and pick reuses this same
        // window.
        w.btnCancel->click();
        pick(&TSupplierPay_F::btnModify, 1);
        EXPECT_EQ(enabled(w), c.modifyEnabled);
        w.btnOK->setEnabled(false);
    }
}

// With ZQ_SHOT_DIR set, writes "expense-entry.png" there: a correction of a
// stock-in bill's payment, its stock-in date shown.
TEST_F(SupplierPayWindow, Shots) {
    // An empty or unset variable skips the test, so normal runs write no files.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // Design fonts are swapped in before the window is shown, so the shot is taken with them.
    ui::substituteDesignFonts();
    payment(1, 1, "200", "RK1");
    TSupplierPay_F& w = pick(&TSupplierPay_F::btnModify, 1);
    w.eCheQue_No->setText("ZP0012");
    w.eSupRemark->setText("三月货款");
    w.resize(820, 360);
    w.show();
    EXPECT_TRUE(w.grab().save(folder + "/expense-entry.png"));
    w.btnOK->setEnabled(false);
}

} // namespace supplier_pay_window_test
