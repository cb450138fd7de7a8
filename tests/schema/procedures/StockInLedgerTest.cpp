// The stock-in ledger procedures on the embedded engine: lines of a new
// bill, the bill's totals and payable, line and bill deletes, and a
// branch's stock-in kept in step with the head office's distribution.

#include "support/ChainDatabase.h"

#include "support/QtPrinters.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace {

// A stock-in line as the stock-in save sends it: every argument quoted, the
// bill number empty for the bill's first line.
QString auditorInsertCall(const QString& number, const QString& material, const QString& quantity) {
    return "select * from P_AAUDITOR_I('U1','2008-03-05','" + number + "','" + material + "','inv','" +
           quantity +
           "','0','2.5','17','2.93','15','2008-03-20','cp','S1','remark','handler','3','B1','2009-01-01',"
           "'operator','2008-03-05 10:11:12','10','5','2007-12-01','good','pass','HO1','6','1','row',"
           "'checker','keeper','accountant','buyer','','1900-01-01','I','ind','pact','rec','head','4.5',"
           "'3.5','0')";
}

// Each row's values joined by "|".
QStringList stockInRowsOf(const QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    QStringList rows;
    if (!query.exec(sql))
        return {"error"};
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            values << (value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString("yyyy-MM-dd")
                                                              : value.toString().trimmed());
        }
        rows << values.join('|');
    }
    return rows;
}

void setAccDefAmt(ChainDatabase& db, const char* value) {
    db.exec(QString("update or insert into sPaEx (Para_ID, Para_Name) values ('AccDefAmt', '%1') "
                    "matching (Para_ID)")
                .arg(value));
}

const QString stockInLines = "select List_No, InWare_No, aOrder_ID, Should_Amt, Real_Amt from aAuditor "
                             "where ComUnit_ID = 'U1' order by List_No";
const QString stockInPayables = "select ListNo, InListNo, Supplier_Com, sPay_Amt, pReal_Amt, PayType_ID from "
                                "aSupplierPay where ComUnit_ID = 'U1' order by ListNo";

} // namespace

TEST(StockInLedger, LinesOfANewBillShareTheNumberTheFirstOneMakes) {
    ChainDatabase db;
    // An earlier bill of the day and another unit's higher List_No.
    db.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID) values ('U1', 7, '080305001', 1)");
    db.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID) values ('U2', 50, 'X', 1)");
    const QString number = db.scalar(auditorInsertCall("", "M1", "10"));
    EXPECT_EQ(number, "080305002");
    EXPECT_EQ(db.scalar(auditorInsertCall(number, "M2", "4")), number);

    const QString columns =
        "select List_No, aOrder_ID, Material_ID, In_Num, In_Date, Invoice_No, Out_Num, Unit_Price, Tax_Rate, "
        "UnitPrice_Tax, sPay_EndDays, ShouldPay_Date, ChangePrice_No, Supplier_Com, InRemark, In_Name, "
        "StorePos_ID, Batch_No, Valid_Date, Input_Man, Input_Date, Input_Time, AmtMode_ID, Create_Date, "
        "Face_Quali, Chk_Conclu, HeadOutBase_No, iBillType_ID, iBizType_ID, Row_Remark, Chk_Man, Keep_Man, "
        "Acc_Man, Buy_Man, Audit_Man, Audit_Date, Audit_State, InDent_No, Pact_No, Receipt_No, Head_No, "
        "Pre_RetailPrice, Pre_JobPrice, Back_Num, Out_Date, Should_Amt, Real_Amt from aAuditor "
        "where ComUnit_ID = 'U1' and InWare_No = '" +
        number + "' and aOrder_ID = ";
    const QStringList rest = {
        "2008-03-05", "inv", "0",       "2.5",        "17",         "2.93",  "15",         "2008-03-20",
        "cp",         "S1",  "remark",  "handler",    "3",          "B1",    "2009-01-01", "operator",
        "2008-03-05", "10",  "5",       "2007-12-01", "good",       "pass",  "HO1",        "6",
        "1",          "row", "checker", "keeper",     "accountant", "buyer", "",           "1900-01-01",
        "I",          "ind", "pact",    "rec",        "head",       "4.5",   "3.5",        "0",
        "1900-01-01", "0",   "0"};
    EXPECT_EQ(stockInRowsOf(db.database.connection(), columns + "1"),
              QStringList((QStringList({"8", "1", "M1", "10"}) + rest).join('|')));
    EXPECT_EQ(stockInRowsOf(db.database.connection(), columns + "2"),
              QStringList((QStringList({"9", "2", "M2", "4"}) + rest).join('|')));
}

