// Client visits on a real database: the entry form's modes with the input
// histories and the unit's own visits, the dates stored per product kind,
// the query window and the reminder with its day count and workbook.

#include "partners/ClientVisit/ClientVisit.h"
#include "partners/ClientVisit/ClientVisitSql.h"
#include "partners/ClientVisitQry/ClientVisitQry.h"
#include "partners/ClientVisitWarn/ClientVisitWarn.h"
#include "partners/Register.h"

#include "../codes/RecordingPopups.h"
#include "codes/Openers/Openers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/XlsxReader.h"

#include "support/ChainDatabase.h"
#include "support/FakeMainWindow.h"
#include "support/ScriptedFileDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixture giving each test its own database, with the login date 2026-12-25, current unit "1",
// operator 小王 and product kind '1', and exactly two clients: C1 in unit 1 and C2 in unit 2.
class ClientVisitTest : public testing::Test {
  protected:
    // The database member is built before this body runs, so the deletes and inserts below already
    // reach the test database.
    ClientVisitTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        TDBVar::state().CurComUnit_ID = "1";
        TsOperator.Operator_Name = "小王";
        // Kind '1' keeps the car-date group hidden; tests that need it shown set '4' before
        // creating their form.
        TSysPara.ProductKind = '1';
        registerPartners();
        // Clears any clients already present, so lookups and counts see only C1 and C2.
        database.exec("delete from aClient");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name) values "
                      "('1', 'C1', '01', '客户一')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name) values "
                      "('2', 'C2', '01', '客户二')");
    }
    // The unit, login date, operator and bindings are process-wide, so they are reset here to keep
    // one test from leaking into the next.
    ~ClientVisitTest() override {
        TDBVar::resetState();
        TMVars::resetState();
        TsOperator = TsOperatorRecord{};
        resetBindings();
    }
    // A stored visit; dates as SQL texts.
    void visit(const QString& unit, int no, const QString& client, const QString& reVisit,
               const QString& insure = "'1900-01-01'", const QString& isReVisit = "是") {
        // Values are concatenated straight into the statement, so insure and reVisit must already
        // be quoted SQL literals such as "'2026-12-25'". The other four car dates, maintain date,
        // mode 电话, visit date 2026-12-01 and remark 原 are fixed.
        database.exec("insert into aClientVisit (ComUnit_ID, List_No, Client_ID, Visit_Mode, DriveCard_Date, "
                      "YearChk_Date, RoadFee_Date, SecondFix_Date, Insure_Date, Maintain_Date, ReVisit_Date, "
                      "Is_ReVisit, Visit_Date, Remark) values ('" +
                      unit + "', " + QString::number(no) + ", '" + client +
                      "', '电话', '1900-01-01', '1900-01-01', '1900-01-01', '1900-01-01', " + insure +
                      ", '1900-01-01', " + reVisit + ", '" + isReVisit + "', '2026-12-01', '原')");
    }
    // Takes a column or any SQL expression and filters only by List_No, not unit, so list numbers
    // must be unique within a test.
    QString stored(int no, const QString& column) {
        return database.scalar("select " + column +
                               " from aClientVisit where List_No = " + QString::number(no));
    }
    // Sorting makes the comparison independent of the order the query returns rows in.
    static QStringList listed(const db::Dataset& query) {
        QStringList numbers;
        for (int row = 0; row < query.recordCount(); ++row)
            numbers << query.textAt(row, query.fieldIndex("List_No"));
        numbers.sort();
        return numbers;
    }

    ChainDatabase database;
    RecordingPopups popups;
};

