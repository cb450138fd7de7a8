// The save procedures a new Firebird database brings, called with the very
// statements their windows send, through the save helpers those windows use:
// the row each call leaves, its keys and the number handed back.

#include "core/records/CodeResult.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"

#include "support/ChainDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Each row as its values joined by "|", blanks of fixed-width text trimmed.
QStringList savedRows(const QSqlDatabase& connection, const QString& sql) {
    // Reads every row of the query into strings, so a case can compare whole rows at once.
    db::Dataset rows(connection);
    rows.setSql(sql);
    // EXPECT rather than ASSERT, because googletest's ASSERT macros return from the function and
    // cannot be used in one that returns a value. The dataset's error text is printed when opening
    // fails.
    EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
    QStringList lines;
    // Each row becomes one string. The cases write their expected rows in this same '|' form, with
    // an empty value showing as nothing between two bars.
    for (int row = 0; row < rows.recordCount(); ++row) {
        QStringList values;
        for (int column = 0; column < rows.fieldCount(); ++column)
            values << rows.textAt(row, column).trimmed();
        lines << values.join('|');
    }
    return lines;
}

// A line of a new document: %1 the number (empty for the first line), %2 the
// goods, %3 the document total (the first line's only).
struct DocumentCase {
    // Label passed to SCOPED_TRACE so a failure names its document.
    const char* name;
    // Statements run before the first call: a unit's number format and one earlier document in U1,
    // or the per-buyer setup.
    QStringList fixture;
    // The save statement with its three placeholders, ending in 'into RltNo'; it is passed to
    // ExecSQLReturningNo.
    QString call;
    // The number both lines must get back.
    QString number;
    // The query reading the new rows back, whose result savedRows turns into the form of rows.
    QString rowsSql;
    QStringList rows;
};

// Each case completes this with the cComUnit format column it needs and the unit's values.
const QString newUnit = "insert into cComUnit (ComUnit_ID, ";