namespace {

struct TotalsCase {
    const char* name;
    const char* accDefAmt;
    QStringList payables; // ListNo, sPay_Amt, pReal_Amt of the bill's payables
    QStringList lines;
    QStringList expectedPayables;
};

const TotalsCase totalsCases[] = {
    {"no payable: one is made after the unit's last",
     "N",
     {},
     {"1|RK1|1|50|40", "2|RK1|2|0|0"},
     {"2|RK0|S0|9|9|1", "3|RK1|S1|0|0|2", "4|RK1|S2|50|40|1"}},
    {"no payable and amounts left to finance: the total only",
     "Y",
     {},
     {"1|RK1|1|50|0", "2|RK1|2|0|0"},
     {"2|RK0|S0|9|9|1", "3|RK1|S1|0|0|2"}},
    {"one payable takes both amounts and the supplier",
     "N",
     {"5, 10, 10"},
     {"1|RK1|1|50|40", "2|RK1|2|0|0"},
     {"2|RK0|S0|9|9|1", "3|RK1|S1|0|0|2", "5|RK1|S2|50|40|1"}},
    {"one payable and amounts left to finance: its total only",
     "Y",
     {"5, 10, 10"},
     {"1|RK1|1|50|0", "2|RK1|2|0|0"},
     {"2|RK0|S0|9|9|1", "3|RK1|S1|0|0|2", "5|RK1|S1|50|10|1"}},
    {"two payables collapse onto the first",
     "N",
     {"6, 10, 10", "5, 10, 10"},
     {"1|RK1|1|50|40", "2|RK1|2|0|0"},
     {"2|RK0|S0|9|9|1", "3|RK1|S1|0|0|2", "5|RK1|S2|50|40|1", "6|RK1|S2|0|0|1"}},
    {"paid amounts that already add up stay spread",
     "N",
     {"5, 10, 15", "6, 10, 25"},
     {"1|RK1|1|50|40", "2|RK1|2|0|0"},
     {"2|RK0|S0|9|9|1", "3|RK1|S1|0|0|2", "5|RK1|S2|50|15|1", "6|RK1|S2|0|25|1"}},
};

} // namespace

TEST(StockInLedger, BillTotalsGoOnLineOneAndOnePayable) {
    for (const TotalsCase& c : totalsCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        setAccDefAmt(db, c.accDefAmt);
        db.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Should_Amt, Real_Amt) "
                "values ('U1', 1, 'RK1', 1, 0, 0)");
        db.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Should_Amt, Real_Amt) "
                "values ('U1', 2, 'RK1', 2, 0, 0)");
        // Another bill's payable, the bill's own payment of another kind
        // and another unit's payable of the same number.
        db.exec("insert into aSupplierPay (ComUnit_ID, ListNo, InListNo, Supplier_Com, sPay_Amt, pReal_Amt, "
                "PayType_ID) values ('U1', 2, 'RK0', 'S0', 9, 9, 1)");
        db.exec("insert into aSupplierPay (ComUnit_ID, ListNo, InListNo, Supplier_Com, sPay_Amt, pReal_Amt, "
                "PayType_ID) values ('U1', 3, 'RK1', 'S1', 0, 0, 2)");
        db.exec("insert into aSupplierPay (ComUnit_ID, ListNo, InListNo, Supplier_Com, sPay_Amt, pReal_Amt, "
                "PayType_ID) values ('U2', 8, 'RK1', 'S1', 7, 7, 1)");
        for (const QString& payable : c.payables)
            db.exec(
                "insert into aSupplierPay (ComUnit_ID, ListNo, sPay_Amt, pReal_Amt, InListNo, Supplier_Com, "
                "PayType_ID) values ('U1', " +
                payable + ", 'RK1', 'S1', 1)");
        db.exec(
            "EXECUTE PROCEDURE P_AAUDITOR_SUM('U1','2008-03-05','RK1','S2','handler','50','40','operator', "
            "'2008-03-05 10:11:12')");
        EXPECT_EQ(stockInRowsOf(db.database.connection(), stockInLines), c.lines);
        EXPECT_EQ(stockInRowsOf(db.database.connection(), stockInPayables), c.expectedPayables);
        EXPECT_EQ(stockInRowsOf(db.database.connection(),
                                "select sPay_Amt, pReal_Amt from aSupplierPay where ComUnit_ID = 'U2'"),
                  QStringList({"7|7"}));
    }
}

