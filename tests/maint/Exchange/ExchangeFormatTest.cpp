// The exact text the writers produce, on a small database of our own.

#include "maint/Exchange/ExchangeExport.h"
#include "maint/Exchange/ExchangeTables.h"
#include "maint/Exchange/ExchangeWriter.h"
#include "platform/db/Dataset.h"
#include "support/SqlFixture.h"

#include <QFile>
#include <QStringEncoder>

namespace {

// Each test gets three tables in the fixture's database. cNum has an all-null row and a row whose
// text carries a quote, a semicolon and the words delete and if. aMaterial has one good, and
// aAuditor has one stock-in row whose date and invoice are null.
class ExchangeFormat : public SqlFixture {
  protected:
    ExchangeFormat() {
        database.exec(
            "create table cNum (ID integer, NAME varchar(20), QTY double precision, IN_DAY timestamp)");
        database.exec("insert into cNum values (null, null, null, null)");
        // The name is stored as Tom's, so the export has to double the quote again inside its own
        // literal.
        database.exec("insert into cNum values (7, 'Tom''s; delete if', 1234567.891, '2024-05-31 15:30:00')");
        database.exec("create table aMaterial (Material_ID varchar(15), Material_Name varchar(40), "
                      "Retail_Price double precision, Qty_X double precision)");
        // The last character of the name lies outside the Basic Multilingual Plane, so the byte
        // comparison in the first test also checks that it survives GB18030 encoding.
        database.exec("insert into aMaterial values ('M1', '药品𠀀', 12.5, 0.1)");
        database.exec(
            "create table aAuditor (ComUnit_ID varchar(15), List_No integer, In_Date timestamp, "
            "Material_ID varchar(15), Invoice_No varchar(20), aOrder_ID integer, InWare_No varchar(15), "
            "In_Num double precision, Out_Num double precision, Unit_Price double precision)");
        database.exec("insert into aAuditor values ('01', 3, null, 'M1', null, 1, 'RK001', 10, 2, 1.5)");
    }

