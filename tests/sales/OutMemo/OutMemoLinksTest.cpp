// The outbound bill's repair-order links, run as statements of one
// transaction on an embedded repair database, and the batch data the
// receiving rows of a transfer take from their lots after the save.

#include "../../documents/DocumentsFixture.h"
#include "OutMemoFixture.h"
#include "sales/OutMemo/OutMemoLinksSql.h"

#include "core/controls/ComboSMEdit.h"
#include "core/sql/SqlExec.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

namespace links_test {

using namespace outmemo;

CheckLine repairLine(const QString& code, const QString& quantity, const QString& price,
                     const QString& orderId = {}) {
    CheckLine line;
    line.iID = code;
    line.iName = code == "FW1" ? "换油" : "补胎";
    line.iNum = quantity;
    line.iOut_UnitPrice = price;
    line.iRetail_Price = "12";
    line.iOut_Agio = "1";
    line.iStorePos_ID = "1";
    line.iRow_Remark = "O'Neil";
    line.iOrder_ID = orderId;
    return line;
}

// The bill links to repair order WX1 only through its trimmed number, because fixNo is padded with
// spaces and the fixture's Fix_No is 'WX1'. A blank fixNo counts as no order, and carKm "1,000"
// reaches the settlement rows as Car_KM 1000.
RepairLinkBill repairBill(const QList<CheckLine>& lines) {
    RepairLinkBill bill;
    bill.unitId = "U1";
    bill.number = "XS1";
    bill.carRepair = true;
    bill.fixNo = " WX1 ";
    bill.carType = "轿车";
    bill.carNo = "粤A1";
    bill.carKm = "1,000";
    bill.workMan = "修理工";
    bill.clientId = "C1";
    bill.handler = "张三";
    bill.operatorName = "op";
    bill.saveTime = "2008-03-05 10:00:00";
    bill.outDate = "2008-03-05";
    bill.amtModeId = "1";
    bill.lines = lines;
    return bill;
}

// The fixture holds repair order 7 (number WX1) with one item, FW2 at work fee 5, and client C1
// with a name. It also holds an earlier settlement row of bill XS1: M1 on order 11, quantity 2 at
// 10.
class OutMemoRepairLinks : public testing::Test {
  protected:
    OutMemoRepairLinks() {
        db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No) values ('U1', 7, 'WX1')");
        db.exec("insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Material_ID, Work_Fee) "
                "values ('U1', 7, 1, 'FW2', 5)");
        db.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', 'C1', '李四')");
        db.exec("insert into bSettle (ComUnit_ID, Settle_No, RowNo, Material_ID, Order_ID, Settle_Num, "
                "UnitPrice) values ('U1', 'XS1', 1, 'M1', 11, 2, 10)");
    }
    // Returns the whole bCarSubFix table as one string of "row code fee remark", joined by "; " in
    // RowNo order, so a single EXPECT checks every item.
    QString items() {
        return db.scalar(
            "select list(RowNo || ' ' || trim(Material_ID) || ' ' || cast(Work_Fee as integer) "
            "|| ' ' || coalesce(Remark, ''), '; ') from (select * from bCarSubFix order by RowNo)");
    }
    // Returns bSettle the same way: row, order id, code, quantity x price, client name, then km (0
    // when Car_KM is null).
    QString settlement() {
        return db.scalar(
            "select list(RowNo || ' ' || Order_ID || ' ' || trim(Material_ID) || ' ' || "
            "cast(Settle_Num as integer) || 'x' || cast(UnitPrice as integer) || ' ' || "
            "coalesce(Client_Name, '') || ' ' || coalesce(cast(Car_KM as integer), 0), '; ') from (select * "
            "from bSettle order by RowNo)");
    }

    // Uses the repair group's schema, which has the bCarFix, bCarSubFix and bSettle tables the
    // statements write to.
    DocumentsDatabase db{testdb::Group::Repair};
};

// Services of a bill drawing on a repair order become its items (a goods
// item it holds is updated); other goods are not items.
TEST_F(OutMemoRepairLinks, ServiceLinesBecomeItemsOfTheRepairOrder) {
    // FW1 and FW2 are services and M1 is goods. FW2's existing row 1 has its fee changed from 5 to
    // 8 and takes the remark. FW1 is appended as row 2. M1 never reaches bCarSubFix.
    const RepairLinkBill bill =
        repairBill({repairLine("FW1", "1", "30"), repairLine("M1", "2", "10"), repairLine("FW2", "1", "8")});
    // ExecSQLStatements runs the built list as one transaction, and a false result stops the test
    // before the tables are read.
    ASSERT_TRUE(TMVars::ExecSQLStatements(BuildRepairLinksSql(bill)));
    EXPECT_EQ(items(), "1 FW2 8 O'Neil; 2 FW1 30 O'Neil");
    EXPECT_EQ(settlement(), "1 11 M1 2x10  0") << "a bill settled apart is not touched";
}

