// Two workstations warning of expiring batches at once, each for its own
// store, while a third saves a bill on a lot without validity date: each
// warning prints only its own store's batches, the save commits at once,
// and nothing of either run is left in the shared work table.

#include "reports/Warnings/Warnings.h"
#include "reports/Warnings/WarningsSql.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "reports/support/StatFixture.h"
#include "support/QtPrinters.h"
#include "support/Waits.h"

#include "printing/support/ShownPreviews.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

namespace validdateconcurrencytest {

using shownpreviews::filledTexts;

// Each run sees unit name 仁心药房 and two quantity decimals; the destructor clears the hook, drops
// unclaimed previews and resets the system parameters, so none of them outlive the test.
class ValidDateConcurrency : public statfixture::StatLayouts {
  protected:
    ValidDateConcurrency() {
        TDBVar::state().CurComUnit_Name = "仁心药房";
        TSysPara.DigitNumOfNum = "2";
    }
    ~ValidDateConcurrency() override {
        reports::warnings::SetValidityFilledHook({});
        shownpreviews::takePreviews();
        TSysPara = TSysParaRecord{};
    }

    // One user request ('Y') for expiring batches, limited to unit 01 and the given store, with
    // 2006-04-20 as the date passed in; store 1 holds batch A1 and store 2 holds B1.
    static void warn(const QString& store, const QString& storeName) {
        TZwVar::PrintValidDateWarning(store, storeName, "王药师", "2006-01-20",
                                      " and a.ComUnit_ID = '01' and a.StorePos_ID=" + store + " ",
                                      QDate(2006, 4, 20), 'Y');
    }
};

TEST_F(ValidDateConcurrency, TwoRunsAndABillSaveAtOnce) {
    database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag) values ('YP01','甲','Y')");
    database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag) values ('YP02','乙','Y')");
    database.exec(
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,Valid_Date,"
        "In_Num,Out_Num) values ('01',1,'RK1','YP01',1,'A1','20060301',10,0)");
    database.exec(
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,Valid_Date,"
        "In_Num,Out_Num) values ('01',2,'RK2','YP02',2,'B1','20060302',7,0)");
    // The lot a bill is saved on meanwhile: no validity date at all.
    database.exec(
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,Valid_Date,"
        "In_Num,Out_Num) values ('01',3,'RK3','YP01',1,'A2',NULL,5,0)");
    const QString path = database.copy.path();

    // Shared by the hook, the save thread and the test body; saved is atomic because the thread
    // writes it while the hook reads it.
    std::atomic<bool> saved = false;
    QString saveError;
    QThread* save = nullptr;
    bool savedWhileHeld = false;
    QString secondBatches;
    // The hook fires once, inside store 1's run. It first clears itself so that the nested store 2
    // run passes straight through. It then starts the bill save and gives it patientWaitMs while
    // store 1's run is still held.
    reports::warnings::SetValidityFilledHook([&] {
        // Only the first run is held; the second runs through.
        reports::warnings::SetValidityFilledHook({});
        warn("2", "二号库");
        const auto second = shownpreviews::takePreviews();
        if (second.size() == 1)
            secondBatches = filledTexts(*second[0].pages, 1, "QRDBText33");
        // The save runs on its own named connection to the same database file, the way another
        // workstation would. The connection object lives in an inner scope so that no copy of it
        // remains when removeDatabase is called.
        save = QThread::create([&] {
            {
                QSqlDatabase connection = QSqlDatabase::addDatabase("QIBASE", "bill-save");
                connection.setDatabaseName(path);
                connection.setUserName("SYSDBA");
                if (connection.open() && connection.transaction()) {
                    QSqlQuery query(connection);
                    if (query.exec("update aAuditor set Out_Num=Out_Num+1 where Material_ID='YP01' and "
                                   "Batch_No='A2'")) {
                        // The statement is released before the commit or rollback ends the
                        // transaction.
                        query.clear();
                        saved = connection.commit();
                    } else {
                        saveError = query.lastError().text();
                        query.clear();
                        connection.rollback();
                    }
                } else {
                    saveError = "cannot open: " + connection.lastError().text();
                }
                connection.close();
            }
            QSqlDatabase::removeDatabase("bill-save");
        });
        save->start();
        // A save that had to wait for this run would finish only after it.
        save->wait(QDeadlineTimer(patientWaitMs));
        // The save counts only if it both finished within the wait and committed. A timeout leaves
        // this false, and the body later waits for the thread without limit before deleting it.
        savedWhileHeld = save->isFinished() && saved;
    });

    // If the run never reaches the hook, save stays null and savedWhileHeld stays false, so the
    // first expectation fails.
    warn("1", "一号库");
    if (save) {
        save->wait();
        delete save;
    }
    EXPECT_TRUE(savedWhileHeld) << saveError.toStdString();
    EXPECT_EQ(secondBatches, "B1") << "the second run previews its own store's batch only";
    const auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(filledTexts(*shown[0].pages, 1, "QRDBText33"), "A1");
    EXPECT_EQ(filledTexts(*shown[0].pages, 1, "lStorePos_Name4"), "仓库：一号库");
    // Both runs must leave rPeriodWarn empty. The bill's update of A2 must be committed, and A2
    // must still have no validity date.
    EXPECT_EQ(committedText("select count(*) from rPeriodWarn"), "0");
    EXPECT_EQ(committedText("select Out_Num from aAuditor where Material_ID='YP01' and Batch_No='A2'"), "1");
    EXPECT_EQ(committedText("select count(*) from aAuditor where Valid_Date is null and Batch_No='A2'"), "1");
}

} // namespace validdateconcurrencytest
