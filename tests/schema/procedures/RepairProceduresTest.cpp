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
    // Builds a select of CUR_NO from P_BCARFIX for unit U1 with action 'A'. One .arg call with
    // three strings fills %1 (fix number), %2 (client type) and %3 (yearly number) in a single
    // pass, so a value holding "%n" is not substituted again. The values go in unescaped, so they
    // must not contain a quote. The dates are fixed at 2008-03-05, and the expected numbers
    // WX080305… and 08-… follow from that day.
    return QString("select CUR_NO from P_BCARFIX('A', 'U1', 0, '%1', 'C1', '送车人', '车主单位', '车单', "
                   "'接车人', '轿车', '粤A12345', '123', '138', '地址', '红', '2008-03-05', '换油', '接待', "
                   "'检验', '2008-03-05', '录入', '2008-03-05', '', 1000, '送修', '修理工', 'I', 1, '%2', "
                   "'E1', 'V1', '半', '2008-03-05', '2008-03-06', '', '', 'N', '%3', 'N')")
        .arg(fixNo, clientType, yearNo);
}

// One row of the numbering table: statements to run first, the three arguments passed to the
// procedure, and what comes back and what is stored.
struct CarFixCase {
    const char* name;
    // Statements run in order on a fresh repair database before the call.
    QStringList fixture;
    // Empty asks the procedure to number the order itself; the fourth case passes "A-17", and that
    // number is kept.
    QString fixNo;
    QString clientType;
    QString yearNo;
    // Number handed back, then Fix_ID/Fix_No/FixYear_No of the new order.
    QString number;
    // Looked up under unit U1 by the expected number, so a wrong number also shows as an empty
    // stored row.
    QString stored;
};

// Gives U1 the form 'WX;YYMMDD001'. With the order date 2008-03-05, the first order becomes
// WX080305001, as in the first case.
const QString fixUnit = "insert into cComUnit (ComUnit_ID, Fix_Fmt) values ('U1', 'WX;YYMMDD001')";
// Prefix only; each case appends its own values tuple.
const QString fixRow = "insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, FixYear_No) values ";

// Case two: U1 already has Fix_ID 4 and yearly number 08-000003, so the new order takes 5,
// WX080305002 and 08-000004. U2's higher 9 and 08-000008 are ignored, so numbering is per unit.
// Case three: a client type named 汽车租赁 switches to the 租0803-0001 form.
const CarFixCase carFixCases[] = {
    {"a new number from the unit's form and a yearly number",
     {fixUnit},
     "",
     "01",
     "",
     "WX080305001",
     "1/WX080305001/08-000001"},
    {"numbers and key go on from the unit's orders",
     {fixUnit, fixRow + "('U1', 4, 'WX080305001', '08-000003')",
      fixRow + "('U2', 9, 'WX080305007', '08-000008')"},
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

// Each case builds its own database inside the loop, so one case's fixture and new order never
// reach the next case.
TEST(RepairProcedures, RepairOrdersAreNumberedThroughTheNumberingProcedures) {
    for (const CarFixCase& c : carFixCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db(Group::Repair);
        for (const QString& sql : c.fixture)
            db.exec(sql);
        // The result row has one column, so the text is just the returned CUR_NO.
        EXPECT_EQ(rowsOf(db.database.connection(), carFixCall(c.fixNo, c.clientType, c.yearNo)), c.number);
        const QString stored = "select Fix_ID, Fix_No, FixYear_No from bCarFix where ComUnit_ID = 'U1' and "
                               "Fix_No = '" +
                               c.number + "'";
        EXPECT_EQ(rowsOf(db.database.connection(), stored), c.stored);
    }
}

// Row -1 asks for the next free row, and 5 is stored as given. The third call names M1 again and
// rewrites row 1 (换机油/李/备注/Y/80/三月) instead of adding row 3, so each goods item keeps one repair
// row.
TEST(RepairProcedures, AGoodsItemIsOneRepairItemAndMinusOneTakesTheNextRow) {
    ChainDatabase db(Group::Repair);
    db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No) values ('U1', 7, 'WX1')");
    // Another unit's order of the same number is never touched.
    db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No) values ('U2', 7, 'WX1')");
    // U2's row 9 with M1 must neither supply the next row number nor be rewritten by U1's calls;
    // the last assertion checks that it stays.
    db.exec("insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Material_ID) values ('U2', 7, 9, 'M1')");
    for (const char* call : {"'U1', 'WX1', -1, 'M1', '换油', '张', '', 'N', 50, ''",
                             "'U1', 'WX1', -1, 'M2', '补胎', '王', '', 'N', 20, ''",
                             "'U1', 'WX1', -1, 'M1', '换机油', '李', '备注', 'Y', 80, '三月'",
                             "'U1', 'WX1', 5, 'M3', '洗车', '赵', '', 'N', 10, ''"})
        db.exec(QString("execute procedure P_bCarSubFix(") + call + ")");
    // Empty remark and period come back as empty fields, as in "2/M2/补胎/王//N/20/".
    EXPECT_EQ(
        rowsOf(db.database.connection(),
               "select RowNo, Material_ID, Work_Item, Fix_Man, Remark, IsConSign, Work_Fee, KeepFix_Period "
               "from bCarSubFix where ComUnit_ID = 'U1' and Fix_ID = 7 order by RowNo"),
        "1/M1/换机油/李/备注/Y/80/三月 2/M2/补胎/王//N/20/ 5/M3/洗车/赵//N/10/");
    EXPECT_EQ(rowsOf(db.database.connection(), "select RowNo from bCarSubFix where ComUnit_ID = 'U2'"), "9");
}

