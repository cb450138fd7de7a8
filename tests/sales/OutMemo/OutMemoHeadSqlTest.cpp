// The bill-wide statements of an outbound save run on a real database over a
// saved bill's rows: the header on every row and the sums on row 1, the
// receivable under each audit and finance setting, receipts split by
// finance, and the repair order moving on. SQL Server as exact text.

#include "sales/OutMemo/OutMemoHeadSql.h"
#include "../../documents/DocumentsFixture.h"
#include "documents/BillSave.h"
#include "support/GoldenFiles.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Bill CK1 of unit U1 with three rows, each still holding the sums of an
// earlier save, and client C1 in Beijing; a repair shop's database keeps
// its repair orders.
struct OutHeadDatabase : DocumentsDatabase {
    explicit OutHeadDatabase(testdb::Group group = testdb::Group::General) : DocumentsDatabase(group) {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        exec("insert into cCity (City_ID, City_Name) values ('01', '北京')");
        exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Mobile, City_ID) values ('U1', 'C1', "
             "'李四', '139', '01')");
        for (int row = 1; row <= 3; ++row)
            exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Num, "
                         "OShould_Amt, OReal_Amt, Traffic_Fee, Balance_Integral, Client_Prize, CardFee) "
                         "values ('U1', %1, 'CK1', %1, 1, 99, 99, 99, 99, 99, 99)")
                     .arg(row));
        // Another bill's receivable sets the next number.
        receivable(7, "CK9", 1, 1);
    }

    void receivable(int order, const QString& bill, double should, double real, int earnType = 1) {
        exec(QString("insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, "
                     "sReal_Amt) values ('U1', %1, '%2', %5, %3, %4)")
                 .arg(order)
                 .arg(bill)
                 .arg(should)
                 .arg(real)
                 .arg(earnType));
    }

    void setAccDefAmt(bool on) {
        exec(QStringLiteral("update or insert into sPaEx (Para_ID, Para_Name) values ('AccDefAmt', '%1') "
                            "matching (Para_ID)")
                 .arg(on ? "Y" : "N"));
    }

    // The header statements as the save runs them: in its transaction,
    // under the unit's lock.
    void save(const outmemo::OutHeadValues& values) {
        TDBVar::BillSaveRequest request;
        request.unitId = "U1";
        request.modifyNumber = "CK1";
        request.statements = [values](const QString&) { return outmemo::UpdateOutHead(values); };
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        ASSERT_TRUE(result.saved) << result.error.toStdString() << "\n" << result.failedSql.toStdString();
    }

    QString rowsOf(const QString& columns) {
        return scalar("select list(" + columns +
                      ", ' ') from (select * from aOutMemo where OutBase_No = 'CK1' order by RowNo)");
    }
    // GetOrder_ID:receivable/received:client of bill CK1's receivables.
    QString receivables() {
        return scalar("select list(GetOrder_ID || ':' || cast(sGet_Amt as integer) || '/' || "
                      "cast(sReal_Amt as integer) || ':' || coalesce(Get_ComName, '-'), ' ') from (select * "
                      "from aShouldGet where OutListNo = 'CK1' order by GetOrder_ID)");
    }
};

// The header of a cash sale as the checks leave it, with the separators,
// quotes and blank numbers a user leaves.
outmemo::OutHeadValues sale() {
    outmemo::OutHeadValues v;
    v.unit = "U1";
    v.billNo = "CK1";
    v.clientId = "C1";
    v.billDate = "2008-03-05";
    v.points = {"1", "2", "3", "4", "5", "6", "1,007"};
    v.carType = "轿车";
    v.carNo = "京A'1";
    v.carKm = "12,000";
    v.amtModeId = "1";
    v.coSeller = "S1";
    v.chkMan = "质检";
    v.keepMan = "保管";
    v.accMan = "会计";
    v.checkMan = "复核";
    v.trafficModeId = "2";
    v.trafficFee = "9";
    v.billTypeId = "1";
    v.bizTypeId = " ";
    v.pactNo = "HT'1";
    v.autoAgio = true;
    v.invoice = true;
    v.clientPrize = "-11";
    v.shouldAmt = "1,022";
    v.realAmt = "1,000";
    v.handler = "张三";
    v.operatorName = "op";
    v.serverDate = "2008-03-05";
    v.saveTime = "2008-03-05 10:00:00";
    v.drawMateMan = "领料";
    v.mediFlowCode = "MF1";
    v.receiveMan = "收货";
    v.getDays = "30";
    v.paperNo = "FP1";
    v.remark = "O'Neil";
    return v;
}

