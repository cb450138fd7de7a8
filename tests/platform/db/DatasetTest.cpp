#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "support/TempDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class DatasetTest : public testing::Test {
  protected:
    void SetUp() override {
        database.exec("create table T (ID integer, CODE char(5), NAME varchar(20), PRICE numeric(15,4), "
                      "QTY double precision, NOTE blob sub_type 1, SOLD date, BIG bigint)");
        database.exec(
            "insert into T values (1, 'A1', '阿司匹林', 1.2345, 0.1, '说明;''文字''', '2006-01-02', "
            "9007199254740993)");
        database.exec("insert into T values (2, 'b2', 'Bb', null, 3, null, null, null)");
    }
    TempDatabase database;
};

TEST_F(DatasetTest, CopiesEveryRowWithTypedValuesAndExactTexts) {
    db::Dataset rows(database.connection());
    rows.setSql("select * from T order by ID");
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    ASSERT_EQ(rows.recordCount(), 2);
    ASSERT_EQ(rows.fieldCount(), 8);
    EXPECT_EQ(rows.field(1).name, "CODE");
    EXPECT_TRUE(rows.field(1).fixedLength);
    EXPECT_FALSE(rows.field(2).fixedLength);

    EXPECT_EQ(rows.value("id").toInt(), 1) << "field names match in any case";
    EXPECT_EQ(rows.value("CODE"), QVariant(QString("A1"))) << "CHAR padding is trimmed";
    EXPECT_EQ(rows.text("NAME"), QStringLiteral("阿司匹林"));
    EXPECT_EQ(rows.text("PRICE"), "1.2345") << "not 1.2345000000000002";
    EXPECT_EQ(rows.text("QTY"), "0.1");
    EXPECT_EQ(rows.text("NOTE"), QStringLiteral("说明;'文字'"));
    EXPECT_EQ(rows.value("SOLD").toDate(), QDate(2006, 1, 2));
    EXPECT_EQ(rows.text("SOLD"), "2006-01-02");
    EXPECT_EQ(rows.text("BIG"), "9007199254740993");

    rows.next();
    EXPECT_EQ(rows.text("PRICE"), "") << "null is an empty text";
    EXPECT_TRUE(rows.value("NOTE").isNull());
    EXPECT_EQ(rows.text("QTY"), "3");
    EXPECT_EQ(rows.text("nosuch"), "");
}

TEST_F(DatasetTest, ReleasesTheStatementSoItsTransactionEnds) {
    db::Dataset rows(database.connection());
    rows.setSql("select ID from T");
    ASSERT_TRUE(rows.open());
    // DDL on the table waits for no open transaction that used it.
    database.exec("alter table T add EXTRA integer");
    database.exec("drop table T");
}

TEST_F(DatasetTest, NavigatesAndLocates) {
    db::Dataset rows(database.connection());
    rows.setSql("select ID, CODE from T order by ID");
    ASSERT_TRUE(rows.open());
    QStringList seen;
    for (rows.first(); !rows.eof(); rows.next())
        seen << rows.text("CODE");
    EXPECT_EQ(seen, QStringList({"A1", "b2"}));
    EXPECT_EQ(rows.recNo(), 2);
    EXPECT_TRUE(rows.value(0).isNull()) << "past the last row";

    EXPECT_TRUE(rows.locate("code", "B2"));
    EXPECT_EQ(rows.recNo(), 1);
    EXPECT_TRUE(rows.locate("ID", 1));
    EXPECT_EQ(rows.recNo(), 0);
    EXPECT_FALSE(rows.locate("ID", 9));
    EXPECT_EQ(rows.recNo(), 0);
}

TEST_F(DatasetTest, AFailedStatementOrFetchLeavesItClosedWithTheDatabaseMessage) {
    db::Dataset rows(database.connection());
    rows.setSql("select NOPE from T");
    EXPECT_FALSE(rows.open());
    EXPECT_TRUE(rows.lastError().contains("NOPE")) << rows.lastError().toStdString();

    // The error of a selectable block comes with its first fetch.
    rows.setSql("EXECUTE BLOCK RETURNS (X integer) AS begin X = 1; SUSPEND; X = cast('zz' as integer); "
                "SUSPEND; end");
    EXPECT_FALSE(rows.open());
    EXPECT_FALSE(rows.isOpen());
    EXPECT_EQ(rows.recordCount(), 0);
    EXPECT_TRUE(rows.lastError().contains("conversion error")) << rows.lastError().toStdString();

    database.connection().close();
    rows.setSql("select ID from T");
    EXPECT_FALSE(rows.open()) << "a closed connection is a failure, not an empty result";
    EXPECT_FALSE(rows.lastError().isEmpty());
}

TEST_F(DatasetTest, ModelShowsLabelsAndTexts) {
    db::Dataset rows(database.connection());
    rows.setSql("select ID, PRICE from T order by ID");
    ASSERT_TRUE(rows.open());
    rows.setDisplayLabel("price", QStringLiteral("单价"));
    db::DatasetModel model;
    model.setDataset(&rows);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("单价"));
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "1.2345");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole).toDouble(), 1.2345);
}

} // namespace
