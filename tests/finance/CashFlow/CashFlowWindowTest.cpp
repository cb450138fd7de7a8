// The cash book window on a real database: the list of a range with its
// totals and exports, the operator filter, and the adjustment booked under
// the unit's lock, also while another till books a shift change.

#include "finance/CashFlow/CashFlow.h"

#include "../../purchasing/OtherWorkstation.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/Sheet.h"
#include "platform/ui/Layout.h"
#include "sales/CashFlow/CashFlowSql.h"
#include "support/FixedClock.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace cash_flow_window_test {

// Every test starts from login date 2024-06-15, units '01' and '02' and a clock fixed at
// 2024-06-15 10:00:05, the time the adjustments below are stamped with.
class CashFlowWindow : public ServicesFixture {
  protected:
    CashFlowWindow() {
        // The login date sets the window's default range, 2024-06-01 to 2024-06-15, as the first
        // test checks.
        TMVars::SetLoginDate(QDate(2024, 6, 15));
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('02', '分店')");
    }

    // Values are pasted straight into the SQL, so add and rid must be numeric literals and the
    // texts must hold no quote; HoldAmt is always 0 here.
    void row(const QString& unit, int no, const QString& time, const QString& add, const QString& rid,
             const QString& man = "店长") {
        database.exec("insert into aCashFlow (ComUnit_ID, List_No, Biz_Type, Biz_Time, Add_Amt, Rid_Amt, "
                      "HoldAmt, Input_Man, Remark) values ('" +
                      unit + "', " + QString::number(no) + ", '零售营业额', '" + time + "', " + add + ", " +
                      rid + ", 0, '" + man + "', '')");
    }
    // The unit's rows as "List_No Biz_Type Biz_Time Add_Amt Rid_Amt HoldAmt Input_Man Remark".
    QString book(const QString& unit = "01") {
        // Amounts are cast to two decimals and Biz_Time cut to its first 19 characters; rows are
        // joined by " | " in List_No order, so a unit without rows reads as "".
        return committedText(
            "select list(r, ' | ') from (select List_No || ' ' || Biz_Type || ' ' || "
            "substring(cast(Biz_Time as varchar(30)) from 1 for 19) || ' ' || cast(Add_Amt as numeric(18,2)) "
            "|| ' ' || cast(Rid_Amt as numeric(18,2)) || ' ' || cast(HoldAmt as numeric(18,2)) || ' ' || "
            "Input_Man || ' ' || coalesce(Remark, '') as r from aCashFlow where ComUnit_ID='" +
            unit + "' order by List_No)");
    }
    // The numbers of the rows in the grid's order.
    static QString listed(const TCashFlow_F& form) {
        // Walks the grid rows in display order, so any sorting or narrowing of the list shows in
        // the result.
        QStringList numbers;
        for (int r = 0; r < form.dxDBGrid1->rowCount(); ++r)
            numbers << form.dxDBGrid1->cellText(form.dxDBGrid1->recordAt(r),
                                                form.dxDBGrid1->columnOfField("List_No"));
        return numbers.join(' ');
    }
    // Excel, print and save are expected to be enabled together, so the one value returned stands
    // for all three.
    static bool exportsEnabled(const TCashFlow_F& form) {
        const bool item = form.pmdxGrid->findChild<QAction*>("N_EXCEL")->isEnabled();
        EXPECT_EQ(form.pmdxGrid->findChild<QAction*>("NPrint")->isEnabled(), item);
        EXPECT_EQ(form.btnSave->isEnabled(), item);
        return item;
    }
    // The message answers the button needs must be queued before this is called.
    void adjust(TCashFlow_F& form, bool add, const QString& amount, const QString& remark) {
        (add ? form.rbAddAmt : form.rbRidAmt)->setChecked(true);
        form.eChange_Amt->setText(amount);
        form.eRemark->setEditText(remark);
        form.BitBtn1Click();
    }

    FixedClock clock{QDateTime(QDate(2024, 6, 15), QTime(10, 0, 5))};
};

