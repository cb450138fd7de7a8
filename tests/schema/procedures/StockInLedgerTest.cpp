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

// The first row's values as text: numbers in their shortest form, dates as
// days, texts without padding.
QStringList stockInRowOf(const QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    QStringList values;
    if (!query.exec(sql) || !query.next())
        return {"no row"};
    for (int i = 0; i < query.record().count(); ++i) {
        const QVariant value = query.value(i);
        if (value.typeId() == QMetaType::QDateTime)
            values << value.toDateTime().toString("yyyy-MM-dd");
        else
            values << value.toString().trimmed();
    }
    return values;
}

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
    EXPECT_EQ(stockInRowOf(db.database.connection(), columns + "1"),
              QStringList({"8", "1", "M1", "10"}) + rest);
    EXPECT_EQ(stockInRowOf(db.database.connection(), columns + "2"),
              QStringList({"9", "2", "M2", "4"}) + rest);
}
