// Times the outbound-lines view (a DISTINCT over the lines and their names)
// against the bare lines, on an embedded database of 1,000,000 lines (100,000
// bills of 10 lines, 2 units, two years of days): a one-bill lookup and one
// unit's month. The reads each costs, sequential and by index, come from the
// monitoring tables. With a path argument the filled database is kept there,
// for reading the plans with isql-fb.

#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int lines = 1000000;
constexpr int linesPerBill = 10;
constexpr int goods = 10000;

bool run(QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    if (!query.exec(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool fill(QSqlDatabase& connection) {
    return run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('02','分店')") &&
           run(connection, "insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')") &&
           run(connection, "execute block as declare u integer = 1; declare s integer; begin "
                           "while (u <= 2) do begin s = 1; while (s <= 5) do begin "
                           "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) "
                           "values('0' || :u, :s, '库' || :s); s = s + 1; end u = u + 1; end end") &&
           run(connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                       "IsAgentSale,Material_Unit,Cost_Price,Retail_Price,Job_Price,Use_Flag) values("
                       "'M' || :i, '商品' || :i, '-', date '2024-01-01', '否', '1', 7, 12.5, 15, 'Y'); "
                       "i = i + 1; end end")
                   .arg(goods)) &&
           // Bill b is of unit 1 + b mod 2, dated b mod 730 days after 2024-01-01.
           run(connection,
               QString("execute block as declare i integer = 0; declare b integer; begin "
                       "while (i < %1) do begin b = :i / %2; "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                       "PerOut_Date,Out_UnitPrice,Retail_Price,Unit_Price,OStorePos_ID,Client_ID2,CurState,"
                       "Get_Days,CardFee,InvoiceFee,Audit_State) values("
                       "'0' || (1 + mod(:b, 2)), :i, 'XS' || :b, 1 + mod(:i, %2), 'M' || mod(:i, %3), 2, "
                       "dateadd(mod(:b, 730) day to timestamp '2024-01-01'), 11, 12.5, mod(:i, 3) * 4, "
                       "1 + mod(:b, 5), 'C' || mod(:b, 500), 'S', 30, 0, 0, 'V'); "
                       "i = i + 1; end end")
                   .arg(lines)
                   .arg(linesPerBill)
                   .arg(goods));
}

// Seconds to read every row, the best of three, and the row count.
std::pair<double, int> timed(QSqlDatabase& connection, const QString& sql) {
    double best = 1e9;
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        query.exec(sql);
        const int columns = query.record().count();
        count = 0;
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                query.value(column);
            ++count;
        }
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return {best, count};
}

struct Reads {
    qint64 sequential = -1;
    qint64 indexed = -1;
};

Reads reads(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    query.exec("select r.MON$RECORD_SEQ_READS, r.MON$RECORD_IDX_READS from MON$ATTACHMENTS a "
               "join MON$RECORD_STATS r on r.MON$STAT_ID = a.MON$STAT_ID "
               "where a.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    if (!query.next())
        return {};
    return {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

void report(QSqlDatabase& connection, const char* what, const QString& sql) {
    const Reads before = reads(connection);
    const auto [seconds, rows] = timed(connection, sql);
    const Reads after = reads(connection);
    std::printf("%-32s %8.4f s %7d rows  reads over three runs: %9lld sequential %9lld by index\n", what,
                seconds, rows, static_cast<long long>(after.sequential - before.sequential),
                static_cast<long long>(after.indexed - before.indexed));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const QString error = testdb::ensureTemplates(); !error.isEmpty()) {
        std::printf("template databases: %s\n", qPrintable(error));
        return 1;
    }
    TestDatabase database;
    QSqlDatabase connection = database.connection();
    QElapsedTimer filling;
    filling.start();
    if (!fill(connection))
        return 1;
    std::printf("filled %d outbound lines in %.1f s\n", lines, filling.elapsed() / 1000.0);

    const QString bill = "ComUnit_ID = '01' and OutBase_No = 'XS1234'";
    const QString month = "ComUnit_ID = '01' and PerOut_Date >= '2024-03-01' and PerOut_Date < '2024-04-01'";
    report(connection, "one bill, bare lines", "select * from aOutMemo where " + bill);
    report(connection, "one bill, V_aOutMemo", "select * from V_aOutMemo where " + bill);
    report(connection, "one unit's month, bare lines", "select * from aOutMemo where " + month);
    report(connection, "one unit's month, V_aOutMemo", "select * from V_aOutMemo where " + month);

    if (argc > 1) {
        connection.close();
        QFile::remove(argv[1]);
        if (!QFile::copy(database.path(), argv[1]))
            std::printf("could not keep the filled database at %s\n", argv[1]);
    }
    return 0;
}
