// Times the outbound-lines view (a DISTINCT over the lines and their names)
// against the bare lines, on an embedded database of 1,000,000 lines (100,000
// bills of 10 lines, 2 units, two years of days): a one-bill lookup and one
// unit's month. The reads each costs, sequential and by index, come from the
// monitoring tables. With a path argument the filled database is kept there,
// for reading the plans with isql-fb.

#include "ViewBench.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

constexpr int lines = 1000000;
constexpr int linesPerBill = 10;
constexpr int goods = 10000;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           // Bill b is of unit 1 + b mod 2, dated b mod 730 days after 2024-01-01.
           viewbench::run(
               connection,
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

void report(QSqlDatabase& connection, const char* what, const QString& sql) {
    const viewbench::Reads before = viewbench::reads(connection);
    const auto [seconds, rows] = viewbench::timed(connection, sql);
    const viewbench::Reads after = viewbench::reads(connection);
    std::printf("%-32s %8.4f s %7d rows  reads over three runs: %9lld sequential %9lld by index\n", what,
                seconds, rows, static_cast<long long>(after.sequential - before.sequential),
                static_cast<long long>(after.indexed - before.indexed));
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    if (!viewbench::filled(QString("%1 outbound lines").arg(lines), [&] { return fill(connection); }))
        return 1;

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
