// A workstation deletes outbound bill XS1 while another saves a client
// receipt for it: the receipt holds the unit's lock with its line naming
// XS1 written and the bill's received amount raised, the delete waits for
// the lock, then reads the receipt line, deletes nothing and is refused.
// Before, the money received was checked before the delete only, and the
// procedure took the receipt's line with the bill's receivable.

#include "server/SharedDatabase.h"

#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/BillSave.h"
#include "sales/OutboundDelete/OutboundDeleteSql.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <thread>

namespace outbound_delete_meets_receipt_test {

TEST(OutboundDeleteMeetsReceipt, TheDeleteWaitsForTheReceiptThenDeletesNothing) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TMVars::state().ServerDateText = "2026-12-14";
    TsOperator.Operator_Name = "op";
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    for (int row = 1; row <= 2; ++row) {
        db.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                        "StorePos_ID, In_Num, Out_Num, Back_Num) values ('U1', %1, 'RK1', %1, 'G%1', 1, 10, "
                        "%1, 0)")
                    .arg(row));
        db.exec(
            QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, PerOut_Num, "
                    "Out_UnitPrice, OutList_No, OutInWare_No, oBillType_ID, OShould_Amt, OReal_Amt) values "
                    "('U1', %1, 'XS1', %1, 'G%1', %1, 10, %1, 'RK1', 1, 30, 0)")
                .arg(row));
    }
    db.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, sGet_Amt, sReal_Amt) values "
            "('U1', 1, 'XS1', 30, 0)");
    const QString lots = "select list(List_No || ':' || cast(Out_Num as integer), ' ') from "
                         "(select * from aAuditor order by List_No)";

    // The receipt's save: the unit's lock, its line for XS1 and the bill's
    // received amount, not yet committed.
    QSqlDatabase receipt = db.openConnection("receipt");
    ASSERT_TRUE(receipt.transaction());
    {
        QSqlQuery save(receipt);
        ASSERT_TRUE(save.exec(TDBVar::BillSaveLockSql("U1")) && save.next());
        ASSERT_TRUE(save.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, ComeNo, sGet_Amt, "
                              "sReal_Amt) values ('U1', 2, 'XS1', 7, 0, 30)"));
        ASSERT_TRUE(save.exec("update aOutMemo set OReal_Amt = 30 where OutBase_No = 'XS1' and RowNo = 1"));
    }

    TDBVar::BillSaveResult deleted;
    std::thread remove([&] {
        deleted = db.saveOnOwnConnection("delete", [](TDBVar::BillSaveRunner& runner) {
            return outbound::BuildOutboundDeleteRequest(
                '1', "U1", {"XS1", {}}, {}, {"删除单据 出库单号:XS1", "应收金额30 实收金额0"}, &runner);
        });
    });
    const bool waited = db.othersRun("with lock");
    ASSERT_TRUE(receipt.commit());
    remove.join();
    receipt.close();
    receipt = QSqlDatabase();
    QSqlDatabase::removeDatabase("receipt");
    TsOperator = {};
    TMVars::state().ServerDateText.clear();

    EXPECT_TRUE(waited) << "the delete did not wait for the receipt";
    EXPECT_FALSE(deleted.saved);
    EXPECT_TRUE(deleted.refused) << deleted.error.toStdString();
    EXPECT_EQ(deleted.refusal.text, "此单据已有来款录入的收款，不能删除！请先修改来款录入");
    EXPECT_EQ(db.scalar("select count(*) from aOutMemo where OutBase_No = 'XS1'"), "2");
    EXPECT_EQ(db.scalar(lots), "1:1 2:2");
    EXPECT_EQ(db.scalar("select list(coalesce(ComeNo, 0) || ' ' || cast(sReal_Amt as integer), '; ') from "
                        "(select * from aShouldGet order by GetOrder_ID)"),
              "0 0; 7 30");
    EXPECT_EQ(db.scalar("select count(*) from sLog"), "0");
}

} // namespace outbound_delete_meets_receipt_test