    // gtest's ASSERT macros cannot be used in a function that returns a value, hence EXPECT_TRUE.
    // On a failed open the error text is printed and the unopened dataset is still returned.
    db::Dataset rowsOf(const QString& table) {
        db::Dataset rows(database.connection());
        rows.setSql("select * from " + table);
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return rows;
    }
};

// The count of 8 is cNum's two rows, aMaterial's one row and aAuditor's one row, each written as a
// delete and an insert: 2×2 + 2 + 2. Both cNum rows share one line ended by a single CRLF, while
// each other table's row ends its own line, and column names come out upper-cased.
TEST_F(ExchangeFormat, AFileHasTheMarkerLineOneLinePerTableAndTheClosingCountEndedByCrLf) {
    const QString path = ws.path("codes.daif");
    exchange::ExchangeFile file(path);
    const exchange::ExportOptions options{"01", QChar(), "01", true};
    ASSERT_TRUE(exchange::ExportTable(file, {"cNum", 0}, options));
    ASSERT_TRUE(exchange::ExportTable(file, {"aMaterial", 1}, options));
    ASSERT_TRUE(exchange::ExportTable(file, {"aAuditor", 2}, options));
    // finish() writes the closing count line, so it has to come after the last ExportTable.
    ASSERT_TRUE(file.finish());
    const QString expected =
        QStringLiteral("/*01*/ /*COUNTED*/\r\n") +
        // An empty first integer column gives '0', an empty text '', an empty
        // number '0' and an empty date '1900-01-01'; quotes are doubled.
        " delete from cNum where 1=1 ;  insert into cNum(ID,NAME,QTY,IN_DAY) "
        "Values('0','','0','1900-01-01'); " +
        " delete from cNum where 1=1 ;  insert into cNum(ID,NAME,QTY,IN_DAY) "
        "Values('7','Tom''s; delete if','1234567.891','2024-05-31 15:30:00'); \r\n" +
        // Without prices the goods prices are '0', other numbers stay.
        " delete from aMaterial where 1=1  and MATERIAL_ID='M1';  insert into "
        "aMaterial(MATERIAL_ID,MATERIAL_NAME,RETAIL_PRICE,QTY_X) Values('M1','药品𠀀','0','0.1'); \r\n" +
        // The stock-in rows are identified by unit, line and (seventh) bill.
        " delete from aAuditor where 1=1  and COMUNIT_ID='01' and LIST_NO='3' and INWARE_NO='RK001';  insert "
        "into "
        "aAuditor(COMUNIT_ID,LIST_NO,IN_DATE,MATERIAL_ID,INVOICE_NO,AORDER_ID,INWARE_NO,IN_NUM,OUT_NUM,UNIT_"
        "PRICE) "
        "Values('01','3','1900-01-01','M1','','1','RK001','10','2','1.5'); \r\n" +
        // The closing line counts the statements above.
        "/*COUNT 8*/\r\n";
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Comparing bytes rather than decoded text also pins the file's encoding to GB18030.
    EXPECT_EQ(written.readAll(), QByteArray(QStringEncoder("GB18030").encode(expected)));
}

// With no rows, ExportTable and finish() still report success, yet no file may appear, not even
// one holding the marker line.
TEST_F(ExchangeFormat, ATableWithoutRowsWritesNoFile) {
    database.exec("delete from cNum");
    exchange::ExchangeFile file(ws.path("empty.daif"));
    ASSERT_TRUE(exchange::ExportTable(file, {"cNum", 1}, {"01", QChar(), "01", false}));
    ASSERT_TRUE(file.finish());
    EXPECT_FALSE(QFile::exists(ws.path("empty.daif")));
}

// Both dialects share the update part and the insert values. They differ in the existence test (a
// count compared with '1' against EXISTS ... THEN) and in how the null In_Date is written: '' for
// SQL Server and '1900-01-01' for Firebird.
TEST_F(ExchangeFormat, TheFinanceUpsertOfAStockInRowInBothDialects) {
    const db::Dataset rows = rowsOf("aAuditor");
    const QString columns =
        "COMUNIT_ID,LIST_NO,IN_DATE,MATERIAL_ID,INVOICE_NO,AORDER_ID,INWARE_NO,IN_NUM,OUT_NUM,"
        "UNIT_PRICE";
    // The expected update first sets the row's quantities. It then recomputes Should_Amt of the
    // order and sPay_Amt of the supplier payment as the bill's sum of In_Num*Unit_Price, all keyed
    // by unit '01' and bill 'RK001' taken from row 0.
    const QString present =
        QStringLiteral(" begin ") + " update aAuditor set In_Num='10',Out_Num='2' where " +
        "  ComUnit_ID='01' and InWare_No='RK001' and List_No=3" + "; " +
        " update aAuditor set Should_Amt=(select sum(In_Num*Unit_Price) from aAuditor where " +
        "  ComUnit_ID='01' and InWare_No='RK001') where " +
        "  ComUnit_ID='01' and aOrder_ID=1 and InWare_No='RK001'" + "; " +
        " update aSupplierPay set sPay_Amt=(select sum(In_Num*Unit_Price) from aAuditor where " +
        "  ComUnit_ID='01' and InWare_No='RK001') where " + "  ComUnit_ID='01' and InListNo='RK001'" + "; ";
    // Takes the empty-date text because that is the part of the insert branch that differs between
    // the two dialects.
    auto otherwise = [&columns](const QString& emptyDate) {
        return " end else begin " + QStringLiteral("  insert into ") + "aAuditor" + "(" + columns + ")" +
               "   Values('01','3','" + emptyDate + "','M1','','1','RK001','10','2','1.5')" + "; " + " end ";
    };
    EXPECT_EQ(exchange::BuildFinanceUpsertSql(SqlDialect::SqlServer, "aAuditor", rows, 0),
              " if (select count(*) from aAuditor where  ComUnit_ID='01' and InWare_No='RK001' and "
              "List_No=3) = '1' " +
                  present + otherwise(""));
    EXPECT_EQ(exchange::BuildFinanceUpsertSql(SqlDialect::Firebird, "aAuditor", rows, 0),
              " if (EXISTS (select List_No from aAuditor where ComUnit_ID='01' and InWare_No='RK001' and "
              "List_No=3)) THEN " +
                  present + otherwise("1900-01-01"));
}

// Doubles must come out as plain decimals with no exponent and no binary noise, so 1e20 gives 21
// digits and 0.000001 stays fixed. A midnight date-time drops its time, and strings are trimmed.
TEST(ExchangeValues, NumbersAndDatesAreWrittenExactly) {
    struct Case {
        QVariant value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1234567.891, "1234567.891"},
        {1e20, "100000000000000000000"},
        {0.000001, "0.000001"},
        {QDateTime(QDate(2024, 5, 31), QTime(15, 30, 0)), "2024-05-31 15:30:00"},
        {QDateTime(QDate(2024, 5, 31), QTime(0, 0, 0)), "2024-05-31"},
        {QDate(2024, 5, 1), "2024-05-01"},
        {QString("  padded  "), "padded"},
    };
    // Streaming the expected text names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(exchange::exactText(c.value), QString::fromUtf8(c.text)) << c.text;
}

// With 301 rows the split on '\n' gives 305 pieces: the delete, 300 inserts, the empty line after
// the 300th insert, the last insert, its empty line, and the empty piece after the final newline.
// Unlike the exchange format, this script has one statement per line and no spaces around Values.
TEST_F(ExchangeFormat, TheSeriesScriptFlushesEvery300RowsWithAnEmptyLineBetween) {
    database.exec("create table cMany (ID integer, NAME varchar(20))");
    // Firebird's EXECUTE BLOCK fills IDs 1 to 301, each named a'b.
    database.exec("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 301) DO BEGIN "
                  "INSERT INTO cMany VALUES (:I, 'a''b'); I = I + 1; END END");
    exchange::ExchangeFile file(ws.path("base.zwvt"));
    // No finish() is called, so the test expects the file to be complete once WriteTableScript
    // returns.
    ASSERT_TRUE(TDBVar::WriteTableScript("cMany", file));
    QFile written(ws.path("base.zwvt"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Splitting on '\n' leaves the '\r' of each CRLF at the end of every piece.
    const QList<QByteArray> lines = written.readAll().split('\n');
    ASSERT_EQ(lines.size(), 1 + 300 + 1 + 1 + 1 + 1);
    EXPECT_EQ(lines[0], "delete from cMany;\r");
    EXPECT_EQ(lines[1], "insert into cMany(ID,NAME)Values('1','a''b');\r");
    EXPECT_EQ(lines[301], "\r");
    EXPECT_EQ(lines[302], "insert into cMany(ID,NAME)Values('301','a''b');\r");
    EXPECT_EQ(lines[303], "\r");
}

} // namespace
