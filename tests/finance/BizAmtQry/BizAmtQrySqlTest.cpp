// The takings query's statements: the time window's checks, the SQL Server
// texts, and on a seeded ledger its month's sums against the bills
// themselves and against the receivables list, to the cent.

#include "finance/BizAmtQry/BizAmtQrySql.h"
#include "finance/BizAmtQry/BizAmtQry.h"
#include "finance/MoneyQuery/DueQuerySql.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "support/GoldenFiles.h"
#include "support/SeededLedger.h"
#include "support/ServicesFixture.h"

#include <QDateEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace biz_amt_sql_test {

using finance::BizAmtFilter;
using finance::BizAmtRangeFault;

// The times are compared only on one day, and a window of one second is a
// window.
TEST(BizAmtRange, TheStartMayNotLieAfterTheEnd) {
    const struct {
        const char* name;
        QDate startDate;
        QTime startTime;
        QDate endDate;
        QTime endTime;
        BizAmtRangeFault fault;
    } cases[] = {
        {"whole day", {2006, 1, 18}, {0, 0, 0}, {2006, 1, 18}, {23, 59, 59}, BizAmtRangeFault::None},
        {"one second", {2006, 1, 18}, {12, 0, 0}, {2006, 1, 18}, {12, 0, 0}, BizAmtRangeFault::None},
        {"noon to eleven",
         {2006, 1, 18},
         {12, 0, 0},
         {2006, 1, 18},
         {11, 0, 0},
         BizAmtRangeFault::StartTimeAfterEnd},
        {"noon to eleven next day",
         {2006, 1, 18},
         {12, 0, 0},
         {2006, 1, 19},
         {11, 0, 0},
         BizAmtRangeFault::None},
        {"a day back",
         {2006, 1, 19},
         {0, 0, 0},
         {2006, 1, 18},
         {23, 59, 59},
         BizAmtRangeFault::StartDateAfterEnd},
        {"a year back",
         {2007, 1, 1},
         {0, 0, 0},
         {2006, 12, 31},
         {23, 59, 59},
         BizAmtRangeFault::StartDateAfterEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BizAmtFilter filter;
        filter.startDate = c.startDate;
        filter.startTime = c.startTime;
        filter.endDate = c.endDate;
        filter.endTime = c.endTime;
        EXPECT_EQ(finance::CheckBizAmtRange(filter), c.fault);
    }
}

// Each statement of the window as the SQL Server receives it, values with a
// quote in them included; the dates and times keep their fixed form on a
// workstation whose own formats differ.
TEST(BizAmtSql, SqlServerTexts) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    BizAmtFilter filter{"01", {2006, 1, 1}, {8, 5, 0}, {2006, 1, 18}, {23, 59, 59}, "O'Neil", "张三", "1"};
    BizAmtFilter blanks = filter;
    blanks.operatorName = "  ";
    blanks.seller = " ";
    blanks.amtModeId = "";
    ExpectGoldenFiles(
        "finance/takings",
        {{"bills", finance::BizAmtHeadBaseSql() + finance::BuildBizAmtWhere(filter)},
         {"bills-blank-filters", finance::BizAmtHeadBaseSql() + finance::BuildBizAmtWhere(blanks)},
         {"bill-lines", finance::BuildBizAmtBillLinesSql("X'1", "01")},
         {"all-lines", finance::BuildBizAmtAllLinesSql(filter)}});
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    QLocale::setDefault(before);
}

// A month of unit U1 of the seeded ledger, entry times spread over each
// bill's day; one bill entered in the month's last second, one in the next
// month's first.
class BizAmtLedger : public ServicesFixture {
  protected:
    BizAmtLedger() {
        EXPECT_EQ(SeedLedger(database.copy.connection()), QString());
        database.exec("update aOutMemo set Input_Datetime = dateadd(second, mod(Order_ID * 7919, 86400), "
                      "cast(PerOut_Date as timestamp))");
        lastSecondBill = firstBill("2024-03-01", "2024-03-31");
        nextMonthBill = firstBill("2024-04-01", "2024-04-30");
        database.exec("update aOutMemo set Input_Datetime='2024-03-31 23:59:59' where ComUnit_ID='U1' and "
                      "OutBase_No='" +
                      lastSecondBill + "'");
        database.exec("update aOutMemo set Input_Datetime='2024-04-01 00:00:00' where ComUnit_ID='U1' and "
                      "OutBase_No='" +
                      nextMonthBill + "'");
        TDBVar::state().CurComUnit_ID = "U1";
        TMVars::SetLoginDate(QDate(2024, 3, 31));
        TSysPara = TSysParaRecord();
    }
    ~BizAmtLedger() override { TSysPara = TSysParaRecord(); }