// Rows sit on the range's edges: 07-01 00:00:00 is inside, 07-01 00:00:01 and 05-31 23:59:59 are
// outside, and unit 02's row is never listed.
TEST_F(CashFlowWindow, TheListHoldsTheUnitsRowsUpToMidnightAfterTheEndDate) {
    row("01", 3, "2024-06-30 23:59:59", "100", "0");
    row("01", 1, "2024-06-01 00:00:00", "50.5", "0", "张三");
    row("01", 2, "2024-07-01 00:00:00", "0", "30");
    row("01", 4, "2024-07-01 00:00:01", "7", "0");
    row("01", 5, "2024-05-31 23:59:59", "9", "0");
    row("02", 6, "2024-06-10 12:00:00", "11", "0");
    TCashFlow_F form;
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(form.eStartDate->date(), QDate(2024, 6, 1));
    EXPECT_EQ(form.eEndDate->date(), QDate(2024, 6, 15));
    EXPECT_EQ(form.lOperator->text(), "操作员：店长");
    EXPECT_FALSE(exportsEnabled(form));
    QStringList captions;
    for (int c = 0; c < form.dxDBGrid1->columnCount(); ++c)
        captions << form.dxDBGrid1->column(c).caption;
    EXPECT_EQ(captions.join(' '), "编号 业务类别 业务发生时间 增加金额 减少金额 余额 操作员 说明");

    form.eEndDate->setDate(QDate(2024, 6, 30));
    form.btnOKClick();
    // Listed by number although inserted as 3, 1, 2; numbers 4, 5 and 6 stay out.
    EXPECT_EQ(listed(form), "1 2 3");
    // Add total 50.5 + 100 + 0 = 150.50 and reduction total 30; the balance column has no total.
    EXPECT_EQ(form.dxDBGrid1->footerText(form.dxDBGrid1->columnOfField("List_No")), "记录数 3");
    EXPECT_EQ(form.dxDBGrid1->footerText(form.dxDBGrid1->columnOfField("Add_Amt")), "150.50");
    EXPECT_EQ(form.dxDBGrid1->footerText(form.dxDBGrid1->columnOfField("Rid_Amt")), "30.00");
    EXPECT_EQ(form.dxDBGrid1->footerText(form.dxDBGrid1->columnOfField("HoldAmt")), "");
    // The amounts show in the money format.
    const int first = form.dxDBGrid1->recordAt(0);
    EXPECT_EQ(form.dxDBGrid1->cellText(first, form.dxDBGrid1->columnOfField("Add_Amt")), "50.50");
    EXPECT_EQ(form.dxDBGrid1->cellText(first, form.dxDBGrid1->columnOfField("HoldAmt")), "0.00");
    EXPECT_TRUE(exportsEnabled(form));

    // The operator filter: blanks alone are no filter; anything else is
    // compared as typed.
    const struct {
        const char* typed;
        const char* rows;
    } filters[] = {{"   ", "1 2 3"}, {"张三", "1"}, {" 张三", ""}, {"O'Neil", ""}};
    for (const auto& filter : filters) {
        form.eOperator_Name->setText(filter.typed);
        form.btnOKClick();
        EXPECT_EQ(listed(form), filter.rows) << filter.typed;
        // The exports follow the list: enabled only when at least one row is shown.
        EXPECT_EQ(exportsEnabled(form), *filter.rows != 0) << filter.typed;
    }

    // The lookup puts the picked operator's name into the filter.
    bindings().operatorPicker = [](const QString& text) {
        EXPECT_EQ(text, "");
        TCodeResult.crFields[0] = "02";
        TCodeResult.crFields[1] = "张三";
    };
    form.eOperator_NameBtnClick();
    EXPECT_EQ(form.eOperator_Name->text(), "张三");

    // "按所选内容查找" narrows the list by the focused cell.
    form.eOperator_Name->clear();
    form.btnOKClick();
    // Focused row 1 of the full list "1 2 3" is number 2, whose operator is 店长, so searching by it
    // keeps rows 2 and 3.
    form.dxDBGrid1->setFocusedRow(1);
    form.dxDBGrid1->setFocusedColumn(form.dxDBGrid1->columnOfField("Input_Man"));
    form.pmdxGrid->findChild<QAction*>("NSearchBySelected")->trigger();
    EXPECT_EQ(listed(form), "2 3");
    EXPECT_FALSE(form.pmdxGrid->findChild<QAction*>("NHideAnRec")->isVisible());

    // A start after the end runs nothing.
    form.eStartDate->setDate(QDate(2024, 7, 1));
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "起始日期不能大于截至日期！");
    EXPECT_EQ(listed(form), "2 3");
    EXPECT_TRUE(form.btnOK->isEnabled());
}

