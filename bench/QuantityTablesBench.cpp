// Times the quantity tables and the monthly money report of the report
// centre up to the moment their figures are in memory, on an embedded
// database holding the goods catalogue of 300,000 goods, 1,000,000 stock
// lots and 1,000,000 outbound lines sold to 20 named clients, with 500,000
// client receipts and 200,000 supplier payments, for unit "01":
//   - the store table of stock on hand (kind 'D') of one top class (15,000
//     goods), the window run until its grid is filled, against the bare
//     GROUP BY of those lots by goods and store (aim 1.5×);
//   - the store table of stock-out (kind 'E') of one month, likewise against
//     the bare GROUP BY of those outbound lines by goods and store (aim 1.5×);
//   - the client table of the 20 clients over one year, the window run until
//     its grid is filled, against the bare GROUP BY of those lines by goods
//     and client (aim 1.5×);
//   - the monthly money of one year (the monthly rows and the totals up to
//     the year's end), against the bare grouping of the year's receipts and
//     payments by month (aim 1.5×).
// Each pair is measured in the same process in turns; every statement is
// then timed alone for where the time goes, and the plans are printed.
// ZQ_BENCH_ROUNDS sets the rounds (5).

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/ports/FormRequests.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "printing/routines/StockTables/StockTablesSql.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/ClientMoneyReports/ClientMoneyReportsSql.h"
#include "reports/ClientNumStat/ClientNumStat.h"
#include "reports/ClientNumStat/ClientNumStatSql.h"
#include "reports/StoreNum/StoreNum.h"
#include "reports/StoreNum/StoreNumSql.h"

#include <QElapsedTimer>

#include <cstdio>

