// The client receipts summary's statement on a real ledger: every receipt of
// the range counts, set-off ones and every kind included, one day is a range,
// each filter narrows by what the receipts carry (a quote in a value is a
// value like any other), and a client code counts only when it named a
// client. The SQL Server text as golden files.

#include "finance/QryComeSum/QryComeSumSql.h"

#include "ComeSumFixture.h"

#include "platform/db/Dataset.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

#include <map>

namespace come_sum_sql_test {

class ComeSumSql : public ComeSumFixture {
  protected:
    // "code salesman amount" of each row of the statement, sorted.
    QStringList rows(const finance::ComeSumFilter& filter) {
        db::Dataset query(database.copy.connection());
        query.setSql(finance::ComeSumSql(finance::ComeSumWhere(filter)));
        EXPECT_TRUE(query.open()) << query.lastError().toStdString();
        QStringList lines;
        for (query.first(); !query.eof(); query.next())
            lines << query.text(1).trimmed() + " " + query.text(3).trimmed() + " " +
                         QString::number(query.value(5).toDouble(), 'f', 2);
        lines.sort();
        return lines;
    }
};

TEST_F(ComeSumSql, EveryReceiptOfTheRangeCountsAndEachFilterNarrows) {
    const QDate jan1(2006, 1, 1), jan18(2006, 1, 18), jan31(2006, 1, 31);
    const QStringList all = {"C1 O'Neil 4.40", "C1 店长 99.25", "C2 乙 48.10"};
    const struct {
        const char* name;
        finance::ComeSumFilter filter;
        QStringList expected;
    } cases[] = {
        {"the month, set-off receipts too", {"01", jan1, jan31}, all},
        {"one day", {"01", jan18, jan18}, {"C1 O'Neil 4.40", "C1 店长 92.00", "C2 乙 45.00"}},
        {"the day after the last receipt", {"01", QDate(2006, 2, 2), QDate(2006, 2, 2)}, {}},
        {"another unit", {"02", jan1, jan31}, {"C1 店长 5.00"}},
        {"a salesman with a quote", {"01", jan1, jan31, "O'Neil"}, {"C1 O'Neil 4.40"}},
        {"a property", {"01", jan1, jan31, {}, "零售"}, {"C2 乙 48.10"}},
        {"a client type by name", {"01", jan1, jan31, {}, {}, "个人"}, {"C1 O'Neil 4.40", "C1 店长 99.25"}},
        {"a client", {"01", jan1, jan31, {}, {}, {}, "C2", "龙井茶庄"}, {"C2 乙 48.10"}},
        {"a code that named no client", {"01", jan1, jan31, {}, {}, {}, "C2", {}}, all},
        {"all filters at once",
         {"01", jan1, jan31, "店长", "批发", "个人", "C1", "西湖茶社"},
         {"C1 店长 99.25"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows(c.filter), c.expected);
    }
}

// The row carries the receipt's client type, client and property as the
// client file gives them.
TEST_F(ComeSumSql, ARowCarriesTheClientsTypeNameAndProperty) {
    db::Dataset query(database.copy.connection());
    query.setSql(finance::ComeSumSql(
        finance::ComeSumWhere({"01", QDate(2006, 1, 1), QDate(2006, 1, 31), {}, {}, {}, "C2", "龙井茶庄"})));
    ASSERT_TRUE(query.open());
    ASSERT_EQ(query.recordCount(), 1);
    QStringList cells;
    for (int field = 0; field < 5; ++field)
        cells << query.text(field).trimmed();
    EXPECT_EQ(cells, (QStringList{"往来单位", "C2", "龙井茶庄", "乙", "零售"}));
}

TEST_F(ComeSumSql, RangeRefusedOnlyWhenItEndsBeforeItStarts) {
    EXPECT_FALSE(finance::ComeSumRangeRefused(QDate(2006, 1, 18), QDate(2006, 1, 18)));
    EXPECT_FALSE(finance::ComeSumRangeRefused(QDate(2005, 12, 31), QDate(2006, 1, 1)));
    EXPECT_TRUE(finance::ComeSumRangeRefused(QDate(2006, 1, 2), QDate(2006, 1, 1)));
}

TEST(ComeSumSqlText, SqlServerText) {
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    const QDate start(2024, 1, 1), end(2024, 1, 31);
    std::map<QString, QString> texts;
    texts["summary"] = finance::ComeSumSql(finance::ComeSumWhere({"01", start, end}));
    texts["summary-filtered"] = finance::ComeSumSql(
        finance::ComeSumWhere({"01", start, end, "O'Neil", "批发", "个人", "C1", "西湖茶社"}));
    texts["client-name"] = finance::ComeSumClientNameSql("01", "C'1");
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("finance/come-sum", texts);
}

} // namespace come_sum_sql_test
