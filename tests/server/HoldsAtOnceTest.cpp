// Two workstations reserve the last units of a store at once: store 1
// holds 5 of G1 and each wants 3. Both passed the checks before the save;
// the second waits for the unit's lock while the first holds its
// transaction open with its rows written, then reads the holds again inside
// its own save and is refused, keeping nothing.

#include "server/SharedDatabase.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "sales/aHold/aHoldSql.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QSqlError>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace holds_at_once_test {

const QString refusal = "已被预留[3]，甲 10片 最多只能预留[2]";

// Unit U1 numbers its slips "YL" + YYMMDD + three digits; store 1 holds 5
// of G1.
void fillUnitAndStock(SharedDatabase& db) {
    db.exec(
        "insert into cComUnit (ComUnit_ID, ComUnit_Name, Hold_Fmt) values ('U1', '一店', 'YL;YYMMDD001')");
    db.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) values ('U1', 1, 'RK1', 1, 'G1', 1, "
        "'2024-01-01', 7, 5, 0, 0, 'V')");
}

ahold::HoldSlip threeOfG1(const QString& remark) {
    ahold::HoldSlip slip;
    slip.unitId = "U1";
    slip.date = QDate(2024, 6, 1);
    slip.bizTypeId = "2";
    slip.clientTypeId = "01";
    slip.clientId = "C1";
    slip.storeId = "1";
    slip.holdDays = 3;
    slip.remark = remark;
    slip.operatorName = "op";
    slip.inputDate = "2024-06-01";
    ahold::HoldLine line;
    line.goodsId = "G1";
    line.goodsName = "甲";
    line.goodsPattern = "10片";
    line.quantity = "3";
    line.retailPrice = line.unitPrice = "12.5";
    line.agio = "1";
    line.row = 1;
    slip.lines = {line};
    slip.total = TMVars::Money::fromText("37.5");
    return slip;
}

// The save on a connection of its own, made and closed on its thread; the
// check reads through the same runner. `held` runs after the slip's own
// check, inside its transaction.
TDBVar::BillSaveResult reserveOnOwnConnection(SharedDatabase& db, const QString& name,
                                              const ahold::HoldSlip& slip,
                                              const std::function<void()>& held) {
    TDBVar::BillSaveResult result;
    {
        QSqlDatabase connection = db.openConnection(name);
        if (!connection.isOpen()) {
            result.error = db::errorText(connection.lastError());
        } else {
            TDBVar::ConnectionBillSaveRunner runner(connection);
            TDBVar::BillSaveRequest request = ahold::BuildHoldSaveRequest(slip, &runner);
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

// Waits until a statement of another attachment waits for the unit's lock
// (seen in the monitoring tables), or the other workstation has ended.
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

void expectOneSlipOfThree(SharedDatabase& db, const QString& remark) {
    EXPECT_EQ(
        db.scalar("select list(trim(Hold_No) || ' ' || Remark || ' ' || cast(Hold_Num as integer) || ' ' "
                  "|| trim(Hold_State)) from aHold"),
        "YL240601001 " + remark + " 3 N");
}

TEST(HoldsAtOnce, TwoConnectionsNeverHoldMoreThanTheStoreHas) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TSysPara.ViewHold = "Y";
    fillUnitAndStock(db);

    QSemaphore holding;
    QSemaphore go;
    std::atomic<bool> secondEnded = false;
    TDBVar::BillSaveResult results[2];
    std::thread one([&] {
        results[0] = reserveOnOwnConnection(db, "hold-one", threeOfG1("first"), [&] {
            holding.release();
            go.acquire();
        });
    });
    const bool held = holding.tryAcquire(1, patientWaitMs);
    std::thread two([&] {
        results[1] = reserveOnOwnConnection(db, "hold-two", threeOfG1("second"), {});
        secondEnded = true;
    });
    const bool waited = held && othersWaitForTheLock(db, [&] { return secondEnded.load(); });
    go.release();
    one.join();
    two.join();
    TSysPara = TSysParaRecord{};

    EXPECT_TRUE(held);
    EXPECT_TRUE(waited) << "the second save did not wait for the first";
    ASSERT_TRUE(results[0].saved) << results[0].error.toStdString() << results[0].refusal.text.toStdString();
    EXPECT_EQ(results[0].number, "YL240601001");
    EXPECT_FALSE(results[1].saved);
    EXPECT_TRUE(results[1].refused) << results[1].error.toStdString();
    EXPECT_EQ(results[1].refusal.text, refusal);
    expectOneSlipOfThree(db, "first");
}

// The same between two programs, each saving through its shared connection
// as the form does.
TEST(HoldsAtOnce, TwoProgramsNeverHoldMoreThanTheStoreHas) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fillUnitAndStock(db);
    Workstation first(db.newWorkstation(), "reserve", {"G1", "3", "hold"});
    ASSERT_TRUE(first.waitFor("holding")) << first.output().toStdString();
    Workstation second(db.newWorkstation(), "reserve", {"G1", "3"});
    EXPECT_TRUE(othersWaitForTheLock(db, [&] { return second.finished(); })) << second.output().toStdString();
    first.tell("go");
    EXPECT_TRUE(first.waitFor("reserved YL240601001")) << first.output().toStdString();
    EXPECT_TRUE(second.waitFor("box " + refusal)) << second.output().toStdString();
    EXPECT_TRUE(second.waitFor("not reserved")) << second.output().toStdString();
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(second.finish(), 0);
    expectOneSlipOfThree(db, "");
}

} // namespace holds_at_once_test
