// The receiving side of a transfer and of a distribution, run on a real
// database inside the save of a stand-in outbound bill (its rows inserted
// directly): the receiving rows, partner records, the branch's store and the
// payable, and a modification of the receiving bill. SQL Server as exact text.

#include "sales/OutMemo/OutMemoReceiveSql.h"
#include "../../documents/DocumentsFixture.h"
#include "../../schema/procedures/ProcedureRows.h"
#include "documents/Numbering.h"
#include "support/GoldenFiles.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using outmemo::CheckLine;
using outmemo::ReceivingBill;

// Fills only the fields the receiving SQL reads, and the name is the goods code with 名 in front.
// When an order number is given, it names the receiving row the line matches, as M1 with 1 and M3
// with 3 below; when it is left empty, as for M4, the line is one added to the bill.
CheckLine receivedLine(const QString& goods, const QString& num, const QString& price,
                       const QString& order = {}) {
    CheckLine line;
    line.iID = goods;
    line.iName = "名" + goods;
    line.iNum = num;
    line.iOut_UnitPrice = price;
    line.iOrder_ID = order;
    return line;
}

// Its lines come to 2×100 + 3×200 + 4×50 = 1000, but the expected rows carry 1200/150 from
// shouldAmt and realAmt, and only on receiving row 1. Those amounts are not worked out from the
// lines.
ReceivingBill transfer() {
    ReceivingBill bill;
    bill.billType = "2";
    bill.unitId = "U1";
    bill.unitName = "总店";
    bill.outDate = "2024-03-05";
    bill.invoiceNo = "P9";
    bill.outName = "张三";
    bill.amtModeId = "1";
    // The thousands separator is dropped on the way in: the expected aAuditor and aSupplierPay
    // rows read 1200.
    bill.shouldAmt = "1,200";
    bill.realAmt = "150";
    bill.storeId = "1";
    bill.storeName = "源仓";
    bill.destStoreId = "2";
    bill.destStoreName = "目的仓";
    bill.operatorName = "操作员";
    bill.entryDate = "2024-03-05";
    bill.hour = "9";
    bill.lines = {receivedLine("M1", "2", "100"), receivedLine("M2", "3", "200"),
                  receivedLine("M3", "4", "50")};
    return bill;
}

// Copies the transfer and only makes it bill type 5 to client B1. Client type 02 is the one that
// AModifiedDistributionFollowsOnlyForABranch shows the receiving side following.
ReceivingBill distribution() {
    ReceivingBill bill = transfer();
    bill.billType = "5";
    bill.clientId = "B1";
    bill.clientName = "东区分店";
    bill.clientType = "02";
    return bill;
}

