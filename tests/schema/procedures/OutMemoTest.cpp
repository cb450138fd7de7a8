// The outbound ledger procedures on the embedded engine: lines allocated to
// stock entries oldest first, more quantity on a saved line, deleting lines
// and bills giving stock and money back, the bill's header, totals and
// receivable written after its lines, and a whole save in one block.

#include "schema/render/ProcedureText.h"
#include "schema/upgrade/StructureCheck.h"

#include "support/ChainDatabase.h"

#include "support/QtPrinters.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using testdb::Group;

namespace {

// A query of one value and the text it must give.
struct MemoCheck {
    QString sql;
    QString expected;
};

// Each check runs through db.scalar and is compared as text. EXPECT_EQ lets every check in a list
// run even after one fails, and the query text in the message names the one that did.
void expectMemoChecks(ChainDatabase& db, const QList<MemoCheck>& checks) {
    for (const MemoCheck& check : checks)
        EXPECT_EQ(db.scalar(check.sql), check.expected) << check.sql.toStdString();
}

// The upsert matches on Para_ID, so a case can set a parameter whether or not the new database
// already has that row. id and value are pasted between single quotes, so neither may contain one.
QString outMemoPara(const QString& id, const QString& value) {
    return "update or insert into sPaEx (Para_ID, Para_Name) values ('" + id + "', '" + value +
           "') matching (Para_ID)";
}

// Bill CK1 of two rows: row 1 (Order_ID 1) drew 5 at price 2 from entry 1,
// row 2 (Order_ID 2) 3 at price 4 from entry 2. Row 1 alone carries the paid
// amount, the points and the fees; the receivable holds 22 and 12 paid.
const QStringList twoRowOutBill = {
    "insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, StorePos_ID, In_Date, In_Num, "
    "Out_Num, Back_Num) values ('U1', 1, 'RK1', 'M1', 1, '2008-03-01', 10, 5, 0)",
    "insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, StorePos_ID, In_Date, In_Num, "
    "Out_Num, Back_Num) values ('U1', 2, 'RK2', 'M1', 1, '2008-03-02', 10, 3, 0)",
    "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, OutList_No, OutInWare_No, "
    "PerOut_Num, Out_UnitPrice, Audit_State, OShould_Amt, OReal_Amt, Client_Prize, Individual_Integral, "
    "Product_AddCent, Enlist_AddCent, Halve_Enjoyment, Other_AddCent, Integral_Consume, Balance_Integral, "
    "Traffic_Fee, AmtMode_ID, Client_ID2, Fix_No) values ('U1', 1, 'CK1', 1, 'M1', 1, 'RK1', 5, 2, 'V', 22, "
    "12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 'C1', 'WX1')",
    "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, OutList_No, OutInWare_No, "
    "PerOut_Num, Out_UnitPrice, Audit_State, OShould_Amt, OReal_Amt, Client_Prize, Traffic_Fee, AmtMode_ID, "
    "Client_ID2, Fix_No) values ('U1', 2, 'CK1', 2, 'M1', 2, 'RK2', 3, 4, 'V', 0, 0, 0, 0, 1, 'C1', 'WX1')",
    "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) values "
    "('U1', 1, 'CK1', 1, 22, 12)",
    "insert into aClient (ComUnit_ID, Client_ID, CardRemain_Amt) values ('U1', 'C1', 100)",
};

// Lists Order_ID:RowNo for each row of CK1 in Order_ID order, so "2:1" means the row with Order_ID
// 2 was renumbered to row 1. The cases expect an empty text once no row is left.
const QString memoRows =
    "select list(Order_ID || ':' || RowNo, ' ') from (select Order_ID, RowNo from aOutMemo "
    "where OutBase_No = 'CK1' order by Order_ID)";
// Out_Num of every stock entry in List_No order, cast to integer so the expected texts hold whole
// numbers.
const QString lotOutNums = "select list(cast(Out_Num as integer), ' ') from (select Out_Num from aAuditor "
                           "order by List_No)";
// Should and actual amount of whichever row of CK1 is numbered 1 after the call.
const QString memoRowOne =
    "select cast(OShould_Amt as integer) || ' ' || cast(OReal_Amt as integer) from aOutMemo "
    "where OutBase_No = 'CK1' and RowNo = 1";
const QString memoReceivable = "select cast(sGet_Amt as integer) || ' ' || cast(sReal_Amt as integer) from "
                               "aShouldGet where OutListNo = 'CK1'";
const QString memoReceivableCount = "select count(*) from aShouldGet where OutListNo = 'CK1'";

// call is pasted between the parentheses of P_aOutMemo_D. In the cases, 'L' with an Order_ID
// removes one line and 'A' with 0 removes the whole bill; these come after the product code and
// before the unit and the bill number. The fixture runs after twoRowOutBill, and the checks run
// after the call.
struct OutDeleteCase {
    const char* name;
    Group group;
    QStringList fixture; // after the two-row bill
    QString call;
    QList<MemoCheck> checks;
};

// Traced for the first case: row 1 drew 5 at 2, so entry 1 gets 5 back (5 to 0) and the bill loses
// 10. Should 22 becomes 12 and paid 12 becomes 2, and row 2 takes number 1 with row 1's prize,
// points and fee. In the second case, paid 4 less row 2's 3 times 4 is -8, stored as 0. A card
// payment gives the card row 1's 12 (100 to 112). With both rows on entry 1, 5 less 5 and 3 leaves
// -3.
const OutDeleteCase outDeleteCases[] = {
    {"row 1 of two: the other row becomes 1 and keeps the bill's paid amount, points and fees",
     Group::General,
     {},
     "'1', 'L', 'U1', 1, 'CK1'",
     {{memoRows, "2:1"},
      {lotOutNums, "0 3"},
      {memoRowOne, "12 2"},
      {"select cast(Client_Prize as integer) || ' ' || cast(Individual_Integral as integer) || ' ' || "
       "cast(Balance_Integral as integer) || ' ' || cast(Traffic_Fee as integer) from aOutMemo where "
       "Order_ID = 2",
       "1 2 8 9"},
      {memoReceivable, "12 2"}}},
    {"negative actual amounts become 0",
     Group::General,
     {"update aOutMemo set OReal_Amt = 4 where Order_ID = 1", "update aShouldGet set sReal_Amt = 4"},
     "'1', 'L', 'U1', 2, 'CK1'",
     {{memoRows, "1:1"}, {lotOutNums, "5 0"}, {memoRowOne, "10 0"}, {memoReceivable, "10 0"}}},
    {"actual amounts left to finance stay as they are",
     Group::General,
     {outMemoPara("AccDefAmt", "Y")},
     "'1', 'L', 'U1', 2, 'CK1'",
     {{memoRowOne, "10 12"}, {memoReceivable, "10 12"}}},
    {"the last row takes the receivable with it",
     Group::General,
     {"delete from aOutMemo where Order_ID = 2"},
     "'1', 'L', 'U1', 1, 'CK1'",
     {{memoRows, ""}, {lotOutNums, "0 3"}, {memoReceivableCount, "0"}}},
    {"a card-paid bill gives row 1's paid amount back to the card",
     Group::General,
     {"update aOutMemo set AmtMode_ID = -1"},
     "'1', 'A', 'U1', 0, 'CK1'",
     {{memoRows, ""},
      {lotOutNums, "0 0"},
      {memoReceivableCount, "0"},
      {"select cast(CardRemain_Amt as integer) from aClient", "112"}}},
    {"a bill paid otherwise leaves the card alone",
     Group::General,
     {},
     "'1', 'A', 'U1', 0, 'CK1'",
     {{memoRows, ""}, {"select cast(CardRemain_Amt as integer) from aClient", "100"}}},
    {"an unpassed row gives no stock back when bills need auditing",
     Group::General,
     {outMemoPara("NeedAudit", "Y"), "update aOutMemo set Audit_State = 'I' where Order_ID = 1"},
     "'1', 'A', 'U1', 0, 'CK1'",
     {{memoRows, ""}, {lotOutNums, "5 0"}}},
    {"two rows on one entry both give back",
     Group::General,
     {"update aOutMemo set OutList_No = 1, OutInWare_No = 'RK1'"},
     "'1', 'A', 'U1', 0, 'CK1'",
     {{lotOutNums, "-3 3"}}},
    {"the repair product's bill returns its repair order",
     Group::Repair,
     {"insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, CurState) values ('U1', 1, 'WX1', 'S')"},
     "'4', 'A', 'U1', 0, 'CK1'",
     {{"select CurState from bCarFix", "I"}}},
    {"the repair product's last row returns its repair order",
     Group::Repair,
     {"insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, CurState) values ('U1', 1, 'WX1', 'S')",
      "delete from aOutMemo where Order_ID = 2"},
     "'4', 'L', 'U1', 1, 'CK1'",
     {{"select CurState from bCarFix", "I"}}},
    {"a repair order stays while rows remain",
     Group::Repair,
     {"insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No, CurState) values ('U1', 1, 'WX1', 'S')"},
     "'4', 'L', 'U1', 1, 'CK1'",
     {{"select CurState from bCarFix", "S"}}},
};

// The 50 values of the outbound save; the receivable 22 and 20 paid.
QString outMemoSumCall(const QString& bill = "CK1") {
    // All 50 arguments go in as quoted text, and only the bill number is a parameter. A test that
    // needs another client replaces the text 'C1', which occurs once in the call. The checks show
    // '22' and '20' becoming the receivable and paid amounts, '张三' the handler and 'S1' the
    // seller.
    return "execute procedure P_aOutMemo_SUM('U1', 'C1', '1', '2', '3', '4', '5', '6', '7', '" + bill +
           "', '轿车', '京A1', '100', '1', 'S1', 'F', 'WX1', '', '1900-01-01', 'q', 'k', 'a', 'c', '2', '9', "
           "'1', '1', '', '', '', 'N', '', '1900-01-01', 'V', 'N', 'N', '11', '', '', '2008-03-05', '22', "
           "'20', '张三', 'op', '2008-03-05', '2008-03-05 10:00:00', '', '', '', '30')";
}

// Both rows start with 99 as paid amount and fee, values the sum must overwrite: row 1 ends with
// the bill's sums and row 2 with zeros. The client and city rows supply the client name and city
// copied onto each row.
const QStringList outBillWithClient = {
    "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Num, Out_UnitPrice, OReal_Amt, "
    "Traffic_Fee) values ('U1', 1, 'CK1', 1, 5, 2, 99, 99)",
    "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Num, Out_UnitPrice, OReal_Amt, "
    "Traffic_Fee) values ('U1', 2, 'CK1', 2, 3, 4, 99, 99)",
    "insert into cCity (City_ID, City_Name) values ('01', '北京')",
    "insert into aClient (ComUnit_ID, Client_ID, Client_Name, Mobile, City_ID) values ('U1', 'C1', '李四', "
    "'139', '01')",
    // Another bill's receivable sets the next number.
    "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) values "
    "('U1', 7, 'CK9', 1, 1, 1)",
};

// Each receivable of CK1 as GetOrder_ID:should/paid:company in number order, with '-' where
// Get_ComName is null.
const QString receivablesByNumber =
    "select list(GetOrder_ID || ':' || cast(sGet_Amt as integer) || '/' || "
    "cast(sReal_Amt as integer) || ':' || coalesce(Get_ComName, '-'), ' ') from (select * "
    "from aShouldGet where OutListNo = 'CK1' order by GetOrder_ID)";
// For each row in RowNo order: the copied client name, city, car number and audit state, then
// should, paid, fee and balance points.
const QString outBillRows =
    "select list(Client_Name || City_Name || Car_No || Audit_State || ' ' || "
    "cast(OShould_Amt as integer) || '/' || cast(OReal_Amt as integer) || '/' || "
    "cast(Traffic_Fee as integer) || '/' || cast(Balance_Integral as integer), ' ') from "
    "(select * from aOutMemo where OutBase_No = 'CK1' order by RowNo)";

struct OutSumCase {
    const char* name;
    QStringList fixture; // after the bill and its client
    QList<MemoCheck> checks;
};

// Traced: with only CK9's receivable, numbered 7, the new one takes 8. Receivables 3 and 5 of CK1
// merge onto 3, which takes 22/20 while 5 drops to 0/0. When the stored paid amounts 15 and 5
// already add up to the bill's 20, the split stays and only the should amount moves to 3. With
// AccDefAmt Y, row 1's paid amount is 0 and no receivable is made, and an existing receivable
// keeps its paid 15 and gets no company.
const OutSumCase outSumCases[] = {
    {"a bill without receivable gets one, and row 1 the sums",
     {},
     {{outBillRows, "李四北京京A1V 22/20/9/7 李四北京京A1V 0/0/0/0"},
      {receivablesByNumber, "8:22/20:C1"},
      {"select HandleMan || Cs_Seller || cast(sGet_Date as date) from aShouldGet where GetOrder_ID = 8",
       "张三S12008-03-05"}}},
    {"several receivables collapse onto the smallest number",
     {"insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) values "
      "('U1', 5, 'CK1', 1, 12, 5)",
      "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) values "
      "('U1', 3, 'CK1', 1, 10, 5)"},
     {{receivablesByNumber, "3:22/20:C1 5:0/0:C1"}}},
    {"paid amounts that add up keep their split",
     {"insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) values "
      "('U1', 5, 'CK1', 1, 12, 5)",
      "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) values "
      "('U1', 3, 'CK1', 1, 10, 15)"},
     {{receivablesByNumber, "3:22/15:C1 5:0/5:C1"}}},
    {"actual amounts left to finance: no receivable made and none paid",
     {outMemoPara("AccDefAmt", "Y")},
     {{outBillRows, "李四北京京A1V 22/0/9/7 李四北京京A1V 0/0/0/0"}, {receivablesByNumber, ""}}},
    {"actual amounts left to finance: an existing receivable keeps what finance wrote",
     {outMemoPara("AccDefAmt", "Y"),
      "insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) values "
      "('U1', 3, 'CK1', 1, 10, 15)"},
     {{receivablesByNumber, "3:22/15:-"}}},
};

// A stock entry of goods M1 in store 1 of unit U1; its cost price is ten
// times its List_No.
struct OutLot {
    // The fields follow aggregate order, so {1, "2008-03-01", 10, 5} is entry 1 with 10 in and 5
    // out. By default nothing is returned, the batch is empty and the audit state is 'V', the
    // state the cases treat as passed.
    int listNo;
    const char* inDate;
    double in;
    double out = 0;
    double back = 0;
    const char* batch = "";
    const char* auditState = "V";
};

// QString::arg fills the lowest remaining placeholder. %1 therefore appears twice, for List_No and
// for the entry number RK<n>; the two-string arg fills %6 and %7 together; the last arg puts in
// ten times List_No as cost price. Every entry is of goods M1 in store 1, with Create_Date
// 2007-06-01.
QString outLotRow(const OutLot& lot) {
    return QString(
               "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
               "In_Date, In_Num, Out_Num, Back_Num, Batch_No, Audit_State, Unit_Price, iBillType_ID, "
               "Create_Date) values ('U1', %1, 'RK%1', 1, 'M1', 1, '%2', %3, %4, %5, '%6', '%7', %8, 1, "
               "'2007-06-01')")
        .arg(lot.listNo)
        .arg(lot.inDate)
        .arg(lot.in)
        .arg(lot.out)
        .arg(lot.back)
        .arg(lot.batch, lot.auditState)
        .arg(lot.listNo * 10);
}

// One grid line of bill CK1 as the outbound save sends it, every argument
// quoted: goods M1 from store 1 at price 10, production date 2008-01-01.
QString outLineArgs(const QString& goods, const QString& quantity, const QString& batch) {
    // Only goods, quantity and batch vary. Everything else, including the bill number 'CK1' and
    // the date 2008-03-05, is the same on every line, so a test that wants a new bill replaces
    // 'CK1'.
    return "'" + goods + "', 'P1', 'CK1', '" + quantity +
           "', '2008-03-05', '10', '01', '备注', '12', '1', 'op', '张三', 'C1', '1', '2008-03-05', '10', "
           "'行备注', 'OB1', '0', '" +
           batch + "', '2008-01-01', '0', '0'";
}

QString newOutLine(const QString& quantity, const QString& arith = "F", const QString& batch = "",
                   const QString& goods = "M1") {
    // arith is the procedure's first argument: 'F' in most cases, and 'B' for the batch cases.
    // CUR_NO is the bill number the line was saved under.
    return "select CUR_NO from P_AOUTMEMO_I('" + arith + "', 'U1', " + outLineArgs(goods, quantity, batch) +
           ")";
}

// More quantity on the saved line Order_ID 1, drawn from entry 1.
QString moreOnOutLine(const QString& quantity, const QString& auditState = "", int orderId = 1,
                      int listNo = 1) {
    // The entry is passed both as its List_No and as 'RK' plus that number, matching outLotRow.
    // orderId names the saved line. auditState stays empty unless a case passes 'V' to post the
    // line.
    return QString("select CUR_NO from P_AOUTMEMO_E('F', 'U1', '%1', 'RK%1', '%2', '%3', ")
               .arg(listNo)
               .arg(orderId)
               .arg(auditState) +
           outLineArgs("M1", quantity, "") + ")";
}

// Entry, quantity and RowNo of each row, in Order_ID order.
const QString outRowsByOrder =
    "select list(OutList_No || ':' || cast(PerOut_Num as integer) || ':' || RowNo, "
    "' ') from (select * from aOutMemo where OutBase_No = 'CK1' order by Order_ID)";

// lots go in first, then the fixture, then each call, every one of which must return CK1; the
// checks come last.
struct AllocationCase {
    const char* name;
    QList<OutLot> lots;
    QStringList fixture;
    QStringList calls;
    QList<MemoCheck> checks;
};

// Entry 1, of 2008-03-01, has 5 of its 10 still open. Entry 2, of 2008-03-02, has all 10 open.
const OutLot lotA = {1, "2008-03-01", 10, 5};
const OutLot lotB = {2, "2008-03-02", 10};

// Traced: 12 takes entry 1's open 5, then 7 from entry 2, as rows 1 and 2. lotB is inserted first,
// so the date decides, not the insert order. 20 takes 5 and puts 15 on entry 2, 5 past its stock.
// A return of 3 goes to entry 1, whose out falls from 5 to 2. With 4 returned to the supplier,
// entry 1 has 6 open, so 8 splits into 6 and 2. With no stock at all, the line lands on a new
// entry 100 of bill type 7.
const AllocationCase allocationCases[] = {
    {"oldest first, rows numbered on",
     {lotB, lotA},
     {},
     {newOutLine("12")},
     {{outRowsByOrder, "1:5:1 2:7:2"},
      {lotOutNums, "10 7"},
      {"select cast(Unit_Price as integer) || ' ' || cast(In_Date as date) || ' ' || Batch_No || ' ' || "
       "cast(Create_Date as date) || ' ' || Out_Name from aOutMemo where OutList_No = 2",
       "20 2008-03-02  2007-06-01 张三"},
      {"select list(distinct cast(Out_Date as date)) from aAuditor", "2008-03-05"}}},
    {"on the same day the smaller List_No goes first",
     {{2, "2008-03-01", 5}, {1, "2008-03-01", 5}},
     {},
     {newOutLine("3")},
     {{outRowsByOrder, "1:3:1"}, {lotOutNums, "3 0"}}},
    {"a shortage goes negative on the last open entry",
     {lotA, lotB},
     {},
     {newOutLine("20")},
     {{outRowsByOrder, "1:5:1 2:15:2"}, {lotOutNums, "10 15"}}},
    {"goods never in the store: a passed zero stock entry takes the line",
     {},
     {},
     {newOutLine("4")},
     {{outRowsByOrder, "100:4:1"},
      {"select iBillType_ID || Audit_State || ' ' || cast(In_Num as integer) || ':' || cast(Out_Num as "
       "integer) "
       "|| ' ' || StorePos_ID || ' ' || cast(In_Date as date) from aAuditor",
       "7V 0:4 1 2008-03-05"},
      {"select iBillType_ID from aOutMemo", "7"}}},
    {"a return goes to the oldest open entry",
     {lotA, lotB},
     {},
     {newOutLine("-3")},
     {{outRowsByOrder, "1:-3:1"}, {lotOutNums, "2 0"}}},
    {"a return with nothing open goes to the newest entry",
     {{1, "2008-03-01", 10, 10}, {2, "2008-03-02", 10, 10}},
     {},
     {newOutLine("-3")},
     {{outRowsByOrder, "2:-3:1"}, {lotOutNums, "10 7"}}},
    {"a shortage with nothing open goes to the newest entry",
     {{1, "2008-03-02", 10, 10}, {2, "2008-03-01", 10, 10}},
     {},
     {newOutLine("4")},
     {{outRowsByOrder, "1:4:1"}, {lotOutNums, "14 10"}}},
    {"bills needing audit write rows and leave the entries until passed",
     {lotA, lotB},
     {outMemoPara("NeedAudit", "Y")},
     {newOutLine("12")},
     {{outRowsByOrder, "1:5:1 2:7:2"}, {lotOutNums, "5 0"}}},
    {"passing the bill posts each line without new rows",
     {lotA, lotB},
     {outMemoPara("NeedAudit", "Y")},
     {newOutLine("12"), moreOnOutLine("5", "V"), moreOnOutLine("7", "V", 2, 2)},
     {{outRowsByOrder, "1:5:1 2:7:2"}, {lotOutNums, "10 7"}}},
    {"an unpassed stock-in is skipped when stock-ins need auditing",
     {{1, "2008-03-01", 10, 0, 0, "", "I"}, lotB},
     {outMemoPara("Need_InAudit", "Y")},
     {newOutLine("3")},
     {{outRowsByOrder, "2:3:1"}, {lotOutNums, "0 3"}}},
    {"by batch: only the batch's entries, and rows keep the line's batch and date",
     {{1, "2008-03-01", 10, 0, 0, "B2"}, {2, "2008-03-02", 10, 0, 0, "B1"}},
     {},
     {newOutLine("3", "B", "B1")},
     {{outRowsByOrder, "2:3:1"},
      {"select Batch_No || ' ' || cast(Create_Date as date) from aOutMemo", "B1 2008-01-01"}}},
    {"quantity returned to the supplier is not issued again",
     {{1, "2008-03-01", 10, 0, 4}, lotB},
     {},
     {newOutLine("8")},
     {{outRowsByOrder, "1:6:1 2:2:2"}, {lotOutNums, "6 2"}}},
};

// Bill CK1 holds line Order_ID 1 of 5 drawn from entry 1.
const QString savedOutLine =
    "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, "
    "OutList_No, OutInWare_No, PerOut_Num, OStorePos_ID, Out_UnitPrice) values ('U1', 1, "
    "'CK1', 1, 'M1', 1, 'RK1', 5, 1, 8)";

// The saved line drew 5 from entry 1, which lotA already counts as out 5, so entry 1 has 5 open.
// Traced: 3 more stays on entry 1, out 8. 8 more fills entry 1 to 10, grows the same row to 10,
// and puts 3 on a new row from entry 2. With both entries full, 4 more leaves entry 1 at 14 out.
// With 4 returned and the line reset to 0, entry 1 takes 6 and entry 2 the other 2.
const AllocationCase moreCases[] = {
    {"within the line's own entry",
     {lotA, lotB},
     {savedOutLine},
     {moreOnOutLine("3")},
     {{outRowsByOrder, "1:8:1"},
      {lotOutNums, "8 0"},
      {"select cast(Out_UnitPrice as integer) || Row_Remark from aOutMemo", "10行备注"}}},
    {"beyond the own entry the rest goes to the next",
     {lotA, lotB},
     {savedOutLine},
     {moreOnOutLine("8")},
     {{outRowsByOrder, "1:10:1 2:3:2"}, {lotOutNums, "10 3"}}},
    {"with no stock anywhere the own entry goes negative",
     {{1, "2008-03-01", 10, 10}, {2, "2008-03-02", 10, 10}},
     {savedOutLine},
     {moreOnOutLine("4")},
     {{outRowsByOrder, "1:9:1"}, {lotOutNums, "14 10"}}},
    {"quantity returned to the supplier stays out of the own entry",
     {{1, "2008-03-01", 10, 0, 4}, lotB},
     {savedOutLine, "update aOutMemo set PerOut_Num = 0"},
     {moreOnOutLine("8")},
     {{outRowsByOrder, "1:6:1 2:2:2"}, {lotOutNums, "6 2"}}},
};

// A fresh database of the default group for each case, so no case sees another's rows.
void runAllocationCase(const AllocationCase& c) {
    ChainDatabase db;
    for (const OutLot& lot : c.lots)
        db.exec(outLotRow(lot));
    // Another store's entry of the goods is never drawn on.
    db.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, StorePos_ID, In_Date, In_Num, "
        "Out_Num, Back_Num) values ('U1', 99, 'RK99', 'M1', 2, '2000-01-01', 100, 0, 0)");
    for (const QString& sql : c.fixture)
        db.exec(sql);
    for (const QString& call : c.calls)
        EXPECT_EQ(db.scalar(call), "CK1") << call.toStdString();
    // Removed only while still untouched, so lotOutNums then lists just the case's entries. An
    // allocation that drew on store 2 leaves this row in place and so fails that check.
    db.exec("delete from aAuditor where List_No = 99 and Out_Num = 0");
    expectMemoChecks(db, c.checks);
}

} // namespace

