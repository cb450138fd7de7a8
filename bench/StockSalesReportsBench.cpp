// Times four of the report centre's stock and sales reports up to the moment
// their rows are in the layout's query (no preview), on an embedded database
// holding the goods catalogue of 300,000 goods (every tenth on consignment),
// 1,000,000 stock lots and 1,000,000 outbound lines over the two years up to
// yesterday, two units of five stores, for unit "01" as the report centre
// builds them:
//   - "进销存一览表" of one top class (15,000 goods) for the month ending
//     yesterday, against the bare GROUP BY Material_ID of the unit's lots plus
//     that of its outbound lines (aim 2×);
//   - "库存一览表" of the whole unit, against the bare GROUP BY StorePos_ID,
//     Material_ID, Unit_Price of its lots (aim 1.5×);
//   - "销售明细表" of the same month, against the bare GROUP BY of the same
//     outbound lines by the report's keys (aim 1.5×);
//   - the consignment summary of the same month, against the bare GROUP BY
//     Material_ID of the month's outbound lines (aim 2×).
// Each pair is measured in the same process in turns; every report's figures
// are checked against sums of the ledgers, and the plans are printed. A
// builder that gives no statement is reported as "statement missing".
// ZQ_BENCH_ROUNDS sets the rounds (5).

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"
#include "reports/BeginRpt/BeginRptConditions.h"
#include "reports/BeginRpt/BeginRptParams.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

namespace stocksalesbench {

// The rows and the total of one column, so that both sides can be compared.
struct Read {
    int rows = -1;
    double total = 0;
};

Read totalled(db::Dataset& rows, const QString& column) {
    Read read{rows.recordCount(), 0};
    for (rows.first(); !rows.eof(); rows.next())
        read.total += rows.value(column).toDouble();
    return read;
}

// The bare side: each statement's rows read whole, one after the other, and
// the column totalled over all of them.
double bareRead(const QStringList& statements, const QString& column, Read& read) {
    read = {0, 0};
    double total = 0;
    for (const QString& sql : statements) {
        db::Dataset rows;
        rows.setConnection(TMVars::state().Connection);
        QElapsedTimer timer;
        timer.start();
        const int count = viewbench::readWhole(rows, sql);
        total += viewbench::msSince(timer);
        if (count < 0)
            return -1;
        const Read part = totalled(rows, column);
        read.rows += part.rows;
        read.total += part.total;
    }
    return total;
}

double scalar(const QString& sql) {
    return TMVars::QueryScalarText(sql).toDouble();
}

// One report against its bare grouping.
struct Pair {
    QString what;
    double aim = 1.5;
    QString sql;         // the report's statement
    QString column;      // totalled on the report's side
    QStringList bare;    // the bare statements
    QString bareColumn;  // totalled on the bare side
    QString expectedSql; // the ledgers' sum the report's total must equal
    // For where the time goes: the report's rows with the ledger grouped
    // first and the names joined to the groups only (empty: none).
    QString groupedFirst;
    Read read, bareRead;
};

// False when a side failed or the report's total is not the ledgers'.
bool measure(Pair& pair, int rounds) {
    if (pair.sql.isEmpty()) {
        std::printf("%s: statement missing\n", qPrintable(pair.what));
        return true;
    }
    {
        // One untimed run of each, so that both sides start from a warm cache.
        db::Dataset warm;
        viewbench::msOpened(pair.sql, warm);
        Read ignored;
        bareRead(pair.bare, pair.bareColumn, ignored);
    }
    bool ok = viewbench::medianOfRounds(pair.what, "report", rounds, pair.aim, [&](int) {
        return viewbench::Round{[&] {
                                    db::Dataset rows;
                                    const double ms = viewbench::msOpened(pair.sql, rows);
                                    pair.read = totalled(rows, pair.column);
                                    return ms;
                                },
                                [&] { return bareRead(pair.bare, pair.bareColumn, pair.bareRead); }};
    });
    const double expected = scalar(pair.expectedSql);
    std::printf("  report: %d rows, %s %.2f (ledgers %.2f); bare: %d rows, %s %.2f\n", pair.read.rows,
                qPrintable(pair.column), pair.read.total, expected, pair.bareRead.rows,
                qPrintable(pair.bareColumn), pair.bareRead.total);
    // The engine's share: the same rows only counted where they are made,
    // none of them sent or read into a dataset.
    const auto counted = [](const QString& sql) {
        QElapsedTimer timer;
        timer.start();
        const QString count = TMVars::QueryScalarText("select count(*) from (" + sql + ") q");
        return count.isEmpty() ? -1.0 : viewbench::msSince(timer);
    };
    std::printf("  counted in the engine only: report %.2f ms, first bare statement %.2f ms\n",
                counted(pair.sql), counted(pair.bare.first()));
    if (!pair.groupedFirst.isEmpty()) {
        Read grouped;
        const double ms = bareRead({pair.groupedFirst}, pair.column, grouped);
        std::printf("  the ledger grouped first, then the names joined: %.2f ms, %d rows\n", ms,
                    grouped.rows);
    }
    ok = ok && pair.read.rows > 0 && std::fabs(pair.read.total - expected) < 0.005;
    if (!ok)
        std::printf("  FAILED: a side failed, no rows, or the total differs from the ledgers\n");
    return ok;
}

} // namespace stocksalesbench

