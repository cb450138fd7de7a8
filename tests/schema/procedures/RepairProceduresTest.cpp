// The repair procedures on the embedded engine: repair orders and their
// items, settlements with their receivable and outbound bill, and the
// vehicle pre-orders.

#include "support/ChainDatabase.h"

#include "schema/procedures/ProcedureRows.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using testdb::Group;

namespace {

// A repair order of the unit with the given number, the yearly number and
// the client type; the other values are the form's.
QString carFixCall(const QString& fixNo, const QString& clientType, const QString& yearNo) {
    return QString("select CUR_NO from P_BCARFIX('A', 'U1', 0, '%1', 'C1', '送车人', '车主单位', '车单', "
                   "'接车人', '轿车', '粤A12345', '123', '138', '地址', '红', '2008-03-05', '换油', '接待', "
                   "'检验', '2008-03-05', '录入', '2008-03-05', '', 1000, '送修', '修理工', 'I', 1, '%2', "
                   "'E1', 'V1', '半', '2008-03-05', '2008-03-06', '', '', 'N', '%3', 'N')")
        .arg(fixNo, clientType, yearNo);
}

struct CarFixCase {
    const char* name;
    QStringList fixture;
    QString fixNo;
    QString clientType;
    QString yearNo;
    // Number handed back, then Fix_ID/Fix_No/FixYear_No of the new order.
    QString number;
    QString stored;
};

const QString fixUnit = "insert into cComUnit (ComUnit_ID, Fix_Fmt) values ('U1', 'WX;YYMMDD001')";

const CarFixCase carFixCases[] = {
    {"a new number from the unit's form and a yearly number",
     {fixUnit},
     "",
     "01",
     "",
     "WX080305001",
     "1/WX080305001/08-000001"},
    {"numbers and key go on from the unit's orders",
     {fixUnit,
      "insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, FixYear_No) values ('U1', 4, 'WX080305001', "
      "'08-000003')",
      "insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, FixYear_No) values ('U2', 9, 'WX080305007', "
      "'08-000008')"},
     "",
     "01",
     "",
     "WX080305002",
     "5/WX080305002/08-000004"},
    {"the client type's name picks the leasing form",
     {fixUnit, "insert into cClientType (ClientType_ID, ClientType_Name) values ('Z7', '汽车租赁')"},
     "",
     "Z7",
     "",
     "租0803-0001",
     "1/租0803-0001/08-000001"},
    {"a given number keeps the yearly number passed",
     {fixUnit},
     "A-17",
     "01",
     "07-000009",
     "A-17",
     "1/A-17/07-000009"},
};

} // namespace

TEST(RepairProcedures, RepairOrdersAreNumberedThroughTheNumberingProcedures) {
    for (const CarFixCase& c : carFixCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db(Group::Repair);
        for (const QString& sql : c.fixture)
            db.exec(sql);
        EXPECT_EQ(rowsOf(db.database.connection(), carFixCall(c.fixNo, c.clientType, c.yearNo)), c.number);
        EXPECT_EQ(
            rowsOf(db.database.connection(),
                   "select Fix_ID, Fix_No, FixYear_No from bCarFix where ComUnit_ID = 'U1' and Fix_No = '" +
                       c.number + "'"),
            c.stored);
    }
}

TEST(RepairProcedures, AGoodsItemIsOneRepairItemAndMinusOneTakesTheNextRow) {
    ChainDatabase db(Group::Repair);
    db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No) values ('U1', 7, 'WX1')");
    // Another unit's order of the same number is never touched.
    db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No) values ('U2', 7, 'WX1')");
    db.exec("insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Material_ID) values ('U2', 7, 9, 'M1')");
    for (const char* call : {"'U1', 'WX1', -1, 'M1', '换油', '张', '', 'N', 50, ''",
                             "'U1', 'WX1', -1, 'M2', '补胎', '王', '', 'N', 20, ''",
                             "'U1', 'WX1', -1, 'M1', '换机油', '李', '备注', 'Y', 80, '三月'",
                             "'U1', 'WX1', 5, 'M3', '洗车', '赵', '', 'N', 10, ''"})
        db.exec(QString("execute procedure P_bCarSubFix(") + call + ")");
    EXPECT_EQ(
        rowsOf(db.database.connection(),
               "select RowNo, Material_ID, Work_Item, Fix_Man, Remark, IsConSign, Work_Fee, KeepFix_Period "
               "from bCarSubFix where ComUnit_ID = 'U1' and Fix_ID = 7 order by RowNo"),
        "1/M1/换机油/李/备注/Y/80/三月 2/M2/补胎/王//N/20/ 5/M3/洗车/赵//N/10/");
    EXPECT_EQ(rowsOf(db.database.connection(), "select RowNo from bCarSubFix where ComUnit_ID = 'U2'"), "9");
}

