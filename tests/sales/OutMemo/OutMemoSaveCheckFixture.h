#pragma once

// An embedded database whose lots and member cards the check inside an
// outbound bill's save reads: a store's last unit, a stock already below 0,
// a unit held for a reservation, and cards in use, disabled and without a
// status.

#include "../../documents/DocumentsFixture.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "sales/OutMemo/OutMemoStockChecks.h"

#include <gtest/gtest.h>

namespace save_check_fixture {

using outmemo::CheckLine;

// A line of "甲 10片" in store 1, and one of a saved bill.
inline CheckLine saleLine(const QString& code, const QString& quantity, const QString& before = {},
                          const QString& batch = {}) {
    CheckLine made;
    made.iID = code;
    made.iName = "甲";
    made.iPattern = "10片";
    made.iNum = quantity;
    made.iPreNum = before;
    made.iOrder_ID = before.isEmpty() ? QString() : QStringLiteral("1");
    made.iBatch_No = batch;
    made.iStorePos_ID = "1";
    return made;
}

class OutMemoSaveCheckFixture : public testing::Test {
  protected:
    OutMemoSaveCheckFixture() {
        database.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
        // M1 holds 1 in store 1, batch B1; M2 has gone to -2; M3 holds 1,
        // all of it held for a reservation.
        lot(1, "M1", "B1", 1, 0);
        lot(2, "M2", "", 1, 3);
        lot(3, "M3", "", 1, 0);
        database.exec(
            "insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,StorePos_ID,Hold_Num,OutH_Num,"
            "Hold_State) values('U1',1,'YD1','M3',1,1,0,'N')");
        for (
            const char* sql : {
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,"
                "CardRemain_Amt) values('U1','C1','张三','01','K1','Y',100)",
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,"
                "CardRemain_Amt) values('U1','C2','李四','01','K2','N',500)",
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,"
                "CardRemain_Amt) values('U1','C3','王五','01','K3','',100)",
            })
            database.exec(sql);
    }
    ~OutMemoSaveCheckFixture() override { TSysPara = TSysParaRecord{}; }

    void lot(int listNo, const QString& goods, const QString& batch, double in, double out) {
        database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,"
                      "In_Date,In_Num,Out_Num,Back_Num) values('U1'," +
                      QString::number(listNo) + ",'RK1'," + db::quote(goods) + ",1," + db::quote(batch) +
                      ",'2024-01-02'," + QString::number(in) + "," + QString::number(out) + ",0)");
    }

    // The lots and cards as "M1:1 M2:-2 M3:1 | C1:100 …".
    QString ledger() {
        return database.scalar(
            "select (select list(Material_ID || ':' || cast(In_Num - Out_Num as integer), ' ') "
            "from (select * from aAuditor order by List_No)) || ' | ' || "
            "(select list(Client_ID || ':' || cast(CardRemain_Amt as integer), ' ') from "
            "(select * from aClient where Client_ID starting 'C' order by Client_ID)) "
            "from rdb$database");
    }

    DocumentsDatabase database;
};

} // namespace save_check_fixture