class OutMemoReceiveSql : public testing::Test {
  protected:
    OutMemoReceiveSql() {
        // update or insert keeps the constructor working whether or not the database already holds
        // the unit or the parameter. AccDefAmt N is the plain case, where the payable carries both
        // amounts.
        exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name) values('U1','总店')");
        exec("update or insert into sPaEx(Para_ID,Para_Name) values('AccDefAmt','N')");
    }
    // ThePayableFollowsFinanceAndTheAudit changes the global AccDefAmt, so the record is reset for
    // later tests.
    ~OutMemoReceiveSql() override { TSysPara = TSysParaRecord{}; }

    void exec(const QString& sql) {
        QSqlQuery query(database.database.connection());
        // A failing statement fails the test and shows the SQL with the driver's error. ASSERT
        // only leaves this helper, though, so the test body goes on.
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << query.lastError().text().toStdString();
    }
    // As the expectations show, rowsOf gives the result with rows separated by spaces and columns
    // by '/'.
    QString rows(const QString& sql) { return rowsOf(database.database.connection(), sql); }

    // The stand-in outbound bill: its number drawn as a sale's, one row per
    // line issued from the source store.
    static QStringList outboundRows(const ReceivingBill& bill, const QString& number) {
        QStringList sql;
        for (qsizetype row = 0; row < bill.lines.size(); ++row) {
            // Row i gets Order_ID and RowNo i+1. The quantity goes in unquoted as a number, and
            // the batch is empty.
            const QString order = QString::number(row + 1);
            sql << "insert into "
                   "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Batch_No) "
                   "values('U1'," +
                       order + "," + db::quote(number) + "," + order + "," + db::quote(bill.lines[row].iID) +
                       "," + bill.lines[row].iNum + ",'')";
        }
        return sql;
    }

    // A new bill with its receiving bill as the further bill of one save.
    static TDBVar::BillSaveRequest newRequest(const ReceivingBill& bill) {
        TDBVar::BillSaveRequest request;
        request.unitId = "U1";
        // The save draws the next outbound number for 2024-03-05 into RltNo, and that number is
        // the one later passed to the statements.
        request.numberStatement = TDBVar::NextOutBaseNoSql(QDate(2024, 3, 5)) + " into RltNo";
        // The lambda takes the number as an argument, so the runner can rebuild the rows for each
        // attempt; the conflict test needs two. The bill is captured by value so the lambda
        // doesn't depend on the caller's argument.
        request.statements = [bill](const QString& number) { return outboundRows(bill, number); };
        // Read before the save. For a new bill the side comes from the bill's own fields, and the
        // builders take it along.
        const outmemo::ReceivingSide side = outmemo::ReadReceivingSide(bill);
        // Bill type 5 takes the distribution SQL; any other type takes the transfer SQL.
        request.furtherBills << (bill.billType == "5" ? outmemo::DistributionReceivingSql(bill, side)
                                                      : outmemo::TransferReceivingSql(bill, side));
        return request;
    }

    TDBVar::BillSaveResult saveNew(const ReceivingBill& bill) { return run(newRequest(bill)); }

    TDBVar::BillSaveResult run(const TDBVar::BillSaveRequest& request) {
        TDBVar::ConnectionBillSaveRunner runner(database.database.connection());
        return run(request, runner);
    }
    // The static overload accepts any runner, so ConflictOnceRunner can be passed in. A failed
    // save is reported with its error and failing SQL, but the result is still returned for the
    // caller's own checks.
    static TDBVar::BillSaveResult run(const TDBVar::BillSaveRequest& request,
                                      TDBVar::BillSaveRunner& runner) {
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        EXPECT_TRUE(result.saved) << result.error.toStdString() << "\n" << result.failedSql.toStdString();
        return result;
    }

    DocumentsDatabase database;
};

TEST_F(OutMemoReceiveSql, ANewTransferIsOneStockInBillInTheDestinationStoreWithItsPayable) {
    const TDBVar::BillSaveResult saved = saveNew(transfer());
    // numbers[0] is the outbound bill and numbers[1] the receiving bill.
    ASSERT_EQ(saved.numbers.size(), 2);
    const QString out = saved.numbers[0], in = saved.numbers[1];
    EXPECT_FALSE(out.isEmpty());
    EXPECT_FALSE(in.isEmpty());
    // Each row lands in destination store 2, with the source store 1 as supplier, bill type 3, the
    // outbound number as HeadOutBase_No and audit state I. Only row 1 carries 1200/150; rows 2 and
    // 3 carry 0/0.
    EXPECT_EQ(rows("select aOrder_ID,Material_ID,In_Num,Unit_Price,StorePos_ID,Supplier_Com,iBillType_ID,"
                   "HeadOutBase_No,Should_Amt,Real_Amt,Audit_State from aAuditor where ComUnit_ID='U1' and "
                   "InWare_No=" +
                   db::quote(in) + " order by aOrder_ID"),
              QString("1/M1/2/100/2/1/3/%1/1200/150/I 2/M2/3/200/2/1/3/%1/0/0/I 3/M3/4/50/2/1/3/%1/0/0/I")
                  .arg(out));
    // One payable, under supplier 1, holding the bill's amounts, with pay type 1 taken from
    // amtModeId.
    EXPECT_EQ(
        rows("select Supplier_Com,sPay_Amt,pReal_Amt,PayType_ID from aSupplierPay where ComUnit_ID='U1' and "
             "InListNo=" +
             db::quote(in)),
        "1/1200/150/1");
    // The source store becomes supplier 1 with its own name and level 00, and the destination
    // store becomes client 2 with type 00.
    EXPECT_EQ(
        rows("select SupplierCom_ID,SupplierCom_Name,Supplier_Level from cSupplierCom where ComUnit_ID='U1'"),
        "1/源仓/00");
    EXPECT_EQ(rows("select Client_ID,Client_Name,ClientType_ID from aClient where ComUnit_ID='U1'"),
              "2/目的仓/00");
}

