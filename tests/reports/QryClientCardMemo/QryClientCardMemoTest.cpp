// The member card statement on a real database: one table of statements
// (balances worked back from the card, a card never topped up, a client
// without purchases, blank zero balances, codes holding a quote), the card
// and client look-ups, the refused runs, typed values that try to widen the
// statement, the export, the opener; the statements' SQL Server texts.

#include "reports/QryClientCardMemo/QryClientCardMemo.h"

#include "codes/RecordingPopups.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "reports/QryClientCardMemo/QryClientCardMemoSql.h"
#include "reports/Register.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"
#include "support/RecordingRights.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace card_memo_test {

using Form = TQryClientCardMemo_F;

// Unit 01, January 2026. C01 张三 (card K001, 40.50 on the card, topped up)
// bought on the 5th, 12th and 20th, a return on the 20th cancelled its sale,
// and bought again on February 3rd; unit 02 sold to C01 and has its own
// client holding K001. C02 李四 (card K002) was topped up only in unit 02.
// C03 王五 (K003) has nothing left on a topped-up card. C04 赵六 (K004) bought
// nothing. O'1 (card K'1) holds quotes in its codes.
const char* const ledger[] = {
    "insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '仁心药房')",
    "insert into aMaterial (Material_ID, Material_Name, Use_Flag) values ('G901', '感冒胶囊', 'Y')",
    "insert into aMaterial (Material_ID, Material_Name, Use_Flag) values ('G902', '止咳糖浆', 'Y')",
    "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card, CardRemain_Amt) "
    "values ('01', 'C01', '张三', 'K001', 40.5)",
    "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card, CardRemain_Amt) "
    "values ('01', 'C02', '李四', 'K002', 88)",
    "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card, CardRemain_Amt) "
    "values ('01', 'C03', '王五', 'K003', 0)",
    "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card, CardRemain_Amt) "
    "values ('01', 'C04', '赵六', 'K004', 12)",
    "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card, CardRemain_Amt) "
    "values ('01', 'O''1', 'O''Neil', 'K''1', 5)",
    "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card, CardRemain_Amt) "
    "values ('02', 'C09', '分店客户', 'K001', 1000)",
    "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, Input_Man) "
    "values (1, '01', 'K001', 100, '2025-12-01', '店长')",
    "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, Input_Man) "
    "values (2, '02', 'K002', 100, '2025-12-01', '店长')",
    "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, Input_Man) "
    "values (3, '01', 'K003', 8, '2025-12-01', '店长')",
    "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, Input_Man) "
    "values (4, '01', 'K004', 12, '2025-12-01', '店长')",
    "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, Input_Man) "
    "values (5, '01', 'K''1', 10, '2025-12-01', '店长')",
};

// ComUnit_ID, Order_ID, OutBase_No, Material_ID, PerOut_Date, PerOut_Num,
// Out_UnitPrice, Co_Seller, Client_ID2, Row_Remark
const char* const outLines[] = {
    "'01', 901, 'XS1', 'G901', '2026-01-05', 2, 12.5, '王芳', 'C01', '首次'",
    "'01', 902, 'XS2', 'G902', '2026-01-12', 1, 0.1, '李明', 'C01', null",
    "'01', 903, 'XS3', 'G901', '2026-01-20', 3, 6.7, '王芳', 'C01', null",
    "'01', 904, 'XS3', 'G902', '2026-01-20', 1, 0.3, '王芳', 'C01', null",
    "'01', 905, 'XS4', 'G902', '2026-01-20', -1, 0.3, '王芳', 'C01', null",
    "'01', 906, 'XS5', 'G901', '2026-02-03', 1, 9.4, '李明', 'C01', null",
    "'02', 907, 'XS6', 'G901', '2026-01-15', 1, 500, '王芳', 'C01', null",
    "'01', 908, 'XS7', 'G902', '2026-01-08', 2, 7, '李明', 'C02', null",
    "'01', 909, 'XS8', 'G901', '2026-01-10', 1, 5, '王芳', 'C03', null",
    "'01', 910, 'XS9', 'G902', '2026-01-15', 1, 3, '王芳', 'C03', null",
    "'01', 911, 'XS10', 'G901', '2026-01-09', 1, 4.25, '王芳', 'O''1', null",
};

