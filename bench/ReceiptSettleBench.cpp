// Times a client receipt over 100 open bills, from listing the client's
// open bills to the commit, on an embedded database of 100,000 outbound bills
// of 1,000 clients (100 each) with their receivable rows: the bills listed,
// all marked, and the receipt saved through the bill save with its
// statements built for it and the check under the unit's lock. Against it,
// the same listing and the same statements (built beforehand for another
// client) sent bare, one by one in one transaction. Then the builder's and
// the check's share of the last round, what numbering one line costs, and
// the plans of the listing, the bills' reads and the numbering.
// Option: --keep <file> (a copy of the database after the run).

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "finance/Settlement/SettlementSql.h"
#include "support/db/TestDatabase.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

// Each client gets bills / clients = 100 bills. Both sides refuse a round whose listing does not
// find exactly that many, so changing either constant changes what counts as a good round.
constexpr int bills = 100000;
constexpr int clients = 1000;

// One execute block gives bill i an aOutMemo row and a matching aShouldGet row: client 'C' || (i
// mod 1000), number 'XS' || i, nothing paid. For example, i = 1001 goes to C1, owes 100 + (1001
// mod 37) + 0.25 = 102.25, is dated 101 days after 2024-01-01, and has GetOrder_ID 1002.
bool fill(QSqlDatabase& connection) {
    return viewbench::run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; declare due double precision; begin "
                       "while (i < %1) do begin due = 100 + mod(:i, 37) + 0.25; "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,PerOut_Date,Client_ID2,"
                       "OShould_Amt,OReal_Amt,AmtMode_ID,Input_Man,Co_Seller) values('01', :i, 'XS' || "
                       ":i, 1, dateadd(mod(:i, 300) day to date '2024-01-01'), 'C' || mod(:i, %2), "
                       ":due, 0, 5, 'op', '李四'); "
                       "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sGet_Amt,"
                       "EarnType_ID,sReal_Amt,OutListNo,Rid_Amt,RidMark) values('01', :i + 1, 'C' || "
                       "mod(:i, %2), dateadd(mod(:i, 300) day to date '2024-01-01'), :due, 1, 0, 'XS' || "
                       ":i, 0, ''); i = i + 1; end end")
                   .arg(bills)
                   .arg(clients));
}

// The client's receipt as the window makes it: its open bills listed now,
// every one marked, the amount 10 more than they owe.
finance::SettlementSave receipt(const QString& client, const finance::SettlementReader& reader, int* listed) {
    const finance::SettlementSide& side = finance::ClientSide();
    finance::SettlementSave save;
    save.side = &side;
    save.head = {"01", client, "2024-06-01", "", "", "op", "2024-06-01", ""};
    // A failed listing becomes an empty list instead of stopping here. listed is then 0 and the
    // amount is just 10, which settled reports as a failed receipt.
    save.settlement.bills =
        finance::ListOpenBills(side, "01", client, reader).value_or(QList<finance::OpenBill>());
    // The amount starts at 10, so it ends 10 above the sum of the open amounts. listedOpen records
    // each bill's open amount under its number, as listed at this moment.
    TMVars::Money total = TMVars::Money::fromText("10");
    for (const finance::OpenBill& bill : save.settlement.bills) {
        save.listedOpen[bill.billNo] = bill.open;
        total += bill.open;
    }
    *listed = int(save.settlement.bills.size());
    save.settlement.amount = total;
    // The lines are sized to the bills so that they match row for row before the marks are set.
    save.settlement.lines.resize(save.settlement.bills.size());
    finance::MarkContext context;
    context.workDate = "2024-06-01";
    context.operatorName = "op";
    // Each listed row is toggled once, with the same work date and operator.
    for (int row = 0; row < save.settlement.bills.size(); ++row)
        finance::ToggleBillMark(save.settlement, row, context);
    return save;
}

// The wrappers in settled overwrite these fields on every call, so after the rounds they hold only
// the last round's figures.
struct Shares {
    double builderMs = 0;
    double checkMs = 0;
    int statements = 0;
};

// Returns the milliseconds from building the reader and listing through RunBillSave's return, or
// -1 when the save fails or the listing does not find 100 bills. The request's statements and
// check closures are wrapped so that their own times are taken without changing what they return.
double settled(QSqlDatabase& connection, const QString& client, Shares* shares) {
    QElapsedTimer timer;
    timer.start();
    const finance::SettlementReader reader = finance::ConnectionReader(connection.connectionName());
    int listed = 0;
    const finance::SettlementSave save = receipt(client, reader, &listed);
    TDBVar::ConnectionBillSaveRunner runner(connection);
    TDBVar::BillSaveRequest request = finance::BuildSettlementSaveRequest(save, reader);
    // The original closure is copied out before the field is replaced. The wrapper calls the copy;
    // if it called the field, it would call itself.
    const auto build = request.statements;
    request.statements = [build, shares](const QString& number) {
        QElapsedTimer building;
        building.start();
        const QStringList sql = build(number);
        shares->builderMs = viewbench::msSince(building);
        shares->statements = int(sql.size());
        return sql;
    };
    // The check is wrapped the same way, so the time it spends under the unit's lock can be
    // reported apart from the rest.
    const auto check = request.check;
    request.check = [check, shares](const QString& number) {
        QElapsedTimer checking;
        checking.start();
        const TDBVar::BillSaveRefusal refusal = check(number);
        shares->checkMs = viewbench::msSince(checking);
        return refusal;
    };
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
    const double ms = viewbench::msSince(timer);
    // A round counts only when the listing saw all of the client's bills, so both sides settle the
    // same amount of work.
    if (!result.saved || listed != bills / clients) {
        std::fprintf(stderr, "receipt of %s failed (%d bills listed): %s %s\n%s\n", qPrintable(client),
                     listed, qPrintable(result.error), qPrintable(result.refusal.text),
                     qPrintable(result.failedSql.left(2000)));
        return -1;
    }
    return ms;
}