// In each dated case U1 already has List_No 7 with the first number, so the new lines take List_No
// 8 and 9 and the number after it. The order's U2 document at List_No 20 raises neither.
// Should_Amt is 27 then 0, because only the first line passes the total. The quotation is sent
// with state 'I' and stored as 'N'. After P_SPAEX is called with 'PactFmtClient' and 'Y', the
// number opens with C1's Pact_Prefix KH, with List_No from 1 in an empty table.
const DocumentCase documentCases[] = {
    {"purchase order",
     {newUnit + "InDent_Fmt) values ('U1', 'CG;YYMMDD001')",
      "insert into aIndent (ComUnit_ID, List_No, InDent_No, RowNo) values ('U1', 7, 'CG080305001', 1)",
      "insert into aIndent (ComUnit_ID, List_No, InDent_No, RowNo) values ('U2', 20, 'CG080305009', 1)"},
     " select * from P_AINDENT('A', 'U1', 0, '2008-03-20', '北门', '%1', 'S1', 0, '%2', '10', '2.5', "
     "'行备注', "
     "'0.13', '2.83', '%3', '李四', '张三', '2008-03-06', '说明', 'N', 0, '1', '2008-03-05', 'ZS1') into "
     "RltNo;",
     "CG080305002",
     "select List_No, RowNo, cast(Deliver_Date as date), Deliver_Addr, InDent_No, SupplierCom_ID, "
     "Material_ID, "
     "In_Num, Unit_Price, Row_Remark, Tax_Rate, UnitPrice_Tax, Should_Amt, Handle_Man, Input_Man, "
     "cast(Input_Date as date), Remark, Indent_State, InI_Num, StorePos_ID, cast(InDent_Date as date), "
     "Self_No "
     "from aIndent where ComUnit_ID = 'U1' and List_No > 7 order by List_No",
     {"8|1|2008-03-20|北门|CG080305002|S1|M1|10|2.5|行备注|0.13|2.83|27|李四|张三|2008-03-06|说明|N|0|1|2008-"
      "03-05|ZS1",
      "9|2|2008-03-20|北门|CG080305002|S1|M2|10|2.5|行备注|0.13|2.83|0|李四|张三|2008-03-06|说明|N|0|1|2008-"
      "03-05|ZS1"}},
    {"supplier receipt, numbered with the order prefix by month",
     {newUnit + "InDent_Fmt) values ('U1', 'CG;YYMMDD001')",
      "insert into aReceipt (ComUnit_ID, List_No, Receipt_No, RowNo) values ('U1', 7, 'CG080300001', 1)"},
     " select * from P_aReceipt('A', 'U1', 0, '2008-03-20', '北门', '%1', 'S1', 0, '%2', '10', 0, '2.5', "
     "'行备注', '0.13', '2.83', '%3', '李四', '张三', '2008-03-06', '说明', 'N', '1', 'CG080305001', "
     "'2008-03-05', 'ZS1') into RltNo;",
     "CG080300002",
     "select List_No, RowNo, cast(Deliver_Date as date), Deliver_Addr, Receipt_No, SupplierCom_ID, "
     "Material_ID, "
     "In_Num, InI_Num, Unit_Price, Row_Remark, Tax_Rate, UnitPrice_Tax, Should_Amt, Handle_Man, Input_Man, "
     "cast(Input_Date as date), Remark, Receipt_State, StorePos_ID, InDent_No, cast(Receipt_Date as date), "
     "Self_No from aReceipt where ComUnit_ID = 'U1' and List_No > 7 order by List_No",
     {"8|1|2008-03-20|北门|CG080300002|S1|M1|10|0|2.5|行备注|0.13|2.83|27|李四|张三|2008-03-06|说明|N|1|"
      "CG080305001|2008-03-05|ZS1",
      "9|2|2008-03-20|北门|CG080300002|S1|M2|10|0|2.5|行备注|0.13|2.83|0|李四|张三|2008-03-06|说明|N|1|"
      "CG080305001|2008-03-05|ZS1"}},
    {"quotation, not yet taken into a bill",
     {newUnit + "Price_Fmt) values ('U1', 'BJ;YYMM00001')",
      "insert into aOutPrice (ComUnit_ID, List_No, Price_No, RowNo) values ('U1', 7, 'BJ080300001', 1)"},
     " select * from P_aOutPrice('A', 'U1', 0,'%1', '2008-03-05', '1', '01', 'C1', 0, '%2', '10','3','0.9',"
     "'2.7','行备注', '李四','%3','张三','2008-03-06', 0, '说明', 'I') into RltNo;",
     "BJ080300002",
     "select List_No, RowNo, Price_No, cast(Price_Date as date), oBizType_ID, ClientType_ID, Client_ID2, "
     "Material_ID, Price_Num, Retail_Price, Out_Agio, UnitPrice, Row_Remark, Price_Name, Sum_Amt, Input_Man, "
     "cast(Input_Date as date), Input_Time, Remark, Price_State from aOutPrice where ComUnit_ID = 'U1' "
     "and List_No > 7 order by List_No",
     {"8|1|BJ080300002|2008-03-05|1|01|C1|M1|10|3|0.9|2.7|行备注|李四|27|张三|2008-03-06|0|说明|N",
      "9|2|BJ080300002|2008-03-05|1|01|C1|M2|10|3|0.9|2.7|行备注|李四|0|张三|2008-03-06|0|说明|N"}},
    {"sales contract in the unit's format",
     {newUnit + "Pact_Fmt) values ('U1', 'HT;YYMMDD001')",
      "insert into aPact (ComUnit_ID, List_No, Pact_No, RowNo) values ('U1', 7, 'HT080305001', 1)"},
     " select * from P_aPact('A', 'U1', 0, '%1', '购销合同', '2008-03-05', '本市', 'S1', '1', '01', 'C1', "
     "'2008-04-01', 0, '%2', '10', 0, '3', '0.9', '2.7', '行备注', '李四', '%3', '合格', '送货', '1', '50', "
     "'汽运', '包退', '回收', '验收', '保修', '月结', '附件', '违约', '协商', '其他', '1900-01-01', '张三', "
     "'2008-03-06', '说明', 'N') into RltNo;",
     "HT080305002",
     "select List_No, RowNo, Pact_No, Pact_Name, cast(Pact_Date as date), Pact_Addr, SupplierCom_ID, "
     "oBizType_ID, ClientType_ID, Client_ID2, cast(Deliver_Date as date), Material_ID, Pact_Num, "
     "Deliver_Num, "
     "Retail_Price, Out_Agio, UnitPrice, Row_Remark, Duty_Name, Sum_Amt, Quali_Term, Deliver_Addr, "
     "TrafficMode_ID, Traffic_Fee, Traffic_Desc, Bad_Cacu, Pack_Recy, Check_Doubt, Bak_Serve, Settle_Term, "
     "Pact_Affix, Fell_Duty, Bother_Solve, Other_Matter, cast(PactValid_Date as date), Input_Man, "
     "cast(Input_Date as date), Remark, Pact_State from aPact where ComUnit_ID = 'U1' and List_No > 7 "
     "order by List_No",
     {"8|1|HT080305002|购销合同|2008-03-05|本市|S1|1|01|C1|2008-04-01|M1|10|0|3|0.9|2.7|行备注|李四|27|合格|"
      "送货|1|50|汽运|包退|回收|验收|保修|月结|附件|违约|协商|其他|1900-01-01|张三|2008-03-06|说明|N",
      "9|2|HT080305002|购销合同|2008-03-05|本市|S1|1|01|C1|2008-04-01|M2|10|0|3|0.9|2.7|行备注|李四|0|合格|"
      "送货|1|50|汽运|包退|回收|验收|保修|月结|附件|违约|协商|其他|1900-01-01|张三|2008-03-06|说明|N"}},
    {"sales contract numbered per buyer",
     {"execute procedure P_SPAEX('PactFmtClient', 'Y')",
      "insert into aClient (ComUnit_ID, Client_ID, Pact_Prefix) values ('U1', 'C1', 'KH')"},
     " select * from P_aPact('A', 'U1', 0, '%1', '购销合同', '2008-03-05', '本市', 'S1', '1', '01', 'C1', "
     "'2008-04-01', 0, '%2', '10', 0, '3', '0.9', '2.7', '行备注', '李四', '%3', '', '', '0', '0', '', '', "
     "'', '', '', '', '', '', '', '', '1900-01-01', '张三', '2008-03-06', '', 'N') into RltNo;",
     "KH080001",
     "select List_No, RowNo, Pact_No from aPact where ComUnit_ID = 'U1' order by List_No",
     {"1|1|KH080001", "2|2|KH080001"}},
    {"reservation",
     {newUnit + "Hold_Fmt) values ('U1', 'YD;YYMMDD001')",
      "insert into aHold (ComUnit_ID, List_No, Hold_No, RowNo) values ('U1', 7, 'YD080305001', 1)"},
     " select * from P_aHold('A', 'U1', 0,'%1', '2008-03-05','1', '01','C1', 0, '%2','10', '3','0.9','2.7',"
     "'行备注','李四', '%3', '张三','2008-03-06','说明', 'N', '3', 0, '1') into RltNo;",
     "YD080305002",
     "select List_No, RowNo, Hold_No, cast(Hold_Date as date), oBizType_ID, ClientType_ID, Client_ID2, "
     "Material_ID, Hold_Num, Retail_Price, Out_Agio, UnitPrice, Row_Remark, Duty_Name, Sum_Amt, Input_Man, "
     "cast(Input_Date as date), Remark, Hold_State, Hold_Days, OutH_Num, StorePos_ID from aHold "
     "where ComUnit_ID = 'U1' and List_No > 7 order by List_No",
     {"8|1|YD080305002|2008-03-05|1|01|C1|M1|10|3|0.9|2.7|行备注|李四|27|张三|2008-03-06|说明|N|3|0|1",
      "9|2|YD080305002|2008-03-05|1|01|C1|M2|10|3|0.9|2.7|行备注|李四|0|张三|2008-03-06|说明|N|3|0|1"}},
};