TEST(StockInLedger, AMadePayableCarriesTheBillsDateHandlerAndEntry) {
    ChainDatabase db;
    db.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID) values ('U1', 1, 'RK1', 1)");
    db.exec("EXECUTE PROCEDURE P_AAUDITOR_SUM('U1','2008-03-05','RK1','S2','handler','50','40','operator', "
            "'2008-03-06 10:11:12')");
    EXPECT_EQ(stockInRowsOf(db.database.connection(),
                            "select ListNo, sPay_Date, HandleMan, Input_Man, Input_Date, PayType_ID from "
                            "aSupplierPay"),
              QStringList({"1|2008-03-05|handler|operator|2008-03-06|1"}));
}

namespace {

struct DeleteCase {
    const char* name;
    const char* accDefAmt;
    QString call;
    QStringList lines;
    QStringList payables;
};

// Bill RK1: 10 × 2 + 5 × 4 + 1 × 10 = 50, of which 40 paid; bill RK2: one line.
const DeleteCase deleteCases[] = {
    {"line 1: the next line carries the new total and what is left paid",
     "N",
     "'L','U1','11','RK1'",
     {"12|RK1|1|30|20", "13|RK1|3|0|0", "14|RK2|1|8|8"},
     {"1|RK1|S1|30|20|1", "2|RK2|S1|8|8|1"}},
    {"a later line: line 1 keeps the totals",
     "N",
     "'L','U1','12','RK1'",
     {"11|RK1|1|30|20", "13|RK1|3|0|0", "14|RK2|1|8|8"},
     {"1|RK1|S1|30|20|1", "2|RK2|S1|8|8|1"}},
    {"amounts left to finance: only the totals payable change",
     "Y",
     "'L','U1','11','RK1'",
     {"12|RK1|1|30|40", "13|RK1|3|0|0", "14|RK2|1|8|8"},
     {"1|RK1|S1|30|40|1", "2|RK2|S1|8|8|1"}},
    {"the last line: the payable goes with it",
     "N",
     "'L','U1','14','RK2'",
     {"11|RK1|1|50|40", "12|RK1|2|0|0", "13|RK1|3|0|0"},
     {"1|RK1|S1|50|40|1"}},
    {"a line of another bill: nothing changes",
     "N",
     "'L','U1','14','RK1'",
     {"11|RK1|1|50|40", "12|RK1|2|0|0", "13|RK1|3|0|0", "14|RK2|1|8|8"},
     {"1|RK1|S1|50|40|1", "2|RK2|S1|8|8|1"}},
    {"the whole bill: lines and payables", "N", "'A','U1',0,'RK1'", {"14|RK2|1|8|8"}, {"2|RK2|S1|8|8|1"}},
};

} // namespace

TEST(StockInLedger, DeletesKeepTheBillsMoneyInStep) {
    for (const DeleteCase& c : deleteCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        setAccDefAmt(db, c.accDefAmt);
        const QString line = "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, In_Num, "
                             "Unit_Price, Should_Amt, Real_Amt) values ";
        db.exec(line + "('U1', 11, 'RK1', 1, 10, 2, 50, 40)");
        db.exec(line + "('U1', 12, 'RK1', 2, 5, 4, 0, 0)");
        db.exec(line + "('U1', 13, 'RK1', 3, 1, 10, 0, 0)");
        db.exec(line + "('U1', 14, 'RK2', 1, 2, 4, 8, 8)");
        db.exec(line + "('U2', 11, 'RK1', 1, 10, 2, 20, 20)");
        const QString payable =
            "insert into aSupplierPay (ComUnit_ID, ListNo, InListNo, Supplier_Com, sPay_Amt, "
            "pReal_Amt, PayType_ID) values ";
        db.exec(payable + "('U1', 1, 'RK1', 'S1', 50, 40, 1)");
        db.exec(payable + "('U1', 2, 'RK2', 'S1', 8, 8, 1)");
        db.exec(payable + "('U2', 1, 'RK1', 'S1', 20, 20, 1)");
        db.exec("EXECUTE PROCEDURE P_aAuditor_D(" + c.call + ")");
        EXPECT_EQ(stockInRowsOf(db.database.connection(), stockInLines), c.lines);
        EXPECT_EQ(stockInRowsOf(db.database.connection(), stockInPayables), c.payables);
        EXPECT_EQ(db.scalar("select count(*) from aAuditor where ComUnit_ID = 'U2'") + "/" +
                      db.scalar("select count(*) from aSupplierPay where ComUnit_ID = 'U2'"),
                  "1/1");
    }
}