TEST(OutMemoHeadSql, EveryRowCarriesTheHeaderAndRowOneTheSums) {
    OutHeadDatabase db;
    db.save(sale());
    EXPECT_EQ(
        db.rowsOf(
            "Car_Type || Car_No || cast(Car_KM as integer) || Fix_No || CurState || '/' || "
            "coalesce(Price_No, '') || Pact_No || coalesce(Hold_No, '') || '/' || AmtMode_ID || "
            "oBizType_ID || TrafficMode_ID || oBillType_ID || Co_Seller || '/' || Chk_Man || "
            "Keep_Man || Acc_Man || Check_Man || '/' || Audit_State || AutoAgio_State || "
            "IS_InVoice || trim(coalesce(Traffic_ToAmt, '')) || '/' || DrawMate_Man || MediFlow_Code || "
            "Receive_Man || Get_Days || '/' || Client_Name || City_Name || Mobile || '/' || "
            "cast(Input_DateTime as varchar(24))"),
        QString("轿车京A'112000L/HT'1/1021S1/质检保管会计复核/DYY/领料MF1收货30/李四北京139/"
                "2008-03-05 10:00:00.0000 ")
            .repeated(3)
            .trimmed());
    EXPECT_EQ(db.rowsOf("cast(OShould_Amt as integer) || '/' || cast(OReal_Amt as integer) || '/' || "
                        "cast(Traffic_Fee as integer) || '/' || cast(Client_Prize as integer) || '/' || "
                        "cast(Individual_Integral + Product_AddCent + Enlist_AddCent + Halve_Enjoyment + "
                        "Other_AddCent + Integral_Consume as integer) || '/' || "
                        "cast(Balance_Integral as integer) || '/' || cast(CardFee as integer)"),
              "1022/1000/9/-11/21/1007/0 0/0/0/0/0/0/0 0/0/0/0/0/0/0");
    EXPECT_EQ(db.receivables(), "8:1022/1000:C1");
    EXPECT_EQ(db.scalar("select HandleMan || Cs_Seller || Input_Man || cast(sGet_Date as date) || "
                        "cast(Input_Date as date) from aShouldGet where GetOrder_ID = 8"),
              "张三S1op2008-03-052008-03-05");
}

