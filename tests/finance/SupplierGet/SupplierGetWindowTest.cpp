// The income window offscreen on a real database: the columns each kind
// shows, a kind-1 entry on a bill with the client's advance, the offset and
// its refusals, the rows a receipt head owns, and its save.

#include "../SettlementWindow.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "finance/SupplierGet/SupplierGet.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Layout.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace supplier_get_window_test {

using finance::icBalance;
using finance::icDate;
using finance::icDue;
using finance::icOffset;
using finance::icReceived;
using finance::icRidMark;

class SupplierGetWindow : public SettlementWindow {
  public:
    ~SupplierGetWindow() override { income.reset(); }

    // The window in entry with kind 1 for client C2 (李四) and bill XS9
    // picked: no rows yet, the advance of 50 listed.
    TSupplierGet_F& startOnBill() {
        income = std::make_unique<TSupplierGet_F>();
        income->setAttribute(Qt::WA_DeleteOnClose, false);
        income->btnAdd->click();
        popups.planRow({"C2", "李四"});
        popups.planRow({"XS9", "2008-03-04", "80"});
        income->eClient_ID2BtnClick();
        return *income;
    }

    // Kind 1 for client C1 (张三) on bill XS3 (100 due, 70 received), whose
    // earlier receipts are read into the grid.
    TSupplierGet_F& startOnXs3() {
        income = std::make_unique<TSupplierGet_F>();
        income->setAttribute(Qt::WA_DeleteOnClose, false);
        income->btnAdd->click();
        popups.planRow({"C1", "张三"});
        popups.planRow({"XS3", "2008-03-03", "100"});
        income->eClient_ID2BtnClick();
        return *income;
    }

    // A kind-1 row of client C1 on XS3; head above 0 makes it a receipt
    // head's line.
    void receiptRow(int no, const char* due, const char* received, int head = -1) {
        database.exec(QString("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, "
                              "sGet_Amt, EarnType_ID, sReal_Amt, Rid_Amt, OutListNo, RidMark, ComeNo, "
                              "HandleMan) values ('U1', %1, 'C1', '2008-03-03', %2, 1, %3, 0, 'XS3', '', %4, "
                              "'小李')")
                          .arg(no)
                          .arg(due, received)
                          .arg(head));
    }

    // "date due received mark/remark" of the ledger rows of a bill.
    QString ledger(const QString& bill) {
        return scalar("select list(r, '; ') from (select cast(sGet_Date as date) || ' ' || "
                      "cast(sGet_Amt as numeric(18,2)) || ' ' || cast(sReal_Amt as numeric(18,2)) || ' ' || "
                      "coalesce(trim(RidMark), '') || '/' || coalesce(trim(GetRemark), '') as r from "
                      "aShouldGet where OutListNo=" +
                      db::quote(bill) + " order by GetOrder_ID)");
    }
    QString bill(const QString& no) {
        return scalar("select cast(OReal_Amt as numeric(18,2)) || ' ' || AmtMode_ID from aOutMemo where "
                      "RowNo=1 and OutBase_No=" +
                      db::quote(no));
    }

    QString totals() const {
        QStringList shown;
        for (QLabel* label : {income->lsGet_Sum, income->lReal_Amt, income->lRemain_Amt, income->lRid_Amt2})
            if (!label->isHidden())
                shown << label->text();
        return shown.join(' ');
    }

    std::unique_ptr<TSupplierGet_F> income;
};

TEST_F(SupplierGetWindow, EachKindArrangesTheGridAndTotals) {
    income = std::make_unique<TSupplierGet_F>();
    struct Case {
        const char* kind;
        std::initializer_list<int> shown, hidden;
        const char* totals;
    } cases[] = {
        {"0", {icDate, icDue}, {icReceived, icOffset, icBalance, icRidMark}, "应收合计"},
        {"5", {icDue}, {icReceived, icOffset}, "应收合计"},
        {"1", {icReceived}, {icDue, icOffset, icBalance, icRidMark}, "实收合计 欠款"},
        {"2", {icReceived}, {icDue, icOffset}, "实收合计"},
        {"3", {icReceived}, {icDue, icOffset}, "实收合计"},
        {"4", {icReceived, icOffset, icBalance}, {icDue, icRidMark}, "实收合计 抵消合计"},
    };
    for (const Case& c : cases) {
        income->eEarnType_ID->setText(c.kind);
        for (int column : c.shown)
            EXPECT_GT(income->StringGrid1->colWidth(column), 0) << c.kind << " " << column;
        for (int column : c.hidden)
            EXPECT_EQ(income->StringGrid1->colWidth(column), -1) << c.kind << " " << column;
        EXPECT_EQ(totals(), c.totals) << c.kind;
    }
}

