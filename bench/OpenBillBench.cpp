// Times opening a 300-line outbound bill in its entry form on an embedded
// database of 1,000,000 stock entries (10,000 goods of 100 entries each),
// from the call until the form is about to run modally, on the stand-in form
// of the tests. The lines repeat 100 goods three times each. Baseline, in the
// same run: the bare fetch of the bill's header and lines, then one indexed
// stock read per distinct goods item, store and batch. Aim: 1.5.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Lookups.h"
#include "documents/StandInForm.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include <vector>

namespace {

constexpr int goods = 10000;
constexpr int entriesPerGoods = 100;
constexpr int lines = 300;
constexpr int distinctGoods = 100;
constexpr int runs = 5;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::fillStockEntries(connection, goods * entriesPerGoods, goods, 0) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                       "OStorePos_ID,PerOut_Num,PerOut_Date,oBillType_ID,Input_Man,OShould_Amt,"
                       "OReal_Amt,Batch_No,Out_UnitPrice,Retail_Price,ClientType_ID) values('01', "
                       ":i, 'XS1', :i, 'M' || mod(:i, %2), 1, 1, '2024-06-01', 1, 'op', 100, 0, '', "
                       "12.5, 12.5, '00'); i = i + 1; end end")
                   .arg(lines)
                   .arg(distinctGoods));
}

using viewbench::median;

double bareFetchMs = 0; // the header and lines alone, of the last bare opening
int bareReads = 0;      // the stock reads of the last bare opening

// The least the opening needs from the database: the bill's header and
// lines fetched bare, and one indexed stock read per distinct goods item,
// store and batch of its lines (the opening asks once for each).
double bareOpening() {
    QElapsedTimer timer;
    timer.start();
    QSqlDatabase connection = TMVars::state().Connection;
    viewbench::fetchAll(connection,
                        "select * from V_aOutMemo where ComUnit_ID='01' and OutBase_No='XS1' and RowNo=1");
    QSqlQuery rows(connection);
    rows.setForwardOnly(true);
    rows.exec("select * from V_aOutMemo where ComUnit_ID = '01' and OutBase_No='XS1' order by RowNo ");
    const int item = rows.record().indexOf("Material_ID");
    const int store = rows.record().indexOf("OStorePos_ID");
    const int batch = rows.record().indexOf("Batch_No");
    QSet<QString> keys;
    const int columns = rows.record().count();
    while (rows.next()) {
        for (int i = 0; i < columns; ++i)
            rows.value(i);
        keys.insert(rows.value(item).toString() + '\n' + rows.value(store).toString() + '\n' +
                    rows.value(batch).toString());
    }
    rows.finish();
    bareFetchMs = viewbench::msSince(timer);
    for (const QString& key : std::as_const(keys)) {
        const QStringList parts = key.split('\n');
        // An empty batch is no condition, as in the look-up.
        const QString batch = parts[2].isEmpty() ? QString() : " and Batch_No=" + db::quote(parts[2]);
        viewbench::fetchAll(
            connection, "select sum(In_Num-Out_Num) from aAuditor where Material_ID=" + db::quote(parts[0]) +
                            " and ComUnit_ID||''='01' and StorePos_ID=" + db::quote(parts[1]) + batch);
    }
    bareReads = int(keys.size());
    return viewbench::msSince(timer);
}

double opening() {
    db::Dataset caller;
    TMVars::OpenQuery(caller,
                      "select * from V_aOutMemo where ComUnit_ID='01' and OutBase_No='XS1' order by RowNo");
    QElapsedTimer timer;
    double untilModal = 0;
    timer.start();
    // The form is shown modally once everything is loaded: the time to the
    // show event is the opening.
    StandInForm::whileShown() = [&](StandInForm&) { untilModal = viewbench::msSince(timer); };
    TDBVar::OpenStockOutBill(caller, nullptr, '0');
    return untilModal;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!fill(connection))
        return 1;
    viewbench::useConnection(connection, "01");
    TSysPara.OutArith = "F";
    TSysPara.ViewHold = "Y";
    StandInForm::registerAll();

    std::vector<double> bare, opened;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(bareOpening());
        opened.push_back(opening());
    }
    viewbench::report(QString("300-line bill over %1 lots, median of %2")
                          .arg(goods * entriesPerGoods)
                          .arg(runs)
                          .toUtf8()
                          .constData(),
                      median(opened), "bare fetch and a stock read per goods, store, batch", median(bare),
                      1.5);
    std::printf("  the last bare opening: %.1f ms for the header and lines, then %d stock reads\n",
                bareFetchMs, bareReads);
    TMVars::resetState();
    return 0;
}
