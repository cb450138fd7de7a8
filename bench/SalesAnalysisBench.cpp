// Times the statements of the three sales analysis windows until their rows
// are read, as the windows open them, on an embedded database holding the
// goods catalogue of 300,000 goods and 1,000,000 outbound lines over
// 2024-01-01 to 2025-12-30, sold by 20 salesmen to 10,000 clients and a
// member buying 5,000 lines on a card, for unit "01":
//   - the sales profit report's summary page of October 2025, against the
//     bare GROUP BY over aOutMemo of the same lines by the page's keys as the
//     ledger holds them (codes, not names; aim 3×, the view's joins included);
//   - its by-salesman and by-day pages of 2024, against the bare GROUP BY
//     Co_Seller and PerOut_Date (aim 2×);
//   - the customer sales summary of 2024, against the bare GROUP BY of its
//     keys with the same HAVING (aim 2×);
//   - the member's card statement over the two years (5,000 rows): all the
//     statements the window runs to fill its grid, then the rows statement
//     alone, against the bare GROUP BY of the member's lines by the
//     statement's keys (aim 1.5×).
// Each pair is measured in the same process in turns; each case's total is
// checked against the ledger's sum (the card's balances against the card).
// For where the time goes, each statement is also timed over the view's own
// select without its DISTINCT, and in a form that groups the ledger's lines
// first and joins only the names the page shows; the plans are printed.
// ZQ_BENCH_ROUNDS sets the rounds (5); --keep <file> keeps the database.

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/QryClientCardMemo/QryClientCardMemoSql.h"
#include "reports/QryClientSale/QryClientSaleSql.h"
#include "reports/QryProfit/QryProfitSql.h"
#include "support/db/TestDatabase.h"

#include <QCommandLineParser>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>