// The statements of the client's receipt, built beforehand.
struct Bare {
    // The number statement as the request carries it, still ending in its into clause.
    QString head;
    QStringList statements;
};

// These are built outside any timer and for a different client than the saved one. "-1" stands in
// for the number, so the bare side times only the listing and the execution.
Bare bareStatements(QSqlDatabase& connection, const QString& client) {
    const finance::SettlementReader reader = finance::ConnectionReader(connection.connectionName());
    int listed = 0;
    const TDBVar::BillSaveRequest request =
        finance::BuildSettlementSaveRequest(receipt(client, reader, &listed), reader);
    return {*request.numberStatement, request.statements("-1")};
}

double bare(QSqlDatabase& connection, const QString& client, const Bare& sql) {
    QElapsedTimer timer;
    timer.start();
    const int listed =
        viewbench::fetchAll(connection, finance::OpenBillsSql(finance::ClientSide(), "01", client));
    connection.transaction();
    QSqlQuery query(connection);
    // The select is taken from the text between the first " from " and " into RltNo", then
    // prefixed with "select RltNo from ". The statements run only if exactly 100 bills were listed
    // and the number call returned a row.
    bool ok = listed == bills / clients &&
              query.exec("select RltNo from " + sql.head.section(" from ", 1).section(" into RltNo", 0, 0)) &&
              query.next();
    // The loop stops at the first failed statement. The failure message then shows that statement
    // through lastQuery.
    for (const QString& statement : sql.statements) {
        if (!ok)
            break;
        // A trailing semicolon is chopped from the trimmed text. A statement without one is sent
        // untrimmed.
        ok = query.exec(statement.trimmed().endsWith(';') ? statement.trimmed().chopped(1) : statement);
    }
    if (!ok) {
        std::fprintf(stderr, "bare statements failed (%d bills listed): %s\n%s\n", listed,
                     qPrintable(query.lastError().text()), qPrintable(query.lastQuery().left(500)));
        connection.rollback();
        return -1;
    }
    connection.commit();
    return viewbench::msSince(timer);
}

} // namespace

// The session is built from argc and argv before the parser reads the application's arguments.
int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QCommandLineParser parser;
    parser.addOption({"keep", "Copy of the database after the run.", "file"});
    parser.process(QCoreApplication::arguments());
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    viewbench::useConnection(connection, "01");
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";
    if (!viewbench::filled(
            QString("%1 outbound bills of %2 clients with their receivables").arg(bills).arg(clients),
            [&] { return fill(connection); }))
        return 1;

    Shares shares;
    // Round r saves for client C(2r) and runs bare for C(2r+1). Neither side therefore meets bills
    // the other has already settled; with 5 rounds, clients C0 to C9 are used.
    const bool ok = viewbench::medianOfRounds(
        QString("a receipt over the %1 open bills of one client").arg(bills / clients), "settle",
        viewbench::roundsOr(5), 2.0, [&](int round) {
            const QString client = "C" + QString::number(2 * round);
            const QString other = "C" + QString::number(2 * round + 1);
            // A shared pointer lets every copy of the bare lambda use the one Bare, built before
            // the round is timed.
            auto sql = std::make_shared<Bare>(bareStatements(connection, other));
            return viewbench::Round{[&, client] { return settled(connection, client, &shares); },
                                    [&, other, sql] { return bare(connection, other, *sql); }};
        });
    std::printf(
        "the last round's save: %d statements; building (its reads included) %.1f ms, the check %.1f ms\n",
        shares.statements, shares.builderMs, shares.checkMs);
    // Every line of the receipt is numbered by P_ASHOULDGET over the unit's
    // whole ledger.
    const QString numbering =
        "select coalesce(max(GetOrder_ID), 0) + 1 from aShouldGet where ComUnit_ID = '01'";
    // The first element of timed's result is multiplied by 1000 for the figure printed in ms.
    std::printf("one line's numbering in P_ASHOULDGET: %.1f ms\n",
                viewbench::timed(connection, numbering).first * 1000);
    // XS1 and XS1001 are both bills of C1, the client whose listing is also planned here.
    std::printf(
        "the plans of the listing, the bills' reads and the numbering:%s\n",
        viewbench::plans(connection, {finance::OpenBillsSql(finance::ClientSide(), "01", "C1"),
                                      "select OutBase_No,cast(OShould_Amt as numeric(18,4)),cast(OShould_Amt-"
                                      "OReal_Amt as numeric(18,4)) from aOutMemo where RowNo=1 and "
                                      "ComUnit_ID||''='01' and OutBase_No in ('XS1','XS1001')",
                                      numbering})
            .constData());
    // With no --keep given, the value passed is an empty string.
    viewbench::keepDatabase(connection, database, parser.value("keep"));
    return ok ? 0 : 1;
}