// Seeds the card ledger and the outbound lines into the test database before each test. It also
// sets the unit name and the system parameters the form reads, and fixes the working date at
// 2026-01-31, which the statements show as their end date.
class CardMemoTest : public ServicesFixture {
  protected:
    CardMemoTest() {
        // The ledger texts are UTF-8 literals, so each one goes through fromUtf8 to keep the
        // Chinese names intact.
        for (const char* sql : ledger)
            database.exec(QString::fromUtf8(sql));
        // Each outLines entry holds only a values list, matched against the column list written
        // here, so the two must keep the same order as the comment above outLines.
        for (const char* values : outLines)
            database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, PerOut_Date, "
                          "PerOut_Num, Out_UnitPrice, Co_Seller, Client_ID2, Row_Remark) values (" +
                          QString::fromUtf8(values) + ")");
        TDBVar::state().CurComUnit_Name = "仁心药房";
        TSysPara.SellerTitle = "营业员";
        TSysPara.AmtDigitNum = "2";
        TSysPara.ZeroAmtToNull = "N";
        // Runs after AmtDigitNum is set, so money is shown with two decimals, as in the 40.50
        // footer.
        TDBVar::ApplyNumberFormats();
        TMVars::SetLoginDate(QDate(2026, 1, 31));
    }
    // Restores the default system parameters so that this fixture's seller title, digits and
    // blank-zero choice do not carry into later tests.
    ~CardMemoTest() override { TSysPara = TSysParaRecord(); }

    static std::unique_ptr<Form> window() {
        auto form = std::make_unique<Form>();
        // With WA_DeleteOnClose off, closing the form never deletes it, so the unique_ptr stays
        // its only owner.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        return form;
    }
    // Each data row as "date|code|name|salesman|amount|balance|remark".
    static QStringList rows(const Form& form) {
        QStringList shown;
        const grid::StringGrid& grid = *form.StringGrid1;
        // Row 0 is the header, so data starts at row 1. Cells are read from DateCol on, which
        // leaves out column 0 and its row numbers.
        for (int row = 1; row < grid.rowCount(); ++row) {
            QStringList cells;
            for (int col = Form::DateCol; col < Form::ColumnCount; ++col)
                cells << grid.cell(col, row);
            shown << cells.join('|');
        }
        return shown;
    }

    // Records which rights an opener asks for, as the opener test checks.
    RecordingRights rights;
    // Answers file dialogs with scripted paths and records what each was asked.
    ScriptedFileDialogsScope dialogs;
};

