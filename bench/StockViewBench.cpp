// Times the stock-on-hand view against the bare sum it adds names to, on an
// embedded database of 1,000,000 stock entries (10,000 goods, 5 stores, 2
// units), and a one-goods lookup of the stock view by the goods index (the
// sequential reads it costs are read from the monitoring tables).

#include "ViewBench.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The fill's loop gives each entry the unit '01' or '02' by the parity of i, so unit '01' holds
// 500,000 of the 1,000,000 entries. Goods 'M0' to 'M9999' each get entries from pairs of
// consecutive i, and stores 1 to 5 change every seven entries.
constexpr int entries = 1000000;
constexpr int goods = 10000;

// Every entry takes in 10 units and puts out mod(i, 4), that is 0 to 3. Because of this the
// remaining amount per entry is 7 to 10 and never zero.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                  "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,"
                                  "Unit_Price,UnitPrice_Tax,In_Num,Out_Num,Audit_State,Batch_No) values("
                                  "'0' || (1 + mod(:i, 2)), :i, 'RK' || :i, 'M' || mod(:i / 2, %2), "
                                  "1 + mod(:i / 7, 5), 8.25, 9.5, 10, mod(:i, 4), 'V', 'B1'); "
                                  "i = i + 1; end end")
                              .arg(entries)
                              .arg(goods));
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 stock entries").arg(entries), [&] { return fill(connection); }))
        return 1;

    // The bare side groups unit '01' by the same four keys and sums the same quantities and
    // amounts that V_HaveNum returns. The ratio of the two times is only printed. main returns 0
    // whatever the ratio is.
    const auto [bare, bareRows] = viewbench::timed(
        connection, "select ComUnit_ID, StorePos_ID, Material_ID, Audit_State, sum(In_Num), "
                    "sum(In_Num - Out_Num), sum(Out_Num), sum((In_Num - Out_Num) * Unit_Price), "
                    "sum(Unit_Price * In_Num), sum(UnitPrice_Tax * In_Num) from aAuditor "
                    "where ComUnit_ID = '01' group by ComUnit_ID, StorePos_ID, Material_ID, Audit_State");
    const auto [view, viewRows] =
        viewbench::timed(connection, "select * from V_HaveNum where ComUnit_ID = '01'");
    std::printf("bare sum: %.3f s (%d rows); V_HaveNum: %.3f s (%d rows); ratio %.2f (aim <= 2)\n", bare,
                bareRows, view, viewRows, view / bare);

    // The difference of the monitoring counter is taken around the lookup alone, so the sequential
    // reads of the fill and of the two statements above are left out. 'M123' is one of the goods
    // made by the fill.
    const qint64 before = viewbench::reads(connection).sequential;
    const auto [lookup, lookupRows] =
        viewbench::timed(connection, "select * from V_aMateRemain where Material_ID = 'M123'");
    const qint64 reads = viewbench::reads(connection).sequential - before;
    std::printf("V_aMateRemain of one goods: %.4f s (%d rows), %lld sequential reads over three runs\n",
                lookup, lookupRows, static_cast<long long>(reads));
    return 0;
}
