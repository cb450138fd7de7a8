/*
 * Tests db::Dataset against a temporary Firebird database. Opening a statement copies its rows
 * into memory with typed values and exact texts, and it releases the statement so no transaction
 * stays open. A Dataset is built on a connection, given its SQL with setSql, then opened; fields,
 * values and texts are read at the current row or by row and column, and next, first and locate
 * move the current row. With setPaging, a function turns the statement into keyed page queries,
 * and open, fetchMore, fetchAll, openPlaced and readPageAt then read pages by key rather than by
 * position.
 */
#include "platform/db/Dataset.h"
#include "platform/db/DatasetModel.h"
#include "platform/db/PageSql.h"
#include "support/TempDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class DatasetTest : public testing::Test {
  protected:
    // Row 1 fills every column with a value at the edge of exactness: CJK text, a four-decimal
    // numeric, a blob text whose doubled quotes are SQL escapes for one quote each, and a bigint
    // past what a double holds. Row 2 leaves most columns null.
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
    // The text of an exact numeric is the decimal as stored, with no rounding tail from a double.
    EXPECT_EQ(rows.text("PRICE"), "1.2345") << "not 1.2345000000000002";
    EXPECT_EQ(rows.text("QTY"), "0.1");
    EXPECT_EQ(rows.text("NOTE"), QStringLiteral("说明;'文字'"));
    EXPECT_EQ(rows.value("SOLD").toDate(), QDate(2006, 1, 2));
    EXPECT_EQ(rows.text("SOLD"), "2006-01-02");
    // 2^53 + 1 keeps its last digit only if the BIGINT value never passes through a double.
    EXPECT_EQ(rows.text("BIG"), "9007199254740993");

    rows.next();
    EXPECT_EQ(rows.text("PRICE"), "") << "null is an empty text";
    EXPECT_TRUE(rows.value("NOTE").isNull());
    // QTY was inserted as 3 into a double precision column, so its text carries no fraction.
    EXPECT_EQ(rows.text("QTY"), "3");
    // An unknown field name gives an empty text rather than a failure.
    EXPECT_EQ(rows.text("nosuch"), "");
}

// Templates bind to columns by Chinese aliases; several hold the bytes 0x85
// or 0xA0 in UTF-8 (入, 包装, 格, 欠), which the driver's reading of names turns
// into blanks.
TEST_F(DatasetTest, ChineseAliasesKeepTheirNames) {
    db::Dataset rows(database.connection());
    rows.setSql(QStringLiteral("select ID as \"入库日期\", NAME as \"包装数量\", CODE as \"规格\"\"欠款\", "
                               "PRICE as \"行号\", QTY from T order by ID"));
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    QStringList names;
    for (int i = 0; i < rows.fieldCount(); ++i)
        names << rows.field(i).name;
    // The doubled quote inside the third quoted alias comes back as a single quote in the name.
    EXPECT_EQ(names, (QStringList{"入库日期", "包装数量", "规格\"欠款", "行号", "QTY"}));
    EXPECT_EQ(rows.text(QStringLiteral("包装数量")), QStringLiteral("阿司匹林"));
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
    // eof turns true only after next moves past the last row, so the loop reads both rows and
    // leaves recNo at 2, one past the end.
    for (rows.first(); !rows.eof(); rows.next())
        seen << rows.text("CODE");
    EXPECT_EQ(seen, QStringList({"A1", "b2"}));
    EXPECT_EQ(rows.recNo(), 2);
    EXPECT_TRUE(rows.value(0).isNull()) << "past the last row";

    // The field name and the text both match regardless of case: "B2" finds the row holding 'b2'.
    EXPECT_TRUE(rows.locate("code", "B2"));
    EXPECT_EQ(rows.recNo(), 1);
    EXPECT_TRUE(rows.locate("ID", 1));
    EXPECT_EQ(rows.recNo(), 0);
    // A failed locate leaves the current row where the last successful one put it.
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
    // The block suspends X = 1 and then fails its second conversion, so open must read on past the
    // first row to see the error; afterwards the row it did get is gone and the dataset is closed.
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
    // The label is set by a lower case name after open and shows as the model's horizontal header;
    // a column without a label shows its field name.
    rows.setDisplayLabel("price", QStringLiteral("单价"));
    db::DatasetModel model;
    model.setDataset(&rows);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("单价"));
    // The display role gives the dataset's text of the cell, and the edit role gives its typed
    // value.
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "1.2345");
    EXPECT_EQ(model.data(model.index(0, 1), Qt::EditRole).toDouble(), 1.2345);
}

} // namespace

