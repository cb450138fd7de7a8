// Times the numbering of one outbound and one stock-in bill in a unit whose
// aOutMemo and aAuditor hold 1,000,000 lines each (two years of bills of 14
// lines), on an embedded database: the best of 20 calls, each in a
// transaction of its own as a save's would be.

#include "ViewBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int lines = 1000000;

using viewbench::run;

bool fill(QSqlDatabase& connection) {
    return run(connection, "insert into cComUnit(ComUnit_ID,OutBase_Fmt,InWare_Fmt) "
                           "values('01','XS;YYMM00001','RK;YYMMDD001')") &&
           run(connection,
               QString("execute block as declare i integer = 0; declare d date; declare t varchar(10); "
                       "begin while (i < %1) do begin "
                       "d = dateadd(mod(i / 14, 730) day to date '2023-01-01'); t = cast(d as varchar(10)); "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,PerOut_Date) values('01', :i, "
                       "'XS' || substring(:t from 3 for 2) || substring(:t from 6 for 2) || "
                       "lpad(mod(:i / 14, 99999) + 1, 5, '0'), :d); "
                       "insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date) values('01', :i, "
                       "'RK' || substring(:t from 3 for 2) || substring(:t from 6 for 2) || "
                       "substring(:t from 9 for 2) || lpad(mod(:i, 14) + 1, 3, '0'), :d); "
                       "i = i + 1; end end")
                   .arg(lines));
}

// Milliseconds of the best call, and the number it gave.
std::pair<double, QString> timed(QSqlDatabase& connection, const QString& sql) {
    double best = 1e9;
    QString number;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        connection.transaction();
        {
            QSqlQuery query(connection);
            if (query.exec(sql) && query.next())
                number = query.value(0).toString();
        }
        connection.rollback();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return {best, number};
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 lines each").arg(lines), [&] { return fill(connection); }))
        return 1;
    for (const auto& [kind, sql] :
         {std::pair{"outbound", "select NEWNO from P_GetMaxNo_Out('01', '2024-12-30')"},
          std::pair{"stock-in", "select NEWNO from P_GetMaxNo_In('01', '2024-12-30')"}}) {
        const auto [ms, number] = timed(connection, sql);
        std::printf("%-9s %s  %.2f ms\n", kind, qPrintable(number), ms);
    }
    return 0;
}
