#include "ViewBench.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>

namespace viewbench {

bool run(QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    if (!query.exec(sql)) {
        std::fprintf(stderr, "%s\n%s\n", qPrintable(sql), qPrintable(query.lastError().text()));
        return false;
    }
    return true;
}

bool fillUnitsStoresAndGoods(QSqlDatabase& connection, int goods) {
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
                       "IsAgentSale,Material_Unit,Cost_Price,Retail_Price,Job_Price,Use_Flag) "
                       "values('M' || :i, '商品' || :i, '-', date '2024-01-01', '否', '1', 7, 12.5, "
                       "15, 'Y'); i = i + 1; end end")
                   .arg(goods));
}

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

Reads reads(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    query.exec("select r.MON$RECORD_SEQ_READS, r.MON$RECORD_IDX_READS from MON$ATTACHMENTS a "
               "join MON$RECORD_STATS r on r.MON$STAT_ID = a.MON$STAT_ID "
               "where a.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    if (!query.next())
        return {};
    return {query.value(0).toLongLong(), query.value(1).toLongLong()};
}

} // namespace viewbench
