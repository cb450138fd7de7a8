// The outbound ledger procedures on the embedded engine: deleting lines and
// bills gives stock and money back, and the bill's header, totals and
// receivable are written after its lines.

#include "support/ChainDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using testdb::Group;

namespace {

// A query of one value and the text it must give.
struct MemoCheck {
    QString sql;
    QString expected;
};

void expectMemoChecks(ChainDatabase& db, const QList<MemoCheck>& checks) {
    for (const MemoCheck& check : checks)
        EXPECT_EQ(db.scalar(check.sql), check.expected) << check.sql.toStdString();
}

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

const QString memoRows =
    "select list(Order_ID || ':' || RowNo, ' ') from (select Order_ID, RowNo from aOutMemo "
    "where OutBase_No = 'CK1' order by Order_ID)";
const QString lotOutNums = "select list(cast(Out_Num as integer), ' ') from (select Out_Num from aAuditor "
                           "order by List_No)";
const QString memoRowOne =
    "select cast(OShould_Amt as integer) || ' ' || cast(OReal_Amt as integer) from aOutMemo "
    "where OutBase_No = 'CK1' and RowNo = 1";
const QString memoReceivable = "select cast(sGet_Amt as integer) || ' ' || cast(sReal_Amt as integer) from "
                               "aShouldGet where OutListNo = 'CK1'";
const QString memoReceivableCount = "select count(*) from aShouldGet where OutListNo = 'CK1'";

struct OutDeleteCase {
    const char* name;
    Group group;
    QStringList fixture; // after the two-row bill
    QString call;
    QList<MemoCheck> checks;
};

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
    return "execute procedure P_aOutMemo_SUM('U1', 'C1', '1', '2', '3', '4', '5', '6', '7', '" + bill +
           "', '轿车', '京A1', '100', '1', 'S1', 'F', 'WX1', '', '1900-01-01', 'q', 'k', 'a', 'c', '2', '9', "
           "'1', '1', '', '', '', 'N', '', '1900-01-01', 'V', 'N', 'N', '11', '', '', '2008-03-05', '22', "
           "'20', '张三', 'op', '2008-03-05', '2008-03-05 10:00:00', '', '', '', '30')";
}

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

const QString receivablesByNumber =
    "select list(GetOrder_ID || ':' || cast(sGet_Amt as integer) || '/' || "
    "cast(sReal_Amt as integer) || ':' || coalesce(Get_ComName, '-'), ' ') from (select * "
    "from aShouldGet where OutListNo = 'CK1' order by GetOrder_ID)";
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

} // namespace

TEST(OutMemoDelete, GivesStockAndMoneyBack) {
    for (const OutDeleteCase& c : outDeleteCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db(c.group);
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
        db.exec(outMemoSumCall());
        expectMemoChecks(db, c.checks);
    }
}