// The first adjustment of a unit is its number 1 with its own amount as
// balance; a reduction beyond the balance leaves it negative, and so does a
// negative amount added. The other unit's book is untouched and the list is
// not read again until asked.
TEST_F(CashFlowWindow, AnAdjustmentIsBookedOnTheUnitsBookWithItsBalance) {
    // Unit 02 holds 1000 so the checks below can show that unit 01's balance does not take it in.
    row("02", 7, "2024-06-01 08:00:00", "1000", "0");
    TCashFlow_F form;
    form.btnOKClick();
    EXPECT_EQ(listed(form), "");
    EXPECT_TRUE(form.rbRidAmt->isChecked());

    // Each of these counts as no amount: a message, no question, and one answer used each time.
    for (const char* amount : {"", "0", "-", "0.00"}) {
        messages.port.answer(ui::AnswerOk);
        adjust(form, false, amount, "支付货款");
        EXPECT_EQ(messages.port.shown.last().text, "请输入金额") << amount;
    }
    // Four refusals plus this question make five messages; answering No books nothing and keeps
    // the amount typed.
    messages.port.answer(ui::AnswerNo);
    adjust(form, false, "80.5", "支付货款");
    EXPECT_EQ(messages.port.shown.last().text, "确实要 减少 金额(80.5)吗？");
    EXPECT_EQ(messages.port.shown.size(), 5);
    EXPECT_EQ(book(), "");
    EXPECT_EQ(form.eChange_Amt->text(), "80.5");

    // Yes to the question, then Ok to the success message. On an empty book the first number is 1
    // and the balance 0 − 80.5 = −80.50; the fields clear but the kind stays a reduction.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    adjust(form, false, "80.5", "支付货款");
    EXPECT_EQ(messages.port.shown.last().text, "调整成功！");
    EXPECT_EQ(form.eChange_Amt->text(), "");
    EXPECT_EQ(form.eRemark->currentText(), "");
    EXPECT_TRUE(form.rbRidAmt->isChecked());
    EXPECT_EQ(book(), "1 金额调整 2024-06-15 10:00:05 0.00 80.50 -80.50 店长 支付货款");

    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    adjust(form, true, "30", "O'Neil 营业外收入");
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    adjust(form, true, "-20", "其它原因");
    EXPECT_EQ(messages.port.shown[messages.port.shown.size() - 2].text, "确实要 增加 金额(-20)吗？");
    // −80.50 + 30 = −50.50, then adding −20 gives −70.50; the remark's quote is stored as typed.
    EXPECT_EQ(book().section(" | ", 1),
              "2 金额调整 2024-06-15 10:00:05 30.00 0.00 -50.50 店长 O'Neil 营业外收入 | "
              "3 金额调整 2024-06-15 10:00:05 -20.00 0.00 -70.50 店长 其它原因");
    EXPECT_EQ(book("02"), "7 零售营业额 2024-06-01 08:00:00 1000.00 0.00 0.00 店长 ");

    // Booking does not read the list again; only the next query shows the three rows.
    EXPECT_EQ(listed(form), "");
    form.btnOKClick();
    EXPECT_EQ(listed(form), "1 2 3");
}

// A shift change on another till holds the unit's lock while the adjustment
// is confirmed here: the adjustment waits, then takes the next number and
// counts the shift change's amount in its balance.
TEST_F(CashFlowWindow, AnAdjustmentDuringAShiftChangeOnAnotherTillFollowsIt) {
    // Unit 01 starts with one row and a balance of 100.
    row("01", 1, "2024-06-14 20:00:00", "100", "0");
    database.exec("update aCashFlow set HoldAmt=100");
    TCashFlow_F form;
    TZwVar::CashFlowBooking shift{"零售营业额", "500", "0", "收银员", "交班前钱箱金额600元"};
    OtherWorkstation other(
        database.copy.path(),
        TZwVar::CashFlowSaveRequest("01", shift, QDateTime(QDate(2024, 6, 15), QTime(10, 0))));
    // Blocks until the other till signals that it holds the unit's lock, so the adjustment
    // confirmed here has to wait for it.
    other.lockHeld.acquire();
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    adjust(form, false, "30", "交给药店经理");
    // The shift change takes number 2 with 100 + 500 = 600, and the adjustment then takes 3 with
    // 600 − 30 = 570.
    other.join();
    EXPECT_TRUE(other.result.saved) << other.result.error.toStdString();
    // The other till must have seen this adjustment waiting on the lock, proving the two bookings
    // overlapped.
    EXPECT_TRUE(other.sawWaiter);
    EXPECT_EQ(messages.port.shown.last().text, "调整成功！");
    EXPECT_EQ(book().section(" | ", 1),
              "2 零售营业额 2024-06-15 10:00:00 500.00 0.00 600.00 收银员 交班前钱箱金额600元 | "
              "3 金额调整 2024-06-15 10:00:05 0.00 30.00 570.00 店长 交给药店经理");
}