namespace {

// One delete case on a settlement XS1 whose outbound bill and receivable start at 110 due and 80
// paid.
struct SettleDeleteCase {
    const char* name;
    // Each string is the values tuple appended to an insert for unit U1 and settlement XS1.
    QStringList settleRows; // "RowNo, Order_ID, Settle_Num, UnitPrice"
    // Arguments of P_bSettle_D. 'L' deletes the line with the given row number; 'D' deletes the
    // whole settlement and its row is 0.
    QString call;
    // The settlement's rows (RowNo/Order_ID), the outbound rows
    // (OShould_Amt/OReal_Amt/CurState/Settle_Date), the receivable
    // (sGet_Amt/sReal_Amt) and the repair order's state.
    QString rows;
    QString outbound;
    QString receivable;
    QString fixState;
};

// Both outbound rows after the settlement is gone: amounts 0, state O and date 1900-01-01.
const QString deletedBill = "0/0/O/1900-01-01 0/0/O/1900-01-01";

// Line values are Settle_Num × UnitPrice: row 1 = 2×10 = 20 and row 2 = 3×30 = 90. Deleting row 1
// leaves 90 due and 80−20 = 60 paid, and row 2 is renumbered 1. Deleting row 2 leaves 20 due, and
// 80−90 is held at 0 paid. Deleting the last line behaves like 'D'.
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
        // The repair order starts settled ('S'). Removing the whole settlement puts it back to
        // 'O'.
        db.exec("insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, CurState) values ('U1', 1, 'WX1', 'S')");
        // Order 1 carries the bill's totals, 110 = 20+90 due and 80 paid. Order 2 starts at 0/0.
        for (int order : {1, 2})
            db.exec(
                QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Fix_No, OShould_Amt, "
                        "OReal_Amt, CurState, Settle_Date) values ('U1', %1, 'XS1', %1, 'WX1', %2, %3, 'S', "
                        "'2008-03-05')")
                    .arg(order)
                    .arg(order == 1 ? 110 : 0)
                    .arg(order == 1 ? 80 : 0));
        // The receivable starts equal to the bill, 110/80.
        db.exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) "
            "values ('U1', 1, 'XS1', 1, 110, 80)");
        // Another unit's settlement of the same number stays.
        db.exec("insert into bSettle (ComUnit_ID, Settle_No, RowNo, Settle_Num, UnitPrice) values "
                "('U2', 'XS1', 1, 1, 1)");
        // An empty settleRows list would leave only U2's row under XS1.
        for (const QString& row : c.settleRows)
            db.exec("insert into bSettle (ComUnit_ID, Settle_No, RowNo, Order_ID, Settle_Num, UnitPrice) "
                    "values ('U1', 'XS1', " +
                    row + ")");
        db.exec("execute procedure P_bSettle_D(" + c.call + ")");
        const QSqlDatabase connection = db.database.connection();
        EXPECT_EQ(
            rowsOf(connection, "select RowNo, Order_ID from bSettle where ComUnit_ID = 'U1' order by RowNo"),
            c.rows);
        // The cast turns Settle_Date into a date, so the expected text is the bare day.
        EXPECT_EQ(rowsOf(connection, "select OShould_Amt, OReal_Amt, CurState, cast(Settle_Date as date) "
                                     "from aOutMemo order by Order_ID"),
                  c.outbound);
        EXPECT_EQ(rowsOf(connection, "select sGet_Amt, sReal_Amt from aShouldGet"), c.receivable);
        EXPECT_EQ(rowsOf(connection, "select CurState from bCarFix"), c.fixState);
        // The delete, by line or whole, never reaches U2's row of the same number.
        EXPECT_EQ(rowsOf(connection, "select count(*) from bSettle where ComUnit_ID = 'U2'"), "1");
    }
}