namespace {

// Keyed pages of the statement, its rows told apart by tieField where its
// order leaves them alike.
db::Dataset::PagingOf keyedPages(const QString& tieField = {}) {
    // The paging function receives the statement and returns nothing when keyedSelect finds no
    // order to page it by; the Dataset then reads the whole result at once, as the union, FIRST
    // and EXECUTE BLOCK cases show.
    return [tieField](const QString& sql) -> std::optional<db::Dataset::KeyPaging> {
        const std::optional<db::KeyedSelect> keyed =
            db::keyedSelect(sql, db::PageDialect::Firebird, tieField);
        if (!keyed)
            return std::nullopt;
        db::Dataset::KeyPaging paging;
        for (const db::KeyColumn& column : keyed->key)
            paging.keyFields << column.field;
        // The keyed select is captured by value so the page builder outlives this call; each call
        // asks keyPageSql for one page of the given row count between the from and until keys,
        // read backward when asked.
        paging.page = [select = *keyed](const QVariantList& from, const QVariantList& until, bool backward,
                                        int rows) {
            return db::keyPageSql(select, from, until, backward, rows);
        };
        return paging;
    };
}

// Collects the column 0 text of rows 0 to recordCount - 1, which are only the rows fetched so far.
QStringList firstColumn(const db::Dataset& rows) {
    QStringList values;
    for (int row = 0; row < rows.recordCount(); ++row)
        values << rows.textAt(row, 0);
    return values;
}

// Reads the statement page by page and gives the first column of every row.
QStringList pagedValues(const QSqlDatabase& connection, const QString& sql, int pageSize, int* pages) {
    db::Dataset rows(connection);
    rows.setSql(sql);
    rows.setPaging(pageSize, keyedPages());
    if (!rows.open()) {
        ADD_FAILURE() << rows.lastError().toStdString() << "\n" << sql.toStdString();
        return {};
    }
    *pages = 1;
    while (!rows.allRead()) {
        const int before = rows.recordCount();
        EXPECT_TRUE(rows.fetchMore()) << rows.lastError().toStdString();
        *pages += rows.recordCount() > before ? 1 : 0;
    }
    return firstColumn(rows);
}

} // namespace

TEST_F(DatasetTest, PagesOfAStatementAddUpToItsWholeResult) {
    database.exec("create table P (ID integer, GRP varchar(5))");
    // P gets IDs 1 to 23 with GRP g0 to g6 by ID mod 7, and a row of nulls follows, so a statement
    // over all of P has 24 rows: pages of 5, 5, 5, 5 and 4, the 5 expected.
    database.exec("execute block as declare i integer = 1; begin while (i <= 23) do begin "
                  "insert into P values (:i, 'g' || mod(:i, 7)); i = i + 1; end end");
    database.exec("insert into P values (null, null)");
    struct Case {
        const char* name;
        QString sql;
        int pages; // pages of 5 that brought rows
    };
    // Grouped by GRP there are 8 rows, the seven groups and the null one, so two pages of 5 and 3;
    // with ID > 2 the null row goes and 7 groups remain. ID <= 10 gives 10 rows, two full pages.
    // Statements that cannot be keyed are read whole at open, one page.
    const Case cases[] = {
        {"ordered", "select ID from P where 1=1 order by ID desc", 5},
        {"ordered, null first", "select ID from P order by ID", 5},
        {"grouped and ordered", "select GRP, count(*) as N from P group by GRP order by GRP", 2},
        {"grouped, ordered by its groups", "select GRP, count(*) as N from P where ID > 2 group by GRP", 2},
        {"rows alike in their key are told apart by their values", "select GRP from P order by GRP desc", 5},
        {"exactly two full pages", "select ID from P where ID <= 10 order by ID", 2},
        {"a union is read at once", "select ID from P where ID < 4 union select ID + 100 from P order by 1",
         1},
        {"a statement that limits itself is read at once", "select first 12 ID from P order by ID", 1},
        {"a selectable block is read at once",
         "execute block returns (ID integer) as begin for select ID from P into :ID do suspend; end", 1},
    };
    for (const Case& c : cases) {
        db::Dataset whole(database.connection());
        whole.setSql(c.sql);
        ASSERT_TRUE(whole.open()) << c.name;
        int pages = 0;
        QStringList paged = pagedValues(database.connection(), c.sql, 5, &pages);
        QStringList expected = firstColumn(whole);
        if (QString(c.name).startsWith("rows alike")) {
            // Rows alike in their key come in any order among themselves.
            paged.sort();
            expected.sort();
        }
        EXPECT_EQ(paged, expected) << c.name;
        EXPECT_EQ(pages, c.pages) << c.name;
    }
}

