#include "finance/BizAmtQry/BizAmtQrySql.h"
#include "finance/MoneyQuery/DueQuerySql.h"
#include "finance/QryComeSum/QryComeSumSql.h"
#include "finance/QryMoneyDay/MoneyDaySql.h"
#include "support/SeededLedger.h"
#include "support/ServicesFixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

// The money windows read the same ledger in different ways: the daily money
// per day, the receipts summary per client, the takings per bill and the
// receivables per bill. Over one seeded ledger every month's figures of one
// window must be those of the others and of the base tables, to the cent.
namespace month_figures_test {

class MonthFigures : public ServicesFixture {
  protected:
    MonthFigures() {
        EXPECT_EQ(SeedLedger(database.copy.connection()), QString());
        // The ledger's bills bear no entry time; spread them over their day.
        database.exec("update aOutMemo set Input_Datetime = dateadd(second, mod(Order_ID * 7919, 86400), "
                      "cast(PerOut_Date as timestamp))");
    }

    // The sums in cents of the first `columns` columns over the rows, and
    // the values of column `keyColumn` when asked for.
    std::vector<qint64> cents(const QString& sql, int columns, QStringList* keys = nullptr,
                              int keyColumn = 0) {
        std::vector<qint64> sums(columns, 0);
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        while (query.next()) {
            for (int c = 0; c < columns; ++c)
                sums[c] += qRound64(query.value(c).toDouble() * 100);
            if (keys)
                *keys << query.value(keyColumn).toString().trimmed();
        }
        return sums;
    }
};

TEST_F(MonthFigures, EveryWindowAddsUpWithTheLedgerAndTheOthers) {
    const struct {
        const char* unit;
        int month;
    } cases[] = {{"U1", 1}, {"U1", 6}, {"U2", 3}, {"U2", 12}, {"U3", 9}};
    int setOffMonths = 0;
    for (const auto& c : cases) {
        const QDate first(2024, c.month, 1);
        const QDate last = first.addMonths(1).addDays(-1);
        const QString unit = c.unit;
        const QString days =
            QString(" between '%1' and '%2'").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate));
        SCOPED_TRACE((unit + " " + first.toString("yyyy-MM")).toStdString());

        // The ledgers themselves.
        const QString receipts = " from aShouldGet where ComUnit_ID='" + unit + "' and sGet_Date" + days;
        const qint64 received = cents("select sum(sReal_Amt)" + receipts, 1)[0];
        const qint64 setOff = cents("select sum(sReal_Amt)" + receipts + " and RidMark='Y'", 1)[0];
        const qint64 paid = cents("select sum(pReal_Amt) from aSupplierPay where ComUnit_ID='" + unit +
                                      "' and sPay_Date" + days,
                                  1)[0];
        setOffMonths += setOff != 0;

        // The daily money: its month equals the ledgers' less what was set off.
        const std::vector<qint64> day = [&] {
            std::vector<qint64> sums(3, 0);
            QSqlQuery query(database.copy.connection());
            EXPECT_TRUE(query.exec(finance::BuildMoneyDaySql(unit, first, last)));
            while (query.next())
                for (int column = 1; column <= 3; ++column)
                    sums[column - 1] += qRound64(query.value(column).toDouble() * 100);
            return sums;
        }();
        EXPECT_EQ(day[0], received - setOff);
        EXPECT_EQ(day[1], paid);
        EXPECT_EQ(day[2], received - setOff - paid);

        // The receipts summary counts every receipt, set off or not.
        finance::ComeSumFilter filter;
        filter.unit = unit;
        filter.start = first;
        filter.end = last;
        const QString summary = finance::ComeSumSql(finance::ComeSumWhere(filter));
        qint64 summed = 0;
        {
            QSqlQuery query(database.copy.connection());
            ASSERT_TRUE(query.exec(summary)) << summary.toStdString();
            while (query.next())
                summed += qRound64(query.value(5).toDouble() * 100);
        }
        EXPECT_EQ(summed, received);
        EXPECT_EQ(day[0], summed - setOff);

        // The takings of the month's whole days equal the bills' first lines,
        // and what they show owed is what the receivables list shows.
        finance::BizAmtFilter window;
        window.unit = unit;
        window.startDate = first;
        window.startTime = QTime(0, 0, 0);
        window.endDate = last;
        window.endTime = QTime(23, 59, 59);
        QStringList listed;
        const QString head = "select OShould_Amt, OReal_Amt, Owe_Amt, OutBase_No from (" +
                             finance::BizAmtHeadBaseSql() + finance::BuildBizAmtWhere(window) + ") t";
        const std::vector<qint64> shown = cents(head, 3, &listed, 3);
        const std::vector<qint64> bills =
            cents("select OShould_Amt, OReal_Amt, OShould_Amt - OReal_Amt from aOutMemo where RowNo=1 and "
                  "ComUnit_ID='" +
                      unit + "' and PerOut_Date" + days,
                  3);
        ASSERT_GT(listed.size(), 20);
        EXPECT_EQ(shown, bills);
        EXPECT_EQ(shown[2], shown[0] - shown[1]);

        QStringList owedBills;
        const QString owedSql = "select Owe_Amt, OutBase_No from (" + finance::ReceivablesSide().baseSql +
                                " and ComUnit_ID='" + unit + "' and PerOut_Date" + days + ") t";
        const std::vector<qint64> owed = cents(owedSql, 1, &owedBills, 1);
        listed.sort();
        owedBills.sort();
        EXPECT_EQ(owedBills, listed) << "the receivables list holds the same bills";
        EXPECT_EQ(owed[0], shown[2]);
    }
    EXPECT_GT(setOffMonths, 2) << "months with receipts set off against an advance";
}

} // namespace month_figures_test
