// A workstation deletes quotation BJ1 while another saves an outbound bill
// taken from it: the bill holds the unit's lock with its row naming BJ1
// written, the delete waits for the lock, then sees the bill, deletes
// nothing and is refused with the quotation's warning. Before, the count
// came first and the delete later, and the bill was left naming a
// quotation that no longer existed.

#include "server/SharedDatabase.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "platform/db/Connection.h"
#include "sales/OutPriceQry/OutPriceQrySql.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <thread>

namespace paper_delete_meets_outbound_test {

// The delete on a connection of its own, its check reading through it.
TDBVar::BillSaveResult deleteOnOwnConnection(SharedDatabase& db, const QString& name) {
    TDBVar::BillSaveResult result;
    {
        QSqlDatabase connection = db.openConnection(name);
        if (!connection.isOpen()) {
            result.error = db::errorText(connection.lastError());
        } else {
            TDBVar::ConnectionBillSaveRunner runner(connection);
            result = TDBVar::RunBillSave(outpriceqry::BuildPaperDeleteRequest("BJ1", "U1", &runner), runner);
            connection.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

TEST(PaperDeleteMeetsOutbound, TheDeleteWaitsForTheBillThenDeletesNothing) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    for (int row = 1; row <= 3; ++row)
        db.exec(
            QString("insert into aOutPrice (ComUnit_ID, List_No, Price_No, RowNo, Material_ID, Price_State) "
                    "values ('U1', %1, 'BJ1', %1, 'G%1', 'N')")
                .arg(row));

    // The outbound save's first moves: the unit's lock, then its row naming
    // the quotation, not yet committed.
    QSqlDatabase outbound = db.openConnection("outbound");
    ASSERT_TRUE(outbound.transaction());
    {
        QSqlQuery bill(outbound);
        ASSERT_TRUE(bill.exec(TDBVar::BillSaveLockSql("U1")) && bill.next());
        ASSERT_TRUE(
            bill.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Price_No) values "
                      "('U1', 1, 'XS1', 1, 'BJ1')"));
    }

    TDBVar::BillSaveResult deleted;
    std::thread remove([&] { deleted = deleteOnOwnConnection(db, "delete"); });
    const bool waited = db.othersRun("with lock");
    ASSERT_TRUE(outbound.commit());
    remove.join();
    outbound.close();
    outbound = QSqlDatabase();
    QSqlDatabase::removeDatabase("outbound");

    EXPECT_TRUE(waited) << "the delete did not wait for the bill";
    EXPECT_FALSE(deleted.saved);
    EXPECT_TRUE(deleted.refused) << deleted.error.toStdString();
    EXPECT_EQ(deleted.refusal.text, "此报价单已被出库表使用，不能删除！");
    EXPECT_EQ(db.scalar("select count(*) from aOutPrice where Price_No = 'BJ1'"), "3");
    EXPECT_EQ(db.scalar("select count(*) from aOutMemo where Price_No = 'BJ1'"), "1");
}

} // namespace paper_delete_meets_outbound_test