TEST(OutMemoDelete, GivesStockAndMoneyBack) {
    for (const OutDeleteCase& c : outDeleteCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db(c.group);
        // Each case starts from the two-row bill plus its own fixture, on a database of the case's
        // group, and then runs a single delete.
        for (const QString& sql : twoRowOutBill + c.fixture)
            db.exec(sql);
        db.exec("execute procedure P_aOutMemo_D(" + c.call + ")");
        expectMemoChecks(db, c.checks);
    }
}

TEST(OutMemoSum, WritesHeaderTotalsAndReceivable) {
    for (const OutSumCase& c : outSumCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        for (const QString& sql : outBillWithClient + c.fixture)
            db.exec(sql);
        // The same call for every case; only the fixtures decide which receivable rule applies.
        db.exec(outMemoSumCall());
        expectMemoChecks(db, c.checks);
    }
}

// A database of the structure before holds the header procedure as it was
// then; its upgrade brings this build's, which leaves the snapshot of a
// client no longer on file and makes the bill's own receivable beside a row
// of another earning type under its number.
TEST(OutMemoSum, AnUpgradeBringsTheHeaderProcedureOfThisBuild) {
    ChainDatabase db;
    // The build's own text of the header procedure.
    const QString text = schema::procedureText(schema::DbKind::Firebird, "P_AOUTMEMO_SUM");
    // Keeps the text from the seventh character up to the first line that is only "as", prefixed
    // with alter and given an empty body. The database then holds the procedure's parameters with
    // a body that does nothing.
    db.exec("alter" + text.mid(6, text.indexOf("\nas\n") - 6) + " as begin end");
    // The stored version number is what makes ensureDatabaseStructure carry out the upgrade on
    // this database.
    db.setVersion("345");
    ASSERT_TRUE(schema::ensureDatabaseStructure());
    for (const QString& sql : outBillWithClient)
        db.exec(sql);
    // A name on the rows that the sum must leave alone, because the client C9 named in the call
    // has no aClient row.
    db.exec("update aOutMemo set Client_Name = '王五'");
    // A receivable of earning type 2 under number 3, which the sum must neither merge nor change.
    db.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, OutListNo, EarnType_ID, sGet_Amt, sReal_Amt) "
            "values ('U1', 3, 'CK1', 2, 10, 15)");
    db.exec(outMemoSumCall().replace("'C1'", "'C9'"));
    expectMemoChecks(db,
                     {{"select list(Client_Name || ' ' || cast(OShould_Amt as integer), ' ') from (select * "
                       "from aOutMemo where OutBase_No = 'CK1' order by RowNo)",
                       "王五 22 王五 0"},
                      {receivablesByNumber, "3:10/15:- 8:22/20:C9"}});
}

