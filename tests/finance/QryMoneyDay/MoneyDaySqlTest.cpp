// The daily money figures read from the ledgers: the same rows as the report
// centre's scratch table filled on the same data, every day of a seeded month
// equal to the cent to sums over the base tables and to its daily sheet, and
// the SQL Server text.

#include "finance/QryMoneyDay/MoneyDaySql.h"

#include "core/sql/SqlLang.h"
#include "support/GoldenFiles.h"
#include "support/SeededLedger.h"

#include "DailyScratch.h"
#include "MoneyDayFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace money_day_sql_test {

using money_day_fixture::MoneyDayFixture;

class MoneyDaySqlTest : public MoneyDayFixture {};

// Days with only payments (net negative) and with only receipts settled from
// an advance (all zero) are listed as the scratch table listed them.
TEST_F(MoneyDaySqlTest, TheDaysAreTheScratchTablesDays) {
    for (const QString& sql : daily_scratch::FillSql("01", QDate(2024, 3, 1), QDate(2024, 3, 31)))
        database.exec(sql);
    const QStringList scratch =
        dayRows("select MoneyDay, Get_Amt, Pay_Amt, Remain_Amt, BussCount from V_r_ShouldGet");
    EXPECT_EQ(scratch, march);
    EXPECT_EQ(dayRows(finance::BuildMoneyDaySql("01", QDate(2024, 3, 1), QDate(2024, 3, 31))), scratch);
    // The range's ends are days: the first and the last are whole.
    EXPECT_EQ(dayRows(finance::BuildMoneyDaySql("01", QDate(2024, 3, 5), QDate(2024, 3, 7))), march.mid(1));
    EXPECT_EQ(dayRows(finance::BuildMoneyDaySql("01", QDate(2024, 3, 8), QDate(2024, 3, 31))), QStringList());
}

// The day's sheet lists what the day's figures count, receipts first.
TEST_F(MoneyDaySqlTest, TheSheetListsTheEntriesTheFiguresCount) {
    const struct {
        QDate day;
        QStringList rows; // "received/paid handler"
    } cases[] = {
        {QDate(2024, 3, 4), {"100.1/0 张三", "20.05/0 李四", "0/40.2 赵六"}},
        {QDate(2024, 3, 5), {"0/70 赵六", "0/5.5 赵六"}},
        {QDate(2024, 3, 6), {}},
        {QDate(2024, 3, 7), {"8/0 王五"}},
    };
    for (const auto& c : cases) {
        QSqlQuery query(database.copy.connection());
        ASSERT_TRUE(query.exec(finance::BuildMoneyDaySheetSql("01", c.day)));
        QStringList rows;
        while (query.next())
            rows << QString("%1/%2 %3")
                        .arg(query.value(2).toDouble())
                        .arg(query.value(3).toDouble())
                        .arg(query.value(4).toString().trimmed());
        QStringList expected = c.rows;
        std::sort(rows.begin(), rows.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(rows, expected) << c.day.toString(Qt::ISODate).toStdString();
    }
}

class MoneyDayLedgerTest : public ServicesFixture {
  protected:
    double value(const QString& sql) {
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        return query.next() ? query.value(0).toDouble() : -1;
    }
    qint64 cents(const QString& sql) { return qRound64(value(sql) * 100); }
};

// Every day of May 2024 of unit U1 against the base tables, row by row, and
// against the sum of its sheet's rows.
TEST_F(MoneyDayLedgerTest, EveryDayOfAMonthAddsUpToTheCent) {
    ASSERT_EQ(SeedLedger(database.copy.connection()), QString());
    // Receipts without a mark are ordinary receipts and count.
    ASSERT_GT(value("select count(*) from aShouldGet where RidMark is null and sReal_Amt<>0"), 0);
    const QDate first(2024, 5, 1);
    const QDate last(2024, 5, 31);
    struct Figures {
        qint64 received = 0;
        qint64 paid = 0;
        qint64 net = 0;
        qint64 count = 0;
        bool operator==(const Figures&) const = default;
    };
    std::map<QDate, Figures> daily;
    {
        QSqlQuery query(database.copy.connection());
        ASSERT_TRUE(query.exec(finance::BuildMoneyDaySql("U1", first, last)));
        while (query.next())
            daily[query.value(0).toDate()] = {
                qRound64(query.value(1).toDouble() * 100), qRound64(query.value(2).toDouble() * 100),
                qRound64(query.value(3).toDouble() * 100), query.value(4).toInt()};
    }
    int days = 0;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        const QString on = "'" + day.toString(Qt::ISODate) + "'";
        const QString get =
            " from aShouldGet where ComUnit_ID='U1' and sGet_Date=" + on + " and coalesce(RidMark,'')<>'Y'";
        const QString pay = " from aSupplierPay where ComUnit_ID='U1' and sPay_Date=" + on;
        Figures base{cents("select coalesce(sum(sReal_Amt),0)" + get),
                     cents("select coalesce(sum(pReal_Amt),0)" + pay), 0,
                     qint64(value("select count(*)" + get + " and sReal_Amt<>0") +
                            value("select count(*)" + pay + " and pReal_Amt<>0"))};
        base.net = base.received - base.paid;
        const bool listed =
            value("select count(*) from aShouldGet where ComUnit_ID='U1' and sGet_Date=" + on) +
                value("select count(*) from aSupplierPay where ComUnit_ID='U1' and sPay_Date=" + on) >
            0;
        ASSERT_EQ(daily.count(day) == 1, listed);
        if (!listed)
            continue;
        ++days;
        EXPECT_EQ(daily[day], base);
        Figures sheet;
        QSqlQuery query(database.copy.connection());
        ASSERT_TRUE(query.exec(finance::BuildMoneyDaySheetSql("U1", day)));
        while (query.next()) {
            sheet.received += qRound64(query.value(2).toDouble() * 100);
            sheet.paid += qRound64(query.value(3).toDouble() * 100);
            ++sheet.count;
        }
        sheet.net = sheet.received - sheet.paid;
        EXPECT_EQ(sheet, base);
    }
    EXPECT_GT(days, 20);
}

TEST(MoneyDaySql, SqlServerText) {
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    const std::map<QString, QString> texts = {
        {"days", finance::BuildMoneyDaySql("A'1", QDate(2024, 3, 1), QDate(2024, 3, 31))},
        {"day-sheet", finance::BuildMoneyDaySheetSql("A'1", QDate(2024, 3, 4))},
        {"scratch-days", finance::MoneyDayScratchSql()},
    };
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("finance/money-day", texts);
}

} // namespace money_day_sql_test