TEST_F(OutMemoRepairLinks, ASettledBillUpdatesItsSavedRowsAndAddsItsNewLines) {
    // M1 carries order id 11, so it matches the saved settlement row 1. FW1 has no order id, so it
    // is a new line.
    RepairLinkBill bill = repairBill({repairLine("M1", "3", "15", "11"), repairLine("FW1", "1", "30")});
    bill.storeFix = true;
    bill.settled = true;
    // The bill yields one statement per line and no item statement, because settling apart leaves
    // the repair order's items alone.
    EXPECT_EQ(BuildRepairLinksSql(bill).size(), 2);
    ASSERT_TRUE(TMVars::ExecSQLStatements(BuildRepairLinksSql(bill)));
    // Row 1 becomes 3x15. FW1 is added as row 2 with Order_ID -1 and the client name looked up
    // from aClient. Both rows get Car_KM 1000 from "1,000".
    EXPECT_EQ(settlement(), "1 11 M1 3x15  1000; 2 -1 FW1 1x30 李四 1000");
    EXPECT_EQ(items(), "1 FW2 5 ") << "materials settled with the order are not its items";
    // The count query reads the bill's settlement rows: 2 for XS1 after the save, and 0 for a bill
    // that has none.
    EXPECT_EQ(TMVars::QueryScalarText(BuildSettledCountSql("U1", "XS1")), "2");
    EXPECT_EQ(TMVars::QueryScalarText(BuildSettledCountSql("U1", "XS2")), "0");
}

// Which bills link at all.
TEST(OutMemoRepairLinkRules, OnlyARepairBillWithItsOrderLinks) {
    // Each case starts from a one-line FW1 bill, applies one change and counts the statements that
    // name each procedure. Only the unchanged bill writes an item. A settlement statement needs
    // both storeFix and settled, and then no item is written.
    const struct {
        const char* name;
        std::function<void(RepairLinkBill&)> change;
        int carSubFix, settle;
    } cases[] = {
        {"a service on a repair order", [](RepairLinkBill&) {}, 1, 0},
        {"not the repair product", [](RepairLinkBill& b) { b.carRepair = false; }, 0, 0},
        {"no order number", [](RepairLinkBill& b) { b.fixNo = "  "; }, 0, 0},
        {"not a service", [](RepairLinkBill& b) { b.lines[0].iID = "M1"; }, 0, 0},
        {"a line without a name is not stored", [](RepairLinkBill& b) { b.lines[0].iName.clear(); }, 0, 0},
        {"settled apart, not yet settled", [](RepairLinkBill& b) { b.storeFix = true; }, 0, 0},
        {"settled apart and settled",
         [](RepairLinkBill& b) {
             b.storeFix = true;
             b.settled = true;
         },
         0, 1},
    };
    for (const auto& c : cases) {
        RepairLinkBill bill = repairBill({repairLine("FW1", "1", "30")});
        c.change(bill);
        // filter keeps the statements whose text contains the procedure name, so its size is the
        // number of calls to that procedure.
        const QStringList sql = BuildRepairLinksSql(bill);
        EXPECT_EQ(sql.filter("P_bCarSubFix").size(), c.carSubFix) << c.name;
        EXPECT_EQ(sql.filter("P_bSettle").size(), c.settle) << c.name;
    }
}

TEST(OutMemoRepairLinkTexts, OnSqlServerTheLinksAreExecCalls) {
    // texts stays alive for the whole test, so every builder call below produces the text compared
    // with the SQL Server golden files.
    const SqlServerTexts texts;
    RepairLinkBill items = repairBill({repairLine("FW1", "1", "30")});
    RepairLinkBill settled = repairBill({repairLine("M1", "3", "15", "11"), repairLine("FW1", "1", "30")});
    settled.storeFix = settled.settled = true;
    // The receiving-batch file joins four builders' output. The copy builder gets the lot's five
    // values in the same order as the aAuditor columns: batch, create date, valid date, face
    // quality, check conclusion.
    ExpectGoldenFiles(
        "sales/outmemo-links",
        {{"repair-items", BuildRepairLinksSql(items).join('\n')},
         {"settlement", BuildRepairLinksSql(settled).join('\n')},
         {"settled-count", BuildSettledCountSql("U1", "XS1")},
         {"receiving-batch",
          QStringList{
              BuildReceivingRowsLackingBatchSql("DB1", "U2"), BuildIssuedLotSql("U1", "DB1", "M1", ""),
              BuildLotBatchSql("U1", "3", "RK3", "M1"),
              BuildBatchCopySql("U2", "9", "RK9", "M1", {}, {"B1", "2008-01-01", "2010-01-01", "好", "合格"})
                  .join('\n')}
              .join('\n')}});
}

} // namespace links_test