// Statements sent one after the other; a select hands back the number.
struct KeyedCase {
    const char* name;
    QStringList fixture;
    // Sent in order: those containing 'into RltNo' go through ExecSQLReturningNo, the rest through
    // ExecSQL.
    QStringList calls;
    // The numbers the RltNo calls hand back, in order; empty when every call is an EXECUTE
    // PROCEDURE.
    QStringList returned;
    // The query reading the new rows back, and below it the rows it must give in savedRows' form.
    QString rowsSql;
    QStringList rows;
};

// In the money cases U1's highest is 4 and U2's is 9, so U1's next two are 5 and 6. Supplier
// payments hand back nothing, yet still take ListNo 5 and 6 in U1. The first payment line passes
// -1, 0, '' and -1 for the set-off fields, the second RK1, 30, Y and 5, and both are stored as
// sent. Employees carry no unit, so Stuff_ID goes on from the table's 4, and empty values stay
// empty.
const KeyedCase keyedCases[] = {
    {"money received: the next receipt number of the unit",
     {"insert into aComeAmt (ComUnit_ID, ComeNo) values ('U1', 4)",
      "insert into aComeAmt (ComUnit_ID, ComeNo) values ('U2', 9)"},
     {" select * from P_ACOMEAMT('A', 'U1', 0, 'C1', '2008-03-05', '100', 'ZP1', 'FP1', '张三', "
      "'2008-03-06', "
      "'说明', 'A') into RltNo;",
      " select * from P_ACOMEAMT('A', 'U1', 0, 'C2', '2008-03-07', '50', '', '', '张三', '2008-03-08', '', "
      "'B') into RltNo;"},
     {"5", "6"},
     "select ComeNo, Client_ID, cast(Come_Date as date), Come_Amt, CheQue_No, Invoice_No, Input_Man, "
     "cast(Input_Date as date), Remark, Come_Type from aComeAmt where ComUnit_ID = 'U1' and ComeNo > 4 "
     "order by ComeNo",
     {"5|C1|2008-03-05|100|ZP1|FP1|张三|2008-03-06|说明|A", "6|C2|2008-03-07|50|||张三|2008-03-08||B"}},
    {"money paid: the next payment number of the unit",
     {"insert into aGoAmt (ComUnit_ID, GoNo) values ('U1', 4)",
      "insert into aGoAmt (ComUnit_ID, GoNo) values ('U2', 9)"},
     {" select * from P_aGoAmt('A', 'U1', 0,'S1', '2008-03-05', '100', 'ZP1', 'FP1', '张三', '2008-03-06', "
      "'说明', 'A') into RltNo;",
      " select * from P_aGoAmt('A', 'U1', 0,'S2', '2008-03-07', '50', '', '', '张三', '2008-03-08', '', "
      "'B') into RltNo;"},
     {"5", "6"},
     "select GoNo, SupplierCom_ID, cast(Go_Date as date), Go_Amt, CheQue_No, Invoice_No, Input_Man, "
     "cast(Input_Date as date), Remark, Go_Type from aGoAmt where ComUnit_ID = 'U1' and GoNo > 4 "
     "order by GoNo",
     {"5|S1|2008-03-05|100|ZP1|FP1|张三|2008-03-06|说明|A", "6|S2|2008-03-07|50|||张三|2008-03-08||B"}},
    {"supplier payable and payment line: the set-off, its mark and the payment last",
     {"insert into aSupplierPay (ComUnit_ID, ListNo) values ('U1', 4)",
      "insert into aSupplierPay (ComUnit_ID, ListNo) values ('U2', 9)"},
     {" EXECUTE PROCEDURE P_aSupplierPay('A', 'U1', 0,'S1','ZP1','2008-03-05','100','说明', '3','王五','80',"
      "'张三', '2008-03-06', '-1', 0, '', -1);",
      " EXECUTE PROCEDURE P_aSupplierPay('A', 'U1', 0, 'S1', 'FP1', '2008-03-05', '100', '货款', 1, '王五', "
      "'60', '张三', '2008-03-06', 'RK1', '30', 'Y', '5');"},
     {},
     "select ListNo, Supplier_Com, CheQue_No, cast(sPay_Date as date), sPay_Amt, SupRemark, PayType_ID, "
     "HandleMan, pReal_Amt, Input_Man, cast(Input_Date as date), InListNo, Rid_Amt2, RidMark2, GoNo "
     "from aSupplierPay where ComUnit_ID = 'U1' and ListNo > 4 order by ListNo",
     {"5|S1|ZP1|2008-03-05|100|说明|3|王五|80|张三|2008-03-06|-1|0||-1",
      "6|S1|FP1|2008-03-05|100|货款|1|王五|60|张三|2008-03-06|RK1|30|Y|5"}},
    {"employee: seven values, numbered over the whole table",
     {"insert into aStuff (Stuff_ID, Stuff_Name) values (4, '赵六')"},
     {"EXECUTE PROCEDURE P_ASTUFF('王五','WW','YG01','销售','123456','北京路1号','备注')",
      "EXECUTE PROCEDURE P_ASTUFF('钱七','QQ','','','','','')"},
     {},
     "select Stuff_ID, Stuff_Name, Stuff_Abbr, Stuff_No, Duty, Tel, Stuff_Addr, Remark from aStuff "
     "where Stuff_ID > 4 order by Stuff_ID",
     {"5|王五|WW|YG01|销售|123456|北京路1号|备注", "6|钱七|QQ|||||"}},
};

} // namespace