namespace {

// The first .arg fills %1 to %4. The second .arg then fills the lowest remaining placeholder, %5,
// and both of its places, so the same amount goes into two arguments.
QString carPreCall(const QString& action, const QString& number, const QString& date, const QString& client,
                   int amount) {
    return QString("select CUR_NO from P_bCarPre('%1', 'U1', '%2', '%3', '%4', '买方', 'MF', 1000, 1, %5, "
                   "'轿车', "
                   "'新', '代办', 500, %5, '123', 'ID', '2008-04-01', '地址', '内容', '声明', '买方签', "
                   "'2008-03-05', '公司', '2008-03-05', '录入', '2008-03-05')")
        .arg(action, number, date, client)
        .arg(amount);
}

} // namespace

// U1's existing number is from February (0802-007), and U2 already has 0803-009. U1's first March
// pre-order is still 0803-001, so numbering runs by month and by unit.
TEST(RepairProcedures, APreOrderIsNumberedByMonthAndCarriesItsReceivable) {
    ChainDatabase db(Group::Repair);
    const QSqlDatabase connection = db.database.connection();
    db.exec("insert into bCarPre (ComUnit_ID, CarPre_No) values ('U1', '0802-007')");
    db.exec("insert into bCarPre (ComUnit_ID, CarPre_No) values ('U2', '0803-009')");
    const QString receivables =
        "select OutListNo, Get_ComName, cast(sGet_Date as date), sGet_Amt, sReal_Amt, "
        "GetRemark, EarnType_ID, RidMark, ComeNo, Input_Man from aShouldGet "
        "where ComUnit_ID = 'U1' order by OutListNo";
    // 'A' with a March date gives the month's next number; the next call, also in March, gives
    // 0803-002.
    EXPECT_EQ(rowsOf(connection, carPreCall("A", "", "2008-03-05", "C1", 150000)), "0803-001");
    EXPECT_EQ(rowsOf(connection, carPreCall("A", "", "2008-03-20", "C3", 90000)), "0803-002");
    // Each pre-order makes a receivable whose OutListNo is its number, with due and paid both
    // equal to the amount.
    EXPECT_EQ(rowsOf(connection, receivables), "0803-001/C1/2008-03-05/150000/150000/车辆订购/1/N/-1/录入 "
                                               "0803-002/C3/2008-03-20/90000/90000/车辆订购/1/N/-1/录入");

    // 'E' keeps the number it is given and returns it. The receivable takes the new client, date
    // and amount.
    EXPECT_EQ(rowsOf(connection, carPreCall("E", "0803-001", "2008-03-06", "C2", 160000)), "0803-001");
    // STATEMENT is quoted because it is a keyword; the pre-order's own columns change along with
    // the receivable.
    EXPECT_EQ(rowsOf(connection, "select All_Amt, \"STATEMENT\" from bCarPre where CarPre_No = '0803-001'"),
              "160000/声明");
    EXPECT_EQ(rowsOf(connection, receivables), "0803-001/C2/2008-03-06/160000/160000/车辆订购/1/N/-1/录入 "
                                               "0803-002/C3/2008-03-20/90000/90000/车辆订购/1/N/-1/录入");

    // 'D' removes both the pre-order and its receivable. February's 0802-007 and the second March
    // order stay.
    EXPECT_EQ(rowsOf(connection, carPreCall("D", "0803-001", "2008-03-06", "C2", 160000)), "0803-001");
    EXPECT_EQ(rowsOf(connection, "select CarPre_No from bCarPre where ComUnit_ID = 'U1' order by CarPre_No"),
              "0802-007 0803-002");
    EXPECT_EQ(rowsOf(connection, "select OutListNo from aShouldGet where ComUnit_ID = 'U1'"), "0803-002");
}

