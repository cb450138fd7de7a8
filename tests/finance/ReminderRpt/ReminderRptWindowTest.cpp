// The reminder windows' wiring: a run fills the grid and the exports follow
// it, an empty result says so, and the payment reminder refuses a supplier
// code the unit does not have before running anything.

#include "finance/ReminderRpt/ReminderRpt.h"

#include "core/controls/ComboSMEdit.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "support/ServicesFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace reminder_rpt_window_test {

// Seeds unit '01' with client C1, supplier S1 and one sale bill XS1 dated 2006-01-10. The database
// and messages used by the tests come from ServicesFixture.
class ReminderRptWindowTest : public ServicesFixture {
  protected:
    ReminderRptWindowTest() {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('01', 'C1', '甲')");
        database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('01', "
                      "'S1', '丙')");
        // The bill is owed 80.5 and has 0.5 paid, so the collection reminder should report 80.5 -
        // 0.5 = 80.00 outstanding.
        database.exec(
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
            "Client_Name, OShould_Amt, OReal_Amt) values ('01', 1, 'XS1', 1, '2006-01-10', 'C1', '甲', "
            "80.5, 0.5)");
    }
};

TEST_F(ReminderRptWindowTest, ARunFillsTheGridOrSaysThereIsNothingToCollect) {
    TSupplierGetRpt_F form;
    // Before any run, the opening-amount box is checked and export stays disabled until a run
    // yields rows.
    EXPECT_TRUE(form.cbUseIniAmt->isChecked());
    EXPECT_FALSE(form.btnSave->isEnabled());
    // 2006-01-20 is after the bill's date, so the single bill is listed.
    form.eDate->setDate(QDate(2006, 1, 20));
    form.btnOKClick();
    ASSERT_EQ(form.QReport.recordCount(), 1);
    EXPECT_EQ(form.QReport.text("sSurplusGet_Amt"), "80.00");
    // The column found through its field name must carry the outstanding-amount caption.
    EXPECT_EQ(form.dxDBGrid1->column(form.dxDBGrid1->columnOfField("sSurplusGet_Amt")).caption, "欠款");
    EXPECT_EQ(form.dxDBGrid1->rowCount(), 1);
    EXPECT_TRUE(form.btnSave->isEnabled());
    // A run that finds rows shows no message box.
    EXPECT_TRUE(messages.port.shown.isEmpty());

    // Before the bill's date nothing is owed.
    form.eDate->setDate(QDate(2006, 1, 9));
    // The answer is queued before the click because the empty-result box is shown during the run.
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    EXPECT_EQ(form.QReport.recordCount(), 0);
    EXPECT_FALSE(form.btnSave->isEnabled());
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "截至到 2006-01-09 没有需要收的款！");
    // After an empty result the run button stays enabled, so another date can be tried.
    EXPECT_TRUE(form.btnOK->isEnabled());
}

TEST_F(ReminderRptWindowTest, AnUnknownSupplierIsRefusedBeforeTheRun) {
    TSupplierRpt_F form;
    // Unlike the collection reminder, this window starts with the opening-amount box unchecked.
    EXPECT_FALSE(form.cbUseIniAmt->isChecked());
    // S9 is not among the unit's suppliers.
    form.ePartner->setText("S9");
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "供应商输入错误！");
    // r_SupplierPay still holding no rows shows that the refusal came before anything was written.
    EXPECT_EQ(committedValue("select count(*) from r_SupplierPay").toInt(), 0);
    // A known supplier without bills has nothing to pay.
    form.ePartner->setText("S1");
    // Typing a known code fills the name label from cSupplierCom.
    EXPECT_EQ(form.pPartner_Name->text(), "丙");
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 2);
    // Only the ending is compared, because the text begins with a part this test does not fix.
    EXPECT_TRUE(messages.port.shown[1].text.endsWith(" 没有需要付款的供应商！"));
}

// With ZQ_SHOT_DIR set, writes there "collection-reminder.png".
TEST_F(ReminderRptWindowTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    // Without a target folder there is nothing to write, so the test is skipped.
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSupplierGetRpt_F form;
    form.eDate->setDate(QDate(2006, 1, 20));
    form.btnOKClick();
    // A fixed size gives the saved image stable dimensions.
    form.resize(900, 400);
    form.show();
    EXPECT_TRUE(form.grab().save(folder + "/collection-reminder.png"));
}

} // namespace reminder_rpt_window_test