TEST_F(OutMemoReceiveSql, ADistributionToANewBranchMakesItsRecordsAndStoreOnce) {
    const ReceivingBill bill = distribution();
    // The second distribution finds the branch's records and store made.
    const TDBVar::BillSaveResult first = saveNew(bill), second = saveNew(bill);
    EXPECT_EQ(rows("select ComUnit_Name,ComUnit_Level from cComUnit where ComUnit_ID='B1'"), "东区分店/02");
    EXPECT_EQ(
        rows("select SupplierCom_ID,SupplierCom_Name,Supplier_Level,SupplySelf_ID from cSupplierCom where "
             "ComUnit_ID='B1'"),
        "U1/总店/04/0101001");
    EXPECT_EQ(rows("select Client_ID,Client_Name,ClientType_ID from aClient where ComUnit_ID='B1'"),
              "U1/总店/04");
    // The branch gets one store, 1, named 主仓库, and both receiving bills go into it.
    EXPECT_EQ(rows("select StorePos_ID,StorePos_Name,StorePos_Abbr from aStorePos where ComUnit_ID='B1'"),
              "1/主仓库/ZCK");
    // One group per save, each holding three rows, with supplier U1, bill type 4 and the outbound
    // number of its own save.
    EXPECT_EQ(rows("select InWare_No,count(*),min(StorePos_ID),min(Supplier_Com),min(iBillType_ID),"
                   "min(HeadOutBase_No) from aAuditor where ComUnit_ID='B1' group by InWare_No order by 1"),
              first.numbers.value(1) + "/3/1/U1/4/" + first.numbers.value(0) + " " + second.numbers.value(1) +
                  "/3/1/U1/4/" + second.numbers.value(0));
    // Reopened, the bill finds its receiving bill and the store it went to.
    ReceivingBill saved = bill;
    saved.billNo = first.numbers.value(0);
    // With billNo set, the side is read back from the database: unit B1, supplier U1, store 1,
    // type 4 and the first receiving number.
    const outmemo::ReceivingSide side = outmemo::ReadReceivingSide(saved);
    EXPECT_EQ(QStringList({side.unit, side.supplier, side.store, side.billType, side.number}),
              QStringList({"B1", "U1", "1", "4", first.numbers.value(1)}));
}

TEST_F(OutMemoReceiveSql, ARefusedSaveLeavesNoBranchRecordOrReceivingRow) {
    TDBVar::BillSaveRequest request = newRequest(distribution());
    // The check refuses every drawn number. The six zero counts then show that the branch's
    // records are written as part of the save and go with it.
    request.check = [](const QString&) { return TDBVar::BillSaveRefusal("库存不足"); };
    TDBVar::ConnectionBillSaveRunner runner(database.database.connection());
    EXPECT_TRUE(TDBVar::RunBillSave(request, runner).refused);
    for (const char* table : {"cComUnit", "cSupplierCom", "aClient", "aStorePos", "aAuditor", "aSupplierPay"})
        EXPECT_EQ(rows(QString("select count(*) from %1 where ComUnit_ID='B1'").arg(table)), "0") << table;
}

// The connection, but the first block that contains conflictAt fails as the
// loser of an update conflict, without being sent.
class ConflictOnceRunner : public TDBVar::ConnectionBillSaveRunner {
  public:
    ConflictOnceRunner(QSqlDatabase connection, QString conflictAt)
        : ConnectionBillSaveRunner(std::move(connection)), conflictAt_(std::move(conflictAt)) {}
    // conflicting_ is set again on every call, so lastFailureWasConflict describes only the latest
    // statement.
    bool exec(const QString& sql, QString* firstValue = nullptr) override {
        conflicting_ = !conflictAt_.isEmpty() && sql.contains(conflictAt_);
        if (!conflicting_)
            return ConnectionBillSaveRunner::exec(sql, firstValue);
        // Cleared after the first match, so the retry runs the same block through the real
        // connection.
        conflictAt_.clear();
        return false;
    }
    bool lastFailureWasConflict() const override { return conflicting_; }

  private:
    QString conflictAt_;
    bool conflicting_ = false;
};