TEST_F(SupplierGetWindow, AnOffsetIsCutToTheAdvanceAndNeverRepeated) {
    TSupplierGet_F& w = startOnBill();
    ASSERT_FALSE(w.pPreAmt->isHidden());
    EXPECT_EQ(w.eOdd_Amt->text(), "50.00");
    EXPECT_EQ(w.esGet_Amt->text(), "80.00");
    grid::StringGrid* g = w.StringGrid1;
    g->setCell(icReceived, 1, "80");
    g->moveCurrent(icRidMark, 1);
    messages().answer(ui::AnswerYes).answer(ui::AnswerOk);
    w.OffsetFromAdvances();
    EXPECT_EQ(messages().shown.value(1).text, "抵消金额不够，只能抵消 50.00");
    EXPECT_EQ(g->cell(icReceived, 1), "50.00");
    EXPECT_EQ(g->cell(icRidMark, 1), "Y");
    EXPECT_EQ(w.eOdd_Amt->text(), "0.00");
    EXPECT_EQ(w.eRemain_Amt->text(), "30.00");

    messages().answer(ui::AnswerOk);
    w.OffsetFromAdvances();
    EXPECT_EQ(messages().shown.last().text, "该行已用预收款抵消过！");
    EXPECT_EQ(w.eRid_Amt->text(), "50.00");
}

// Enter on the new row's empty date takes the work date and proposes what
// the bill still owes; 保存 writes the row and the bill's total from all its
// rows.
TEST_F(SupplierGetWindow, AReceiptOfTheRestPaysTheBill) {
    receiptRow(2, "100", "70");
    TSupplierGet_F& w = startOnXs3();
    grid::StringGrid* g = w.StringGrid1;
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(w.eRemain_Amt->text(), "30.00");
    EXPECT_EQ(g->row(), 2);
    g->moveCurrent(icDate, 2);
    g->setCell(icDate, 2, QString());
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(g->cell(icDate, 2), "2008-03-20");
    EXPECT_EQ(g->cell(icReceived, 2), "30.00");
    EXPECT_EQ(g->cell(finance::icHandler, 2), "店长");
    g->setCell(finance::icRemark, 2, "尾款");

    w.btnOK->click();
    EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).text.toStdString();
    EXPECT_EQ(ledger("XS3"), "2008-03-03 100.00 70.00 /; 2008-03-20 0.00 30.00 /尾款");
    EXPECT_EQ(bill("XS3"), "100.00 1");
    EXPECT_EQ(scalar("select trim(HandleMan) || ' ' || trim(Input_Man) || ' ' || trim(Cs_Seller) from "
                     "aShouldGet where OutListNo='XS3' and sReal_Amt=30"),
              "店长 店长 老王");
    // Ready for the next receipt of the same client and kind.
    EXPECT_EQ(w.eEarnType_ID->text(), "1");
    EXPECT_EQ(w.eClient_ID2->text(), "C1");
}

// Part of the bill paid out of the advance, the rest in money: the bill is
// paid and the advance used up, all in one save.
TEST_F(SupplierGetWindow, AnOffsetSavedThroughTheWindowUsesTheAdvance) {
    TSupplierGet_F& w = startOnBill();
    grid::StringGrid* g = w.StringGrid1;
    g->setRowCount(3);
    g->setCell(icReceived, 1, "50");
    g->setCell(finance::icHandler, 1, "店长");
    g->moveCurrent(icRidMark, 1);
    messages().answer(ui::AnswerYes);
    w.OffsetFromAdvances();
    g->setCell(icDate, 2, "2008-03-20");
    g->setCell(icReceived, 2, "30");
    w.CacuReceiptSum();
    EXPECT_EQ(w.eRemain_Amt->text(), "0.00");

    w.btnOK->click();
    EXPECT_EQ(messages().shown.size(), 1) << messages().shown.last().text.toStdString();
    EXPECT_EQ(ledger("XS9"), "2008-03-20 80.00 50.00 Y/; 2008-03-20 0.00 30.00 /");
    EXPECT_EQ(bill("XS9"), "80.00 1");
    EXPECT_EQ(scalar("select cast(Rid_Amt as numeric(18,2)) || '' from aShouldGet where GetOrder_ID=1"),
              "50.00");
}

// A row offset and then taken out gives the advance back; a marked row's
// amount raised beyond the advance is refused at 保存 with nothing written.
TEST_F(SupplierGetWindow, AnOffsetTakenBackOrOutgrownLeavesTheAdvanceRight) {
    TSupplierGet_F& w = startOnBill();
    w.show();
    grid::StringGrid* g = w.StringGrid1;
    g->setFocus();
    g->setRowCount(3);
    g->setCell(icReceived, 1, "30");
    g->moveCurrent(icRidMark, 1);
    messages().answer(ui::AnswerYes);
    w.OffsetFromAdvances();
    ASSERT_EQ(w.eOdd_Amt->text(), "20.00");
    g->setCell(icDate, 2, "2008-03-20");
    g->setCell(icReceived, 2, "20");
    g->moveCurrent(icDate, 1);
    messages().answer(ui::AnswerYes);
    w.btnDeleteClick();
    EXPECT_EQ(w.eOdd_Amt->text(), "50.00");
    w.btnOK->click();
    EXPECT_EQ(ledger("XS9"), "2008-03-20 80.00 20.00 /");
    EXPECT_EQ(scalar("select cast(Rid_Amt as numeric(18,2)) || '' from aShouldGet where GetOrder_ID=1"),
              "0.00");

    TSupplierGet_F& again = startOnBill();
    g = again.StringGrid1;
    g->setRowCount(3);
    g->setCell(icDate, 2, "2008-03-20");
    g->setCell(icReceived, 2, "30");
    g->moveCurrent(icRidMark, 2);
    messages().answer(ui::AnswerYes);
    again.OffsetFromAdvances();
    g->setCell(icReceived, 2, "60");
    messages().shown.clear();
    messages().answer(ui::AnswerOk);
    again.btnOK->click();
    EXPECT_EQ(messages().shown.value(0).text, "抵消金额不够，只能抵消 50.00");
    EXPECT_EQ(ledger("XS9"), "2008-03-20 80.00 20.00 /");
    EXPECT_EQ(scalar("select cast(Rid_Amt as numeric(18,2)) || '' from aShouldGet where GetOrder_ID=1"),
              "0.00");
}