TEST_F(ClientVisitTest, ANewVisitStartsFromTheHistoriesAndHiddenCarDatesAreStoredEmpty) {
    database.workstation.write("Visit_Mode.emd", "电话\n上门\n");
    database.workstation.write("Client_Satis.emd", "满意\n");
    database.workstation.write("Visit_Man.emd", "小李\n");
    database.workstation.write("Matter_Advice.emd", "无问题\n");
    TClientVisit_F form;
    EXPECT_TRUE(form.gbDate->isHidden());
    EXPECT_EQ(form.pOprHint->text(), QStringLiteral("录入请点击新建按钮"));
    form.btnAddClick();
    EXPECT_EQ(form.Mode, 'A');
    EXPECT_EQ(form.eVisit_Mode->text(), QStringLiteral("电话"));
    EXPECT_EQ(form.eClient_Satis->text(), QStringLiteral("满意"));
    EXPECT_EQ(form.eVisit_Man->text(), QStringLiteral("小李"));
    EXPECT_EQ(form.eMatter_Advice->toPlainText(), QStringLiteral("无问题"));
    EXPECT_EQ(form.eIs_ReVisit->currentText(), QStringLiteral("否"));
    EXPECT_FALSE(form.btnModify->isEnabled());

    // The planned row answers the client lookup; its request must be limited to the current unit.
    popups.planRow({"C1", "客户一"});
    form.eClient_ID->BtnClick();
    EXPECT_TRUE(popups.last().request.sql.contains("ComUnit_ID='1'"));
    EXPECT_EQ(form.eClient_ID->text(), "C1");
    EXPECT_EQ(form.eClient_Name->text(), QStringLiteral("客户一"));
    form.eVisit_Mode->setText(QStringLiteral("上门"));
    form.btnOKClick();

    // The stored flag is compared after trim, and Input_Man is the logged-in operator.
    EXPECT_EQ(stored(1, "Client_ID || '|' || Visit_Mode || '|' || trim(Is_ReVisit) || '|' || Input_Man"),
              QStringLiteral("C1|上门|否|小王"));
    EXPECT_EQ(stored(1, "cast(Input_Date as date)"), "2026-12-25");
    // With kind '1' the car dates are hidden, and each is stored as 1900-01-01 rather than left
    // null.
    for (const char* car :
         {"DriveCard_Date", "YearChk_Date", "RoadFee_Date", "SecondFix_Date", "Insure_Date", "Maintain_Date"})
        EXPECT_EQ(stored(1, QString("cast(%1 as date)").arg(car)), "1900-01-01") << car;
    EXPECT_EQ(stored(1, "cast(ReVisit_Date as date)"), "1900-01-01");
    // The view turns the stored 1900-01-01 next-visit date back into null.
    EXPECT_EQ(
        database.scalar("select count(*) from V_aClientVisit where List_No = 1 and ReVisit_Date is null"),
        "1")
        << "an empty next-visit date reads back as empty";
    EXPECT_EQ(form.Mode, 'A') << "the next visit starts at once";
    EXPECT_EQ(form.eClient_ID->text(), "");
    EXPECT_EQ(form.eVisit_Mode->text(), QStringLiteral("上门")) << "the newest history entry";
}

// Kind '4' shows the car dates. A date edit left untouched keeps the login date, so DriveCard_Date
// is stored as 2026-12-25.
TEST_F(ClientVisitTest, RepairShopsStoreTheCarDatesAndTheNextVisit) {
    TSysPara.ProductKind = '4';
    TClientVisit_F form;
    EXPECT_FALSE(form.gbDate->isHidden());
    form.btnAddClick();
    form.eClient_ID->setText("C1");
    EXPECT_EQ(form.eClient_Name->text(), QStringLiteral("客户一")) << "the name follows the id";
    form.eInsure_Date->setDate(QDate(2027, 1, 10));
    // The next-visit date is typed as yyyymmdd text; 20270105 is stored as 2027-01-05.
    form.eReVisit_Date->setText("20270105");
    form.btnOKClick();
    EXPECT_EQ(stored(1, "cast(Insure_Date as date)"), "2027-01-10");
    EXPECT_EQ(stored(1, "cast(DriveCard_Date as date)"), "2026-12-25");
    EXPECT_EQ(stored(1, "cast(ReVisit_Date as date)"), "2027-01-05");
}