namespace {

struct SettleDeleteCase {
    const char* name;
    QStringList settleRows; // "RowNo, Order_ID, Settle_Num, UnitPrice"
    QString call;
    // The settlement's rows (RowNo/Order_ID), the outbound rows
    // (OShould_Amt/OReal_Amt/CurState/Settle_Date), the receivable
    // (sGet_Amt/sReal_Amt) and the repair order's state.
    QString rows;
    QString outbound;
    QString receivable;
    QString fixState;
};

const QString deletedBill = "0/0/O/1900-01-01 0/0/O/1900-01-01";

const SettleDeleteCase settleDeleteCases[] = {
    {"a line: the rest's total, the paid amount less the line, the next row becomes 1",
     {"1, 11, 2, 10", "2, 12, 3, 30"},
     "'L', 'U1', 1, 'XS1'",
     "1/12",
     "90/60/S/2008-03-05 0/0/S/2008-03-05",
     "90/60",
     "S"},
    {"a line worth more than was paid leaves 0 paid",
     {"1, 11, 2, 10", "2, 12, 3, 30"},
     "'L', 'U1', 2, 'XS1'",
     "1/11",
     "20/0/S/2008-03-05 0/0/S/2008-03-05",
     "20/0",
     "S"},
    {"the only line: the whole settlement goes",
     {"1, 11, 2, 10"},
     "'L', 'U1', 1, 'XS1'",
     "",
     deletedBill,
     "",
     "O"},
    {"the whole settlement",
     {"1, 11, 2, 10", "2, 12, 3, 30"},
     "'D', 'U1', 0, 'XS1'",
     "",
     deletedBill,
     "",
     "O"},
};

} // namespace

TEST(RepairProcedures, DeletingSettlementLinesKeepsTheBillAndReceivableInStep) {
    for (const SettleDeleteCase& c : settleDeleteCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db(Group::Repair);
        db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, CurState) values ('U1', 1, 'WX1', 'S')");
        for (int order : {1, 2})
            db.exec(
                QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Fix_No, OShould_Amt, "
                        "OReal_Amt, CurState, Settle_Date) values ('U1', %1, 'XS1', %1, 'WX1', %2, %3, 'S', "
                        "'2008-03-05')")
                    .arg(order)
                    .arg(order == 1 ? 110 : 0)
                    .arg(order == 1 ? 80 : 0));
        db.exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) "
            "values ('U1', 1, 'XS1', 1, 110, 80)");
        // Another unit's settlement of the same number stays.
        db.exec("insert into bSettle (ComUnit_ID, Settle_No, RowNo, Settle_Num, UnitPrice) values "
                "('U2', 'XS1', 1, 1, 1)");
        for (const QString& row : c.settleRows)
            db.exec("insert into bSettle (ComUnit_ID, Settle_No, RowNo, Order_ID, Settle_Num, UnitPrice) "
                    "values ('U1', 'XS1', " +
                    row + ")");
        db.exec("execute procedure P_bSettle_D(" + c.call + ")");
        const QSqlDatabase connection = db.database.connection();
        EXPECT_EQ(
            rowsOf(connection, "select RowNo, Order_ID from bSettle where ComUnit_ID = 'U1' order by RowNo"),
            c.rows);
        EXPECT_EQ(rowsOf(connection, "select OShould_Amt, OReal_Amt, CurState, cast(Settle_Date as date) "
                                     "from aOutMemo order by Order_ID"),
                  c.outbound);
        EXPECT_EQ(rowsOf(connection, "select sGet_Amt, sReal_Amt from aShouldGet"), c.receivable);
        EXPECT_EQ(rowsOf(connection, "select CurState from bCarFix"), c.fixState);
        EXPECT_EQ(rowsOf(connection, "select count(*) from bSettle where ComUnit_ID = 'U2'"), "1");
    }
}