// The rows take the client's record of the bill's unit; a client not found
// there leaves the snapshot of the last save, as on SQL Server.
TEST(OutMemoHeadSql, TheSnapshotIsTheClientsOrStaysWhenNotFound) {
    const struct {
        const char* name;
        QString client;
        QString rows;
    } cases[] = {
        {"the unit's client", "C1", "李四北京139"},
        {"a client of another unit", "C2", "王五上海138"},
        {"no such client", "C9", "王五上海138"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OutHeadDatabase db;
        db.exec(
            "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Mobile) values ('U2', 'C2', '赵六', "
            "'137')");
        db.exec("update aOutMemo set Client_Name = '王五', City_Name = '上海', Mobile = '138'");
        outmemo::OutHeadValues values = sale();
        values.clientId = c.client;
        db.save(values);
        EXPECT_EQ(db.rowsOf("Client_Name || City_Name || Mobile"), (c.rows + ' ').repeated(3).trimmed());
    }
}

// SQL Server reads the client while the batch is built: its record with the
// city's name, in this unit only.
TEST(OutMemoHeadSql, TheSnapshotReadsTheClientOfTheUnit) {
    OutHeadDatabase db;
    db.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U2', 'C''2', '王五')");
    QSqlQuery query(db.database.connection());
    ASSERT_TRUE(query.exec(outmemo::BuildClientSnapshotSql("U1", "C1")) && query.next());
    QStringList row;
    for (int i = 0; i < 10; ++i)
        row << query.value(i).toString().trimmed();
    const outmemo::OutClientSnapshot found = outmemo::ClientSnapshotFromRow(row);
    EXPECT_EQ(found.clientName + found.mobile + found.cityName, "李四139北京");
    ASSERT_TRUE(query.exec(outmemo::BuildClientSnapshotSql("U1", "C'2")));
    EXPECT_FALSE(query.next());
}

// Firebird writes the receivable at every save, also of a bill under
// audit; with received amounts left to finance, the bill's received amount
// stays 0 and no receivable is made, an existing one gets only its
// receivable. A row of another earning type under the bill's number is not
// its receivable: the bill still gets its own, and the other row is left.
TEST(OutMemoHeadSql, AuditAndFinanceSettingsDecideTheReceivable) {
    const struct {
        const char* name;
        bool needAudit;
        QChar letter;
        bool accDefAmt;
        int existing; // earning type of a receivable made before, 0: none
        QString row1;
        QString receivables;
    } cases[] = {
        {"auditing off", false, 'D', false, 0, "D 1022/1000", "8:1022/1000:C1"},
        {"saved as not audited", true, 'I', false, 0, "I 1022/1000", "8:1022/1000:C1"},
        {"not passed", true, 'U', false, 1, "U 1022/1000", "3:1022/1000:C1"},
        {"passed", true, 'V', false, 0, "V 1022/1000", "8:1022/1000:C1"},
        {"finance enters receipts", false, 'D', true, 0, "D 1022/0", ""},
        {"finance enters receipts, a receivable made before", true, 'V', true, 1, "V 1022/0", "3:1022/15:-"},
        {"only a row of another earning type", false, 'D', false, 2, "D 1022/1000",
         "3:10/15:- 8:1022/1000:C1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OutHeadDatabase db;
        db.setAccDefAmt(c.accDefAmt);
        if (c.existing)
            db.receivable(3, "CK1", 10, 15, c.existing);
        outmemo::OutHeadValues values = sale();
        values.needAudit = c.needAudit;
        values.auditLetter = c.letter;
        values.accDefAmt = c.accDefAmt;
        db.save(values);
        EXPECT_EQ(
            db.scalar("select Audit_State || ' ' || cast(OShould_Amt as integer) || '/' || "
                      "cast(OReal_Amt as integer) from aOutMemo where OutBase_No = 'CK1' and RowNo = 1"),
            c.row1);
        EXPECT_EQ(db.receivables(), c.receivables);
    }
}

// Finance split the bill's receipt over two rows: the bill's amounts go
// onto the oldest, the newer keeps neither; other bills are untouched.
TEST(OutMemoHeadSql, TwoReceivablesOfABillCollapseOntoTheOldest) {
    OutHeadDatabase db;
    db.receivable(5, "CK1", 12, 500);
    db.receivable(3, "CK1", 10, 400);
    db.save(sale());
    EXPECT_EQ(db.receivables(), "3:1022/1000:C1 5:0/0:C1");
    EXPECT_EQ(
        db.scalar("select cast(sGet_Amt as integer) || '/' || cast(sReal_Amt as integer) from aShouldGet "
                  "where OutListNo = 'CK9'"),
        "1/1");
}

// The order moves to 'S' when issue and settlement are one step; settled
// apart, from 'I' to 'O' only. Without car repair or an order nothing moves.
TEST(OutMemoHeadSql, ARepairBillMovesItsOrderOn) {
    const struct {
        const char* name;
        bool carRepair;
        bool storeFix;
        QString fixNo;
        QString orderBefore;
        QString order;
        QString rows;
    } cases[] = {
        {"one step", true, false, "WX'1", "I", "S", "S S S"},
        {"settled apart", true, true, "WX'1", "I", "O", "O O O"},
        {"settled apart, already settled", true, true, "WX'1", "S", "S", "O O O"},
        {"not car repair", false, false, "WX'1", "I", "I", "I I I"},
        {"no order", true, false, " ", "I", "I", "L L L"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OutHeadDatabase db(testdb::Group::Repair);
        db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, CurState) values ('U1', 1, 'WX''1', " +
                db::quote(c.orderBefore) + ")");
        db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, CurState) values ('U2', 1, 'WX''1', 'I')");
        outmemo::OutHeadValues values = sale();
        values.carRepair = c.carRepair;
        values.storeFix = c.storeFix;
        values.fixNo = c.fixNo;
        db.save(values);
        EXPECT_EQ(
            db.scalar("select list(CurState, ' ') from (select CurState from bCarFix order by ComUnit_ID)"),
            c.order + " I");
        EXPECT_EQ(db.rowsOf("CurState"), c.rows);
    }
}

TEST(OutMemoHeadSqlTexts, OnSqlServerTheHeaderIsItsDialectsText) {
    SqlServerTexts texts;
    const auto sent = [](const outmemo::OutHeadValues& values) {
        return outmemo::UpdateOutHead(values).join('\n');
    };
    outmemo::OutHeadValues snapshot = sale();
    snapshot.clientSnapshot = outmemo::ClientSnapshotFromRow(
        {"李'四", "K1", "个人", "地址", "110", "男", "010", "139", "联系人", "北京"});
    outmemo::OutHeadValues notPassed = sale();
    notPassed.needAudit = true;
    notPassed.auditLetter = 'U';
    notPassed.auditMan = "审核员";
    notPassed.auditDate = "2008-03-06";
    outmemo::OutHeadValues passed = notPassed;
    passed.auditLetter = 'V';
    outmemo::OutHeadValues finance = sale();
    finance.accDefAmt = true;
    outmemo::OutHeadValues repair = sale();
    repair.carRepair = true;
    repair.fixNo = "WX'1";
    outmemo::OutHeadValues settledApart = repair;
    settledApart.storeFix = true;
    ExpectGoldenFiles("sales/outmemo-head",
                      {{"head-sale", sent(snapshot)},
                       {"head-client-not-found", sent(sale())},
                       {"head-audit-not-passed", sent(notPassed)},
                       {"head-audit-passed", sent(passed)},
                       {"head-receipts-by-finance", sent(finance)},
                       {"head-repair-order", sent(repair)},
                       {"head-repair-order-settled-apart", sent(settledApart)},
                       {"client-snapshot", outmemo::BuildClientSnapshotSql("U1", "C'1")}});
}

} // namespace