namespace {

struct BranchCase {
    const char* name;
    const char* accDefAmt;
    int row;
    QStringList lines; // List_No, In_Num, Unit_Price, AmtMode_ID, In_Date, Should_Amt, Real_Amt
    QStringList payables;
};

const BranchCase branchCases[] = {
    {"a later row: its lines only",
     "N",
     2,
     {"1|6|1|1|2008-03-01|6|6", "2|7|2.5|3|2008-03-05|0|0", "3|1|1|1|2008-03-01|0|0"},
     {"1|2008-03-01|h0|6|6|H0", "2|2008-03-01|h0|0|0|H0"}},
    {"the first row: the bill's totals and every payable",
     "N",
     1,
     {"1|6|1|1|2008-03-01|30|20", "2|7|2.5|3|2008-03-05|0|0", "3|1|1|1|2008-03-01|0|0"},
     {"1|2008-03-05|h1|30|20|H1", "2|2008-03-05|h1|30|20|H1"}},
    {"the first row with amounts left to finance",
     "Y",
     1,
     {"1|6|1|1|2008-03-01|30|6", "2|7|2.5|3|2008-03-05|0|0", "3|1|1|1|2008-03-01|0|0"},
     {"1|2008-03-05|h1|30|6|H1", "2|2008-03-05|h1|30|0|H1"}},
};

} // namespace

TEST(StockInLedger, ABranchStockInFollowsTheHeadOfficesDistribution) {
    for (const BranchCase& c : branchCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        setAccDefAmt(db, c.accDefAmt);
        const QString out = "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, Batch_No, "
                            "PerOut_Num) values ";
        // M1 of batch B1 left the head office from two stock entries.
        db.exec(out + "('H1', 1, 'XS1', 'M1', 'B1', 3)");
        db.exec(out + "('H1', 2, 'XS1', 'M1', 'B1', 4)");
        db.exec(out + "('H1', 3, 'XS1', 'M1', 'B2', 5)");
        db.exec(out + "('H1', 4, 'XS1', 'M2', 'B1', 6)");
        db.exec(out + "('H1', 5, 'XS2', 'M1', 'B1', 100)");
        db.exec(out + "('S1', 6, 'XS1', 'M1', 'B1', 100)");
        const QString line = "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                             "Batch_No, Supplier_Com, In_Num, Unit_Price, AmtMode_ID, In_Date, Should_Amt, "
                             "Real_Amt) values ";
        db.exec(line + "('S1', 1, 'RK9', 1, 'M2', 'B1', 'H1', 6, 1, 1, '2008-03-01', 6, 6)");
        db.exec(line + "('S1', 2, 'RK9', 2, 'M1', 'B1', 'H1', 1, 1, 1, '2008-03-01', 0, 0)");
        db.exec(line + "('S1', 3, 'RK9', 3, 'M1', 'B1', 'ZZ', 1, 1, 1, '2008-03-01', 0, 0)");
        db.exec(line + "('S2', 1, 'RK9', 1, 'M1', 'B1', 'H1', 1, 1, 1, '2008-03-01', 0, 0)");
        const QString payable =
            "insert into aSupplierPay (ComUnit_ID, ListNo, InListNo, Supplier_Com, sPay_Date, "
            "HandleMan, sPay_Amt, pReal_Amt, PayType_ID) values ";
        db.exec(payable + "('S1', 1, 'RK9', 'H0', '2008-03-01', 'h0', 6, 6, 1)");
        db.exec(payable + "('S1', 2, 'RK9', 'H0', '2008-03-01', 'h0', 0, 0, 3)");
        db.exec(
            QString(
                "EXECUTE PROCEDURE P_UPDATE_SUB_IN('%1','H1','S1','RK9','XS1','2008-03-05','M1','2.5','3',"
                "'H1','30','20','B1','h1')")
                .arg(c.row));
        EXPECT_EQ(
            stockInRowsOf(db.database.connection(),
                          "select List_No, In_Num, Unit_Price, AmtMode_ID, In_Date, Should_Amt, Real_Amt "
                          "from aAuditor where ComUnit_ID = 'S1' order by List_No"),
            c.lines);
        EXPECT_EQ(stockInRowsOf(db.database.connection(),
                                "select ListNo, sPay_Date, HandleMan, sPay_Amt, pReal_Amt, Supplier_Com from "
                                "aSupplierPay where ComUnit_ID = 'S1' order by ListNo"),
                  c.payables);
        EXPECT_EQ(db.scalar("select In_Num from aAuditor where ComUnit_ID = 'S2'").toDouble(), 1.0);
    }
}