// A receipt head's line keeps its amount here: neither chosen nor typed,
// nor deleted, while its remark is still saved. A settled row of this
// window cannot be deleted either; a row not yet received can.
TEST_F(SupplierGetWindow, SettledRowsAndReceiptHeadLinesKeepTheirMoney) {
    receiptRow(2, "100", "40", 5);
    receiptRow(3, "0", "30");
    receiptRow(4, "0", "0");
    TSupplierGet_F& w = startOnXs3();
    grid::StringGrid* g = w.StringGrid1;
    ASSERT_EQ(g->rowCount(), 5);
    w.show();
    g->setFocus();
    ASSERT_TRUE(w.btnDelete->isEnabled());

    EXPECT_FALSE(g->moveCurrent(icReceived, 1));
    EXPECT_TRUE(g->moveCurrent(icDate, 1));
    EXPECT_TRUE(g->moveCurrent(finance::icRemark, 1));
    EXPECT_TRUE(g->moveCurrent(icReceived, 2));

    struct Case {
        int row;
        const char* refusal; // empty: deleted
    } cases[] = {{1, "请在来款录入/付款录入中修改"}, {2, "当前行已结算过，不能删除！"}, {3, ""}};
    for (const Case& c : cases) {
        messages().shown.clear();
        const int rows = g->rowCount();
        g->moveCurrent(icDate, c.row);
        messages().answer(*c.refusal ? ui::AnswerOk : ui::AnswerYes);
        w.btnDeleteClick();
        if (*c.refusal) {
            EXPECT_EQ(messages().shown.value(0).text, c.refusal) << c.row;
            EXPECT_EQ(g->rowCount(), rows) << c.row;
        } else {
            EXPECT_EQ(g->rowCount(), rows - 1) << c.row;
        }
    }

    // Had the amount been changed anyway, the save would keep the head's.
    g->setCell(icReceived, 1, "99");
    g->setCell(finance::icRemark, 1, "改");
    messages().shown.clear();
    w.btnOK->click();
    EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).text.toStdString();
    EXPECT_EQ(ledger("XS3"), "2008-03-03 100.00 40.00 /改; 2008-03-03 0.00 30.00 /; 2008-03-03 0.00 0.00 /");
    EXPECT_EQ(bill("XS3"), "70.00 0");
}

// With ZQ_SHOT_DIR set, writes there "income-entry.png" (a receipt on XS9
// paid in part from the client's advance) and "income-receivable.png" (a
// receivable kind: an opening balance read back and one more being entered).
TEST_F(SupplierGetWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSupplierGet_F& w = startOnBill();
    w.StringGrid1->setCell(icReceived, 1, "30");
    w.StringGrid1->setCell(finance::icHandler, 1, "店长");
    w.StringGrid1->moveCurrent(icRidMark, 1);
    messages().answer(ui::AnswerYes);
    w.OffsetFromAdvances();
    w.CacuReceiptSum();
    w.resize(1000, 600);
    w.show();
    EXPECT_TRUE(w.grab().save(folder + "/income-entry.png"));

    database.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
                  "EarnType_ID, sReal_Amt, Rid_Amt, OutListNo, RidMark, ComeNo, HandleMan, GetRemark) values "
                  "('U1', 2, 'C1', '2008-01-01', 1200, 0, 0, 0, '-1', '', -1, '小李', '上年结转')");
    income = std::make_unique<TSupplierGet_F>();
    TSupplierGet_F& r = *income;
    r.setAttribute(Qt::WA_DeleteOnClose, false);
    r.btnAdd->click();
    r.eEarnType_ID->setText("0");
    popups.planRow({"C1", "张三"});
    r.eClient_ID2BtnClick();
    grid::StringGrid* g = r.StringGrid1;
    g->setCell(icDate, 2, "2008-03-20");
    g->setCell(icDue, 2, "350.5");
    g->setCell(finance::icHandler, 2, "店长");
    g->setCell(finance::icRemark, 2, "补记");
    r.CacuReceiptSum();
    r.resize(1000, 600);
    r.show();
    EXPECT_TRUE(r.grab().save(folder + "/income-receivable.png"));
}

} // namespace supplier_get_window_test
