// Times the income window's save of a kind-1 entry on an embedded database
// of 500,000 ledger rows: 50 grid rows of one bill (25 saved, each with a
// changed remark, and 25 new, the last paid out of the client's 20 advance
// rows) through the bill save, with its comparison of the saved rows under
// the unit's lock, the bill's total summed after the writes and the check
// of the advances. Against it, the same updates and inserts (built
// beforehand for another client) sent bare, one by one in one transaction.
// The rows are read before either side's timing starts.

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "finance/SupplierGet/SupplierGetSql.h"
#include "support/db/TestDatabase.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

// savedRows is both the receipts the fill gives each client and the new rows entry() adds, so each
// save carries 2 × 25 = 50 grid rows.
constexpr int ledgerRows = 500000;
constexpr int clients = 200; // with a bill of 25 receipts and 20 advances each
constexpr int savedRows = 25;
constexpr int advanceRows = 20;

// Per client c: outbound bill XSc with OShould_Amt 10000, 25 receipt rows (EarnType_ID 1,
// OutListNo XSc, only the first with sGet_Amt 10000) and 20 advance rows (EarnType_ID 4, sReal_Amt
// 100, RidMark 'N'); 200 clients make 9,000 ledger rows. The counter n numbers GetOrder_ID across
// all of them, and the last loop carries n on to ledgerRows with rows of clients F0 to F9999.
bool fill(QSqlDatabase& connection) {
    return viewbench::run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           viewbench::run(
               connection,
               QString(
                   "execute block as declare c integer = 0; declare i integer; declare n integer = 0; "
                   "begin while (c < %1) do begin "
                   "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,PerOut_Date,Client_ID2,"
                   "OShould_Amt,OReal_Amt,AmtMode_ID,Input_Man,Co_Seller) values('01', :c, 'XS' || :c, 1, "
                   "'2024-05-01', 'C' || :c, 10000, 250, 0, 'op', '李四'); i = 0; "
                   "while (i < %2) do begin n = n + 1; "
                   "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sGet_Amt,EarnType_ID,"
                   "sReal_Amt,OutListNo,Rid_Amt,RidMark,ComeNo) values('01', :n, 'C' || :c, '2024-05-01', "
                   "iif(:i = 0, 10000, 0), 1, 10, 'XS' || :c, 0, '', -1); i = i + 1; end i = 0; "
                   "while (i < %3) do begin n = n + 1; "
                   "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sGet_Amt,EarnType_ID,"
                   "sReal_Amt,OutListNo,Rid_Amt,RidMark,ComeNo) values('01', :n, 'C' || :c, '2024-05-01', "
                   "0, 4, 100, '-1', 0, 'N', 0); i = i + 1; end c = c + 1; end "
                   "while (n < %4) do begin n = n + 1; "
                   "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sGet_Amt,EarnType_ID,"
                   "sReal_Amt,OutListNo,Rid_Amt,RidMark,ComeNo) values('01', :n, 'F' || mod(:n, 10000), "
                   "'2024-05-01', 0, 3, 5, '-1', 0, '', -1); end end")
                   .arg(clients)
                   .arg(savedRows)
                   .arg(advanceRows)
                   .arg(ledgerRows));
}

// Client Cn's entry on bill XSn as the window holds it before 保存.
finance::IncomeSave entry(int client, const finance::SettlementReader& reader) {
    const QString id = "C" + QString::number(client);
    const QString bill = "XS" + QString::number(client);
    finance::IncomeSave s;
    s.unit = "01";
    s.clientId = id;
    s.kindId = "1";
    s.kindName = "经营收入";
    s.billNo = bill;
    s.billDue = TMVars::Money::fromText("10000");
    s.seller = "李四";
    s.operatorName = "op";
    s.entryDate = "2024-06-01";
    // The bill's receipt rows are loaded as the window holds them; a failed read leaves the list
    // empty, and saved() then rejects the entry because it no longer has 50 rows.
    s.rows = finance::ReadIncomeRows(
                 finance::LoadReceiptRowsSql("01", id, "1", finance::BillOfIncomeCondition(bill)),
                 "2024-06-01", reader)
                 .value_or(QList<finance::IncomeRow>());
    // A changed remark on each loaded row gives the save 25 rows to write back.
    for (finance::IncomeRow& row : s.rows)
        row.remark = "改";
    s.advances = finance::ReadAdvanceRows("01", id, reader).value_or(QList<finance::AdvanceRow>());
    // The 25 new rows receive 10 each except the last, which receives 1500.
    for (int i = 0; i < savedRows; ++i) {
        finance::IncomeRow row;
        row.date = "2024-06-01";
        row.received = TMVars::Money::fromText(i + 1 == savedRows ? "1500" : "10");
        row.handler = "op";
        s.rows << row;
    }
    // Only that last row of 1500 is offset against the advances; the fill gave the client 20
    // advances of 100, 2,000 in all.
    finance::OffsetFromAdvances(s.rows.last(), s.advances);
    return s;
}

