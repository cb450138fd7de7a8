// Times a 10-line sale through the bill save on an embedded database of
// 1,000,000 stock lots (10,000 goods of 100 lots each), each line over two
// lots: the unit's lock, the first line drawing the number, the other nine
// in one block, one commit. Against it, the same aOutMemo inserts and lot
// updates as plain statements in one transaction. Each sale draws on goods
// no earlier sale touched. Then prints the plan of the open-lot search.

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "documents/BillSave.h"
#include "platform/db/SqlText.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int goods = 10000;
constexpr int lotsPerGoods = 100;
constexpr int sales = 20;
constexpr int linesPerSale = 10;

// Every lot holds 2, so a line of 3 takes two lots.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update cComUnit set OutBase_Fmt = 'XS;YYMM00001' where ComUnit_ID = '01'") &&
           viewbench::fillStockEntries(connection, goods * lotsPerGoods, goods, 0);
}

QString goodsOf(int sale, int line, int kindOffset) {
    return "M" + QString::number(kindOffset + sale * linesPerSale + line);
}

QString saleLine(const QString& item, const QString& number) {
    return "select CUR_NO from P_AOUTMEMO_I('F', '01', " + db::quote(item) + ", '', " + db::quote(number) +
           ", '3', '2024-06-01', '12.5', '01', '', '12.5', '1', 'op', '张三', 'C1', '1', '2024-06-01', '10', "
           "'', "
           "'', '0', '', '1900-01-01', '0', '0') into RltNo";
}

TDBVar::BillSaveRequest saleRequest(int sale) {
    TDBVar::BillSaveRequest request;
    request.unitId = "01";
    request.numberStatement = saleLine(goodsOf(sale, 0, 0), "");
    request.statements = [sale](const QString& number) {
        QStringList lines;
        for (int line = 1; line < linesPerSale; ++line)
            lines << saleLine(goodsOf(sale, line, 0), number);
        return lines;
    };
    return request;
}

// The two lots of each line, as the procedure would find them: the first
// two of the goods by In_Date.
std::vector<double> timedPlain(QSqlDatabase& connection) {
    std::vector<double> times;
    for (int sale = 0; sale < sales; ++sale) {
        QStringList statements;
        int order = 1000000 + sale * 100;
        for (int line = 0; line < linesPerSale; ++line) {
            const int goodsNo = goods / 2 + sale * linesPerSale + line;
            for (int lot = 0; lot < 2; ++lot) {
                const int listNo = goodsNo + lot * goods;
                statements << QString(
                                  "update aAuditor set Out_Num = Out_Num + %1, Out_Date = '2024-06-01' where "
                                  "ComUnit_ID = '01' and List_No = %2 and InWare_No = 'RK%3'")
                                  .arg(lot == 0 ? 2 : 1)
                                  .arg(listNo)
                                  .arg(listNo / 10);
                statements
                    << QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Num,"
                               "OutList_No,OutInWare_No,PerOut_Date,OStorePos_ID,RowNo) values('01', %1, "
                               "'XB%2', 'M%3', %4, %5, 'RK%6', '2024-06-01', 1, %7)")
                           .arg(++order)
                           .arg(sale)
                           .arg(goodsNo)
                           .arg(lot == 0 ? 2 : 1)
                           .arg(listNo)
                           .arg(listNo / 10)
                           .arg(line * 2 + lot + 1);
            }
        }
        QElapsedTimer timer;
        timer.start();
        connection.transaction();
        for (const QString& sql : statements) {
            QSqlQuery query(connection);
            if (!query.exec(sql)) {
                std::fprintf(stderr, "plain sale %d failed\n", sale);
                connection.rollback();
                return {};
            }
        }
        connection.commit();
        times.push_back(viewbench::msSince(timer));
    }
    std::sort(times.begin(), times.end());
    return times;
}

std::vector<double> timedSaves(QSqlDatabase& connection) {
    std::vector<double> times;
    TDBVar::ConnectionBillSaveRunner runner(connection);
    for (int sale = 0; sale < sales; ++sale) {
        const TDBVar::BillSaveRequest request = saleRequest(sale);
        QElapsedTimer timer;
        timer.start();
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        times.push_back(viewbench::msSince(timer));
        if (!result.saved) {
            std::fprintf(stderr, "sale %d failed: %s\n", sale, qPrintable(result.error));
            return {};
        }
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
    TrSetup.DBKind = "FB";
    TDBVar::state().CurComUnit_ID = "01";
    QSqlDatabase connection = database.connection();
    if (!viewbench::filled(QString("%1 stock lots").arg(goods * lotsPerGoods),
                           [&] { return fill(connection); }))
        return 1;

    const std::vector<double> saved = timedSaves(connection);
    const std::vector<double> plain = timedPlain(connection);
    if (saved.empty() || plain.empty())
        return 1;
    std::printf(
        "10-line sale, best and median of %d: bill save %.2f / %.2f ms; plain statements %.2f / %.2f ms; "
        "median ratio %.2f\n",
        sales, saved.front(), saved[sales / 2], plain.front(), plain[sales / 2],
        saved[sales / 2] / plain[sales / 2]);

    // The engine shows plans to isql only, which needs the file to itself.
    connection.close();
    const QByteArray plan = viewbench::plans(
        database.path(),
        {"select List_No from aAuditor where ComUnit_ID || '' = '01' and Material_ID = 'M1' "
         "and StorePos_ID = 1 and coalesce(In_Num, 0) - coalesce(Back_Num, 0) > coalesce(Out_Num, 0) "
         "and (0 = 0 or Batch_No = '') and ('N' <> 'Y' or Audit_State = 'V') order by In_Date, List_No"});
    std::printf("open-lot search:%s\n", plan.constData());
    return 0;
}