namespace {

// The text has %3 and %4 before %2, but each .arg fills the lowest-numbered placeholder left. So
// action goes to %1, orderId to %2, number to %3 and price to %4, wherever they sit in the text.
QString settleCall(const QString& action, int orderId, double number, double price) {
    return QString("execute procedure P_bSettle('%1', 'U1', 'XS1', -1, 'M1', %3, %4, '备注', '录入员', "
                   "'2008-03-05', 5, %2, 12, 1, 1, '修理工', 10, 'C1', 1, '签字', '', '检验', '收银', 'WX1', "
                   "'轿车', '粤A1', 1000, '修理工', '2008-03-05', 1, 0, 0)")
        .arg(action)
        .arg(orderId)
        .arg(number)
        .arg(price);
}

} // namespace

// Both rows settle the same goods item: the outbound line tells them apart.
TEST(RepairProcedures, SettlementRowsTakeTheClientAndTheBillsAmounts) {
    ChainDatabase db(Group::Repair);
    const QSqlDatabase connection = db.database.connection();
    // Settlement rows copy the client's name and card, and the name of its client type.
    db.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('Z8', '公司客户')");
    db.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card, ClientType_ID) "
            "values ('U1', 'C1', '李四', 'VIP9', 'Z8')");
    // Two outbound lines of the same bill and material M1, told apart only by Order_ID (11 and
    // 12).
    db.exec(
        "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, OShould_Amt, OReal_Amt) "
        "values ('U1', 11, 'XS1', 1, 'M1', 200, 150)");
    db.exec(
        "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, OShould_Amt, OReal_Amt) "
        "values ('U1', 12, 'XS1', 2, 'M1', 0, 0)");
    // Both adds pass row -1, and the rows come out as 1 and 2.
    db.exec(settleCall("A", 11, 2, 10));
    db.exec(settleCall("A", 12, 3, 30));
    const QString rows = "select RowNo, Order_ID, Settle_Num, UnitPrice, Client_Name, Leaguer_Card, "
                         "ClientType_Name, OShould_Amt, OReal_Amt from bSettle order by RowNo";
    EXPECT_EQ(rowsOf(connection, rows),
              "1/11/2/10/李四/VIP9/公司客户/200/150 2/12/3/30/李四/VIP9/公司客户/0/0");
    // Made with the first row; the bill's own save keeps it in step after.
    const QString receivable = "select Get_ComName, sGet_Amt, sReal_Amt, OutListNo, EarnType_ID, RidMark, "
                               "ComeNo, Input_Man, Cs_Seller from aShouldGet";
    // 20 = 2×10 from the first row. The second add (3×30) does not change it.
    EXPECT_EQ(rowsOf(connection, receivable), "C1/20/20/XS1/1/N/-1/录入员/录入员");

    // 'E' finds the row by order 12, since both rows share M1 and row -1. Only that row's number
    // and price change, to 5 and 40.
    db.exec(settleCall("E", 12, 5, 40));
    EXPECT_EQ(rowsOf(connection, rows),
              "1/11/2/10/李四/VIP9/公司客户/200/150 2/12/5/40/李四/VIP9/公司客户/0/0");
    EXPECT_EQ(rowsOf(connection, receivable), "C1/20/20/XS1/1/N/-1/录入员/录入员");
}
