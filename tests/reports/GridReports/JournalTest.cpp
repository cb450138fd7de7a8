// "进销存明细台帐": the grouped fill gives the rows and balances of the fill
// with one pair of sums per journal row it replaced; a stock-in and a sale
// of one day; row numbers that the ledgers' own numbers cannot break; the
// SQL Server texts; the report from the report centre.

#include "core/controls/ComboSMEdit.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "reports/GridReports/GridBalancesFixture.h"
#include "reports/GridReports/JXCMemo/JXCMemo.h"
#include "support/FakeMainWindow.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace journaltest {

using gridbalancestest::Fields;
using gridbalancestest::requestOf;
using gridbalancestest::rowTexts;
using gridbalancestest::textsOf;
using reports::gridreports::RunJXCMemo;

const QString reportName = QStringLiteral("进销存明细台帐");
// Every column of the view but the row number.
const QStringList columns = {"Biz_Date",      "Material_ID",       "BillType_ID",     "BillType_Name",
                             "Biz_Num",       "Biz_Amt",           "Ku_Num",          "Ku_Amt",
                             "Material_Name", "MaterialUnit_Name", "Material_Pattern"};
const QStringList shortColumns = {"Biz_Date", "Material_ID", "BillType_Name", "Biz_Num",
                                  "Biz_Amt",  "Ku_Num",      "Ku_Amt"};

std::string lines(const QStringList& rows) {
    return rows.join('\n').toStdString();
}

class Journal : public GridBalancesFixture {};

