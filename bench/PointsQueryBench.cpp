// Times the points query opened for one client on an embedded database of
// 1,000,000 outbound lines (100,000 bills of 10 lines, 2 units, 5,000
// clients, points on every other bill) until its grid is filled, against the
// bare statement on aOutMemo for the same rows read through the same dataset
// layer, first without the schema's index on Client_ID2, then with it.
// Three rounds each.
// Measured: about 360 ms without the index (the view's plan reads every line)
// and 5 ms with it, the window within 1.1 times the bare statement both ways.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "partners/QryScore/QryScore.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>

#include <cstdio>

namespace {

constexpr int lines = 1000000;
constexpr int linesPerBill = 10;
constexpr int clients = 5000;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, 100) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; declare b integer; begin "
                       "while (i < %1) do begin b = :i / %2; "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                       "PerOut_Date,Out_UnitPrice,Client_ID2,Individual_Integral,Balance_Integral,Out_Agio,"
                       "Invoice_No) values('0' || (1 + mod(:b, 2)), :i, 'XS' || :b, 1 + mod(:i, %2), "
                       "'M' || mod(:i, 100), 2, dateadd(mod(:b, 730) day to timestamp '2024-01-01'), 11, "
                       "'C' || mod(:b, %3), mod(:b, 2) * 5, mod(:b, 2) * 5, 0.9, ''); "
                       "i = i + 1; end end")
                   .arg(lines)
                   .arg(linesPerBill)
                   .arg(clients));
}

using viewbench::readAll;

void round(TQryScore_F& form, const char* label) {
    const QString client = "C1235";
    int bareRows = 0;
    const auto [measured, bare] = viewbench::bestOfThreeInTurns(
        [&] {
            form.OpenForClient(client);
            form.dxDBGrid1->repaint();
        },
        [&] {
            bareRows = readAll("select * from aOutMemo where Client_ID2='" + client +
                               "' and ComUnit_ID='02' and RowNo=1 and Individual_Integral<>0");
        });
    std::printf("  %-26s window %9.2f ms (%d rows)   bare %9.2f ms (%d rows)   ratio %.2f\n", label, measured,
                form.QSearch.recordCount(), bare, bareRows, measured / bare);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 outbound lines").arg(lines), [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, "02");
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    // Warm the database: every line once.
    readAll("select count(*) from aOutMemo");
    viewbench::run(connection, "drop index IDX_AOUTMEMO_CLIENT");
    {
        TQryScore_F form;
        form.resize(1200, 800);
        form.show();
        for (int i = 1; i <= 3; ++i) {
            std::printf("round %d\n", i);
            round(form, "no index on Client_ID2");
        }
        viewbench::run(connection, "create index IDX_AOUTMEMO_CLIENT on aOutMemo (Client_ID2)");
        for (int i = 1; i <= 3; ++i) {
            std::printf("round %d\n", i);
            round(form, "index on Client_ID2");
        }
    }
    return 0;
}
