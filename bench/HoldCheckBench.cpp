// Times the check a reservation slip's save runs inside its transaction, for
// a 50-line slip, on an embedded database of 1,000,000 stock lots of 20,000
// goods in store 1 (50 a goods) and 50,000 rows of open slips: the one
// grouped statement of BuildHoldShortageSql through the save's runner.
// Against it, in the same round and for the same slip: 50 single-goods
// GetStockNum reads, as the checks before the save read the stock line by
// line. The side going first takes turns; the figure is the median of the
// rounds' ratios.

#include "ViewBench.h"
#include "core/records/SysPara.h"
#include "documents/BillSave.h"
#include "documents/Lookups.h"
#include "platform/ui/MessagePort.h"
#include "sales/aHold/aHoldSql.h"

#include <QElapsedTimer>

#include <cstdio>

namespace {

constexpr int lots = 1000000;
constexpr int goods = 20000;
constexpr int openRows = 50000;
constexpr int linesPerSlip = 50;
const QString unit = QStringLiteral("01");

const int rounds = viewbench::roundsOr(16);

QString goodsOf(int slip, int line) {
    // Spread over the catalogue, so that no two slips read the same goods.
    return "M" + QString::number((slip * linesPerSlip + line) * 7 % goods);
}

QString numberOf(int slip) {
    return "YL" + QString::number(slip).rightJustified(9, '0');
}

// The open slips' rows: row i holds 1 of goods M<i mod 20,000> in store 1,
// 20 rows a slip; then a slip of 50 lines for each round, numbered after them.
bool fill(QSqlDatabase& connection) {
    if (!viewbench::fillUnitsStoresAndGoods(connection, goods) ||
        !viewbench::fillStockEntries(connection, lots, goods, 0) ||
        !viewbench::run(connection,
                        QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                "insert into aHold(ComUnit_ID,List_No,Hold_No,RowNo,Material_ID,Hold_Num,"
                                "OutH_Num,StorePos_ID,Hold_State) values('01', :i + 1, 'YL' || lpad(:i / 20, "
                                "9, '0'), mod(:i, 20) + 1, 'M' || mod(:i, %2), 1, 0, 1, 'N'); i = i + 1; "
                                "end end")
                            .arg(openRows)
                            .arg(goods)))
        return false;
    for (int slip = 0; slip <= rounds; ++slip) {
        QStringList lines;
        for (int line = 0; line < linesPerSlip; ++line)
            lines << QString(
                         "insert into aHold(ComUnit_ID,List_No,Hold_No,RowNo,Material_ID,Hold_Num,OutH_Num,"
                         "StorePos_ID,Hold_State) values('01', %1, '%2', %3, '%4', 1, 0, 1, 'N');")
                         .arg(openRows + slip * linesPerSlip + line + 1)
                         .arg(numberOf(openRows / 20 + slip))
                         .arg(line + 1)
                         .arg(goodsOf(slip, line));
        if (!viewbench::run(connection, "execute block as begin " + lines.join(' ') + " end"))
            return false;
    }
    return true;
}

ahold::HoldSlip slipOf(int slip) {
    ahold::HoldSlip s;
    s.unitId = unit;
    s.isNew = false;
    s.number = numberOf(openRows / 20 + slip);
    s.storeId = "1";
    for (int line = 0; line < linesPerSlip; ++line) {
        ahold::HoldLine l;
        l.goodsId = goodsOf(slip, line);
        l.quantity = "1";
        s.lines << l;
    }
    return s;
}

double checked(const ahold::HoldSlip& slip, TDBVar::BillSaveRunner& runner) {
    QElapsedTimer timer;
    timer.start();
    if (!ahold::CheckHoldSave(slip, slip.number, runner).empty())
        return -1;
    return viewbench::msSince(timer);
}

double perLine(const ahold::HoldSlip& slip) {
    QElapsedTimer timer;
    timer.start();
    double total = 0;
    for (const ahold::HoldLine& line : slip.lines)
        total += TDBVar::GetStockNum(line.goodsId, slip.storeId).toDouble();
    // Every goods has 100 in store 1.
    if (total != 100.0 * linesPerSlip)
        return -1;
    return viewbench::msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    const QString what = QString("%1 stock lots, %2 open slip rows").arg(lots).arg(openRows);
    if (!viewbench::filled(what, [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TSysPara.ViewHold = "Y";
    TDBVar::ConnectionBillSaveRunner runner(connection);

    const double warmCheck = checked(slipOf(rounds), runner);
    const double warmReads = perLine(slipOf(rounds));
    if (warmCheck < 0 || warmReads < 0)
        return 1;
    std::printf("warm-up: check %.1f ms, per-line reads %.1f ms\n", warmCheck, warmReads);
    // Each round's slip is read first as the checks before the save read it,
    // line by line, moments before the save: both sides then find its lots
    // where that left them.
    const bool ok =
        viewbench::medianOfRounds("50-line slip check in the save", "check", rounds, 0.5, [&](int round) {
            const ahold::HoldSlip slip = slipOf(round);
            perLine(slip);
            return viewbench::Round{[slip, &runner] { return checked(slip, runner); },
                                    [slip] { return perLine(slip); }};
        });
    const ahold::HoldSlip shown = slipOf(0);
    std::printf(
        "the plan of the check:%s\n",
        viewbench::plans(connection, {ahold::BuildHoldShortageSql(shown, shown.number, true)}).constData());
    return ok ? 0 : 1;
}
