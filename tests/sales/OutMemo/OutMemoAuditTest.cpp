// A saved outbound bill reopened on the form: the audit questions of its
// save, the audit fields of an audit window, zeroing, the line's invoice
// window, and the lines' invoice states after the save (on an embedded
// database; the SQL Server statements as golden files).

#include "../../documents/DocumentsFixture.h"
#include "OutMemoGoodsFixture.h"

#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/services/InvoiceServices.h"
#include "core/text/NumberText.h"
#include "sales/OutMemo/OutMemoInvoiceSql.h"
#include "support/GoldenFiles.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>

namespace audit_test {

using namespace outmemo;

// Bill XS1 of unit "01" saved with three lines of 10 (M1, M2, M3; line
// numbers 1 to 3) and loaded for a change.
class OutMemoAudit : public OutMemoGoodsForm {
  protected:
    OutMemoAudit() {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        for (int line : {1, 2, 3})
            database.exec(QString("insert into aOutMemo(ComUnit_ID,OutBase_No,RowNo,Order_ID,Material_ID,"
                                  "PerOut_Num,Audit_State) values('01','XS1',%1,%1,'M%1',10,'I')")
                              .arg(line));
        loaded();
    }

    void loaded() {
        newForm();
        form->FAction = 'E';
        form->eOutBase_No->setText("XS1");
        grid->setRowCount(4);
        for (int row : {1, 2, 3}) {
            grid->setCell(iID, row, "M" + QString::number(row));
            grid->setCell(iName, row, "药" + QString::number(row));
            grid->setCell(iNum, row, "10");
            grid->setCell(iOrder_ID, row, QString::number(row));
            grid->setCell(iOut_UnitPrice, row, "12.5");
            grid->setCell(iRetail_Price, row, "12.5");
        }
    }

    QString boxes() const {
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.kind + " " + box.text.section("\r\n", 0, 0);
        return seen.join(" | ");
    }