TEST_F(Journal, GroupedFillGivesTheRowsOfTheFillPerRow) {
    addTimedRows();
    const struct {
        const char* name;
        Fields fields;
    } cases[] = {
        {"every goods item", {}},
        {"store 2", {.store = "2"}},
        {"outbound audited", {.needAudit = true}},
        {"stock-ins audited", {.needInAudit = true}},
        {"one goods item", {.goods = "A001"}},
        {"class 02", {.bigClass = "02"}},
        {"services counted", {.notFW = false}},
        {"two years", {.start = QDate(2025, 1, 1), .end = QDate(2026, 12, 31)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const reports::RunTexts texts = textsOf(reportName, c.fields);
        const auto request = requestOf(c.fields);
        const QStringList former = rowTexts(formerJournal(texts, request), columns);
        db::Dataset rows;
        ASSERT_TRUE(runFill(RunJXCMemo, texts, request, rows));
        EXPECT_FALSE(former.isEmpty());
        EXPECT_EQ(lines(rowTexts(rows, columns)), lines(former));
    }
}

// By hand: A001 holds 20 at 190.00 before December; 50 at 10.20 come in on
// 12-05; on 12-06 15 come in at 10.40 and 8 are sold at 14.50 from lots of
// 10.20; 2 are sold on 12-07 and 5 returned to the supplier on 12-08. On
// 12-09 a sale in the morning comes before a stock-in in the evening.
TEST_F(Journal, AStockInAndASaleOfOneDay) {
    addTimedRows();
    const Fields fields{.start = QDate(2026, 12, 5), .end = QDate(2026, 12, 10), .goods = "A001"};
    db::Dataset rows;
    ASSERT_TRUE(runFill(RunJXCMemo, textsOf(reportName, fields), requestOf(fields), rows));
    EXPECT_EQ(lines(rowTexts(rows, shortColumns)),
              lines({
                  "2026-12-05 A001 入库 50.0000 510.00 70.0000 700.00",
                  // The stock-in's balance counts the day's stock-ins, not its sale.
                  "2026-12-06 A001 入库 15.0000 156.00 85.0000 856.00",
                  "2026-12-06 A001 出库 8.0000 116.00 77.0000 774.40",
                  "2026-12-07 A001 出库 2.0000 30.00 75.0000 754.00",
                  "2026-12-08 A001 入库 -5.0000 -51.00 70.0000 703.00",
                  "2026-12-09 08:00:00 A001 出库 3.0000 44.40 67.0000 672.40",
                  "2026-12-09 18:00:00 A001 入库 4.0000 41.40 71.0000 713.80",
              }));
}

// Lot 2 and sale XS2 of A001 (and more lots and sales besides) share their
// numbers: numbered by them, the rows met on the table's key.
TEST_F(Journal, RowNumbersNeverMeet) {
    const Fields fields;
    const reports::RunTexts t = textsOf(reportName, fields);
    {
        const QString sql =
            " insert into rJXCMemo(ListNo,Biz_Date,Material_ID,BillType_Name,Biz_Num,Biz_Amt,Ku_Num,Ku_Amt)"
            " select min(a.List_No),a.In_Date,a.Material_ID,'I',sum(In_Num),sum(In_Num*Unit_Price),0,0 from "
            "aAuditor a left join aMaterial b on a.Material_ID=b.Material_ID where 1=1 " +
            t.CommonWhere + t.InDateWhere + t.InAuditWhere + t.InStoreWhere + t.NoServiceWhere +
            " group by a.In_Date,a.Material_ID union all select "
            "min(a.Order_ID),a.PerOut_Date,a.Material_ID,'O',"
            "sum(PerOut_Num),sum(PerOut_Num*Out_UnitPrice),0,0 from aOutMemo a left join aMaterial b on "
            "a.Material_ID=b.Material_ID where 1=1 " +
            t.CommonWhere + t.OutDateWhere + t.OutAuditWhere + t.OutStoreWhere + t.NoServiceWhere +
            " group by a.PerOut_Date,a.Material_ID;";
        ASSERT_TRUE(database.copy.connection().transaction());
        QSqlQuery numberedByLedgers(database.copy.connection());
        EXPECT_FALSE(numberedByLedgers.exec(sql));
        EXPECT_TRUE(numberedByLedgers.lastError().text().contains("PRIMARY or UNIQUE KEY"))
            << numberedByLedgers.lastError().text().toStdString();
        EXPECT_TRUE(database.copy.connection().rollback());
    }

    db::Dataset rows;
    ASSERT_TRUE(runFill(RunJXCMemo, t, requestOf(fields), rows));
    QStringList numbered;
    for (rows.first(); !rows.eof(); rows.next())
        numbered << rows.value("ListNo").toString() + " " +
                        rows.value("Biz_Date").toDate().toString("MM-dd") + " " +
                        rows.value("Material_ID").toString() + " " + rows.value("BillType_ID").toString();
    EXPECT_EQ(lines(numbered), lines({"1 12-05 A001 I", "2 12-06 A001 I", "3 12-06 A001 O", "4 12-07 A001 O",
                                      "5 12-08 A001 I", "6 12-09 B001 O", "7 12-10 A002 I", "8 12-11 B001 O",
                                      "9 12-13 A002 O", "10 12-14 A002 O", "11 12-15 A002 I"}));
}

TEST(JournalSql, SqlServerTexts) {
    const QString savedKind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    const QString dailyEmpty = reports::gridreports::KCMemoEmptySql();
    const QString journalEmpty = reports::gridreports::JXCMemoEmptySql();
    const QString journalInsert = reports::gridreports::JXCMemoInsertSql();
    TrSetup.DBKind = savedKind;
    TDBVar::FillSqlLang();
    EXPECT_EQ(dailyEmpty.toStdString(), " truncate table  rKCMemo ");
    // The truncation restarts the numbering, and the rows go in numbered by
    // the table itself.
    EXPECT_EQ(journalEmpty.toStdString(), " truncate table  rJXCMemo ");
    EXPECT_EQ(journalInsert.toStdString(), " insert into rJXCMemo(Biz_Date,Material_ID,BillType_Name,Biz_Num,"
                                           "Biz_Amt,Ku_Num,Ku_Amt) values(?,?,?,?,?,?,?)");
}

class JournalWindow : public GridBalancesFixture {
  protected:
    FakeMainWindow main;
};

TEST_F(JournalWindow, TheReportCentreShowsTheRowsAndEnablesTheLink) {
    choose(reportName);
    form->eMaterial_ID->setText("A001");
    run();

    auto* window = qobject_cast<TJXCMemo_F*>(TMVars::FindChildForm("JXCMemo_F"));
    ASSERT_TRUE(window);
    const QStringList rows = rowTexts(window->QStat, {"Biz_Date", "BillType_Name", "Ku_Num", "Ku_Amt"});
    EXPECT_EQ(lines(rows), lines({"2026-12-05 入库 70.0000 700.00", "2026-12-06 入库 85.0000 856.00",
                                  "2026-12-06 出库 77.0000 774.40", "2026-12-07 出库 75.0000 754.00",
                                  "2026-12-08 入库 70.0000 703.00"}));
    EXPECT_TRUE(window->btnLink->isEnabled());
    EXPECT_EQ(committedRows("rJXCMemo"), 0);
}

} // namespace journaltest