// A booking that fails writes nothing and keeps what was typed for another
// try: here the unit has no record to lock.
TEST_F(CashFlowWindow, AFailedAdjustmentKeepsTheAmountAndTheRemark) {
    // Unit '03' has no cComUnit row, so the booking fails with a message, nothing is written and
    // the typed amount and remark stay.
    TDBVar::state().CurComUnit_ID = "03";
    TCashFlow_F form;
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    adjust(form, true, "12", "营业外收入");
    EXPECT_EQ(messages.port.shown.last().text, "单位信息不存在，不能保存！");
    EXPECT_EQ(form.eChange_Amt->text(), "12");
    EXPECT_EQ(form.eRemark->currentText(), "营业外收入");
    EXPECT_EQ(committedText("select count(*) from aCashFlow"), "0");
}

TEST_F(CashFlowWindow, TheExportIsHeadedByTheCaptionAndTheRange) {
    row("01", 1, "2024-06-02 09:00:00", "12.5", "0");
    ScriptedFileDialogsScope dialogs;
    TCashFlow_F form;
    TMVars::state().CurrentFunctionCaption = "现金流水查询";
    form.btnOKClick();
    // The dialog is scripted to choose this path, and the Ok answer is for the message that
    // follows the save.
    const QString path = ws.home() + "/cash.xlsx";
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form.btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    // The proposed file name is the function caption followed by the login date.
    EXPECT_EQ(dialogs.port.asked[0].fileName, "现金流水查询2024-06-15");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // Joins the nonblank trimmed cells of columns 1 to 10 of one sheet row.
    const auto line = [&](int r) {
        QStringList cells;
        for (int c = 1; c <= 10; ++c)
            if (!sheet->text(r, c).trimmed().isEmpty())
                cells << sheet->text(r, c).trimmed();
        return cells.join(' ');
    };
    EXPECT_EQ(line(1), "现金流水查询");
    EXPECT_EQ(line(2), "统计日期：2024-06-01 至 2024-06-15");
    EXPECT_EQ(line(4), "编号 业务类别 业务发生时间 增加金额 减少金额 余额 操作员 说明");
    // The amounts are written as numbers.
    EXPECT_EQ(line(5), "1 零售营业额 2024-06-02 09:00:00 12.5 0 0 店长");
}

// With ZQ_SHOT_DIR set, writes there "cash-flow-list.png" and
// "cash-flow-adjustment.png".
TEST_F(CashFlowWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    row("01", 1, "2024-06-02 09:00:00", "1200", "0");
    row("01", 2, "2024-06-03 18:30:00", "0", "350.5", "张三");
    // The balances follow the amounts: 1200 after the first row, then 1200 − 350.5 = 849.5.
    database.exec("update aCashFlow set HoldAmt=1200, Remark='交班前钱箱金额1500元' where List_No=1");
    database.exec(
        "update aCashFlow set HoldAmt=849.5, Biz_Type='金额调整', Remark='支付货款' where List_No=2");
    TCashFlow_F form;
    form.btnOKClick();
    form.resize(900, 420);
    form.show();
    EXPECT_TRUE(form.grab().save(folder + "/cash-flow-list.png"));
    // The second page holds the adjustment controls, filled in so the picture shows them in use.
    form.PageControl1->setCurrentIndex(1);
    form.eChange_Amt->setText("100");
    form.eRemark->setEditText("营业外收入");
    EXPECT_TRUE(form.grab().save(folder + "/cash-flow-adjustment.png"));
}

} // namespace cash_flow_window_test
