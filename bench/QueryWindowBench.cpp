// Times a query window's search until its grid is filled, against the bare
// fetch of the same statement into a dataset, on an embedded database of
// 100,000 outbound bills of one unit (10 lines each, one year of days). The
// window lists one row per bill; a month's range, then the whole year.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/grid/DataGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>

#include <cstdio>

namespace {

constexpr int bills = 100000;
constexpr int linesPerBill = 10;
constexpr int goods = 10000;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           // Bill b is dated b mod 365 days after 2024-01-01.
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; declare b integer; begin "
                       "while (i < %1) do begin b = :i / %2; "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                       "PerOut_Date,Out_UnitPrice,Retail_Price,Unit_Price,OStorePos_ID,Client_ID2,"
                       "CurState,Get_Days,CardFee,InvoiceFee,Audit_State) values("
                       "'01', :i, 'XS' || :b, 1 + mod(:i, %2), 'M' || mod(:i, %3), 2, "
                       "dateadd(mod(:b, 365) day to timestamp '2024-01-01'), 11, 12.5, 4, "
                       "1 + mod(:b, 5), 'C' || mod(:b, 500), 'S', 30, 0, 0, 'V'); "
                       "i = i + 1; end end")
                   .arg(bills * linesPerBill)
                   .arg(linesPerBill)
                   .arg(goods));
}

// The resident memory of this process in kB.
long residentKb() {
    // Reads the Linux process status file; where it cannot be opened, -1 is returned.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The line reads like "VmRSS:   12345 kB": dropping the six-character label, trimming and
        // taking the first space-separated token leaves the number of kB.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void compare(const char* what, const QDate& begin, const QDate& end) {
    // RowNo=1 keeps one line of each bill, so the window and the bare fetch each list one row per
    // bill.
    const QString base = "select * from V_aOutMemo where RowNo=1";
    QueryWindowOptions options;
    options.dateColumn = "PerOut_Date";
    options.dateCaption = "出库日期 从";
    QueryWindow form("QryBillOut_F", base, {}, options);
    form.resize(1200, 800);
    form.show();
    int windowRows = 0;
    const long before = residentKb();
    // The best of three runs, divided by 1000 for the seconds that are printed.
    const double window = viewbench::bestOfThree([&] {
                              form.NCAllClick();
                              form.eBeginDate->setDate(begin);
                              form.eEndDate->setDate(end);
                              form.bAppendClick();
                              // The repaint makes the grid paint its rows before they are counted.
                              form.dxDBGrid1->repaint();
                              windowRows = form.dxDBGrid1->rowCount();
                          }) /
                          1000;
    // The memory growth spans all three runs, not one search.
    const long after = residentKb();
    // The bare side fetches the exact statement the window built, so both read the same rows.
    const QString sql = form.QSearch.sql();
    int bareRows = 0;
    const double bare = viewbench::bestOfThree([&] { bareRows = viewbench::readAll(sql); }) / 1000;
    std::printf(
        "%-10s window %8.4f s (%6d rows)  bare fetch %8.4f s (%6d rows)  ratio %.2f  memory +%ld kB\n", what,
        window, windowRows, bare, bareRows, window / bare, after - before);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 bills").arg(bills), [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, "01");
    TMVars::SetLoginDate(QDate(2024, 6, 15));
    // The 100,000 bills spread over 365 days, so days 0..354 hold 274 bills each. March is days
    // 60..90 of 2024, a leap year, which gives 31 × 274 = 8,494 rows; the year holds all 100,000.
    compare("one month", QDate(2024, 3, 1), QDate(2024, 3, 31));
    compare("the year", QDate(2024, 1, 1), QDate(2024, 12, 31));
    return 0;
}