TEST_F(OutMemoReceiveSql, AfterAConflictTheReceivingBillNamesTheOutboundNumberOfTheAttemptThatSaved) {
    // The conflict hits the block holding P_AAUDITOR_SUM, after the rows of the first attempt have
    // been built.
    ConflictOnceRunner runner(database.database.connection(), "P_AAUDITOR_SUM");
    const TDBVar::BillSaveResult saved = run(newRequest(transfer()), runner);
    EXPECT_EQ(saved.attempts, 2);
    // A single distinct pair shows that no receiving row of the failed attempt remains, and that
    // HeadOutBase_No is the number the second attempt drew.
    EXPECT_EQ(rows("select distinct InWare_No,HeadOutBase_No from aAuditor"),
              saved.numbers.value(1) + "/" + saved.numbers.value(0));
    EXPECT_EQ(rows("select count(*) from aSupplierPay"), "1");
}

TEST_F(OutMemoReceiveSql, ThePayableFollowsFinanceAndTheAudit) {
    struct Case {
        const char* name;
        const char* accDefAmt;
        bool auditing;
        const char* state;
        const char* payable;  // sPay_Amt/pReal_Amt, empty for none
        const char* firstRow; // Should_Amt/Real_Amt of row 1
    } cases[] = {
        {"plain", "N", false, "", "1200/150", "1200/150"},
        {"received entered by finance", "Y", false, "", "", "1200/0"},
        {"auditing, not passed", "N", true, "未审核", "", "0/0"},
        {"auditing, passed", "N", true, "通过", "1200/150", "1200/150"},
    };
    // Each case saves a fresh bill and reads back by its own receiving number, so earlier cases'
    // rows don't interfere. With AccDefAmt Y there is no payable, and row 1 keeps 1200 but 0
    // received. An unpassed audit leaves neither a payable nor amounts; a passed one is the same
    // as the plain case.
    for (const Case& c : cases) {
        // The parameter is written to sPaEx and to TSysPara alike, so the table and the global
        // record never disagree within a case.
        exec("update sPaEx set Para_Name=" + db::quote(c.accDefAmt) + " where Para_ID='AccDefAmt'");
        TSysPara.AccDefAmt = c.accDefAmt;
        ReceivingBill bill = transfer();
        bill.auditing = c.auditing;
        bill.auditState = c.state;
        const QString in = saveNew(bill).numbers.value(1);
        EXPECT_EQ(rows("select sPay_Amt,pReal_Amt from aSupplierPay where InListNo=" + db::quote(in)),
                  c.payable)
            << c.name;
        EXPECT_EQ(
            rows("select Should_Amt,Real_Amt from aAuditor where aOrder_ID=1 and InWare_No=" + db::quote(in)),
            c.firstRow)
            << c.name;
    }
}

TEST_F(OutMemoReceiveSql, AModifiedTransferTakesTheIssuedQuantityAndJoinsAddedRows) {
    ReceivingBill bill = transfer();
    const TDBVar::BillSaveResult saved = saveNew(bill);
    const QString out = saved.numbers.value(0), in = saved.numbers.value(1);
    // M1 issued twice more from another lot, M2 taken off the bill, M4 added.
    bill.billNo = out;
    bill.shouldAmt = "900";
    bill.realAmt = "90";
    // M1 is now matched to order 1 at 110 and M3 to order 3, and M4 has no order; M2 is no longer
    // listed.
    bill.lines = {receivedLine("M1", "4", "110", "1"), receivedLine("M3", "4", "50", "3"),
                  receivedLine("M4", "1", "70")};
    const outmemo::ReceivingSide side = outmemo::ReadReceivingSide(bill);
    // A saved bill's side leads back to the receiving bill the first save made.
    EXPECT_EQ(side.number, in);
    TDBVar::BillSaveRequest request;
    request.unitId = "U1";
    request.modifyNumber = out;
    // The extra issue of M1 (Order_ID 9, quantity 2) runs before the receiving update. M1's issued
    // total is then 2 + 2 = 4, which matches row 1's expected In_Num.
    request.statements = [bill, side](const QString& number) {
        return QStringList{"insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                           "Batch_No) values('U1',9," +
                           db::quote(number) + ",9,'M1',2,'')"}
               << outmemo::UpdateTransferReceivingSql(bill, side);
    };
    run(request);
    // M2 stays at 3/200 although it was taken off the bill, M4 is joined as row 4, and only row 1
    // carries the new 900/90. All rows name the same outbound number.
    EXPECT_EQ(rows("select aOrder_ID,Material_ID,In_Num,Unit_Price,HeadOutBase_No,Should_Amt,Real_Amt from "
                   "aAuditor where ComUnit_ID='U1' and InWare_No=" +
                   db::quote(in) + " order by aOrder_ID"),
              QString("1/M1/4/110/%1/900/90 2/M2/3/200/%1/0/0 3/M3/4/50/%1/0/0 4/M4/1/70/%1/0/0").arg(out));
    // The payable is updated where it stands, as one row of 900/90, rather than added to.
    EXPECT_EQ(rows("select count(*),sum(sPay_Amt),sum(pReal_Amt) from aSupplierPay where InListNo=" +
                   db::quote(in)),
              "1/900/90");
}