int main(int argc, char** argv) {
    using namespace stocksalesbench;
    namespace ss = reports::stocksales;
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    goodsbench::CatalogueShape shape;
    // The two years of ledger days end yesterday.
    shape.ledgerFrom = today.addDays(-730);
    shape.agentSaleEvery = 10;
    // Only the goods, their lots and the outbound lines are read.
    shape.otherRecodedRows = 0;
    if (!viewbench::filled(QString("%1 goods, %2 lots and %3 outbound lines")
                               .arg(shape.goods())
                               .arg(shape.lotRows)
                               .arg(shape.outboundRows),
                           [&] {
                               const QString error = goodsbench::fillGoodsCatalogue(connection, shape);
                               if (!error.isEmpty())
                                   std::printf("%s\n", qPrintable(error));
                               return error.isEmpty();
                           }))
        return 1;
    viewbench::useConnection(connection, "01");
    TSysPara.DigitNumOfNum = "2";
    const int rounds = viewbench::roundsOr(5);
    const reports::BeginRptParams params = reports::CurrentBeginRptParams();

    // The report centre's defaults for unit "01" and the month ending
    // yesterday; the run texts as the run builds them for each report.
    reports::ConditionValues values;
    values.unit = "01";
    values.end = yesterday;
    values.start = yesterday.addMonths(-1).addDays(1);
    const auto textsOf = [&](const QString& name, const reports::ConditionValues& chosen) {
        return reports::BuildRunTexts(name, reports::ReportConditions('A', name, params), chosen, params);
    };
    const QString unitWhere = " a.ComUnit_ID = " + db::quote(values.unit) + " ";
    const QString start = db::quote(values.start.toString("yyyy-MM-dd"));
    const QString end = db::quote(values.end.toString("yyyy-MM-dd"));
    const QString monthWhere = " and a.PerOut_Date between " + start + " and " + end + " ";
    std::printf("period %s to %s, today %s\n", qPrintable(values.start.toString("yyyy-MM-dd")),
                qPrintable(values.end.toString("yyyy-MM-dd")), qPrintable(today.toString("yyyy-MM-dd")));
    bool ok = true;
    QStringList planned;

    // "进销存一览表" of the first top class.
    const QString topClass = goodsbench::topClassId(0);
    Pair flow;
    {
        reports::ConditionValues chosen = values;
        chosen.bigClass = topClass;
        const QString name = "进销存一览表";
        ss::StockFlowConditions conditions;
        conditions.unit = values.unit;
        conditions.bigClass = topClass;
        conditions.start = values.start;
        conditions.end = values.end;
        conditions.today = today;
        flow.what = name + " of a top class, rows read";
        flow.aim = 2.0;
        flow.sql = ss::StockFlowSql(textsOf(name, chosen), conditions);
        flow.column = "PerOut_Num";
        flow.bare = {"select a.Material_ID, sum(a.In_Num) as In_Num, sum(a.In_Num-a.Out_Num) as Remain_Num "
                     "from aAuditor a where" +
                         unitWhere + "group by a.Material_ID",
                     "select a.Material_ID, sum(a.PerOut_Num) as PerOut_Num from aOutMemo a where" +
                         unitWhere + "group by a.Material_ID"};
        flow.bareColumn = "PerOut_Num";
        flow.expectedSql = "select coalesce(sum(a.PerOut_Num), 0) from aOutMemo a join aMaterial b on "
                           "b.Material_ID = a.Material_ID where" +
                           unitWhere + monthWhere + " and b.Material_BigType = " + db::quote(topClass);
    }
    std::printf("  goods in the class: %.0f\n",
                scalar("select count(*) from aMaterial where Material_BigType = " + db::quote(topClass)));
    ok = measure(flow, rounds) && ok;

    // "库存一览表" of the whole unit.
    Pair stock;
    stock.what = "库存一览表 of the unit, rows read";
    stock.aim = 1.5;
    stock.sql = ss::StockListSql(textsOf("库存一览表", values));
    stock.column = "Remain_Num";
    stock.bare = {"select a.StorePos_ID, a.Material_ID, a.Unit_Price, sum(a.In_Num-a.Out_Num) as Remain_Num "
                  "from aAuditor a where" +
                  unitWhere + "group by a.StorePos_ID, a.Material_ID, a.Unit_Price"};
    stock.bareColumn = "Remain_Num";
    stock.expectedSql = "select coalesce(sum(a.In_Num-a.Out_Num), 0) from aAuditor a where" + unitWhere;
    stock.groupedFirst =
        "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name,b.Material_BigType,"
        "c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,b.Cost_Price,a.Unit_Price,a.Remain_"
        "Num,"
        "a.Remain_Amt from (select a.ComUnit_ID,a.StorePos_ID,a.Material_ID,a.Unit_Price,"
        "sum(a.In_Num-a.Out_Num) as Remain_Num,case sum(a.In_Num-a.Out_Num) when 0 then 0 else " +
        reports::DecimalProductSum("a.In_Num-a.Out_Num", "a.Unit_Price") +
        " end as Remain_Amt from aAuditor a where" + unitWhere +
        " and substring(a.Material_ID from 1 for 2)<>'FW' "
        " group by a.ComUnit_ID,a.StorePos_ID,a.Material_ID,a.Unit_Price having sum(a.In_Num-a.Out_Num)<>0) "
        "a "
        "left join aMaterial b on a.Material_ID=b.Material_ID left join cMaterialBigType c on "
        "b.Material_BigType=c.MaterialBigType_ID left join cMaterialUnit e on "
        "e.MaterialUnit_ID=b.Material_Unit "
        "left join aStorePos f on f.StorePos_ID=a.StorePos_ID and a.ComUnit_ID=f.ComUnit_ID";
    ok = measure(stock, rounds) && ok;

    // "销售明细表" of the month, lines of quantity 0 left out as a shop
    // prints it.
    Pair detail;
    detail.what = "销售明细表 of a month, rows read";
    detail.aim = 1.5;
    detail.sql = ss::SalesDetailSql(textsOf("销售明细表", values), true);
    detail.column = "PerOut_Num";
    detail.bare = {"select a.ComUnit_ID, a.OStorePos_ID, a.Material_ID, a.PerOut_Date, a.Out_UnitPrice, "
                   "a.Client_Name, sum(a.PerOut_Num) as PerOut_Num, sum(a.PerOut_Num*a.Out_UnitPrice) as "
                   "Out_Amt from aOutMemo a where" +
                   unitWhere + monthWhere +
                   "group by a.ComUnit_ID, a.OStorePos_ID, a.Material_ID, a.PerOut_Date, a.Out_UnitPrice, "
                   "a.Client_Name"};
    detail.bareColumn = "PerOut_Num";
    detail.expectedSql =
        "select coalesce(sum(a.PerOut_Num), 0) from aOutMemo a where" + unitWhere + monthWhere;
    detail.groupedFirst =
        "select "
        "a.ComUnit_ID,a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name,c.MaterialBigType_Name,"
        "e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,a.PerOut_Num,a.Out_UnitPrice,a.Out_Amt,a."
        "Client_Name "
        "from (select a.ComUnit_ID,a.OStorePos_ID,a.Material_ID,a.PerOut_Date,a.Out_UnitPrice,a.Client_Name,"
        "sum(a.PerOut_Num) as PerOut_Num," +
        reports::DecimalProductSum("a.PerOut_Num", "a.Out_UnitPrice") + " as Out_Amt from aOutMemo a where" +
        unitWhere + " and a.PerOut_Num<>0 " + monthWhere +
        "group by a.ComUnit_ID,a.OStorePos_ID,a.Material_ID,a.PerOut_Date,a.Out_UnitPrice,a.Client_Name) a "
        "left join aMaterial b on a.Material_ID=b.Material_ID left join cMaterialBigType c on "
        "b.Material_BigType=c.MaterialBigType_ID left join cMaterialUnit e on "
        "e.MaterialUnit_ID=b.Material_Unit "
        "left join aStorePos f on f.StorePos_ID=a.OStorePos_ID and a.ComUnit_ID=f.ComUnit_ID "
        "where b.Material_BigType<>'FW' order by a.PerOut_Date,a.OStorePos_ID,a.Material_ID";
    ok = measure(detail, rounds) && ok;

    // The consignment summary of the month.
    Pair agent;
    {
        const QString name = "代销" + params.goodsWord + "销售汇总表";
        agent.what = "consignment summary of a month, rows read";
        agent.aim = 2.0;
        agent.sql = ss::AgentSalesSummarySql(textsOf(name, values));
        agent.column = "PerOut_Num";
        agent.bare = {"select a.Material_ID, sum(a.PerOut_Num) as PerOut_Num from aOutMemo a where" +
                      unitWhere + monthWhere + "group by a.Material_ID"};
        agent.bareColumn = "PerOut_Num";
        agent.expectedSql = "select coalesce(sum(a.PerOut_Num), 0) from aOutMemo a join aMaterial b on "
                            "b.Material_ID = a.Material_ID where" +
                            unitWhere + monthWhere + " and b.IsAgentSale = '是'";
    }
    ok = measure(agent, rounds) && ok;

    for (const Pair* pair : {&flow, &stock, &detail, &agent})
        if (!pair->sql.isEmpty())
            planned << pair->sql << pair->bare
                    << (pair->groupedFirst.isEmpty() ? QStringList() : QStringList{pair->groupedFirst});
    if (!planned.isEmpty())
        std::printf("  plans:%s\n", viewbench::plans(connection, planned).constData());
    return ok ? 0 : 1;
}