namespace links_form_test {

class OutMemoBatchCopy : public OutMemoForm {
  protected:
    OutMemoBatchCopy() {
        // Batch copying happens only while ViewBatch_No is "Y". The first test sets it to "N" to
        // show that nothing is copied then.
        TSysPara.ViewBatch_No = "Y";
        // The transfer DB1 issued M1 from lot 3 (batch B1) and M2 from lot 4
        // (its own batch B2, no dates); lot 5 of M3 has no batch data at all.
        lot("U1", 3, "M1", "'B1', '2008-01-01', '2010-01-01', '好', '合格'", "");
        lot("U1", 4, "M2", "'B2', '2008-02-01', '', '', ''", "");
        lot("U1", 5, "M3", "'', '1900-01-01', '', '', ''", "");
        issued(1, "M1", "", 3);
        issued(2, "M2", "B2", 4);
        issued(3, "M3", "", 5);
    }
    // Adds an aAuditor lot row with InWare_No 'RK' plus its list number. The batch argument is
    // spliced unquoted as five SQL values, so callers write their own quotes. The from argument
    // goes into HeadOutBase_No, the bill the row was received from.
    void lot(const QString& unit, int listNo, const QString& goods, const QString& batch,
             const QString& from) {
        db.exec(
            QString(
                "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
                "In_Num, Out_Num, Back_Num, Unit_Price, Batch_No, Create_Date, Valid_Date, Face_Quali, "
                "Chk_Conclu, HeadOutBase_No) values (%1, %2, 'RK%2', 1, %3, 1, 5, 0, 0, 5, %4, %5)")
                .arg(db::quote(unit))
                .arg(listNo)
                .arg(db::quote(goods), batch, db::quote(from)));
    }
    // Adds line row of transfer DB1 in unit U1, with Order_ID equal to RowNo, issued from lot
    // listNo (OutList_No and OutInWare_No 'RK' plus that number).
    void issued(int row, const QString& goods, const QString& batch, int listNo) {
        db.exec(
            QString(
                "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, Batch_No, "
                "OutList_No, OutInWare_No, PerOut_Num) values ('U1', %1, 'DB1', %1, %2, %3, %4, 'RK%4', 1)")
                .arg(row)
                .arg(db::quote(goods), db::quote(batch))
                .arg(listNo));
    }
    // Returns unit U2's receiving rows in List_No order, as "list code batch create-date valid
    // quality conclusion", with nulls shown as empty.
    QString receiving() {
        return db.scalar(
            "select list(List_No || ' ' || trim(Material_ID) || ' ' || coalesce(Batch_No, '') || "
            "' ' || coalesce(cast(cast(Create_Date as date) as varchar(10)), '') || ' ' || "
            "coalesce(Valid_Date, '') || ' ' || coalesce(Face_Quali, '') || ' ' || "
            "coalesce(Chk_Conclu, ''), '; ') from (select * from aAuditor where ComUnit_ID = 'U2' "
            "order by List_No)");
    }

