// Two connections through the server save a quotation each for the same
// unit at once: the second waits for the unit's lock while the first holds
// its transaction open with its rows written, and then draws the next
// number. The preview both forms showed is the same; the saved numbers are
// not.

#include "server/SharedDatabase.h"

#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "sales/OutPrice/OutPriceSql.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace quotation_saves_at_once_test {

// Three lines G1, G2 and G3 with a total of 30, which matches the row range 1-3 and the Sum_Amt
// sum of 30 checked at the end.
outprice::Quotation threeLines(const QString& remark) {
    outprice::Quotation q;
    q.unitId = "U1";
    q.date = QDate(2024, 6, 1);
    q.bizTypeId = "2";
    q.clientTypeId = "01";
    q.clientId = "C1";
    q.dutyName = "张三";
    q.remark = remark;
    q.operatorName = "op";
    q.inputDate = "2024-06-01";
    for (const char* goods : {"G1", "G2", "G3"})
        q.lines << outprice::QuotationLine{goods, "1", "10", "1", "10", {}, {}};
    q.total = TMVars::Money::fromText("30");
    return q;
}

// The save on a connection of its own, made and closed on its thread.
TDBVar::BillSaveResult saveOnOwnConnection(SharedDatabase& db, const QString& name,
                                           const TDBVar::BillSaveRequest& request) {
    TDBVar::BillSaveResult result;
    {
        // Made on the calling thread because a Qt SQL connection may only be used by the thread
        // that created it.
        QSqlDatabase connection = db::firebirdConnection(
            name, {db.server.host(), db.server.alias(), FirebirdServer::user, TMVars::FirebirdPassword});
        if (!connection.open()) {
            result.error = db::errorText(connection.lastError());
        } else {
            TDBVar::ConnectionBillSaveRunner runner(connection);
            result = TDBVar::RunBillSave(request, runner);
            connection.close();
        }
    }
    // Called after the inner block has dropped every handle, or Qt would report the connection as
    // still in use.
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Waits until another attachment's statement containing the text runs.
bool othersRun(SharedDatabase& db, const QString& text) {
    // Polls every 20 ms until patientWaitMs runs out; MON$STATE = 1 selects active statements, and
    // CURRENT_CONNECTION excludes the test's own attachment.
    QDeadlineTimer deadline(patientWaitMs);
    while (!deadline.hasExpired()) {
        if (db.scalar("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> "
                      "CURRENT_CONNECTION and MON$SQL_TEXT containing '" +
                      text + "'") != "0")
            return true;
        QThread::msleep(20);
    }
    return false;
}

TEST(QuotationSavesAtOnce, TwoQuotationsOfOneUnitGetTwoNumbersAndAreBothComplete) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    // With the quotation date 2024-06-01 this format yields BJ240601001 for the first save and
    // BJ240601002 for the second.
    db.exec(
        "insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('U1', '一店', 'BJ;YYMMDD001')");

    QSemaphore holding;
    QSemaphore go;
    TDBVar::BillSaveRequest first = outprice::BuildOutPriceSaveRequest(threeLines("first"));
    // Runs inside the first save with its rows written: it signals holding, blocks until go, then
    // returns an empty refusal so the save goes on.
    first.check = [&](const QString&) {
        holding.release();
        go.acquire();
        return TDBVar::BillSaveRefusal{};
    };
    const TDBVar::BillSaveRequest second = outprice::BuildOutPriceSaveRequest(threeLines("second"));

    TDBVar::BillSaveResult results[2];
    std::thread one([&] { results[0] = saveOnOwnConnection(db, "quotation-one", first); });
    // The second save starts only once the first holds its transaction, or after the wait times
    // out.
    const bool held = holding.tryAcquire(1, patientWaitMs);
    std::thread two([&] { results[1] = saveOnOwnConnection(db, "quotation-two", second); });
    // The second save counts as waiting once its "with lock" statement is seen active on another
    // attachment.
    const bool waited = held && othersRun(db, "with lock");
    // Released even when the waits failed, so the first thread can always finish and be joined.
    go.release();
    one.join();
    two.join();

    EXPECT_TRUE(held);
    EXPECT_TRUE(waited) << "the second save did not wait for the first";
    // ASSERT stops the test before comparing numbers of a save that failed.
    ASSERT_TRUE(results[0].saved) << results[0].error.toStdString();
    ASSERT_TRUE(results[1].saved) << results[1].error.toStdString();
    EXPECT_EQ(results[0].number, "BJ240601001");
    EXPECT_EQ(results[1].number, "BJ240601002");
    EXPECT_EQ(db.scalar("select list(r, '; ') from (select trim(Price_No) || ' ' || Remark || ' ' || "
                        "count(*) || ' ' || min(RowNo) || '-' || max(RowNo) || ' ' || "
                        "cast(sum(Sum_Amt) as integer) as r from aOutPrice group by Price_No, Remark "
                        "order by Price_No)"),
              "BJ240601001 first 3 1-3 30; BJ240601002 second 3 1-3 30");
    // Six distinct List_No values mean the two saves never reused each other's row ids.
    EXPECT_EQ(db.scalar("select count(distinct List_No) from aOutPrice"), "6");
}

} // namespace quotation_saves_at_once_test
