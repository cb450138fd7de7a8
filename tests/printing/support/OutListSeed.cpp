/*
 * Writes the rows that a stock-out bill print reads, as literal SQL statements run one at a time
 * through run. run turns a failure into the database's message followed by the statement.
 * seedParties has to run first, because addLines refers to client C1, store 1 and the modes 71
 * that seedParties inserts. Nothing is wrapped in a transaction, so rows written before a failure
 * stay in the database.
 */
#include "printing/support/OutListSeed.h"

#include <QSqlError>
#include <QSqlQuery>

namespace outlistseed {

namespace {

QString run(const QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    return query.exec(sql) ? QString() : query.lastError().text() + " in " + sql;
}

} // namespace

QString seedParties(const QSqlDatabase& connection) {
    const char* const rows[] = {
        "update or insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Fax,Post_Addr) "
        "values('01','东方药业','0571-1111','0571-2222','湖滨路1号')",
        "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Tel,Post_Addr,Mobile,Receive_Man,Aim_Addr,Fax) "
        "values('01','C1','西湖诊所','0571-3333','文三路2号','13900001111','孙收货','杭州东站','0571-4444')",
        "insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(71,'月结')",
        "insert into cTrafficMode(TrafficMode_ID,TrafficMode_Name) values(71,'汽运')",
        "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')",
    };
    for (const char* row : rows)
        if (const QString error = run(connection, QString::fromUtf8(row)); !error.isEmpty())
            return error;
    return {};
}

QString addLines(const QSqlDatabase& connection, const QString& billNo, int count, int firstRow) {
    // The row number drives every per-line value: row 3 gives goods G3, RowNo 3, quantity 3 and
    // batch B3, all at unit price 2.5.
    for (int row = firstRow; row < firstRow + count; ++row) {
        const QString goods = QStringLiteral("G%1").arg(row);
        // Because this is update or insert, a repeated call over the same rows reuses the goods
        // record instead of failing on it.
        QString error =
            run(connection, QStringLiteral("update or insert into aMaterial(Material_ID,Material_Name,"
                                           "MidType_ID,mtInput_Date,Use_Flag) "
                                           "values('%1','品名%1','-','2006-01-20','Y')")
                                .arg(goods));
        // Runs only if the goods row succeeded. Order_ID is the table's largest plus one, or 1 on
        // an empty table through coalesce. Quotes in the bill number are doubled because it is
        // pasted into the SQL text.
        if (error.isEmpty())
            error =
                run(connection,
                    QStringLiteral("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                   "PerOut_Num,Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,"
                                   "OutRemark,Co_Seller,OStorePos_ID,Invoice_No,Pact_No,AmtMode_ID,"
                                   "TrafficMode_ID,Batch_No) values('01',(select coalesce(max(Order_ID),0)+1 "
                                   "from aOutMemo),'%1',%2,'%3',%2,2.5,'2024-05-01','C1','西湖诊所',"
                                   "'月底结清','赵业务',1,'FP01','HT01',71,71,'B%2')")
                        .arg(QString(billNo).replace('\'', QStringLiteral("''")))
                        .arg(row)
                        .arg(goods));
        if (!error.isEmpty())
            return error;
    }
    return {};
}

} // namespace outlistseed