TEST(OutMemoAllocation, NewLinesTakeTheOldestOpenEntriesFirst) {
    for (const AllocationCase& c : allocationCases) {
        SCOPED_TRACE(c.name);
        runAllocationCase(c);
    }
}

TEST(OutMemoAllocation, MoreOnASavedLineFillsItsOwnEntryFirst) {
    for (const AllocationCase& c : moreCases) {
        SCOPED_TRACE(c.name);
        runAllocationCase(c);
    }
}

// The outbound save's batch: fifty grid lines, each spanning two entries of
// its own goods item, and the bill's totals, in one block of its own
// transaction. A line that cannot run takes the whole save with it.
TEST(OutMemoAllocation, AFiftyLineSaveRunsInOneBlock) {
    // written holds, in order: the count of bill rows and their summed quantity, the summed
    // Out_Num over all entries, the count of receivables, and row 1's should amount, or '-' when
    // there is no row 1.
    const struct {
        const char* name;
        int failingLine; // 0: none
        QString written;
    } cases[] = {
        {"the lines and the totals commit together", 0, "100 150 150 1 22"},
        {"a failing line leaves nothing written", 37, "0 0 0 0 -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        // Goods Gi gets entries 2i-1 and 2i of 2 each, dated a day apart, so a line of 3 takes 2
        // from the older entry and 1 from the newer.
        db.exec(
            "execute block as declare i integer = 1; begin while (i <= 50) do begin "
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, StorePos_ID, In_Date, "
            "In_Num, Out_Num, Back_Num) values ('U1', 2 * :i - 1, 'RK1', 'G' || :i, 1, '2008-03-01', 2, 0, "
            "0); "
            "insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, StorePos_ID, In_Date, "
            "In_Num, Out_Num, Back_Num) values ('U1', 2 * :i, 'RK2', 'G' || :i, 1, '2008-03-02', 2, 0, 0); "
            "i = i + 1; end end");
        QString body;
        // Line failingLine gets the quantity 'x' in place of 3, so that one call fails inside the
        // block. RltNo receives each call's bill number.
        for (int line = 1; line <= 50; ++line)
            body += " select * from P_AOUTMEMO_I('F', 'U1', " +
                    outLineArgs("G" + QString::number(line), line == c.failingLine ? "x" : "3", "") +
                    ") into RltNo;";
        body += " " + outMemoSumCall() + ";";
        {
            // The block runs when its row is fetched.
            QSqlQuery save(db.database.connection());
            // Both steps must succeed; a failure in exec or in fetching the row counts as the
            // block not running.
            const bool ran =
                save.exec("EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS begin" + body + " SUSPEND; end") &&
                save.next();
            EXPECT_EQ(ran, c.failingLine == 0) << save.lastError().text().toStdString();
            if (ran) {
                EXPECT_EQ(save.value(0).toString(), "CK1");
            }
        }
        // One row from rdb$database. The sum of PerOut_Num over no rows is coalesced to 0, and row
        // 1's amount falls back to '-'.
        EXPECT_EQ(
            db.scalar("select (select count(*) from aOutMemo) || ' ' || "
                      "(select coalesce(cast(sum(PerOut_Num) as integer), 0) from aOutMemo) || ' ' || "
                      "(select cast(sum(Out_Num) as integer) from aAuditor) || ' ' || "
                      "(select count(*) from aShouldGet) || ' ' || "
                      "coalesce((select cast(OShould_Amt as integer) from aOutMemo where RowNo = 1), '-') "
                      "from rdb$database"),
            c.written);
    }
}

// A line without a batch in batch mode finds no entry, not even the zero
// stock entry made for it: the save fails with a message rather than an
// empty bill number.
TEST(OutMemoAllocation, AZeroEntryThatCannotBeReadBackFailsTheLine) {
    ChainDatabase db;
    QSqlQuery line(db.database.connection());
    // The null batch in batch mode 'B' reaches the procedure. The line counts as passing only if
    // both the call and the fetch of its row succeed.
    EXPECT_FALSE(line.exec(newOutLine("4", "B", "B0").replace("'B0'", "null")) && line.next());
    // The error text must carry the procedure's zero-stock message and is shown in full when it
    // does not.
    EXPECT_TRUE(line.lastError().text().contains("零库存")) << line.lastError().text().toStdString();
}

// The save's first line comes without a bill number and hands back the new
// one.
TEST(OutMemoAllocation, TheFirstLineOfANewBillNumbersIt) {
    ChainDatabase db;
    // U1's outbound rule gives the day form with prefix XS.
    db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    // Only entry 2 exists, so the line draws on it.
    db.exec(outLotRow(lotB));
    // The empty bill number makes the procedure number the bill, and it gets the first number of
    // 2008-03-05.
    EXPECT_EQ(db.scalar(newOutLine("3").replace("'CK1'", "''")), "XS080305001");
    // The row is stored under the new number and on entry 2.
    EXPECT_EQ(db.scalar("select OutBase_No || ' ' || OutList_No from aOutMemo"), "XS080305001 2");
}
