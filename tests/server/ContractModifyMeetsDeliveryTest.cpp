// An outbound bill delivers against a contract while a workstation saves a
// modify of that contract: the modify waits for the delivery's row, meets
// its conflict when the delivery commits and is run again by the bill save,
// so the delivered quantity stays the delivery's and the state is the one
// the rule gives for it.

#include "server/SharedDatabase.h"

#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "sales/aPact/aPactSql.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <thread>

namespace contract_modify_meets_delivery_test {

// Line 1: 10 contracted, nothing delivered yet; line 2: 5 contracted and
// delivered by an earlier bill.
apact::Contract storedContract() {
    apact::Contract c;
    c.unitId = "U1";
    c.isNew = false;
    c.number = "HT240601001";
    c.date = QDate(2024, 6, 1);
    c.pactName = "改过";
    c.supplierComId = "U1";
    c.clientTypeId = "01";
    c.clientId = "C1";
    c.bizTypeId = "2";
    c.operatorName = "op";
    c.inputDate = "2024-06-01";
    c.lines = {{"G1", "10", "2", "1", "2", {}, {}, "1"}, {"G2", "5", "3", "1", "3", {}, {}, "2"}};
    c.total = TMVars::Money::fromText("35");
    return c;
}

TEST(ContractModifyMeetsDelivery, TheDeliveredQuantityIsTheDeliverysAndTheStateFollowsIt) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    db.exec(
        "insert into cComUnit (ComUnit_ID, ComUnit_Name, Pact_Fmt) values ('U1', '一店', 'HT;YYMMDD001')");
    for (const char* row : {"1, 1, 'G1', 10, 0", "2, 2, 'G2', 5, 5"})
        db.exec(
            QString(
                "insert into aPact (ComUnit_ID, Pact_No, List_No, RowNo, Material_ID, Pact_Num, "
                "Deliver_Num, Pact_Name, Pact_State, Sum_Amt) values ('U1', 'HT240601001', %1, '原', 'G', 0)")
                .arg(row));
    db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Pact_No) values "
            "('U1', 1, 'XS1', 1, 'HT240601001')");

    // The delivery: its outbound row and line 1's delivered quantity, held
    // uncommitted.
    QSqlDatabase delivery = db.openConnection("delivery");
    ASSERT_TRUE(delivery.transaction());
    QSqlQuery deliver(delivery);
    ASSERT_TRUE(deliver.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Pact_No) values "
                             "('U1', 2, 'XS2', 1, 'HT240601001')"));
    ASSERT_TRUE(deliver.exec("update aPact set Deliver_Num = 10 where ComUnit_ID = 'U1' and List_No = 1"));

    TDBVar::BillSaveResult modified;
    std::thread modify([&] {
        {
            QSqlDatabase connection = db.openConnection("modify");
            TDBVar::ConnectionBillSaveRunner runner(connection);
            modified = TDBVar::RunBillSave(apact::BuildPactSaveRequest(storedContract()), runner);
            connection.close();
        }
        QSqlDatabase::removeDatabase("modify");
    });
    // The modify's update of line 1 waits on the delivery's row.
    const bool waited = db.othersRun("Pact_Name=");
    ASSERT_TRUE(delivery.commit());
    modify.join();
    delivery.close();
    delivery = QSqlDatabase();
    QSqlDatabase::removeDatabase("delivery");

    EXPECT_TRUE(waited) << "the modify did not wait for the delivery";
    ASSERT_TRUE(modified.saved) << modified.error.toStdString();
    EXPECT_GE(modified.attempts, 2);
    // Both lines delivered exactly: 'E', which a state computed before the
    // delivery committed ('G') would miss.
    EXPECT_EQ(db.scalar("select list(r, '; ') from (select List_No || ' ' || Pact_Name || ' ' || "
                        "cast(Deliver_Num as integer) || ' ' || trim(Pact_State) || ' ' || "
                        "cast(Sum_Amt as integer) as r from aPact order by List_No)"),
              "1 改过 10 E 35; 2 改过 5 E 0");
}

} // namespace contract_modify_meets_delivery_test