    QString column(const QString& sql) { return committedText("select list(x, ',') from (" + sql + ")"); }
    QString states() {
        return column(
            "select coalesce(InvoiceState,'-') as x from aOutMemo where OutBase_No='XS1' order by RowNo");
    }
};

// The state letter the save stores and the questions that may stop it.
TEST_F(OutMemoAudit, TheSavedBillsAuditQuestionsGiveTheLetterOrStopTheSave) {
    const int no = ui::AnswerNo, yes = ui::AnswerYes, ok = ui::AnswerOk;
    const struct {
        const char* name;
        bool needAudit;
        const char* savedState;
        bool auditManShown;
        const char* box;
        const char* caption;
        int answer; // 0: no box answered
        bool goesOn;
        QChar letter;
        bool closes;
        const char* boxes;
    } cases[] = {
        {"audited, answered No", true, "V", true, "通过", "出库单", no, false, 'I', true,
         "WarningYesNo 警告！此单据已被审核，确实要修改吗？"},
        {"audited, answered Yes", true, "V", false, "通过", "出库单", yes, true, 'I', false,
         "WarningYesNo 警告！此单据已被审核，确实要修改吗？"},
        {"no state in an audit window", true, "I", true, "未审核", "出库单审核", ok, false, 'I', false,
         "Info 请选择审核状态！"},
        {"no state elsewhere", true, "I", true, "未审核", "出库单", 0, true, 'I', false, ""},
        {"passing, answered No", true, "I", true, "通过", "出库单审核", no, false, 'V', false,
         "YesNo 确认要审核通过吗？"},
        {"passing, answered Yes", true, "I", true, "通过", "出库单审核", yes, true, 'V', false,
         "YesNo 确认要审核通过吗？"},
        {"refused", true, "I", true, "不通过", "出库单审核", 0, true, 'U', false, ""},
        {"without auditing", false, "V", true, "通过", "出库单审核", 0, true, 'D', false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec(QString("update aOutMemo set Audit_State='%1'").arg(c.savedState));
        TSysPara.NeedAudit = c.needAudit ? "Y" : "N";
        loaded();
        form->setWindowTitle(c.caption);
        form->eAudit_Man->setVisible(c.auditManShown);
        form->eAudit_State->setCurrentText(c.box);
        messages.port.shown.clear();
        if (c.answer != 0)
            messages.port.answer(c.answer);
        QChar letter = 'x';
        bool closes = true;
        EXPECT_EQ(form->AskSavedBillAudit(letter, closes), c.goesOn);
        EXPECT_EQ(letter, c.letter);
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(boxes(), c.boxes);
        if (c.answer == ok) {
            EXPECT_EQ(form->focusWidget(), form->eAudit_State);
        }
    }
}

// In an audit window the audit man and date follow the state box and their
// buttons pick; elsewhere the box moves nothing.
TEST_F(OutMemoAudit, TheAuditFieldsFollowTheStateBoxInAnAuditWindow) {
    TSysPara.AuditManEdit = "Y";
    TSysPara.AuditDateEdit = "N";
    form->setWindowTitle("出库单审核");
    form->eAudit_State->setCurrentIndex(2);
    form->eAudit_State->setCurrentText("通过");
    EXPECT_EQ(form->eAudit_Man->text(), "店长");
    EXPECT_EQ(form->eAudit_Date->text(), "2024-05-10");
    EXPECT_TRUE(form->eAudit_Man->BtnVisible() && form->eAudit_Man->isEnabled());
    EXPECT_FALSE(form->eAudit_Date->BtnVisible() || form->eAudit_Date->isEnabled());

    bindings().operatorPicker = [](const QString&) {
        TCodeResult.crFields[0] = "007";
        TCodeResult.crFields[1] = "李四";
    };
    bindings().dateChooser = [](const QDate& start) { return std::optional(start.addDays(-1)); };
    form->eAudit_Man->OnBtnClick();
    form->eAudit_Date->OnBtnClick();
    EXPECT_EQ(form->eAudit_Man->text(), "李四");
    EXPECT_EQ(form->eAudit_Date->text(), "2024-05-09");

    form->eAudit_State->setCurrentText("未审核");
    EXPECT_EQ(form->eAudit_Man->text() + form->eAudit_Date->text(), "");
    EXPECT_FALSE(form->eAudit_Man->BtnVisible() || form->eAudit_Man->isEnabled());

    loaded();
    form->setWindowTitle("出库单");
    form->eAudit_State->setCurrentIndex(2);
    form->eAudit_State->setCurrentText("不通过");
    EXPECT_EQ(form->eAudit_Man->text(), "");
}

// Zeroing asks, sets every quantity to 0 and the totals with them, and
// leaves the saved bill as it was until the save.
TEST_F(OutMemoAudit, ZeroingSetsEveryQuantityToZeroAndWritesNothing) {
    QAction* zero = form->findChild<QAction*>("NZero");
    form->CacuOutSum(false);
    const QString total = form->eNumSum->text();
    messages.port.answer(ui::AnswerNo);
    zero->trigger();
    EXPECT_EQ(cells(1, {iNum}) + cells(3, {iNum}), "1010");
    EXPECT_EQ(form->eNumSum->text(), total);

    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    zero->trigger();
    EXPECT_EQ(cells(1, {iNum}) + cells(2, {iNum}) + cells(3, {iNum}), "000");
    EXPECT_NE(form->eNumSum->text(), total);
    EXPECT_EQ(TMVars::TextToFloat(form->eNumSum->text()), 0);
    EXPECT_EQ(boxes(), "WarningYesNo 确实要将当前单据清零吗？ | WarningYesNo 确实要将当前单据清零吗？ | "
                       "Info 清零完毕，请点击保存按钮进行最后的保存！");
    EXPECT_EQ(column("select cast(PerOut_Num as integer) as x from aOutMemo order by RowNo"), "10,10,10");
}

// Ctrl+F12 browses the current line's invoices, only on a bill being
// modified.
TEST_F(OutMemoAudit, TheInvoiceWindowBrowsesTheCurrentSavedLine) {
    QList<TDBVar::SalesInvoiceEntryRequest> opened;
    bindings().salesInvoiceEntry = [&](const TDBVar::SalesInvoiceEntryRequest& r) { opened << r; };
    QAction* invoices = form->findChild<QAction*>("NInvoiceNum");
    EXPECT_EQ(invoices->shortcut(), QKeySequence("Ctrl+F12"));
    grid->setCell(iOut_UnitPrice, 2, "11.25");
    grid->setCol(iNum);
    grid->setRow(2);
    ASSERT_EQ(grid->row(), 2);
    invoices->trigger();
    ASSERT_EQ(opened.size(), 1);
    const TDBVar::SalesInvoiceEntryRequest& r = opened[0];
    EXPECT_EQ(QStringList({r.caption, r.goodsId, r.lineNo, r.billNo, r.unitPrice}),
              QStringList({"浏览销售开票信息", "M2", "2", "XS1", "11.25"}));
    EXPECT_FALSE(r.entryAllowed);

    form->FAction = 'A';
    invoices->trigger();
    EXPECT_EQ(opened.size(), 1);
}

// Invoices entered with a new bill: one row each, the lines' states A (10
// of 10), B (4 of 10) and C (none); a row that fails is reported and the
// next one is still registered; a goods no longer on the bill ends the run.
TEST_F(OutMemoAudit, RegisteringTheInvoicesOfANewBillSetsTheLinesStates) {
    form->eOut_Date->setDate(QDate(2024, 5, 10));
    form->eOut_Name->setText("张三");
    form->eInvoice_No->setText("P'7");
    form->eInVoice_Type->setText("增值税");
    grid->setCell(iInVoice_Num, 1, "10.00");
    grid->setCell(iInVoice_Num, 2, "4");
    grid->setCell(iRow_Remark, 2, "半开");
    form->RegisterSaleInvoices("XS1");
    EXPECT_EQ(states(), "A,B,C");
    EXPECT_EQ(
        column("select Order_ID || '/' || RowNo || '/' || cast(InVoice_Num as integer) || '/' || "
               "coalesce(Remark,'') || '/' || InVoice_Man || '/' || Sale_InVoiceNo || '/' || "
               "InVoice_Type || '/' || cast(InVoice_Date as date) as x from aSaleInvoice order by RowNo"),
        "1/1/10//张三/P'7/增值税/2024-05-10,2/2/4/半开/张三/P'7/增值税/2024-05-10,"
        "3/3/0//张三/P'7/增值税/2024-05-10");

    // Line 2 already holds an invoice at grid row 2: its insert fails.
    database.exec("delete from aSaleInvoice where RowNo<>2");
    database.exec("update aOutMemo set InvoiceState=null");
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerOk);
    form->RegisterSaleInvoices("XS1");
    EXPECT_EQ(states(), "A,-,C");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    // A goods the saved bill no longer holds ends the registration there.
    database.exec("delete from aSaleInvoice");
    database.exec("update aOutMemo set InvoiceState=null");
    grid->setCell(iID, 2, "M9");
    form->RegisterSaleInvoices("XS1");
    EXPECT_EQ(states(), "A,-,-");
    EXPECT_EQ(column("select Order_ID as x from aSaleInvoice"), "1");
}

// After a modification each line's state follows the sum of its invoices;
// a bill without invoices is left alone.
TEST_F(OutMemoAudit, RefreshingTheStatesOfAModifiedBillSumsEachLinesInvoices) {
    database.exec("update aOutMemo set InvoiceState='Z'");
    form->RefreshInvoiceStates("XS1");
    EXPECT_EQ(states(), "Z,Z,Z");
    for (const char* row : {"1,1,6", "1,2,4", "2,1,4"})
        database.exec(QString("insert into aSaleInvoice(ComUnit_ID,Order_ID,RowNo,InVoice_Num,OutBase_No) "
                              "values('01',%1,'XS1')")
                          .arg(row));
    form->RefreshInvoiceStates("XS1");
    EXPECT_EQ(states(), "A,B,C");
}

TEST(OutMemoInvoiceSql, StatesCompareInTheQuantityFormatAndSqlServerTextsAreGolden) {
    SqlServerTexts texts;
    const struct {
        const char* quantity;
        const char* invoiced;
        QChar state;
    } cases[] = {{"10", "10", 'A'}, {"10", "10.00", 'A'}, {"-2", "-2", 'A'},   {"10", "4", 'B'},
                 {"10", "-4", 'B'}, {"10", "", 'C'},      {"10", "0.00", 'C'}, {"0", "", 'A'}};
    for (const auto& c : cases)
        EXPECT_EQ(InvoiceStateOf(c.quantity, c.invoiced), c.state) << c.quantity << " " << c.invoiced;
    InvoiceEntry entry;
    entry.unitId = "U1";
    entry.billNo = "XS'1";
    entry.goodsId = "M1";
    entry.rowNo = "2";
    entry.outDate = "2024-05-10";
    entry.quantity = "10";
    entry.invoiced = "4";
    entry.remark = "O'Neil";
    entry.invoiceMan = "张三";
    entry.paperNo = "P7";
    entry.invoiceType = "普通";
    ExpectGoldenFiles(
        "sales/outmemo-invoice",
        {{"register", BuildRegisterInvoiceSql(entry)},
         {"refresh", BuildSaleInvoiceCountSql("U1", "XS'1") + "\n" + BuildInvoicedLinesSql("U1", "XS'1") +
                         "\n" + BuildLineInvoiceStateSql("U1", "XS'1", "3", 'B')}});
}

} // namespace audit_test