namespace salesbench {

using TMVars::Money;

const QString unit = QStringLiteral("01");
constexpr int clients = 10000;
constexpr int sellers = 20;
// Every 200th line is the member's: 5,000 lines.
constexpr int memberEvery = 200;
const QString memberCard = QStringLiteral("VIP0001");
// The member's card holds this now; topped up 24 times over the two years.
const QString memberRemain = QStringLiteral("1234.56");
constexpr int memberTopUps = 24;

// The clients of unit "01" as the sales bench's lines name them, every tenth
// with a card topped up once, and the member with its card and top-ups.
bool fillClients(QSqlDatabase& connection) {
    const QString clientsSql =
        QString("execute block as declare c integer = 1; declare n varchar(5); begin "
                "while (c <= %1) do begin n = lpad(cast(:c as varchar(5)), 5, '0'); "
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Client_Property,"
                "Leaguer_Card,Card_Status,CardRemain_Amt) values(%2, 'KH' || :n, '客户' || :n, "
                "iif(mod(:c - 1, 2) = 0, '01', '03'), iif(mod(:c - 1, 2) = 0, '零售', '批发'), "
                "iif(mod(:c, 10) = 0, 'K' || :n, null), iif(mod(:c, 10) = 0, 'Y', null), "
                "iif(mod(:c, 10) = 0, 100, 0)); c = c + 1; end end")
            .arg(clients)
            .arg(db::quote(unit));
    const QString memberSql = "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,"
                              "Client_Property,Leaguer_Card,Card_Status,CardRemain_Amt) values(" +
                              db::quote(unit) + ", " + db::quote(goodsbench::memberClient()) +
                              ", '会员0001', '01', '会员', " + db::quote(memberCard) + ", 'Y', " +
                              memberRemain + ")";
    const QString topUpsSql =
        QString("execute block as declare c integer = 1; declare k integer = 1; begin "
                "while (c <= %1) do begin "
                "insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Card_Agio,Input_Date,"
                "Input_Man) values(:k, %2, 'K' || lpad(cast(:c as varchar(5)), 5, '0'), 100, 1, "
                "dateadd(mod(:c, 730) day to date '2024-01-01'), '店长'); c = c + 10; k = k + 1; end "
                "c = 0; while (c < %3) do begin "
                "insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Card_Agio,Input_Date,"
                "Input_Man) values(:k, %2, %4, 3000, 1, dateadd(:c * 30 day to date '2024-01-01'), '店长'); "
                "c = c + 1; k = k + 1; end end")
            .arg(clients)
            .arg(db::quote(unit))
            .arg(memberTopUps)
            .arg(db::quote(memberCard));
    return viewbench::run(connection, clientsSql) && viewbench::run(connection, memberSql) &&
           viewbench::run(connection, topUpsSql);
}

double scalar(const QString& sql) {
    return TMVars::QueryScalarText(sql).toDouble();
}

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

// The bare side: the statement's rows read whole on the program's
// connection.
double bareRead(const QString& sql, const QString& column, Read& read) {
    db::Dataset rows;
    rows.setConnection(TMVars::state().Connection);
    QElapsedTimer timer;
    timer.start();
    const int count = viewbench::readWhole(rows, sql);
    const double ms = viewbench::msSince(timer);
    if (count < 0)
        return -1;
    read = totalled(rows, column);
    return ms;
}

// Milliseconds to count the statement's rows where they are made, none of
// them sent or read into a dataset: the engine's share.
double counted(const QString& sql) {
    QElapsedTimer timer;
    timer.start();
    const QString count = TMVars::QueryScalarText("select count(*) from (" + sql + ") q");
    return count.isEmpty() ? -1.0 : viewbench::msSince(timer);
}

// One window's statement against its bare grouping.
struct Case {
    QString what;
    double aim = 2.0;
    QString sql;         // the window's statement
    QString column;      // totalled on both sides
    QString bare;        // the bare grouping over aOutMemo
    QString expectedSql; // the ledger's sum the window's total must equal
    // For where the time goes: the same rows with the ledger's lines grouped
    // first and only the names the page shows joined to the groups.
    QString groupedFirst;
    Read read, bareRead;
};

// The select of V_aOutMemo without its DISTINCT, for where the time goes;
// empty when the view is not read that way.
QString viewWithoutDistinct() {
    const QString source =
        TMVars::QueryScalarText(
            "select rdb$view_source from rdb$relations where rdb$relation_name='V_AOUTMEMO'")
            .trimmed();
    const QString distinct = QStringLiteral("select distinct");
    if (!source.startsWith(distinct, Qt::CaseInsensitive))
        return {};
    return QStringLiteral("select") + source.mid(distinct.size());
}

// Another statement giving the window's rows, against the same bare
// grouping; false when it failed or its rows or total differ from the
// window's.
bool another(const Case& c, const QString& what, const QString& sql, int rounds) {
    Read read;
    {
        Read ignored;
        bareRead(sql, c.column, ignored);
    }
    Read bare;
    const bool ran = viewbench::medianOfRounds("  " + what, "       ", rounds, c.aim, [&](int) {
        return viewbench::Round{[&] { return bareRead(sql, c.column, read); },
                                [&] { return bareRead(c.bare, c.column, bare); }};
    });
    const bool same = ran && read.rows == c.read.rows && std::fabs(read.total - c.read.total) < 0.005;
    std::printf("    %d rows, %s %.2f%s\n", read.rows, qPrintable(c.column), read.total,
                same ? "" : "  FAILED: differs from the window's rows");
    return same;
}

// False when a side failed or the window's total is not the ledger's.
bool measure(Case& c, int rounds, const QString& plainView) {
    {
        // One untimed run of each, so that both sides start from a warm cache.
        db::Dataset warm;
        viewbench::msOpened(c.sql, warm);
        Read ignored;
        bareRead(c.bare, c.column, ignored);
    }
    bool ok = viewbench::medianOfRounds(c.what, "window", rounds, c.aim, [&](int) {
        return viewbench::Round{[&] {
                                    db::Dataset rows;
                                    const double ms = viewbench::msOpened(c.sql, rows);
                                    c.read = totalled(rows, c.column);
                                    return ms;
                                },
                                [&] { return bareRead(c.bare, c.column, c.bareRead); }};
    });
    const double expected = scalar(c.expectedSql);
    std::printf("  window: %d rows, %s %.2f (ledger %.2f); bare: %d rows, %s %.2f\n", c.read.rows,
                qPrintable(c.column), c.read.total, expected, c.bareRead.rows, qPrintable(c.column),
                c.bareRead.total);
    std::printf("  counted in the engine only: window %.2f ms, bare %.2f ms\n", counted(c.sql),
                counted(c.bare));
    ok = ok && c.read.rows > 0 && std::fabs(c.read.total - expected) < 0.005;
    if (!ok)
        std::printf("  FAILED: a side failed, no rows, or the total differs from the ledger\n");
    // Where the time goes: the view's joins without its DISTINCT, then the
    // lines grouped before any join.
    const QString viewFrom = QStringLiteral(" from V_aOutMemo ");
    if (plainView.isEmpty() || !c.sql.contains(viewFrom)) {
        std::printf("  the view without its DISTINCT: not measured (no such view text)\n");
    } else {
        QString sql = c.sql;
        sql.replace(viewFrom, " from (" + plainView + ") V_aOutMemo ");
        ok = another(c, "the view's joins, no DISTINCT", sql, rounds) && ok;
    }
    if (!c.groupedFirst.isEmpty())
        ok = another(c, "grouped first, names joined", c.groupedFirst, rounds) && ok;
    return ok;
}

// What the card statement reads to fill its grid, as the window reads it.
struct CardRun {
    int rows = -1;
    Money total;
    Money firstBalance, lastBalance;
    int topUps = 0;
};

// The member's statement run as the window runs it when the card was topped
// up: the rows, the top-ups counted, the card's balance and the purchases
// after the period, and the balance of every row worked out.
double cardRun(const QString& client, const QString& card, const QDate& start, const QDate& end,
               CardRun& run) {
    QElapsedTimer timer;
    timer.start();
    db::Dataset rows;
    if (!TMVars::OpenQuery(rows, reports::CardMemoRowsSql(unit, start, end, client)))
        return -1;
    QList<Money> amounts;
    for (rows.first(); !rows.eof(); rows.next())
        amounts << Money::fromText(rows.text(4).trimmed());
    run.topUps = TMVars::QueryScalarText(reports::CardMemoTopUpCountSql(unit, card)).toInt();
    QList<Money> balances;
    if (!amounts.isEmpty() && run.topUps > 0) {
        const Money current =
            Money::fromText(TMVars::QueryRow(reports::CardMemoCardBalanceSql(unit, client)).value(0));
        const Money later =
            Money::fromText(TMVars::QueryScalarText(reports::CardMemoLaterPurchasesSql(unit, client, end)));
        balances = reports::CardMemoBalances(amounts, current, later);
    }
    const double ms = viewbench::msSince(timer);
    run.rows = int(amounts.size());
    run.total = Money();
    for (const Money& amount : amounts)
        run.total = run.total + amount;
    if (!balances.isEmpty()) {
        run.firstBalance = balances.first();
        run.lastBalance = balances.last();
    }
    return ms;
}

} // namespace salesbench