    DocumentsDatabase db;
};

// Each receiving row fills only what it lacks, from the lot its line was
// issued from; rows of another bill, and what a row has, stay.
TEST_F(OutMemoBatchCopy, ReceivingRowsLackingBatchDataTakeItFromTheirLots) {
    // Rows 9 to 11 were received from DB1 and row 12 from DB2. The value 1900-01-01 stands for a
    // create date the row lacks.
    lot("U2", 9, "M1", "'', '1900-01-01', '', '', ''", "DB1");
    lot("U2", 10, "M2", "'B2', '1900-01-01', '', '差', ''", "DB1");
    lot("U2", 11, "M3", "'', '1900-01-01', '', '', ''", "DB1");
    lot("U2", 12, "M1", "'', '1900-01-01', '', '', ''", "DB2");
    TOutMemo_F form("TOutMemo_F");
    form.CopyBatchToReceivingRows("DB1", "U2");
    // Row 9 takes everything from lot 3. Row 10 keeps its own batch B2 and quality but takes lot
    // 4's date 2008-02-01 over 1900-01-01. Row 11 gets nothing because lot 5 has nothing. Row 12
    // belongs to another bill and is untouched.
    EXPECT_EQ(receiving(), "9 M1 B1 2008-01-01 2010-01-01 好 合格; 10 M2 B2 2008-02-01  差 ; "
                           "11 M3  1900-01-01   ; 12 M1  1900-01-01   ");

    TSysPara.ViewBatch_No = "N";
    // Row 9 is emptied again and the copy rerun with ViewBatch_No "N", so an empty result proves
    // the setting stopped the copy.
    db.exec("update aAuditor set Batch_No = '' where ComUnit_ID = 'U2' and List_No = 9");
    form.CopyBatchToReceivingRows("DB1", "U2");
    EXPECT_EQ(db.scalar("select Batch_No from aAuditor where ComUnit_ID = 'U2' and List_No = 9"), "")
        << "without batch numbers nothing is copied";
}

// Each row's updates are one transaction; the first that fails (shown) ends
// the copy, the rows before it keep theirs.
TEST_F(OutMemoBatchCopy, TheFirstFailingRowEndsTheCopy) {
    lot("U2", 9, "M1", "'', '1900-01-01', '', '', ''", "DB1");
    lot("U2", 10, "M2", "'B2', '1900-01-01', '', '', ''", "DB1");
    lot("U2", 11, "M1", "'', '1900-01-01', '', '', ''", "DB1");
    // The trigger divides by zero only when row 10 of U2 is updated, so that row's transaction
    // fails and the others can succeed.
    db.exec("create trigger T_LINKS_FAIL for aAuditor before update as begin "
            "if (new.ComUnit_ID = 'U2' and new.List_No = 10) then new.In_Num = 1 / 0; end");
    // The error box needs an answer, so the scripted port is given OK in advance.
    db.messages.port.answer(ui::AnswerOk);
    TOutMemo_F form("TOutMemo_F");
    form.CopyBatchToReceivingRows("DB1", "U2");
    EXPECT_EQ(db.messages.port.shown.size(), 1);
    // Row 9 was copied before the failure. Row 11 is also M1 from lot 3, but it stays empty, which
    // shows the rows go in List_No order and the copy stops at row 10.
    EXPECT_EQ(receiving(), "9 M1 B1 2008-01-01 2010-01-01 好 合格; 10 M2 B2 1900-01-01   ; "
                           "11 M1  1900-01-01   ");
}

} // namespace links_form_test

namespace links_form_repair_test {

class OutMemoRepairForm : public OutMemoForm {
  protected:
    // The repair group's schema provides the bSettle table the settled check reads.
    DocumentsDatabase db{testdb::Group::Repair};
};

// The form reads its repair order and lines from the header and the grid,
// and a saved bill counts as settled by its settlement rows.
TEST_F(OutMemoRepairForm, TheLinksFollowTheHeaderAndTheGrid) {
    TSysPara.ProductKind = '4';
    TOutMemo_F form("TOutMemo_F");
    grid::StringGrid* g = form.StringGrid1;
    // Row 1 is a named FW1 service priced 30. Row 2 holds only code FW2, with no name.
    g->setCell(outmemo::iID, 1, "FW1");
    g->setCell(outmemo::iName, 1, "换油");
    g->setCell(outmemo::iOut_UnitPrice, 1, "30");
    g->setCell(outmemo::iID, 2, "FW2");
    // While eFix_No is empty, the form builds no statements at all.
    EXPECT_EQ(form.RepairLinkStatements("", false), QStringList()) << "without a repair order";
    form.eFix_No->setText("WX1");
    const QStringList items = form.RepairLinkStatements("", false);
    ASSERT_EQ(items.size(), 1) << "a line without a name is not stored";
    // The item call carries the unit, the order number, -1 for a new row, the code and the name,
    // taken from the header and grid row 1.
    EXPECT_TRUE(items[0].contains("P_bCarSubFix ('U1','WX1',-1,'FW1','换油'")) << items[0].toStdString();

    db.exec(
        "insert into bSettle (ComUnit_ID, Settle_No, RowNo, Material_ID, Order_ID) values ('U1', 'XS1', 1, "
        "'FW1', 11)");
    // A settlement row exists for XS1, yet the bill counts as settled only once Store_Fix is "Y".
    // XS2 has no rows, so it stays unsettled.
    EXPECT_FALSE(form.IsSettledRepairBill("XS1")) << "without settling apart";
    TSysPara.Store_Fix = "Y";
    EXPECT_TRUE(form.IsSettledRepairBill("XS1"));
    EXPECT_FALSE(form.IsSettledRepairBill("XS2"));
    // With settled passed as true, the form builds one P_bSettle call for unit U1 and bill XS1.
    EXPECT_EQ(form.RepairLinkStatements("XS1", true).filter("P_bSettle ('A','U1','XS1'").size(), 1);
}

} // namespace links_form_repair_test