namespace quantitybench {

constexpr int receiptRows = 500000;
constexpr int paymentRows = 200000;
constexpr int clients = 20;
const QString unit = QStringLiteral("01");

// The rows and the total of one column, so that both sides can be compared.
struct Read {
    int rows = -1;
    double total = 0;
};

Read totalled(db::Dataset& rows, int column) {
    Read read{rows.recordCount(), 0};
    for (rows.first(); !rows.eof(); rows.next())
        read.total += rows.value(column).toDouble();
    return read;
}

double bareRead(const QString& sql, Read& read, int column) {
    db::Dataset rows;
    rows.setConnection(TMVars::state().Connection);
    QElapsedTimer timer;
    timer.start();
    const int count = viewbench::readWhole(rows, sql);
    const double ms = viewbench::msSince(timer);
    read = totalled(rows, column);
    return count >= 0 ? ms : -1;
}

// A grid's figure as the window left it: the rows between the heading and
// the totals row, and the grand total.
Read gridRead(const grid::StringGrid& grid, int totalColumn) {
    const int rows = grid.rowCount();
    return {rows - 2, TMVars::ShownAmountToFloat(grid.cell(totalColumn, rows - 1))};
}

// Receipt i: unit 1 + i mod 2, client KH001..KH020, day i / 2 mod 730 from
// 2024-01-01, a tenth settled from an advance (RidMark 'Y'); payment i the
// same to 50 suppliers.
QString receiptsSql() {
    return QString(
               "execute block as declare i integer = 0; begin while (i < %1) do begin "
               "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sGet_Amt,RidMark,"
               "sReal_Amt) values('0' || (1 + mod(:i, 2)), :i, "
               "'KH' || lpad(cast(mod(:i / 2, %2) + 1 as varchar(3)), 3, '0'), "
               "dateadd(mod(:i / 2, 730) day to timestamp '2024-01-01'), (100 + mod(:i * 37, 9900)) / 100e0, "
               "iif(mod(:i, 10) = 0, 'Y', 'N'), (100 + mod(:i * 37, 9900)) / 100e0); "
               "i = i + 1; end end")
        .arg(receiptRows)
        .arg(clients);
}

QString paymentsSql() {
    return QString(
               "execute block as declare i integer = 0; begin while (i < %1) do begin "
               "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,sPay_Date,sPay_Amt,pReal_Amt) "
               "values('0' || (1 + mod(:i, 2)), :i, 'GY' || mod(:i / 2, 50), "
               "dateadd(mod(:i / 2, 730) day to timestamp '2024-01-01'), (50 + mod(:i * 53, 7900)) / 100e0, "
               "(50 + mod(:i * 53, 7900)) / 100e0); i = i + 1; end end")
        .arg(paymentRows);
}

// The report centre's shared texts for a run of the unit over the dates,
// with the top class when given.
reports::RunTexts runTexts(const QDate& start, const QDate& end, const QString& bigClass) {
    reports::ConditionView view;
    view.dates = true;
    view.bigClass = true;
    reports::ConditionValues values;
    values.unit = unit;
    values.start = start;
    values.end = end;
    values.bigClass = bigClass;
    return reports::BuildRunTexts(QStringLiteral("仓库库存数量表"), view, values, reports::BeginRptParams{});
}

// The request the store table routine hands its window for the run's
// texts: the report centre's where and period texts, the unit's named
// stores as columns, the fixed heads, the ticks of kind 'E' shown clear.
TDBVar::StoreNumRequest storeRequest(QChar kind, const reports::RunTexts& texts) {
    const QString periodText = reports::clientmoney::StoreTablePeriod(kind, texts);
    TDBVar::StoreNumRequest request;
    request.kind = kind;
    request.caption = QStringLiteral("仓库数量表");
    request.title = periodText;
    request.periodText = periodText;
    request.extraWhere = reports::clientmoney::StoreTableWhere(kind, texts);
    if (kind == QLatin1Char('E'))
        request.originTick = request.costPriceTick = {true, false};
    request.columnHeads = {QString(),
                           QStringLiteral("商品编号"),
                           QStringLiteral("商品名称"),
                           QStringLiteral("规格型号"),
                           QStringLiteral("单位"),
                           QStringLiteral("产地"),
                           QStringLiteral("合 计"),
                           QStringLiteral("成本价"),
                           QStringLiteral("批号")};
    for (const QStringList& row : TMVars::OpenQueryRows(printing::QuantityTableStoresSql(unit))) {
        request.stores.append({row.value(0), row.value(1)});
        request.columnHeads << row.value(1);
    }
    request.columnHeads << QStringLiteral("备 注");
    return request;
}

// One store table: the window run until its grid is filled, against the
// bare grouping; then each of its statements alone.
bool storeTable(const QString& what, const TDBVar::StoreNumRequest& request, const QString& bare, int rounds,
                QStringList& planned) {
    Read window, plain;
    {
        Read warm;
        bareRead(bare, warm, 2);
    }
    const auto run = [&]() -> double {
        QElapsedTimer timer;
        timer.start();
        TStoreNum_F form;
        reports::ApplyStoreNumRequest(form, request);
        form.btnOKClick();
        const double ms = viewbench::msSince(timer);
        window = gridRead(*form.StringGrid1, TDBVar::StoreNumRequest::TotalColumn);
        return window.rows > 0 ? ms : -1;
    };
    const bool ok = viewbench::medianOfRounds(what, "window", rounds, 1.5, [&](int) {
        return viewbench::Round{run, [&] { return bareRead(bare, plain, 2); }};
    });
    std::printf("  goods rows %d (total %.0f) against %d goods and store groups (total %.0f)\n", window.rows,
                window.total, plain.rows, plain.total);

    reports::StoreNumQuery query;
    query.kind = request.kind;
    query.unit = unit;
    query.extraWhere = request.extraWhere;
    query.printZero = request.printZero;
    const QString goodsSql = reports::BuildStoreNumGoodsSql(query);
    const QString cellsSql = reports::BuildStoreNumCellsSql(query);
    for (const auto& [name, sql] : {std::pair{"goods list", goodsSql}, std::pair{"cells", cellsSql}}) {
        db::Dataset rows;
        const double ms = viewbench::bestOwnOfThree([&] {
            db::Dataset fresh;
            return viewbench::msOpened(sql, fresh);
        });
        viewbench::msOpened(sql, rows);
        std::printf("  the %s statement alone: %.2f ms, %d rows\n", name, ms, rows.recordCount());
    }
    planned << goodsSql << cellsSql << bare;
    return ok && window.rows > 0 && window.total == plain.total;
}

} // namespace quantitybench