double saved(QSqlDatabase& connection, const finance::IncomeSave& save) {
    QElapsedTimer timer;
    timer.start();
    // The timing covers building the request, with its reader, and the whole save through the
    // runner.
    TDBVar::ConnectionBillSaveRunner runner(connection);
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(
        finance::BuildIncomeSaveRequest(save, finance::ConnectionReader(connection.connectionName())),
        runner);
    const double ms = viewbench::msSince(timer);
    // The counts are checked after the timing so they add nothing to it; a short read of rows or
    // advances fails the round like a refused save, and -1 replaces the time.
    if (!result.saved || save.rows.size() != 2 * savedRows || save.advances.size() != advanceRows) {
        std::fprintf(stderr, "income save of %s failed (%d rows, %d advances): %s %s\n%s\n",
                     qPrintable(save.clientId), int(save.rows.size()), int(save.advances.size()),
                     qPrintable(result.error), qPrintable(result.refusal.text),
                     qPrintable(result.failedSql.left(2000)));
        return -1;
    }
    return ms;
}

// The bare side sends the prebuilt statements in one transaction, each trimmed and stripped of its
// trailing ';' before exec; the first failure rolls everything back and returns -1. Begin and
// commit lie inside the timing, as the save's own transaction does.
double bare(QSqlDatabase& connection, const QStringList& statements) {
    QElapsedTimer timer;
    timer.start();
    connection.transaction();
    QSqlQuery query(connection);
    bool ok = true;
    for (const QString& statement : statements) {
        const QString sql = statement.trimmed();
        if (!(ok = query.exec(sql.endsWith(';') ? sql.chopped(1) : sql)))
            break;
    }
    if (!ok) {
        std::fprintf(stderr, "bare statements failed: %s\n%s\n", qPrintable(query.lastError().text()),
                     qPrintable(query.lastQuery().left(500)));
        connection.rollback();
        return -1;
    }
    connection.commit();
    return viewbench::msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    viewbench::useConnection(connection, "01");
    // The operator and server date match the "op" and 2024-06-01 the entries are built with.
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";
    if (!viewbench::filled(QString("%1 ledger rows, %2 clients with a bill of %3 receipts and %4 advances")
                               .arg(ledgerRows)
                               .arg(clients)
                               .arg(savedRows)
                               .arg(advanceRows),
                           [&] { return fill(connection); }))
        return 1;
    // The same reader loads the rows for both sides, outside their timings.
    const finance::SettlementReader reader = finance::ConnectionReader(connection.connectionName());
    const bool ok = viewbench::medianOfRounds(
        QString("an income save of %1 grid rows with %2 advances").arg(2 * savedRows).arg(advanceRows),
        "save", viewbench::roundsOr(5), 2.0, [&](int round) {
            // Round r saves client 2r and sends the bare statements of client 2r + 1, so the two
            // sides never write the same client's rows and no round repeats an earlier one; 5
            // rounds use clients C0 to C9. Both entries are built here, before the Round is
            // returned, so their reads stay outside the timing; the shared pointers keep them
            // alive inside the copied lambdas.
            auto mine = std::make_shared<finance::IncomeSave>(entry(2 * round, reader));
            auto other =
                std::make_shared<QStringList>(finance::IncomeSaveStatements(entry(2 * round + 1, reader)));
            return viewbench::Round{[&, mine] { return saved(connection, *mine); },
                                    [&, other] { return bare(connection, *other); }};
        });
    return ok ? 0 : 1;
}