    QString firstBill(const char* from, const char* to) {
        QSqlQuery q(database.copy.connection());
        EXPECT_TRUE(
            q.exec(QString("select min(OutBase_No) from aOutMemo where ComUnit_ID='U1' and PerOut_Date "
                           "between '%1' and '%2'")
                       .arg(from, to)));
        EXPECT_TRUE(q.next());
        return q.value(0).toString();
    }
    // The sums in cents of the columns over the rows of the statement.
    std::vector<qint64> cents(const QString& sql, int columns) {
        std::vector<qint64> sums(columns, 0);
        QSqlQuery q(database.copy.connection());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        while (q.next())
            for (int c = 0; c < columns; ++c)
                sums[c] += qRound64(q.value(c).toDouble() * 100);
        return sums;
    }
    static qint64 footerCents(const grid::DataGrid& grid, const char* field) {
        return qRound64(grid.footerText(grid.columnOfField(field)).remove(',').toDouble() * 100);
    }

    QString lastSecondBill;
    QString nextMonthBill;
};

// The window's footers for the month equal the bills' first-line sums taken
// from the base table, and what it shows as owed equals what the
// receivables list shows for the same bills.
TEST_F(BizAmtLedger, TheMonthsTakingsAddUpWithTheBillsAndTheReceivables) {
    TBizAmtQry_F form;
    form.eStartDate->setDate(QDate(2024, 3, 1));
    form.btnOK->click();
    EXPECT_TRUE(messages.port.shown.isEmpty());

    QSet<QString> listed;
    for (int row = 0; row < form.QBizAmt.recordCount(); ++row)
        listed << form.QBizAmt.textAt(row, form.QBizAmt.fieldIndex("OutBase_No")).trimmed();
    EXPECT_TRUE(listed.contains(lastSecondBill));
    EXPECT_FALSE(listed.contains(nextMonthBill));

    const std::vector<qint64> bills =
        cents("select OShould_Amt, OReal_Amt, OShould_Amt - OReal_Amt, OutBase_No from aOutMemo where "
              "RowNo=1 and ComUnit_ID='U1' and Input_Datetime between '2024-03-01 00:00:00' and "
              "'2024-03-31 23:59:59'",
              3);
    QSqlQuery count(database.copy.connection());
    ASSERT_TRUE(count.exec("select count(*) from aOutMemo where RowNo=1 and ComUnit_ID='U1' and "
                           "Input_Datetime between '2024-03-01 00:00:00' and '2024-03-31 23:59:59'"));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(listed.size(), count.value(0).toInt()) << "one row per bill";
    EXPECT_GT(listed.size(), 20);
    EXPECT_EQ(footerCents(*form.dxDBGrid1, "OShould_Amt"), bills[0]);
    EXPECT_EQ(footerCents(*form.dxDBGrid1, "OReal_Amt"), bills[1]);
    EXPECT_EQ(footerCents(*form.dxDBGrid1, "Owe_Amt"), bills[2]);
    EXPECT_NE(bills[2], 0);

    db::Dataset receivables(database.copy.connection());
    receivables.setSql(finance::ReceivablesSide().baseSql + " and ComUnit_ID='U1'");
    ASSERT_TRUE(receivables.open()) << receivables.lastError().toStdString();
    qint64 owed = 0;
    int matched = 0;
    for (int row = 0; row < receivables.recordCount(); ++row) {
        if (!listed.contains(receivables.textAt(row, receivables.fieldIndex("OutBase_No")).trimmed()))
            continue;
        ++matched;
        owed += qRound64(receivables.valueAt(row, receivables.fieldIndex("Owe_Amt")).toDouble() * 100);
    }
    EXPECT_EQ(matched, listed.size());
    EXPECT_EQ(owed, bills[2]);
}

} // namespace biz_amt_sql_test
