// Times a 10,000-line stocktaking sheet saved new through the bill save on
// an embedded database of 1,000,000 stock lots (10,000 goods of 100 lots
// each, one store) and 90,000 lines of nine earlier sheets: the unit's lock,
// the first line drawing the number, the others in blocks, one commit.
// Against it, the same aCheck rows written as prepared inserts in one
// transaction (into the other unit, so that the sheets' numbering is left
// alone). Then the plans of the two maxima each line's procedure reads.
// Option: --keep <file> (a copy of the database after the run).

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "inventory/ChkIn/ChkInSaveSql.h"
#include "support/db/TestDatabase.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

// The counts make 10,000 × 100 = 1,000,000 stock lots and 9 × 10,000 = 90,000 earlier sheet lines.
constexpr int goods = 10000;
constexpr int lotsPerGoods = 100;
constexpr int earlierSheets = 9;

// Each earlier sheet s has List_No s × 10,000 + g + 1, so these run from 1 to 90,000 without
// repeats. Its Chk_No is '23010' followed by s + 1 padded to four digits; for example, s = 0 gives
// '230100001' and s = 8 gives '230100009'. Row_No runs from 1 to 10,000 within each sheet.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::fillStockEntries(connection, goods * lotsPerGoods, goods, 0) &&
           viewbench::run(
               connection,
               QString("execute block as declare s integer = 0; declare g integer; begin "
                       "while (s < %1) do begin g = 0; "
                       "while (g < %2) do begin "
                       "insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, "
                       "Row_No, Material_ID, Remain_Num, Chk_Num) values ('01', :s * %2 + :g + 1, "
                       "'23010' || lpad(:s + 1, 4, '0'), '2023-01-01', 1, :g + 1, 'M' || :g, 2, 2); "
                       "g = g + 1; end s = s + 1; end end")
                   .arg(earlierSheets)
                   .arg(goods));
}

// The sheet is in unit '01' and has one line per goods, 'M0' to 'M9999', so every code names a
// goods made by the fill.
inventory::ChkSheet bigSheet() {
    inventory::ChkSheet sheet;
    sheet.unitId = "01";
    sheet.checkDate = "2024-06-01";
    sheet.storeId = "1";
    sheet.checker = "张三";
    sheet.remark = "月末盘点";
    sheet.operatorName = "op";
    sheet.inputDate = "2024-06-01";
    for (int i = 0; i < goods; ++i) {
        inventory::ChkLine line;
        line.row = i + 1;
        line.code = "M" + QString::number(i);
        line.name = "-";
        line.book = "200";
        // The count cycles through 199, 200 and 201 against a book of 200. For example, i = 4
        // gives 199 + 1 = 200. As a result, a third of the lines are one short, a third match and
        // a third are one over.
        line.counted = QString::number(199 + i % 3);
        sheet.lines << line;
    }
    return sheet;
}

// The timer also covers building the request from the sheet as well as running the save. On
// failure the function prints the error and the failing statement and returns -1, the same value
// plainInserts returns when it fails.
double savedSheet(QSqlDatabase& connection, const inventory::ChkSheet& sheet) {
    TDBVar::ConnectionBillSaveRunner runner(connection);
    QElapsedTimer timer;
    timer.start();
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(inventory::BuildChkSaveRequest(sheet), runner);
    const double ms = viewbench::msSince(timer);
    if (!result.saved) {
        std::fprintf(stderr, "save failed: %s\n%s\n", qPrintable(result.error), qPrintable(result.failedSql));
        return -1;
    }
    return ms;
}

// The rows the save writes, every column it fills, as prepared inserts in
// one transaction.
double plainInserts(QSqlDatabase& connection, const inventory::ChkSheet& sheet, int round) {
    // Each round gets its own sheet number, 'P' followed by the round, and its own range of
    // List_No, round × 10,000 + row. Round 2 therefore starts at 20,001, and repeated rounds never
    // write the same keys. The rows go into unit '02', so the highest numbers in unit '01' that
    // the bill save reads are left unchanged.
    const QString number = "P" + QString::number(round);
    QElapsedTimer timer;
    timer.start();
    connection.transaction();
    QSqlQuery insert(connection);
    bool ok =
        insert.prepare("insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Chk_Man, "
                       "Input_Man, Input_Date, Remark, Row_No, Material_ID, Remain_Num, Chk_Num, "
                       "Row_Remark, Batch_No, Valid_Date) values ('02', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)");
    int row = 0;
    for (const inventory::ChkLine& line : sheet.lines) {
        // Once an insert fails, the loop stops binding and executing. ok stays false for the
        // rollback below.
        if (!ok)
            break;
        ++row;
        insert.bindValue(0, round * goods + row);
        insert.bindValue(1, number);
        insert.bindValue(2, sheet.checkDate);
        insert.bindValue(3, sheet.storeId.toInt());
        insert.bindValue(4, sheet.checker);
        insert.bindValue(5, sheet.operatorName);
        insert.bindValue(6, sheet.inputDate);
        insert.bindValue(7, sheet.remark);
        insert.bindValue(8, row);
        insert.bindValue(9, line.code);
        insert.bindValue(10, line.book.toDouble());
        insert.bindValue(11, line.counted.toDouble());
        insert.bindValue(12, line.rowRemark);
        insert.bindValue(13, line.batch);
        insert.bindValue(14, line.validDate);
        ok = insert.exec();
    }
    // The prepared statement is released before the transaction is rolled back or committed.
    insert.finish();
    if (!ok) {
        std::fprintf(stderr, "plain inserts failed: %s\n", qPrintable(insert.lastError().text()));
        connection.rollback();
        return -1;
    }
    connection.commit();
    return viewbench::msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QCommandLineParser parser;
    parser.addOption({"keep", "Copy of the database after the run.", "file"});
    // The options are parsed only after the session reports ready, and the session is built from
    // the same arguments.
    parser.process(QCoreApplication::arguments());
    viewbench::quietenDriver();
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    // The unit is set before the fill, so everything after the fill runs as unit '01'.
    viewbench::useConnection(connection, "01");
    if (!viewbench::filled(QString("%1 stock lots and %2 earlier sheet lines")
                               .arg(goods * lotsPerGoods)
                               .arg(earlierSheets * goods),
                           [&] { return fill(connection); }))
        return 1;

    const inventory::ChkSheet sheet = bigSheet();
    const bool ok = viewbench::medianOfRounds(
        QString("a %1-line stocktaking sheet saved new").arg(goods), "bill save", viewbench::roundsOr(3), 2.0,
        [&](int round) {
            return viewbench::Round{[&] { return savedSheet(connection, sheet); },
                                    [&, round] { return plainInserts(connection, sheet, round); }};
        });
    // These two statements read the highest List_No of unit '01' and the highest Row_No of sheet
    // '230100001', the first earlier sheet made by the fill. Their plans are printed after all the
    // rounds, so the rows the saves added are included.
    std::printf("the plans of the procedure's maxima:%s\n",
                viewbench::plans(connection, {"select max(List_No) from aCheck where ComUnit_ID || '' = '01'",
                                              "select max(Row_No) from aCheck where ComUnit_ID || '' = '01' "
                                              "and Chk_No = '230100001'"})
                    .constData());
    viewbench::keepDatabase(connection, database, parser.value("keep"));
    return ok ? 0 : 1;
}
