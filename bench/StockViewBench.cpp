// Times the stock-on-hand view against the bare sum it adds names to, on an
// embedded database of 1,000,000 stock entries (10,000 goods, 5 stores, 2
// units), and a one-goods lookup of the stock view by the goods index (the
// sequential reads it costs are read from the monitoring tables).

#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int entries = 1000000;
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
                       "IsAgentSale,Material_Unit,Retail_Price,Job_Price,Use_Flag) values("
                       "'M' || :i, '商品' || :i, '-', date '2024-01-01', '否', '1', 12.5, 15, 'Y'); "
                       "i = i + 1; end end")
                   .arg(goods)) &&
           run(connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,"
                       "Unit_Price,UnitPrice_Tax,In_Num,Out_Num,Audit_State,Batch_No) values("
                       "'0' || (1 + mod(:i, 2)), :i, 'RK' || :i, 'M' || mod(:i / 2, %2), "
                       "1 + mod(:i / 7, 5), 8.25, 9.5, 10, mod(:i, 4), 'V', 'B1'); "
                       "i = i + 1; end end")
                   .arg(entries)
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

qint64 sequentialReads(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    query.exec("select r.MON$RECORD_SEQ_READS from MON$ATTACHMENTS a join MON$RECORD_STATS r on "
               "r.MON$STAT_ID = a.MON$STAT_ID where a.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    return query.next() ? query.value(0).toLongLong() : -1;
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
    std::printf("filled %d stock entries in %.1f s\n", entries, filling.elapsed() / 1000.0);

    const auto [bare, bareRows] = timed(
        connection, "select ComUnit_ID, StorePos_ID, Material_ID, Audit_State, sum(In_Num), "
                    "sum(In_Num - Out_Num), sum(Out_Num), sum((In_Num - Out_Num) * Unit_Price), "
                    "sum(Unit_Price * In_Num), sum(UnitPrice_Tax * In_Num) from aAuditor "
                    "where ComUnit_ID = '01' group by ComUnit_ID, StorePos_ID, Material_ID, Audit_State");
    const auto [view, viewRows] = timed(connection, "select * from V_HaveNum where ComUnit_ID = '01'");
    std::printf("bare sum: %.3f s (%d rows); V_HaveNum: %.3f s (%d rows); ratio %.2f (aim <= 2)\n", bare,
                bareRows, view, viewRows, view / bare);

    const qint64 before = sequentialReads(connection);
    const auto [lookup, lookupRows] =
        timed(connection, "select * from V_aMateRemain where Material_ID = 'M123'");
    const qint64 reads = sequentialReads(connection) - before;
    std::printf("V_aMateRemain of one goods: %.4f s (%d rows), %lld sequential reads over three runs\n",
                lookup, lookupRows, static_cast<long long>(reads));
    return 0;
}