int main(int argc, char** argv) {
    using namespace quantitybench;
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    goodsbench::CatalogueShape shape;
    shape.namedClients = clients;
    // Only the goods, their lots and the outbound lines are read.
    shape.otherRecodedRows = 0;
    if (!viewbench::filled(QString("%1 goods, %2 lots, %3 outbound lines to %4 clients, %5 receipts and %6 "
                                   "payments")
                               .arg(shape.goods())
                               .arg(shape.lotRows)
                               .arg(shape.outboundRows)
                               .arg(clients)
                               .arg(receiptRows)
                               .arg(paymentRows),
                           [&] {
                               QString error = goodsbench::fillGoodsCatalogue(connection, shape);
                               if (error.isEmpty())
                                   error = goodsbench::fillTable(connection, "aShouldGet", receiptsSql());
                               if (error.isEmpty())
                                   error = goodsbench::fillTable(connection, "aSupplierPay", paymentsSql());
                               if (!error.isEmpty())
                                   std::printf("%s\n", qPrintable(error));
                               return error.isEmpty();
                           }))
        return 1;
    viewbench::useConnection(connection, unit);
    // Quantities to two decimals, as a shop sets them.
    TSysPara.DigitNumOfNum = "2";
    const int rounds = viewbench::roundsOr(5);
    bool ok = true;
    QStringList planned;
    const QString unitWhere = " and a.ComUnit_ID = " + db::quote(unit) + " ";

    // Stock on hand of top class "03" (15 small classes of 1,000 goods). The
    // bare side joins the goods as the window does, lots first: written as
    // an inner join it ran for minutes.
    {
        const QString bigClass = goodsbench::topClassId(2);
        const reports::RunTexts texts = runTexts(QDate(2025, 1, 1), QDate(2025, 12, 31), bigClass);
        const QString bare = "select a.Material_ID, a.StorePos_ID, sum(a.In_Num-a.Out_Num) from aAuditor a "
                             "left join aMaterial b on a.Material_ID=b.Material_ID where 1=1 " +
                             unitWhere + " and b.Material_BigType = " + db::quote(bigClass) +
                             " group by a.Material_ID, a.StorePos_ID";
        ok = storeTable("store table 'D', one top class", storeRequest('D', texts), bare, rounds, planned) &&
             ok;
    }

    // Stock-out of June 2025, every goods item of the unit.
    {
        const reports::RunTexts texts = runTexts(QDate(2025, 6, 1), QDate(2025, 6, 30), QString());
        const QString bare =
            "select a.Material_ID, a.OStorePos_ID, sum(a.PerOut_Num) from aOutMemo a where 1=1 " + unitWhere +
            texts.OutDateWhere + " group by a.Material_ID, a.OStorePos_ID";
        ok = storeTable("store table 'E', one month", storeRequest('E', texts), bare, rounds, planned) && ok;
    }

    // The client table of the 20 clients over 2025.
    {
        const reports::RunTexts texts = runTexts(QDate(2025, 1, 1), QDate(2025, 12, 31), QString());
        TDBVar::ClientNumStatRequest request;
        request.caption = QStringLiteral("客户购物数量表");
        request.periodText = texts.PeriodText;
        request.extraWhere = reports::clientmoney::ClientQuantityWhere(texts);
        QStringList ids;
        for (const QStringList& row : TMVars::OpenQueryRows(printing::QuantityTableClientsSql(unit))) {
            request.clients.append({row.value(0), row.value(1), true});
            ids << db::quote(row.value(0));
        }
        const QString bare =
            "select a.Material_ID, a.Client_ID2, sum(a.PerOut_Num) from aOutMemo a where 1=1 " + unitWhere +
            " and a.Client_ID2 in (" + ids.join(',') + ") " + texts.OutDateWhere +
            " group by a.Material_ID, a.Client_ID2";
        Read window, plain;
        {
            Read warm;
            bareRead(bare, warm, 2);
        }
        const auto run = [&]() -> double {
            QElapsedTimer timer;
            timer.start();
            TClientNumStat_F form(request);
            form.btnOKClick();
            const double ms = viewbench::msSince(timer);
            window = gridRead(*form.StringGrid1, TClientNumStat_F::TotalColumn);
            return window.rows > 0 ? ms : -1;
        };
        ok = viewbench::medianOfRounds(
                 QString("client table, %1 clients a year").arg(ids.size()), "window", rounds, 1.5,
                 [&](int) {
                     return viewbench::Round{run, [&] { return bareRead(bare, plain, 2); }};
                 }) &&
             ok;
        std::printf("  goods rows %d (total %.0f) against %d goods and client groups (total %.0f)\n",
                    window.rows, window.total, plain.rows, plain.total);
        ok = ok && ids.size() == clients && window.rows > 0 && window.total == plain.total;
        QStringList unquoted;
        for (const auto& client : request.clients)
            unquoted << client.id;
        const QString goodsSql = reports::ClientNumGoodsSql(request.extraWhere, QString());
        const QString cellsSql = reports::ClientNumCellsSql(unit, unquoted, request.extraWhere, QString());
        for (const auto& [name, sql] : {std::pair{"goods list", goodsSql}, std::pair{"cells", cellsSql}}) {
            db::Dataset rows;
            const double ms = viewbench::bestOwnOfThree([&] {
                db::Dataset fresh;
                return viewbench::msOpened(sql, fresh);
            });
            viewbench::msOpened(sql, rows);
            std::printf("  the %s statement alone: %.2f ms, %d rows\n", name, ms, rows.recordCount());
        }
        planned << goodsSql << cellsSql << bare;
    }

    // The monthly money of 2025.
    {
        const QString bare =
            "select extract(month from a.sGet_Date), sum(a.sReal_Amt) from aShouldGet a where 1=1 " +
            unitWhere +
            " and a.RidMark<>'Y' and a.sGet_Date >= '2025-01-01' and a.sGet_Date < '2026-01-01' "
            "group by extract(month from a.sGet_Date)";
        const QString barePay =
            "select extract(month from a.sPay_Date), sum(a.pReal_Amt) from aSupplierPay a where 1=1 " +
            unitWhere +
            " and a.sPay_Date >= '2025-01-01' and a.sPay_Date < '2026-01-01' "
            "group by extract(month from a.sPay_Date)";
        const QString monthly = reports::clientmoney::MonthlyMoneySql(unit, 2025);
        const QString totals = reports::clientmoney::MoneyTotalsSql(unit, 2025);
        Read months, gets, pays;
        const auto report = [&]() -> double {
            db::Dataset rows, sums;
            QElapsedTimer timer;
            timer.start();
            const bool read =
                viewbench::msOpened(monthly, rows) >= 0 && viewbench::msOpened(totals, sums) >= 0;
            const double ms = viewbench::msSince(timer);
            months = totalled(rows, 1);
            return read ? ms : -1;
        };
        const auto bareMonths = [&]() -> double {
            QElapsedTimer timer;
            timer.start();
            const bool read = bareRead(bare, gets, 1) >= 0 && bareRead(barePay, pays, 1) >= 0;
            const double ms = viewbench::msSince(timer);
            return read ? ms : -1;
        };
        bareMonths();
        ok = viewbench::medianOfRounds("monthly money of one year", "report", rounds, 1.5,
                                       [&](int) {
                                           return viewbench::Round{report, bareMonths};
                                       }) &&
             ok;
        std::printf("  months %d (received %.2f) against %d and %d months (received %.2f)\n", months.rows,
                    months.total, gets.rows, pays.rows, gets.total);
        ok = ok && months.rows == 12 && qAbs(months.total - gets.total) < 0.005;
        for (const auto& [name, sql] : {std::pair{"monthly", monthly}, std::pair{"totals", totals}}) {
            const double ms = viewbench::bestOwnOfThree([&] {
                db::Dataset rows;
                return viewbench::msOpened(sql, rows);
            });
            std::printf("  the %s statement alone: %.2f ms\n", name, ms);
        }
        planned << monthly << totals;
        planned << bare << barePay;
    }

    std::printf("  plans:%s\n", viewbench::plans(connection, planned).constData());
    return ok ? 0 : 1;
}
