// Times a 10-line sale on an embedded database of 1,000,000 stock entries
// (10,000 goods of 100 entries each): ten P_AOUTMEMO_I calls and the bill's
// totals in one block, each line spanning two entries, against a bare
// allocation of the same lines written straight into the block. Each sale
// commits and draws on goods no earlier sale touched. Then prints the plan
// of the open-entry search.

#include "ViewBench.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int goods = 10000;
constexpr int entriesPerGoods = 100;
constexpr int sales = 20;
constexpr int linesPerSale = 10;

// Every entry holds 2, so a line of 3 takes two entries.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::fillStockEntries(connection, goods * entriesPerGoods, goods, 0);
}

// The goods of a sale: ten items no other sale of either kind uses.
QString goodsOf(int sale, int line, int kindOffset) {
    return "M" + QString::number(kindOffset + sale * linesPerSale + line);
}

QString procedureSale(int sale) {
    const QString bill = "XS" + QString::number(sale);
    QString body;
    for (int line = 0; line < linesPerSale; ++line)
        body += " select * from P_AOUTMEMO_I('F', '01', '" + goodsOf(sale, line, 0) + "', '', '" + bill +
                "', '3', '2024-06-01', '12.5', '01', '', '12.5', '1', 'op', '张三', 'C1', '1', '2024-06-01', "
                "'10', '', '', '0', '', '1900-01-01', '0', '0') into RltNo;";
    body +=
        " EXECUTE PROCEDURE P_aOutMemo_SUM('01', 'C1', '0', '0', '0', '0', '0', '0', '0', '" + bill +
        "', '', '', '0', '1', '', '', '', '', '1900-01-01', '', '', '', '', '0', '0', '1', '1', '', '', '', "
        "'N', '', '1900-01-01', '', 'N', 'N', '0', '', '', '2024-06-01', '375', '375', '张三', 'op', "
        "'2024-06-01', '2024-06-01 10:00:00', '', '', '', '0');";
    return "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS begin" + body + " SUSPEND; end";
}

// The least a line's allocation can be: walk the open entries oldest first,
// post and write one row per entry.
QString bareSale(int sale) {
    const QString bill = "XB" + QString::number(sale);
    QString body;
    for (int line = 0; line < linesPerSale; ++line)
        body += " rest = 3; for select List_No, InWare_No, In_Num - Out_Num - Back_Num from aAuditor "
                "where ComUnit_ID || '' = '01' and Material_ID = '" +
                goodsOf(sale, line, goods / 2) +
                "' and StorePos_ID = 1 and In_Num - Back_Num > Out_Num order by In_Date, List_No "
                "into :lot, :inware, :remain do begin take = minvalue(remain, rest); "
                "update aAuditor set Out_Num = Out_Num + :take where ComUnit_ID = '01' and List_No = :lot "
                "and InWare_No = :inware; n = n + 1; insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,"
                "Material_ID,PerOut_Num,OutList_No,OutInWare_No) values('01', :n, '" +
                bill + "', 'x', :take, :lot, :inware); rest = rest - take; if (rest <= 0) then leave; end";
    return "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS declare rest double precision; declare take double "
           "precision; declare remain double precision; declare lot integer; declare inware varchar(15); "
           "declare n integer; begin n = coalesce((select max(Order_ID) from aOutMemo where ComUnit_ID = "
           "'01'), 0);" +
           body + " RltNo = '" + bill + "'; SUSPEND; end";
}

// Milliseconds of each sale, committed as the outbound save commits it.
std::vector<double> timedSales(QSqlDatabase& connection, QString (*sale)(int)) {
    std::vector<double> times;
    for (int i = 0; i < sales; ++i) {
        const QString sql = sale(i);
        QElapsedTimer timer;
        timer.start();
        {
            QSqlQuery query(connection);
            if (!query.exec(sql) || !query.next()) {
                std::fprintf(stderr, "sale %d failed\n", i);
                return {};
            }
        }
        times.push_back(viewbench::msSince(timer));
    }
    std::sort(times.begin(), times.end());
    return times;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    if (!viewbench::filled(QString("%1 stock entries").arg(goods * entriesPerGoods),
                           [&] { return fill(connection); }))
        return 1;

    const viewbench::Reads before = viewbench::reads(connection);
    const std::vector<double> procedure = timedSales(connection, procedureSale);
    const viewbench::Reads after = viewbench::reads(connection);
    const std::vector<double> bare = timedSales(connection, bareSale);
    if (procedure.empty() || bare.empty())
        return 1;
    std::printf(
        "10-line sale, best and median of %d: procedures %.2f / %.2f ms; bare allocation %.2f / %.2f ms; "
        "median ratio %.2f\n",
        sales, procedure.front(), procedure[sales / 2], bare.front(), bare[sales / 2],
        procedure[sales / 2] / bare[sales / 2]);
    std::printf("record reads per procedure sale: %.0f sequential, %.0f indexed\n",
                double(after.sequential - before.sequential) / sales,
                double(after.indexed - before.indexed) / sales);

    // The engine shows plans to isql only, which needs the file to itself.
    connection.close();
    const QByteArray plan = viewbench::plans(
        database.path(),
        {"select List_No from aAuditor where ComUnit_ID || '' = '01' and Material_ID = 'M1' "
         "and StorePos_ID = 1 and coalesce(In_Num, 0) - coalesce(Back_Num, 0) > coalesce(Out_Num, 0) "
         "and (0 = 0 or Batch_No = '') and ('N' <> 'Y' or Audit_State = 'V') order by In_Date, List_No"});
    std::printf("open-entry search:%s\n", plan.constData());
    return 0;
}