// Only a branch's bill has a receiving side to follow: the client type
// decides, and the branch's rows stay in the store they went to.
TEST_F(OutMemoReceiveSql, AModifiedDistributionFollowsOnlyForABranch) {
    ReceivingBill bill = distribution();
    const TDBVar::BillSaveResult saved = saveNew(bill);
    // A branch store numbered 0 now exists. The expected StorePos_ID 1 shows the rows stay in the
    // store they went to, not in the lowest store.
    exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('B1',0,'前库')");
    // M1's issued quantity becomes 5, which is the In_Num a followed update should take.
    exec("update aOutMemo set PerOut_Num=5 where Material_ID='M1'");
    bill.billNo = saved.numbers.value(0);
    bill.lines = {receivedLine("M1", "5", "100", "1"), receivedLine("M4", "1", "70")};
    // Type 01 runs first and must leave M1 at 2 with no M4. Running 02 first would already have
    // changed the rows the 01 case checks.
    for (const char* type : {"01", "02"}) {
        bill.clientType = type;
        const outmemo::ReceivingSide side = outmemo::ReadReceivingSide(bill);
        TDBVar::BillSaveRequest request;
        request.unitId = "U1";
        request.modifyNumber = bill.billNo;
        request.statements = [bill, side](const QString&) {
            return QStringList{"update aOutMemo set Out_Name='x' where ComUnit_ID='U1'"}
                   << outmemo::UpdateDistributionReceivingSql(bill, side);
        };
        run(request);
        EXPECT_EQ(rows("select Material_ID,In_Num,StorePos_ID from aAuditor where ComUnit_ID='B1' and "
                       "Material_ID in ('M1','M4') order by aOrder_ID"),
                  type == QString("02") ? "M1/5/1 M4/1/1" : "M1/2/1")
            << type;
    }
}

TEST(OutMemoReceiveSqlTexts, OnSqlServerTheReceivingBillUsesTheBatchVariables) {
    SqlServerTexts texts;
    // Joins the number statement with the statements built for an empty first argument and a list
    // holding one empty string.
    const auto further = [](const TDBVar::FurtherBill& bill) {
        return bill.numberStatement + " " + bill.statements({}, {QString()}).join(' ');
    };
    ReceivingBill modified = transfer();
    modified.billNo = "XS2403050001";
    modified.auditing = true;
    modified.auditState = "通过";
    modified.lines = {receivedLine("M1", "4", "110", "1"), receivedLine("M4", "1", "70")};
    ReceivingBill branch = distribution();
    branch.billNo = "XS2403050002";
    branch.lines = {receivedLine("M1", "4", "110", "1")};
    const outmemo::ReceivingSide transferSide{"U1", "1", "2", "3"}, branchSide{"B1", "U1", "1", "4"};
    // @NewNo keeps the outbound number: the save hands back the receiving one.
    EXPECT_EQ(outmemo::TransferReceivingSql(transfer(), transferSide).numberVariable, "@NewNoI");
    EXPECT_EQ(outmemo::DistributionReceivingSql(distribution(), branchSide).numberVariable, "@NewNoI");
    ExpectGoldenFiles(
        "sales/outmemo-receive",
        {{"transfer", further(outmemo::TransferReceivingSql(transfer(), transferSide))},
         {"distribution", further(outmemo::DistributionReceivingSql(distribution(), branchSide))},
         {"modified-transfer", outmemo::UpdateTransferReceivingSql(modified, transferSide).join(' ')},
         {"modified-distribution", outmemo::UpdateDistributionReceivingSql(branch, branchSide).join(' ')}});
}

} // namespace
