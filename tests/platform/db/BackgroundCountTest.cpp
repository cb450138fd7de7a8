/*
 * Checks db::BackgroundCount, which runs a count statement on a connection and reports it through
 * the counted signal and through wait. The fixture fills table T with one row per Firebird
 * relation, giving a count above ten. Only the last of several counts started in a row is
 * reported. An uncommitted row on the same connection is neither waited for nor counted, and a
 * failing statement makes wait return no value.
 */
#include "platform/db/BackgroundCount.h"
#include "support/TempDatabase.h"

#include "support/QtPrinters.h"

#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class BackgroundCountTest : public testing::Test {
  protected:
    void SetUp() override {
        database.exec("create table T (ID integer)");
        database.exec("insert into T select rdb$relation_id from rdb$relations");
    }
    int committedRows() {
        QSqlQuery query(database.connection());
        query.exec("select count(*) from T");
        query.next();
        return query.value(0).toInt();
    }
    TempDatabase database;
};

// A count asked while another runs: only the last one asked is reported,
// and a row the window's connection has not committed yet neither blocks
// the count nor counts.
TEST_F(BackgroundCountTest, ReportsTheCountAskedLastWithoutWaitingForUncommittedRows) {
    const int rows = committedRows();
    ASSERT_GT(rows, 10);
    QSqlDatabase connection = database.connection();
    ASSERT_TRUE(connection.transaction());
    QSqlQuery insert(connection);
    // This row exists only in the open transaction; a count that saw it or waited for it would
    // differ from rows.
    ASSERT_TRUE(insert.exec("insert into T values (-1)"));

    db::BackgroundCount count;
    QStringList reported;
    QObject::connect(&count, &db::BackgroundCount::counted,
                     [&reported](const QString& statement, bool failed, int n) {
                         reported << statement + (failed ? " failed" : " " + QString::number(n));
                     });
    count.start(connection, "select count(*) from T where ID < 0");
    count.start(connection, "select count(*) from T where ID > 0");
    count.start(connection, "select count(*) from T");
    EXPECT_EQ(count.wait(), std::optional<int>(rows));
    EXPECT_EQ(reported, QStringList{"select count(*) from T " + QString::number(rows)});
    connection.rollback();

    count.start(connection, "select count(*) from NoSuchTable");
    EXPECT_EQ(count.wait(), std::nullopt);
}

} // namespace