// Another connection writes between two pages: an insert before the rows
// read and a delete among them move every later row by one place, which a
// page counted by position would read twice or not at all.
TEST_F(DatasetTest, KeyedPagesNeitherRepeatNorSkipRowsWrittenBetweenThem) {
    database.exec("create table K (CODE varchar(5), NAME varchar(10))");
    database.exec("execute block as declare i integer = 1; begin while (i <= 20) do begin "
                  "insert into K values ('K' || lpad(:i, 2, '0'), 'n' || :i); i = i + 1; end end");
    // The writes go through a second connection and are committed between the dataset's reads.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(database.connection(), "writer");
    ASSERT_TRUE(other.open());
    const auto write = [&other](const QString& sql) {
        QSqlQuery query(other);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
    };
    db::Dataset rows(database.connection());
    rows.setSql("select CODE, NAME from K order by CODE");
    rows.setPaging(5, keyedPages("CODE"));
    ASSERT_TRUE(rows.open());
    // K00 sorts before the five rows open read, so the next page, which starts after K05, never
    // sees it.
    write("insert into K values ('K00', 'new')");
    ASSERT_TRUE(rows.fetchMore());
    // K02 was already read and stays in the dataset; K15a sorts after the last row read and
    // arrives in key order right after K15.
    write("delete from K where CODE = 'K02'");
    write("insert into K values ('K15a', 'later')");
    EXPECT_TRUE(rows.fetchAll()) << rows.lastError().toStdString();
    QStringList expected;
    for (int i = 1; i <= 20; ++i)
        expected << QString("K%1").arg(i, 2, 10, QChar('0'))
                 << (i == 15 ? QStringList{"K15a"} : QStringList{});
    EXPECT_EQ(firstColumn(rows), expected);
    other.close();
    // The handle is reset before removeDatabase, since Qt warns when a connection is removed while
    // a QSqlDatabase still refers to it.
    other = {};
    QSqlDatabase::removeDatabase("writer");
}

// Rows placed from a key with the rows before them unread: those are read
// from the nearer side, and a place that others' writes made wrong is told.
TEST_F(DatasetTest, RowsPlacedFromAKeyReadTheRowsBeforeThemFromEitherSide) {
    database.exec("create table K (CODE varchar(5))");
    database.exec("execute block as declare i integer = 1; begin while (i <= 40) do begin "
                  "insert into K values ('K' || lpad(:i, 2, '0')); i = i + 1; end end");
    db::Dataset rows(database.connection());
    rows.setSql("select CODE from K order by CODE");
    rows.setPaging(4, keyedPages());
    // The page from key K31 is placed at row 30, so the 30 rows before it stay unread: 30 plus a
    // page of 4 gives recordCount 34.
    ASSERT_TRUE(rows.openPlaced(30, {"K31"}));
    EXPECT_EQ(rows.recordCount(), 34);
    EXPECT_EQ(rows.textAt(28, 0), "K29") << "read backward from the placed rows";
    EXPECT_EQ(rows.textAt(2, 0), "K03") << "read forward from the start";
    EXPECT_FALSE(rows.misplaced());
    EXPECT_TRUE(rows.fetchAll());
    QStringList expected;
    for (int i = 1; i <= 40; ++i)
        expected << QString("K%1").arg(i, 2, 10, QChar('0'));
    EXPECT_EQ(firstColumn(rows), expected);

    // K10 is deleted before K31 is placed at row 30 again, so only 29 rows now come before K31.
    database.exec("delete from K where CODE = 'K10'");
    rows.dropPlacedRows();
    ASSERT_TRUE(rows.open());
    ASSERT_TRUE(rows.readPageAt(30, {"K31"}));
    EXPECT_EQ(rows.textAt(25, 0), "K26");
    EXPECT_EQ(rows.textAt(10, 0), "K12") << "K10 went: K12 comes one place up";
    EXPECT_FALSE(rows.misplaced()) << "as long as the rows between are not all read";
    QStringList shown;
    // Reading every row fills the 30 places from both sides, forward K01 to K09, K11 and on,
    // backward from K30; 29 rows for 30 places leave one empty, and that sets misplaced.
    for (int row = 0; row < rows.recordCount(); ++row)
        shown << rows.textAt(row, 0);
    EXPECT_TRUE(rows.misplaced()) << "one place was left over";
    shown.removeAll(QString());
    expected.removeAll("K10");
    // recordCount stays 34; with the empty place removed, the 33 rows are K01 to K34 without K10.
    EXPECT_EQ(shown, expected.mid(0, 33)) << "every row once, in order";
}

TEST_F(DatasetTest, APagedReadKeepsNoTransactionOpenBetweenPages) {
    db::Dataset rows(database.connection());
    rows.setSql("select ID from T order by ID");
    // Pages of 1 over T's two rows leave the second unread after open, so fetchAll needs a new
    // page query after the DDL has run.
    rows.setPaging(1, keyedPages());
    ASSERT_TRUE(rows.open());
    EXPECT_FALSE(rows.allRead());
    // DDL on the table waits for no open transaction that used it.
    database.exec("alter table T add EXTRA integer");
    EXPECT_TRUE(rows.fetchAll()) << rows.lastError().toStdString();
    EXPECT_EQ(rows.recordCount(), 2);
    EXPECT_TRUE(rows.allRead());
}
