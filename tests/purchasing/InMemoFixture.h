/*
 * Seeds a documents database for stock-in tests with one unit, one supplier, three goods, the
 * operator's name and the server date, and builds lines and bills that agree with that seed.
 * addLot adds earlier stock-in lots to aAuditor for tests that need stock history. inLine and
 * newBill fill every field of a line and a bill, so a test changes only the field it checks. The
 * constructor writes two globals, and the destructor resets the operator record.
 */
#pragma once

#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/DocumentsFixture.h"
#include "purchasing/InMemo/InMemoBill.h"

// Unit "U1" numbering stock-in bills "RK080305001" …, supplier "S1",
// store 1, goods G1 … G3, and the operator "op" working on 2008-03-05.
struct InMemoDatabase : DocumentsDatabase {
    InMemoDatabase() {
        // The unit's format 'RK;YYMMDD001' fits the number newBill uses: 'RK', then 080305 for
        // 2008-03-05, then 001.
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, InWare_Fmt) values ('U1', '总店', "
             "'RK;YYMMDD001')");
        exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('U1', 'S1', "
             "'供应商一')");
        // Each code also builds the name, so G2 becomes 药G2, the same name inLine puts on its
        // lines.
        for (const char* goods : {"G1", "G2", "G3"})
            exec(QString("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values ('%1', "
                         "'药%1', '10片')")
                     .arg(goods));
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-05";
    }
    ~InMemoDatabase() { TsOperator = {}; }

    // A stock-in lot of an earlier bill.
    void addLot(int listNo, const QString& goods, double in, double out = 0, const QString& batch = {},
                const QString& date = "2008-03-01") {
        // The last arg call fills the two lowest remaining markers in order, so %5 takes the date
        // and %6 the batch; every lot is in store 1 at unit price 5 with state 'V'.
        exec(
            QString(
                "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
                "In_Date, In_Num, Out_Num, Back_Num, Audit_State, Unit_Price, Batch_No, iBillType_ID) values "
                "('U1', %1, 'RK%1', 1, '%2', 1, '%5', %3, %4, 0, 'V', 5, '%6', 1)")
                .arg(listNo)
                .arg(goods)
                .arg(in)
                .arg(out)
                .arg(date, batch));
    }
};

// A line of goods into store 1.
inline InMemoLine inLine(int row, const QString& goods, const QString& quantity,
                         const QString& price = "10") {
    InMemoLine line;
    line.row = row;
    line.Material_ID = goods;
    line.Material_Name = "药" + goods;
    line.Material_Pattern = "10片";
    line.In_Num = quantity;
    line.Unit_Price = price;
    line.Tax_Rate = "0";
    line.Pre_RetailPrice = "0";
    line.Pre_JobPrice = "0";
    line.StorePos_ID = "1";
    return line;
}

// A new stock-in bill from S1 as the checks leave it.
inline InMemoBill newBill(const QList<InMemoLine>& lines, const QString& should = "0",
                          const QString& real = "0") {
    InMemoBill bill;
    bill.ComUnit_ID = "U1";
    bill.EditMode = 'A';
    bill.InBillType = "1";
    bill.In_Date = QDate(2008, 3, 5);
    bill.InWare_No = "RK080305001";
    bill.StorePos_ID = "1";
    bill.Supplier_Com = "S1";
    bill.AmtMode_ID = "1";
    bill.In_Name = "张三";
    bill.Should_Amt = should;
    bill.Real_Amt = real;
    bill.sPay_EndDays = "0";
    bill.Tax_Rate = "0";
    bill.lines = lines;
    return bill;
}
