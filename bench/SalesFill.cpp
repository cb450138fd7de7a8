/*
 * Fills the sales ledger for the outbound benchmarks. The goods catalogue comes first through the
 * shared fixture, then the lots, sales lines and reservations, each built by goodsbench::blockOf
 * with its own row count. shape() builds the catalogue's shape once. fill runs the steps in order,
 * times each one, and prints either those times or the first error.
 */
#include "SalesFill.h"

#include "ViewBench.h"

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

namespace salesbench {

namespace {

// Sets the fixture's lot, outbound and other recoded rows to zero, so fillGoodsCatalogue makes the
// goods alone and the three tables here are filled only by this file.
goodsbench::CatalogueShape goodsOnly() {
    goodsbench::CatalogueShape shape;
    shape.lotRows = 0;
    shape.outboundRows = 0;
    shape.otherRecodedRows = 0;
    return shape;
}

// %1 is the goods' count and %2 the stores. With 300,000 goods, lot 300,005 is of goods 5 and goes
// to store 1 + (5 + 300,005 / 300,000) mod 4 = 1 + 6 mod 4 = 3.
QString lotsSql() {
    return goodsbench::blockOf(
        shape(), lots,
        QString("insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,Material_ID,StorePos_ID,"
                "In_Date,Unit_Price,In_Num,Out_Num,Back_Num,Audit_State,Batch_No,iBillType_ID) values("
                "iif(mod(:i, 10) = 9, '02', '01'), :i, 'RK' || (:i / 10), 1, :m, 1 + mod(:g + :i / %1, %2), "
                "dateadd(mod(:i, 730) day to date '2024-01-01'), 7, 10, iif(mod(:i, 11) = 0, 10, "
                "mod(:i, 7)), iif(mod(:i, 13) = 0 and mod(:i, 11) <> 0, 3, 0), 'V', 'P' || mod(:i, 1000), 1)")
            .arg(shape().goods())
            .arg(lotStores));
}

QString salesSql() {
    return goodsbench::blockOf(
        shape(), sales,
        QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                "PerOut_Date,Out_UnitPrice,Retail_Price,Unit_Price,OStorePos_ID,Client_ID2,oBillType_ID,"
                "CurState,Audit_State) values('01', :i, 'XS' || (:i / 10), 1 + mod(:i, 10), :m, 1, "
                "dateadd(mod(:i / 10, 730) day to timestamp '2024-01-01'), 11, 12.5, 7, "
                "1 + mod(:g, %1), 'C' || mod(:i / 10, 5000), 1, 'S', 'V')")
            .arg(lotStores));
}

QString holdsSql() {
    return goodsbench::blockOf(
        shape(), holds,
        QString("insert into aHold(ComUnit_ID,List_No,Hold_No,Hold_Date,RowNo,Material_ID,"
                "Hold_Num,Hold_State,Hold_Days,OutH_Num,StorePos_ID) values('01', :i, "
                "'YL' || (:i / 10), timestamp '2024-06-01', 1 + mod(:i, 10), :m, 2, 'N', "
                "30, 0, 1 + mod(:g, %1))")
            .arg(lotStores));
}

} // namespace

const goodsbench::CatalogueShape& shape() {
    // A function-local static, built on the first call and shared by fill, filledText and every
    // bench that reads shape().
    static const goodsbench::CatalogueShape made = goodsOnly();
    return made;
}

bool fill(QSqlDatabase& connection) {
    QElapsedTimer timer;
    timer.start();
    QString error = goodsbench::fillGoodsCatalogue(connection, shape());
    QStringList steps{QString("goods %1 s").arg(viewbench::secondsSince(timer), 0, 'f', 1)};
    const struct {
        const char* table;
        QString sql;
    } tables[] = {{"aAuditor", lotsSql()}, {"aOutMemo", salesSql()}, {"aHold", holdsSql()}};
    for (const auto& table : tables) {
        // A failed step ends the loop before the next table, so only its error is printed, not the
        // step times.
        if (!error.isEmpty())
            break;
        // Restarted so each table's seconds leave out the goods and the earlier tables.
        timer.restart();
        error = goodsbench::fillTable(connection, table.table, table.sql);
        steps << QString("%1 %2 s").arg(table.table).arg(viewbench::secondsSince(timer), 0, 'f', 1);
    }
    if (!error.isEmpty())
        std::fprintf(stderr, "fill: %s\n", qPrintable(error));
    else
        std::printf("fill: %s\n", qPrintable(steps.join(", ")));
    return error.isEmpty();
}

QString filledText() {
    return QString("%1 goods with barcodes, %2 lots in %3 stores, %4 sales lines, %5 reservations")
        .arg(shape().goods())
        .arg(lots)
        .arg(lotStores)
        .arg(sales)
        .arg(holds);
}

} // namespace salesbench