// Each case uses a fresh form. 20271350 has month 13 and day 50, so it fails as a date.
TEST_F(ClientVisitTest, RefusedEntriesKeepTheFormAndSaveNothing) {
    const struct {
        const char* name;
        QString client;
        QString next;
        QString box;
    } cases[] = {
        {"no client", "", "", QStringLiteral("客户不能为空！")},
        {"no date", "C1", "20271350", TMVars::DateErrorText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TClientVisit_F form;
        form.btnAddClick();
        form.eClient_ID->setText(c.client);
        form.eReVisit_Date->setText(c.next);
        // An Ok answer closes the refusal box. The form must then still be in mode 'A' with OK
        // enabled and no row written.
        database.messages.port.answer(ui::AnswerOk);
        form.btnOKClick();
        EXPECT_EQ(database.messages.port.shown.last().text, c.box);
        EXPECT_TRUE(form.btnOK->isEnabled());
        EXPECT_EQ(form.Mode, 'A');
        EXPECT_EQ(database.scalar("select count(*) from aClientVisit"), "0");
    }
}

// Visit 1 belongs to unit 1 and visit 2 to unit 2. Only unit 1's visits may be offered or changed.
TEST_F(ClientVisitTest, ModifyAndDeleteOfferAndChangeOnlyTheUnitsVisits) {
    visit("1", 1, "C1", "'1900-01-01'");
    visit("2", 2, "C2", "'1900-01-01'");
    TClientVisit_F form;
    popups.planRow({"1"});
    form.btnModifyClick();
    // The chooser's SQL is run directly to see every number it would offer, not only the planned
    // pick.
    QSqlQuery chooser(database.database.connection());
    ASSERT_TRUE(chooser.exec(popups.last().request.sql)) << chooser.lastError().text().toStdString();
    QStringList offered;
    while (chooser.next())
        offered << chooser.value(0).toString();
    EXPECT_EQ(offered, QStringList({"1"})) << "another unit's visit is not offered";
    EXPECT_EQ(form.Mode, 'E');
    EXPECT_EQ(form.eClient_ID->text(), "C1");
    EXPECT_EQ(form.eRemark->text(), QStringLiteral("原"));
    EXPECT_EQ(form.eVisit_Date->date(), QDate(2026, 12, 1));
    EXPECT_EQ(form.eReVisit_Date->text(), "") << "the stored empty date shows empty";
    form.eRemark->setText(QStringLiteral("改"));
    form.btnOKClick();
    EXPECT_EQ(stored(1, "Remark"), QStringLiteral("改"));
    EXPECT_EQ(stored(2, "Remark"), QStringLiteral("原"));
    // After a modify is saved, the form returns to idle mode '0' with Add enabled again.
    EXPECT_EQ(form.Mode, '0');
    EXPECT_EQ(form.pOprHint->text(), QStringLiteral("录入请点击新建"));
    EXPECT_TRUE(form.btnAdd->isEnabled());

    popups.planRow({"1"});
    form.btnDelClick();
    // Delete mode loads the chosen visit and disables its fields.
    EXPECT_EQ(form.Mode, 'D');
    EXPECT_FALSE(form.eRemark->isEnabled());
    // A No answer cancels the delete, leaving both rows and returning to mode '0'.
    database.messages.port.answer(ui::AnswerNo);
    form.btnOKClick();
    EXPECT_EQ(database.scalar("select count(*) from aClientVisit"), "2");
    EXPECT_EQ(form.Mode, '0');

    popups.planRow({"1"});
    form.btnDelClick();
    // A Yes answer deletes only List_No 1. The form then disables OK and Add but keeps the deleted
    // visit's fields shown.
    database.messages.port.answer(ui::AnswerYes);
    form.btnOKClick();
    EXPECT_EQ(database.scalar("select list(List_No) from aClientVisit"), "2");
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_FALSE(form.btnAdd->isEnabled());
    EXPECT_EQ(form.eClient_ID->text(), "C1") << "the deleted visit stays shown";
}

// The client id C'1 checks that its quote is doubled in the statement.
TEST_F(ClientVisitTest, StatementsAreExactInBothDialects) {
    partners::ClientVisitValues v;
    v.clientId = "C'1";
    v.visitMode = "电话";
    v.driveCardDate = v.yearChkDate = v.roadFeeDate = v.secondFixDate = v.insureDate = v.maintainDate =
        "2009-01-01";
    v.clientSatis = "满意";
    v.visitMan = "小李";
    v.matterAdvice = "无";
    v.reVisitDate = "";
    v.isReVisit = "否";
    v.remark = "R";
    v.visitDate = "2008-03-05";
    // For SQL Server the arguments follow this order: mode, unit, list no, client, visit mode, the
    // six car dates, satisfaction, visitor, advice, next visit (empty here), flag, remark, visit
    // date, input man, input date.
    EXPECT_EQ(
        partners::BuildClientVisitCall(SqlLangOf(SqlDialect::SqlServer), 'E', "1", 7, v, "M0", "2008-03-06"),
        QStringLiteral(" exec  P_aClientVisit 'E','1',7,'C''1','电话','2009-01-01','2009-01-01','2009-01-01',"
                       "'2009-01-01','2009-01-01','2009-01-01','满意','小李','无','','否','R','2008-03-05',"
                       "'M0','2008-03-06' "));
    // For Firebird the same arguments go inside EXECUTE PROCEDURE ( ).
    EXPECT_TRUE(
        partners::BuildClientVisitCall(SqlLangOf(SqlDialect::Firebird), 'A', "1", 0, v, "M0", "2008-03-06")
            .startsWith(QStringLiteral(" EXECUTE PROCEDURE  P_aClientVisit ('A','1',0,'C''1',")));
    // A delete is scoped by both list number and unit.
    EXPECT_EQ(partners::BuildClientVisitDeleteSql(7, "1"),
              "delete from aClientVisit where List_No=7 and ComUnit_ID='1' ");
    // The warning query ORs a BETWEEN test on each of the seven date columns and has no unit
    // filter, which is why the reminder lists every unit's visits.
    EXPECT_EQ(
        partners::BuildVisitWarningSql(QDate(2026, 12, 25), QDate(2026, 12, 30)),
        " select * from V_aClientVisit where 1=1 and ((DriveCard_Date between '2026-12-25' and '2026-12-30')"
        " or (YearChk_Date between '2026-12-25' and '2026-12-30') or (RoadFee_Date between '2026-12-25' and "
        "'2026-12-30') or (SecondFix_Date between '2026-12-25' and '2026-12-30') or (Insure_Date between "
        "'2026-12-25' and '2026-12-30') or (Maintain_Date between '2026-12-25' and '2026-12-30') or "
        "(ReVisit_Date between '2026-12-25' and '2026-12-30') )");
}

// The entry form's query button opens the query form under the fake main window, where it is found
// by its form name.
TEST_F(ClientVisitTest, TheQueryListsTheUnitsVisitsByVisitDateWithoutCarFieldsOutsideRepairShops) {
    visit("1", 1, "C1", "'1900-01-01'");
    visit("2", 2, "C2", "'1900-01-01'");
    FakeMainWindow main;
    TClientVisit_F entry;
    entry.btnQryClick();
    auto* query = static_cast<TClientVisitQry_F*>(TMVars::FindChildForm("ClientVisitQry_F"));
    ASSERT_NE(query, nullptr);
    // Under kind '1' the Insure_Date column exists but is hidden, and 车牌号 is not offered as a
    // search field.
    const int insure = query->dxDBGrid1->columnOfField("Insure_Date");
    EXPECT_FALSE(query->dxDBGrid1->column(insure).visible);
    EXPECT_EQ(query->eField->findText(QStringLiteral("车牌号")), -1);
    query->cbDate->setChecked(true);
    query->eBeginDate->setDate(QDate(2026, 12, 1));
    query->eEndDate->setDate(QDate(2026, 12, 1));
    // A range of 2026-12-01 to 2026-12-01 matches both visit dates, but only unit 1's visit is
    // listed.
    query->bAppendClick();
    EXPECT_EQ(listed(query->QSearch), QStringList({"1"}));
    query->eBeginDate->setDate(QDate(2026, 12, 2));
    query->eEndDate->setDate(QDate(2026, 12, 3));
    // Conditions accumulate in WhereList, so it is cleared before appending the new range.
    query->WhereList.clear();
    query->bAppendClick();
    EXPECT_EQ(listed(query->QSearch), QStringList());
    // Unregisters the open form so later tests do not find it.
    TMVars::RemoveOpenFormName("ClientVisitQry_F");
}

// With the login date 2026-12-25, visit 1 is due that day (its flag is 否), visit 2 has a unit 2
// insurance date on 12-27, visit 3 is due 2027-02-01, and visit 4 has no date and is never listed.
TEST_F(ClientVisitTest, TheReminderListsEveryUnitsDueVisitsWithinTheDays) {
    visit("1", 1, "C1", "'2026-12-25'", "'1900-01-01'", "否");
    visit("2", 2, "C2", "'1900-01-01'", "'2026-12-27'");
    visit("1", 3, "C1", "'2027-02-01'");
    visit("1", 4, "C1", "'1900-01-01'");
    const struct {
        const char* name;
        int days;
        QStringList listed;
    } cases[] = {
        {"N = 0: the work date only", 0, {"1"}},
        {"five days: a car date of another unit too", 5, {"1", "2"}},
        {"far enough for the next visit in February", 40, {"1", "2", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TClientVisitWarn_F warn;
        warn.eReVisitWarnDays->setValue(c.days);
        warn.btnOKClick();
        EXPECT_EQ(listed(warn.QSearch), c.listed);
        // After a run, Save and OK stay enabled and the status label is hidden.
        EXPECT_TRUE(warn.btnSave->isEnabled());
        EXPECT_TRUE(warn.btnOK->isEnabled());
        EXPECT_TRUE(warn.lStating->isHidden());
    }
}

// The query form's reminder button opens the reminder and runs it with the default five days, so
// the visit on 12-26 is listed.
TEST_F(ClientVisitTest, TheQuerysButtonOpensTheReminderAndRunsItAtOnce) {
    visit("2", 1, "C2", "'2026-12-26'");
    FakeMainWindow main;
    TClientVisitQry_F query;
    query.btnReVisitWarnClick();
    auto* warn = static_cast<TClientVisitWarn_F*>(TMVars::FindChildForm("ClientVisitWarn_F"));
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->windowTitle(), QStringLiteral("客户回访预警"));
    EXPECT_EQ(listed(warn->QSearch), QStringList({"1"}));
    TMVars::RemoveOpenFormName("ClientVisitWarn_F");
}

TEST_F(ClientVisitTest, TheReminderShowsCarColumnsOnlyInRepairShops) {
    for (const QChar kind : {QChar('1'), QChar('4')}) {
        TSysPara.ProductKind = kind;
        TClientVisitWarn_F warn;
        // The Insure_Date column exists under both kinds but is visible only under '4'.
        warn.SetGridColumns();
        const int insure = warn.dxDBGrid1->columnOfField("Insure_Date");
        ASSERT_GE(insure, 0);
        EXPECT_EQ(warn.dxDBGrid1->column(insure).visible, kind == '4');
    }
}

// With no ReVisitWarnDays.emd the count starts at 5. Closing the form writes the current count to
// that workstation file.
TEST_F(ClientVisitTest, TheDayCountIsKeptPerWorkstationWithFiveAtFirst) {
    {
        TClientVisitWarn_F warn;
        EXPECT_EQ(warn.eReVisitWarnDays->value(), 5);
        warn.eReVisitWarnDays->setValue(12);
        warn.close();
    }
    EXPECT_EQ(database.workstation.read("ReVisitWarnDays.emd").trimmed(), "12");
    TClientVisitWarn_F again;
    EXPECT_EQ(again.eReVisitWarnDays->value(), 12);
}

TEST_F(ClientVisitTest, TheReminderWorkbookCarriesTheDaysLineAndTheTail) {
    visit("1", 1, "C1", "'2026-12-26'");
    TClientVisitWarn_F warn;
    warn.btnOKClick();
    QTemporaryDir folder;
    const QString file = folder.filePath("warn.xlsx");
    // The scripted dialog supplies the save path, and Ok closes the box shown after saving.
    ScriptedFileDialogsScope dialogs;
    dialogs.port.choose(file);
    database.messages.port.answer(ui::AnswerOk);
    warn.btnSaveClick();
    QString error;
    const auto sheet = office::readXlsx(file, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    QStringList texts;
    // Every cell is collected, so the lines are found wherever they sit.
    for (int row = 1; row <= sheet->rowCount(); ++row)
        for (int col = 1; col <= sheet->colCount(); ++col)
            texts << sheet->text(row, col);
    // The days line reflects the default five days, and the tail text must match exactly,
    // including its four leading spaces.
    EXPECT_TRUE(texts.contains(QStringLiteral("提前5天预警")));
    EXPECT_TRUE(texts.contains(QStringLiteral("    表格结束")));
}

} // namespace
