// Two workstations create the goods flow sheet of one month at once. Both
// found the month empty before the save; the second waits for the unit's
// lock while the first holds its transaction open with its rows written,
// then counts the month again inside its own save and is refused, writing
// nothing: the month is never stored twice.

#include "server/SharedDatabase.h"

#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "sales/MateFlow/MateFlowSql.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace flow_months_at_once_test {

mateflow::FlowSheet marchOf(const QString& remark) {
    mateflow::FlowSheet sheet;
    sheet.unitId = "U1";
    sheet.date = "2008-03-01";
    sheet.operatorName = "op";
    sheet.inputDate = "2008-03-06";
    for (const char* goods : {"01010001", "01010002"})
        sheet.rows.append({"C1", goods, "城东", "", "4", "12.5", "老王", "N", remark});
    return sheet;
}

// The save on a connection of its own, made and closed on its thread; held
// runs after the sheet's own check, inside its transaction.
TDBVar::BillSaveResult saveOnOwnConnection(SharedDatabase& db, const QString& name,
                                           const mateflow::FlowSheet& sheet,
                                           const std::function<void()>& held) {
    TDBVar::BillSaveResult result;
    {
        QSqlDatabase connection = db.openConnection(name);
        if (!connection.isOpen()) {
            result.error = db::errorText(connection.lastError());
        } else {
            TDBVar::ConnectionBillSaveRunner runner(connection);
            TDBVar::BillSaveRequest request = mateflow::BuildFlowSaveRequest(sheet, &runner);
            if (held)
                request.check = [own = request.check, held](const QString& number) {
                    const TDBVar::BillSaveRefusal refusal = own(number);
                    held();
                    return refusal;
                };
            result = TDBVar::RunBillSave(request, runner);
            connection.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

bool othersWaitForTheLock(SharedDatabase& db, const std::function<bool()>& ended) {
    QDeadlineTimer deadline(patientWaitMs);
    while (!deadline.hasExpired() && !ended()) {
        if (db.scalar("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> "
                      "CURRENT_CONNECTION and MON$SQL_TEXT containing 'with lock'") != "0")
            return true;
        QThread::msleep(20);
    }
    return false;
}

TEST(FlowMonthsAtOnce, TwoConnectionsNeverStoreOneMonthTwice) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");

    QSemaphore holding;
    QSemaphore go;
    std::atomic<bool> secondEnded = false;
    TDBVar::BillSaveResult results[2];
    std::thread one([&] {
        results[0] = saveOnOwnConnection(db, "flow-one", marchOf("first"), [&] {
            holding.release();
            go.acquire();
        });
    });
    const bool held = holding.tryAcquire(1, patientWaitMs);
    std::thread two([&] {
        results[1] = saveOnOwnConnection(db, "flow-two", marchOf("second"), {});
        secondEnded = true;
    });
    const bool waited = held && othersWaitForTheLock(db, [&] { return secondEnded.load(); });
    go.release();
    one.join();
    two.join();

    EXPECT_TRUE(held);
    EXPECT_TRUE(waited) << "the second save did not wait for the first";
    ASSERT_TRUE(results[0].saved) << results[0].error.toStdString() << results[0].refusal.text.toStdString();
    EXPECT_FALSE(results[1].saved);
    EXPECT_TRUE(results[1].refused) << results[1].error.toStdString();
    EXPECT_EQ(results[1].refusal.text, "此年月已存在！");
    EXPECT_EQ(db.scalar("select list(trim(Material_ID) || ' ' || Remark) from (select * from aMateFlow order "
                        "by List_No)"),
              "01010001 first,01010002 first");
}

} // namespace flow_months_at_once_test
