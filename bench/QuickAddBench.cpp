// Times the quick-adds a bill save may call once per line, for a name that
// exists, on an embedded database of 300,000 goods (1,000 of them service
// items) and 100,000 clients in two units. Against them, a one-row select by
// key in the same run. Each figure is the median of many calls. The indexes
// keep the statistics of their creation on the empty database, as those of a
// database that grew in use do.

#include "ViewBench.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "support/db/TestDatabase.h"

#include <QApplication>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int goods = 300000;
constexpr int serviceItems = 1000;
constexpr int clientsPerUnit = 50000;
constexpr int calls = 400;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods - serviceItems) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,"
                       "Material_TinyType,Use_Flag) values('FW' || lpad(:i, 6, '0'), '服务' || :i, "
                       "'FW', '-', '01', 'Y'); i = i + 1; end end")
                   .arg(serviceItems)) &&
           viewbench::run(
               connection,
               QString("execute block as declare u integer = 1; declare i integer; begin "
                       "while (u <= 2) do begin i = 0; while (i < %1) do begin "
                       "insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,Code_Status) "
                       "values('0' || :u, '03' || lpad(:i, 6, '0'), '03', '客户' || :i, '使用'); "
                       "i = i + 1; end u = u + 1; end end")
                   .arg(clientsPerUnit));
}

double medianMs(const std::function<void(int)>& call) {
    std::vector<double> times;
    for (int i = 0; i < calls; ++i)
        times.push_back(viewbench::timedMs([&] { call(i); }));
    return viewbench::median(times);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    TestDatabase& database = session.database();
    viewbench::useConnection(database.connection(), "02");
    TMVars::state().ServerDateText = "2026-03-01";
    QSqlDatabase connection = database.connection();
    if (!viewbench::filled(QString("%1 goods and %2 clients").arg(goods).arg(2 * clientsPerUnit),
                           [&] { return fill(connection); }))
        return 1;

    const double byKey = medianMs([](int i) {
        TMVars::QueryScalarText("select Client_Name from aClient where ComUnit_ID='02' and Client_ID='03" +
                                QString::number(i * 97 % clientsPerUnit).rightJustified(6, '0') + "'");
    });
    const double client = medianMs(
        [](int i) { TDBVar::EnsureClientByName("03", "客户" + QString::number(i * 97 % clientsPerUnit)); });
    const double service = medianMs([](int i) {
        QString id;
        TDBVar::EnsureServiceItemByName("服务" + QString::number(i * 7 % serviceItems), id);
    });
    std::printf("median of %d calls: select by key %.3f ms; EnsureClientByName %.3f ms (%.2fx); "
                "EnsureServiceItemByName %.3f ms (%.2fx)\n",
                calls, byKey, client, client / byKey, service, service / byKey);
    // The engine shows plans to isql only, which needs the file to itself.
    connection.close();
    TMVars::state().Connection = QSqlDatabase();
    std::printf("look-ups:%s\n",
                viewbench::plans(database.path(), {codes::BuildClientLookupSql("03", "客户1", "02"),
                                                   codes::BuildServiceItemLookupSql("服务1")})
                    .constData());
    return 0;
}