// For K001 the balances work back from the 40.50 on the card. The 9.40 bought on February 3rd
// gives 49.90 after January 20th. Adding that day's 20.10 (3 × 6.70) gives 70.00 after the 12th,
// and adding the 12th's 0.10 gives 70.10 after the 5th. The 20th's G902 sale and its return sum to
// zero and drop out, and unit 02's 500 never enters.
TEST_F(CardMemoTest, OneTableOfStatements) {
    // An empty grid row is seven blank cells joined by six bars.
    const QString empty = "||||||";
    const struct {
        const char* name;
        const char* card;
        // With "Y", zero money is shown blank. C03's last balance is 0, so that cell and the
        // footer are blank, while the row above still shows 0 + 3 = 3.00.
        const char* zeroAmtToNull;
        const char* client;
        // K002 was topped up only in unit 02, so its row carries no balance and its footer shows
        // 0.00 rather than the 88 on the card. K004 bought nothing, so it expects 15 empty rows
        // and a 0.00 footer, although the card holds 12.
        QStringList rows;
        const char* footer;
    } cases[] = {
        {"topped up: the last row adds back February's purchase, balances rise upward, the cancelled sale "
         "left out, unit 02 not counted",
         "K001",
         "N",
         "C01 张三",
         {"2026-01-05|G901|感冒胶囊|王芳|25|70.10|首次", "2026-01-12|G902|止咳糖浆|李明|0.1|70.00|",
          "2026-01-20|G901|感冒胶囊|王芳|20.1|49.90|"},
         "卡内现有余额：  40.50           仁心药房"},
        {"never topped up in this unit: no balances, a zero footer",
         "K002",
         "N",
         "C02 李四",
         {"2026-01-08|G902|止咳糖浆|李明|14||"},
         "卡内现有余额：  0.00           仁心药房"},
        {"no purchases: sixteen empty rows, the footer still filled", "K004", "N", "C04 赵六",
         QStringList(15, empty), "卡内现有余额：  0.00           仁心药房"},
        {"zero shown blank: the zero balance and footer blank, the balance above still right",
         "K003",
         "Y",
         "C03 王五",
         {"2026-01-10|G901|感冒胶囊|王芳|5|3.00|", "2026-01-15|G902|止咳糖浆|王芳|3||"},
         "卡内现有余额：             仁心药房"},
        {"codes holding a quote find their own lines",
         "K'1",
         "N",
         "O'1 O'Neil",
         {"2026-01-09|G901|感冒胶囊|王芳|4.25|5.00|"},
         "卡内现有余额：  5.00           仁心药房"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the run so that the case's blank-zero choice applies to that statement.
        TSysPara.ZeroAmtToNull = c.zeroAmtToNull;
        // A fresh form for each case, so no grid or looked-up client is left from the case before.
        const auto form = window();
        form->eStartDate->setDate(QDate(2026, 1, 1));
        // Setting the card alone fills the client code and name, which the next check reads before
        // any run.
        form->eLeaguer_Card->setText(c.card);
        EXPECT_EQ(form->eClient_ID->text() + " " + form->eClient_Name->text(), c.client);
        form->RunStatement();
        EXPECT_EQ(rows(*form), c.rows);
        EXPECT_EQ(form->pFooter->text(), c.footer);
        EXPECT_EQ(form->pSubTitle->text(), "客户姓名:" + form->eClient_Name->text() + " 会员卡号：" + c.card +
                                               " 统计日期：2026-01-01 至 2026-01-31");
        // The number of rows found is zero when the expected grid is the empty one, otherwise the
        // number of expected rows.
        const int found = c.rows.first() == empty ? 0 : int(c.rows.size());
        EXPECT_EQ(form->lSelID->text(), QString("  共计：%1 行").arg(found));
        // The last grid row's first cell holds its own row number, so the grid stays numbered
        // however many rows the run produced.
        EXPECT_EQ(form->StringGrid1->cell(0, form->StringGrid1->rowCount() - 1),
                  QString::number(form->StringGrid1->rowCount() - 1));
        EXPECT_TRUE(form->btnOK->isEnabled());
        EXPECT_TRUE(messages.port.shown.isEmpty());
    }
}

// Every change of the card looks its client up in the unit; Enter runs.
TEST_F(CardMemoTest, TypingACardFillsTheClientAndEnterRuns) {
    const auto form = window();
    form->eStartDate->setDate(QDate(2026, 1, 1));
    const struct {
        const char* card;
        const char* client;
    } steps[] = {
        {"K00", " "}, {"K001", "C01 张三"}, {"K0019", " "}, {"K' or ''='", " "}, {"K004", "C04 赵六"}};
    // "K00" and "K0019" match no card exactly, and the quoted text matches none either. In those
    // steps code and name stay blank, so the joined text is a single space. K001 finds C01 in unit
    // 01, not unit 02's C09.
    for (const auto& step : steps) {
        form->eLeaguer_Card->setText(step.card);
        EXPECT_EQ(form->eClient_ID->text() + " " + form->eClient_Name->text(), step.client) << step.card;
    }
    form->eLeaguer_Card->setText("K001");
    // Return on the card field runs the statement, giving three rows and the 40.50 footer, and
    // leaves the card text unchanged.
    QTest::keyClick(form->eLeaguer_Card, Qt::Key_Return);
    EXPECT_EQ(form->eLeaguer_Card->text(), "K001") << "Enter is not typed";
    EXPECT_EQ(form->lSelID->text(), "  共计：3 行");
    EXPECT_EQ(form->pFooter->text(), "卡内现有余额：  40.50           仁心药房");
}

// A refused run empties the grid it showed and says why.
TEST_F(CardMemoTest, RefusedRunsEmptyTheGridAndSayWhy) {
    const struct {
        const char* name;
        QDate start;
        const char* client;
        const char* message;
    } cases[] = {
        {"start after the end", QDate(2026, 2, 1), "C01", "起始日期不能大于截至日期！"},
        {"no client", QDate(2026, 1, 1), "", "客户不能为空！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto form = window();
        form->eStartDate->setDate(QDate(2026, 1, 1));
        form->eLeaguer_Card->setText("K001");
        // A good run first fills the grid with the header and three rows, so the refused run has
        // something to empty.
        form->RunStatement();
        ASSERT_EQ(form->StringGrid1->rowCount(), 4);
        form->eStartDate->setDate(c.start);
        // The first case keeps C01 and is refused for its dates; the second blanks the code and is
        // refused for having no client.
        form->eClient_ID->setText(c.client);
        messages.port.shown.clear();
        // Queues the OK answer for the single message box that the refused run shows.
        messages.port.answer(ui::AnswerOk);
        form->RunStatement();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, c.message);
        // The grid goes back to its opening row count with blank amounts, instead of keeping the
        // earlier three rows.
        EXPECT_EQ(form->StringGrid1->rowCount(), Form::InitialRows);
        EXPECT_EQ(form->StringGrid1->cell(Form::AmountCol, 1), "");
        EXPECT_TRUE(form->btnOK->isEnabled());
    }
}

// Typed codes that try to widen the statement find nothing and break nothing.
TEST_F(CardMemoTest, TypedQuotesFindNothing) {
    const auto form = window();
    form->eStartDate->setDate(QDate(2026, 1, 1));
    // Both texts try to close the quoted value early. They match no client, so the name stays
    // blank, and the run finds zero rows with a 0.00 footer and raises no message.
    for (const char* client : {"C01' or '1'='1", "' or Client_ID2 is not null or '"}) {
        SCOPED_TRACE(client);
        form->eClient_ID->setText(client);
        EXPECT_EQ(form->eClient_Name->text(), "");
        form->RunStatement();
        EXPECT_EQ(form->lSelID->text(), "  共计：0 行");
        EXPECT_EQ(form->StringGrid1->cell(Form::DateCol, 1), "");
        EXPECT_EQ(form->pFooter->text(), "卡内现有余额：  0.00           仁心药房");
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// The client picker, narrowed to the unit, fills card, code and name, runs
// and shows the caption as the function caption again.
TEST_F(CardMemoTest, ChoosingAClientRunsTheStatement) {
    FakeMainWindow main;
    RecordingPopups popups;
    const auto form = window();
    form->eStartDate->setDate(QDate(2026, 1, 1));
    // Plans the row the picker returns, in the order code, name, card.
    popups.planRow({"C03", "王五", "K003"});
    form->eClient_ID->BtnClick();
    ASSERT_EQ(popups.calls.size(), 1);
    // The picker's query is narrowed to the current unit 01.
    EXPECT_TRUE(popups.last().request.sql.contains("  and ComUnit_ID='01' "))
        << popups.last().request.sql.toStdString();
    EXPECT_EQ(form->eLeaguer_Card->text() + " " + form->eClient_ID->text() + " " + form->eClient_Name->text(),
              "K003 C03 王五");
    // This is row 2 of C03's statement. The 3.00 bought on January 15th leaves the card at 0,
    // shown as 0.00 because blank zeros are off here.
    EXPECT_EQ(rows(*form).value(1), "2026-01-15|G902|止咳糖浆|王芳|3|0.00|");
    // After the choice, the main window's function caption is this form's title again.
    EXPECT_EQ(main.function, form->windowTitle());

    // With no planned row, the picker returns nothing and the code stays C03.
    form->eClient_ID->BtnClick();
    EXPECT_EQ(form->eClient_ID->text(), "C03") << "a cancelled choice changes nothing";
}

// The spreadsheet proposes the caption with the client, and carries the
// title, the sub-title and the footer around the shown columns.
TEST_F(CardMemoTest, ExportNamesTheClientAndWritesTheLines) {
    const auto form = window();
    form->eStartDate->setDate(QDate(2026, 1, 1));
    form->eLeaguer_Card->setText("K001");
    form->RunStatement();
    const QString path = ws.home() + "/card.xlsx";
    // The save dialog is scripted to return this path, and an OK answer is queued for any message
    // box during the save.
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form->btnSaveClick();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    // The proposed file name is the caption followed by the client name in brackets.
    EXPECT_EQ(dialogs.port.asked[0].fileName, form->windowTitle() + "(张三)");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // Sheet cells are addressed by row, then column, both counting from 1: the title is in row 1,
    // the sub-title in row 3, the headers in row 4 and the first data row in row 5.
    EXPECT_EQ(sheet->text(1, 3), form->windowTitle());
    EXPECT_EQ(sheet->text(3, 1), "客户姓名:张三 会员卡号：K001 统计日期：2026-01-01 至 2026-01-31");
    EXPECT_EQ(sheet->text(4, 4), "营业员");
    EXPECT_EQ(sheet->text(5, 5), "25");
    // The balance lands as the number 70.1, not as the grid's 70.10 text.
    EXPECT_EQ(sheet->text(5, 6), "70.1");
    // The footer sits in row 8, just after the three data rows in rows 5 to 7.
    EXPECT_EQ(sheet->text(8, 2), "卡内现有余额：  40.50           仁心药房");
}

// The opener shows one window on this month up to the working date, with
// its empty numbered grid.
TEST_F(CardMemoTest, TheOpenerShowsOneWindow) {
    FakeMainWindow main;
    registerReports();
    // Resets the bindings registered above when the test ends, whatever its outcome.
    const auto unregister = qScopeGuard([] { resetBindings(); });
    TDBVar::OpenClientConsumptionDetail(nullptr);
    auto* form = qobject_cast<Form*>(TMVars::FindChildForm("QryClientCardMemo_F"));
    ASSERT_TRUE(form);
    // Opening the report asks for right D7 exactly once.
    EXPECT_EQ(rights.asked, QStringList({"D7"}));
    EXPECT_EQ(form->windowTitle(), "客户消费明细表");
    // The dates run from the first of the working month up to the working date.
    EXPECT_EQ(form->eStartDate->date(), QDate(2026, 1, 1));
    EXPECT_EQ(form->eEndDate->date(), QDate(2026, 1, 31));
    EXPECT_EQ(form->StringGrid1->rowCount(), Form::InitialRows);
    // Row 15, the last row of the empty grid, is numbered 15, and the seller column's header takes
    // SellerTitle.
    EXPECT_EQ(form->StringGrid1->cell(0, 15), "15");
    EXPECT_EQ(form->StringGrid1->cell(Form::SellerCol, 0), "营业员");
    // A second open brings back the same form instead of making another, so only one child window
    // exists.
    TDBVar::OpenClientConsumptionDetail(nullptr);
    EXPECT_EQ(TMVars::FindChildForm("QryClientCardMemo_F"), form);
    EXPECT_EQ(main.childArea.subWindowList().size(), 1);
}

// SQL Server texts: the statements with exact money sums, and every
// value quoted.
TEST(CardMemoSql, SqlServerTexts) {
    TempWorkstation ws;
    // DBKind "MS" followed by FillSqlLang selects the SQL Server texts.
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    // Money is summed as numeric(18,4) products, so a sale and a return of equal money cancel
    // exactly.
    const QString sum = "sum(cast(PerOut_Num as numeric(18,4))*cast(Out_UnitPrice as numeric(18,4)))";
    const QDate start(2026, 1, 1), end(2026, 1, 31);
    // The having clause drops groups that sum to zero, which is how a sale cancelled by its return
    // leaves the statement.
    EXPECT_EQ(reports::CardMemoRowsSql("01", start, end, "C01"),
              " select PerOut_Date,Co_Seller,Material_ID,Material_Name," + sum +
                  " as Amt,Row_Remark from V_aOutMemo where 1=1  and ComUnit_ID='01' and PerOut_Date between "
                  "'2026-01-01' and '2026-01-31'  and Client_ID2='C01'  group by PerOut_Date,Co_Seller,"
                  "Material_ID,Material_Name,Row_Remark  having(" +
                  sum + ")<>0 order by PerOut_Date ");
    EXPECT_EQ(
        reports::CardMemoClientByCardSql("01", "K001"),
        "select Client_ID,Client_Name from aClient where 1=1  and ComUnit_ID='01' and Leaguer_Card='K001' ");
    EXPECT_EQ(reports::CardMemoClientNameSql("01", "C01"),
              " select Client_Name from aClient where Client_ID='C01' and ComUnit_ID='01' ");
    EXPECT_EQ(reports::CardMemoTopUpCountSql("01", "K001"),
              "select count(*) from aCardInAmt where ComUnit_ID='01' and Leaguer_Card='K001'");
    EXPECT_EQ(reports::CardMemoCardBalanceSql("01", "C01"),
              "select CardRemain_Amt from aClient where Client_ID='C01' and ComUnit_ID='01' ");
    // Later purchases are read from aOutMemo after the end date; these are what the balances add
    // back.
    EXPECT_EQ(
        reports::CardMemoLaterPurchasesSql("01", "C01", end),
        "select " + sum +
            " from aOutMemo where  Client_ID2='C01' and ComUnit_ID='01'  and PerOut_Date>'2026-01-31' ");

    // Quotes are doubled exactly once. For "0''1" the text holds '0''''1', and replacing '''' with
    // '' gives '0''1', which is the text made for "0'1".
    EXPECT_EQ(reports::CardMemoRowsSql("0'1", start, end, "C'1"),
              reports::CardMemoRowsSql("0''1", start, end, "C''1").replace("''''", "''"));
}

} // namespace card_memo_test