int main(int argc, char** argv) {
    using namespace salesbench;
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QCommandLineParser parser;
    parser.addOption({"keep", "Copy of the database after the run.", "file"});
    parser.addHelpOption();
    parser.process(*qApp);
    QSqlDatabase connection = session.connection();
    goodsbench::CatalogueShape shape;
    shape.namedClients = clients;
    shape.sellers = sellers;
    shape.memberEvery = memberEvery;
    // Only the goods, the outbound lines and the clients are read.
    shape.lotRows = 0;
    shape.otherRecodedRows = 0;
    if (!viewbench::filled(QString("%1 goods, %2 outbound lines by %3 salesmen to %4 clients and a member")
                               .arg(shape.goods())
                               .arg(shape.outboundRows)
                               .arg(sellers)
                               .arg(clients),
                           [&] {
                               const QString error = goodsbench::fillGoodsCatalogue(connection, shape);
                               if (!error.isEmpty())
                                   std::printf("%s\n", qPrintable(error));
                               return error.isEmpty() && fillClients(connection);
                           }))
        return 1;
    viewbench::useConnection(connection, unit);
    const int rounds = viewbench::roundsOr(5);

    const QDate monthStart(2025, 10, 1);
    const QDate monthEnd(2025, 10, 31);
    const QDate yearStart(2024, 1, 1);
    const QDate yearEnd(2024, 12, 31);
    const auto day = [](const QDate& date) { return db::quote(date.toString("yyyy-MM-dd")); };
    // The rows of the unit and the period as they lie in the ledger.
    const auto ledgerWhere = [&](const QDate& start, const QDate& end) {
        return " where ComUnit_ID=" + db::quote(unit) + " and PerOut_Date between " + day(start) + " and " +
               day(end) + " ";
    };
    // The profit report as the window fills its panel: the unit, the dates,
    // nothing typed, no tick, the audit by the shop's parameter.
    const auto profitWhere = [&](const QDate& start, const QDate& end) {
        reports::ProfitFilter filter;
        filter.unit = unit;
        filter.start = start;
        filter.end = end;
        filter.auditedOnly = isOn(TSysPara.NeedAudit);
        return reports::ProfitWhere(filter);
    };
    const QString audited = isOn(TSysPara.NeedAudit) ? QStringLiteral(" and Audit_State='V' ") : QString();
    std::printf("unit %s; NeedAudit %s; month %s to %s, year %s to %s\n", qPrintable(unit),
                qPrintable(TSysPara.NeedAudit), qPrintable(monthStart.toString("yyyy-MM-dd")),
                qPrintable(monthEnd.toString("yyyy-MM-dd")), qPrintable(yearStart.toString("yyyy-MM-dd")),
                qPrintable(yearEnd.toString("yyyy-MM-dd")));
    const QString profitSums = "sum(PerOut_Num) as PerOut_Num, sum(PerOut_Num*Unit_Price) as In_Amt, "
                               "sum(PerOut_Num*Out_UnitPrice) as CurOut_Amt, "
                               "sum(PerOut_Num*(Out_UnitPrice-Unit_Price)-CardFee-InvoiceFee) as Profit_Amt, "
                               "sum(CardFee) as CardFee, sum(InvoiceFee) as InvoiceFee";
    const auto profitLedger = [&](const QString& expression, const QDate& start, const QDate& end) {
        return "select sum(" + expression + ") from aOutMemo" + ledgerWhere(start, end) + audited;
    };
    // The profit page's sums over aOutMemo's lines as the view works them
    // out, the dictionary cost read only for a line without its own.
    const QString cost = "iif(Unit_Price=0, (select m.Cost_Price from aMaterial m where "
                         "m.Material_ID=aOutMemo.Material_ID), Unit_Price)";
    const QString lineSums = "sum(PerOut_Num) as PerOut_Num, sum(" + reports::Decimal("PerOut_Num*" + cost) +
                             ") as In_Amt, sum(" + reports::Decimal("PerOut_Num*Out_UnitPrice") +
                             ") as CurOut_Amt, sum(" +
                             reports::Decimal("PerOut_Num*(Out_UnitPrice-" + cost + ")-CardFee-InvoiceFee") +
                             ") as Profit_Amt, sum(" + reports::Decimal("CardFee") + ") as CardFee, sum(" +
                             reports::Decimal("InvoiceFee") + ") as InvoiceFee";
    const QString plainView = viewWithoutDistinct();
    bool ok = true;
    QStringList planned;

    Case summary;
    summary.what = "profit summary of a month";
    summary.aim = 3.0;
    summary.sql = reports::ProfitSql(reports::ProfitPage::Summary, profitWhere(monthStart, monthEnd));
    summary.column = "Profit_Amt";
    {
        const QString keys = "oBillType_ID, Material_ID, ClientType_ID, Client_Property, Client_ID2, "
                             "Client_Name, Co_Seller, Supplier_Com, oBizType_ID";
        summary.bare = "select " + keys + ", " + profitSums + " from aOutMemo" +
                       ledgerWhere(monthStart, monthEnd) + audited + " group by " + keys;
        summary.groupedFirst =
            "select b.oBillType_Name, c.MaterialBigType_Name, d.MidType_Name, e.MaterialTinyType_Name, "
            "a.Material_ID, m.Material_Name, m.Material_Pattern, u.MaterialUnit_Name, m.Create_Addr, "
            "k.Color_Name, m.Gen_Name, r.ReagentType_Name, a.PerOut_Num, a.In_Amt, a.CurOut_Amt, "
            "a.Profit_Amt, a.CardFee, a.InvoiceFee, t.ClientType_Name, a.Client_Property, a.Client_ID2, "
            "a.Client_Name, a.Co_Seller, s.SupplierCom_Name, z.oBizType_Name from (select ComUnit_ID, " +
            keys + ", " + lineSums + " from aOutMemo" + ledgerWhere(monthStart, monthEnd) + audited +
            " group by ComUnit_ID, " + keys +
            ") a left join aMaterial m on m.Material_ID=a.Material_ID "
            "left join cMaterialBigType c on c.MaterialBigType_ID=m.Material_BigType "
            "left join cMidType d on d.MaterialBigType_ID=m.Material_BigType and d.MidType_ID=m.MidType_ID "
            "left join cMaterialTinyType e on e.MaterialBigType_ID=m.Material_BigType and "
            "e.MidType_ID=m.MidType_ID and e.MaterialTinyType_ID=m.Material_TinyType "
            "left join cMaterialUnit u on u.MaterialUnit_ID=m.Material_Unit "
            "left join cColor k on k.Color_ID=m.Color_ID "
            "left join cReagentType r on r.ReagentType_ID=m.ReagentType_ID "
            "left join coBillType b on b.oBillType_ID=a.oBillType_ID "
            "left join cClientType t on t.ClientType_ID=a.ClientType_ID "
            "left join cSupplierCom s on s.SupplierCom_ID=a.Supplier_Com and s.ComUnit_ID=a.ComUnit_ID "
            "left join coBizType z on z.oBizType_ID=a.oBizType_ID";
    }
    summary.expectedSql = profitLedger("PerOut_Num*(Out_UnitPrice-Unit_Price)-coalesce(CardFee,0)-"
                                       "coalesce(InvoiceFee,0)",
                                       monthStart, monthEnd);
    ok = measure(summary, rounds, plainView) && ok;

    Case bySeller;
    bySeller.what = "profit by salesman of a year";
    bySeller.aim = 2.0;
    bySeller.sql = reports::ProfitSql(reports::ProfitPage::Seller, profitWhere(yearStart, yearEnd));
    bySeller.column = "Profit_Amt";
    bySeller.bare = "select Co_Seller, " + profitSums + " from aOutMemo" + ledgerWhere(yearStart, yearEnd) +
                    audited + " group by Co_Seller";
    bySeller.groupedFirst = "select Co_Seller, " + lineSums + " from aOutMemo" +
                            ledgerWhere(yearStart, yearEnd) + audited + " group by Co_Seller";
    bySeller.expectedSql = profitLedger("PerOut_Num*(Out_UnitPrice-Unit_Price)-coalesce(CardFee,0)-"
                                        "coalesce(InvoiceFee,0)",
                                        yearStart, yearEnd);
    ok = measure(bySeller, rounds, plainView) && ok;

    Case byDay;
    byDay.what = "profit by day of a year";
    byDay.aim = 2.0;
    byDay.sql = reports::ProfitSql(reports::ProfitPage::Day, profitWhere(yearStart, yearEnd));
    byDay.column = "CurOut_Amt";
    byDay.bare = "select PerOut_Date, " + profitSums + " from aOutMemo" + ledgerWhere(yearStart, yearEnd) +
                 audited + " group by PerOut_Date";
    byDay.groupedFirst = "select PerOut_Date, " + lineSums + " from aOutMemo" +
                         ledgerWhere(yearStart, yearEnd) + audited + " group by PerOut_Date";
    byDay.expectedSql = profitLedger("PerOut_Num*Out_UnitPrice", yearStart, yearEnd);
    ok = measure(byDay, rounds, plainView) && ok;

    // The customer sales summary reads no audit state.
    Case clientSale;
    clientSale.what = "customer sales summary of a year";
    clientSale.aim = 2.0;
    {
        reports::ClientSaleFilter filter;
        filter.unit = unit;
        filter.start = yearStart;
        filter.end = yearEnd;
        clientSale.sql = reports::ClientSaleSql(reports::ClientSaleWhere(filter));
    }
    clientSale.column = "OShould_Amt";
    {
        const QString keys = "ClientType_ID, Client_ID2, Client_Name, Co_Seller, Client_Property";
        clientSale.bare = "select " + keys + ", sum(PerOut_Num*Out_UnitPrice) as OShould_Amt from aOutMemo" +
                          ledgerWhere(yearStart, yearEnd) + " group by " + keys +
                          " having sum(PerOut_Num*Out_UnitPrice)<>0";
        const QString amount = reports::DecimalProductSum("PerOut_Num", "Out_UnitPrice");
        clientSale.groupedFirst = "select t.ClientType_Name, a.Client_ID2, a.Client_Name, a.Co_Seller, "
                                  "a.Client_Property, a.OShould_Amt from (select " +
                                  keys + ", " + amount + " as OShould_Amt from aOutMemo" +
                                  ledgerWhere(yearStart, yearEnd) + " group by " + keys + " having " +
                                  amount +
                                  "<>0) a left join cClientType t on t.ClientType_ID=a.ClientType_ID";
    }
    clientSale.expectedSql =
        "select sum(PerOut_Num*Out_UnitPrice) from aOutMemo" + ledgerWhere(yearStart, yearEnd);
    ok = measure(clientSale, rounds, plainView) && ok;

    // The member's card statement over the whole two years.
    const QString member = goodsbench::memberClient();
    const QDate cardStart = shape.ledgerFrom;
    const QDate cardEnd = shape.ledgerFrom.addDays(729);
    Case card;
    card.what = "card statement of a member, rows only";
    card.aim = 1.5;
    card.sql = reports::CardMemoRowsSql(unit, cardStart, cardEnd, member);
    card.column = "Amt";
    card.bare =
        "select PerOut_Date, Co_Seller, Material_ID, sum(PerOut_Num*Out_UnitPrice) as Amt, Row_Remark "
        "from aOutMemo" +
        ledgerWhere(cardStart, cardEnd) + " and Client_ID2=" + db::quote(member) +
        " group by PerOut_Date, Co_Seller, Material_ID, Row_Remark "
        "having sum(PerOut_Num*Out_UnitPrice)<>0 order by PerOut_Date";
    {
        const QString amount = reports::DecimalProductSum("PerOut_Num", "Out_UnitPrice");
        card.groupedFirst =
            "select a.PerOut_Date, a.Co_Seller, a.Material_ID, m.Material_Name, a.Amt, "
            "a.Row_Remark from (select PerOut_Date, Co_Seller, Material_ID, " +
            amount + " as Amt, Row_Remark from aOutMemo" + ledgerWhere(cardStart, cardEnd) +
            " and Client_ID2=" + db::quote(member) +
            " group by PerOut_Date, Co_Seller, Material_ID, Row_Remark having " + amount +
            "<>0) a left join aMaterial m on m.Material_ID=a.Material_ID order by a.PerOut_Date";
    }
    card.expectedSql = "select sum(PerOut_Num*Out_UnitPrice) from aOutMemo" +
                       ledgerWhere(cardStart, cardEnd) + " and Client_ID2=" + db::quote(member);
    {
        CardRun first;
        cardRun(member, memberCard, cardStart, cardEnd, first);
        Read ignored;
        bareRead(card.bare, card.column, ignored);
    }
    CardRun run;
    bool cardOk = viewbench::medianOfRounds(
        "card statement of a member, grid filled", "window", rounds, card.aim, [&](int) {
            return viewbench::Round{[&] { return cardRun(member, memberCard, cardStart, cardEnd, run); },
                                    [&] { return bareRead(card.bare, card.column, card.bareRead); }};
        });
    const Money ledgerTotal = Money::fromText(TMVars::QueryScalarText(card.expectedSql));
    const Money remain = Money::fromText(memberRemain);
    std::printf("  window: %d rows, %d top-ups, Amt %s (ledger %s); balances %s first, %s last (card %s); "
                "bare: %d rows\n",
                run.rows, run.topUps, qPrintable(run.total.shown()), qPrintable(ledgerTotal.shown()),
                qPrintable(run.firstBalance.shown()), qPrintable(run.lastBalance.shown()),
                qPrintable(remain.shown()), card.bareRead.rows);
    // The first row's balance is the card's now plus every purchase after
    // the first row's.
    const Money firstExpected =
        remain + run.total -
        Money::fromText(TMVars::QueryScalarText(
            "select first 1 PerOut_Num*Out_UnitPrice from aOutMemo" + ledgerWhere(cardStart, cardEnd) +
            " and Client_ID2=" + db::quote(member) + " order by PerOut_Date"));
    cardOk = cardOk && run.rows > 0 && run.total == ledgerTotal && run.lastBalance == remain &&
             run.firstBalance == firstExpected;
    if (!cardOk)
        std::printf("  FAILED: a side failed, no rows, or a figure differs from the ledger or the card\n");
    ok = cardOk && ok;
    ok = measure(card, rounds, plainView) && ok;

    for (const Case* c : {&summary, &bySeller, &byDay, &clientSale, &card})
        planned << c->sql << c->bare << c->groupedFirst;
    planned << reports::CardMemoTopUpCountSql(unit, memberCard)
            << reports::CardMemoCardBalanceSql(unit, member)
            << reports::CardMemoLaterPurchasesSql(unit, member, cardEnd);
    std::printf("  plans:%s\n", viewbench::plans(connection, planned).constData());
    viewbench::keepDatabase(connection, session.database(), parser.value("keep"));
    return ok ? 0 : 1;
}