// Each document is saved as two lines, the second naming the number the first was given.
TEST(InstalledSave, TwoLinesOfANewDocumentShareTheNumberTheFirstOneMade) {
    for (const DocumentCase& c : documentCases) {
        SCOPED_TRACE(c.name);
        // A fresh database per case, so numbers from one case cannot lift the next.
        ChainDatabase db;
        for (const QString& sql : c.fixture)
            db.exec(sql);
        // The first line passes no number, goods M1 and the total 27. ASSERT ends the whole test,
        // skipping the remaining cases, because every later step depends on the number.
        ASSERT_TRUE(TMVars::ExecSQLReturningNo(c.call.arg("", "M1", "27")));
        // Copied now, since the next call writes its own number into the same shared
        // TCodeResult.crNewNo.
        const QString number = TCodeResult.crNewNo;
        EXPECT_EQ(number, c.number);
        // The second line passes that number and a total of 0, so it joins the document instead of
        // starting one.
        ASSERT_TRUE(TMVars::ExecSQLReturningNo(c.call.arg(number, "M2", "0")));
        // Still the same number: the second line made none of its own.
        EXPECT_EQ(TCodeResult.crNewNo, c.number);
        // Both lines are compared column by column, including the 27 and 0 totals.
        EXPECT_EQ(savedRows(db.database.connection(), c.rowsSql), c.rows);
    }
}

// Each case runs its statements in order and collects the numbers the RltNo selects hand back.
TEST(InstalledSave, MoneyAndEmployeeRowsTakeTheNextKey) {
    for (const KeyedCase& c : keyedCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        for (const QString& sql : c.fixture)
            db.exec(sql);
        QStringList returned;
        for (const QString& call : c.calls) {
            // The 'into RltNo' text tells a numbered select from a plain EXECUTE PROCEDURE, which
            // has nothing to hand back.
            if (call.contains("into RltNo")) {
                ASSERT_TRUE(TMVars::ExecSQLReturningNo(call));
                // TCodeResult.crNewNo is overwritten by each call, so it is read straight after
                // this one.
                returned << TCodeResult.crNewNo;
            } else {
                ASSERT_TRUE(TMVars::ExecSQL(call));
            }
        }
        // The list holds one number per RltNo call, in the order sent; for the supplier-payment
        // and employee cases it stays empty.
        EXPECT_EQ(returned, c.returned);
        // The saved rows show the keys taken and every value as stored.
        EXPECT_EQ(savedRows(db.database.connection(), c.rowsSql), c.rows);
    }
}
