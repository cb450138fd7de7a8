/*
 * Fills the outbound-bill ledgers the print benchmarks run on and wraps one in a PrintLedger. Each
 * filler first adds ten goods, then inserts bills with a single execute block. fillOutboundLedger
 * also reprices one bill and appends rows to it. outboundLedger stores that filler as a closure,
 * which PrintSession later calls on its own connection. writeWorkstationFile puts a file in the
 * program folder.
 */
#include "PrintBills.h"

#include "ViewBench.h"
#include "core/records/TrSetup.h"

#include <QFile>

namespace printbench {

// One row per bill: i = 13 gives Order_ID 14, bill 'XS000000013' and goods M3. The unit's update
// sets the print header and outbound title fields.
bool fillOutboundBills(QSqlDatabase& connection, int bills) {
    return viewbench::fillUnitsStoresAndGoods(connection, 10) &&
           viewbench::run(connection,
                          "update cComUnit set Report_Head='本店', Tel='0571-1', Title_Out='本店出库单', "
                          "RowCount_Out=14, Other_AccNo='开户行' where ComUnit_ID='01'") &&
           viewbench::run(connection,
                          QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                  "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "oBillType_ID) values('01', :i + 1, 'XS' || lpad(:i, 9, '0'), 1, "
                                  "'M' || mod(:i, 10), 1); i = i + 1; end end")
                              .arg(bills));
}

// Row i belongs to bill i / rowsPerBill, with RowNo mod(i, rowsPerBill) + 1. With rowsPerBill 5, i
// = 12 gives bill XS000000002, row 3. The update then prices billNo's first rows at 9 + RowNo. The
// last block appends rows rowsPerBill … lines − 1 to billNo, with Order_ID bills × rowsPerBill +
// i. With 100 bills of 5 rows, the appended Order_IDs start at 505, past the first 500. When lines
// ≤ rowsPerBill, nothing is appended.
bool fillOutboundLedger(QSqlDatabase& connection, int bills, int rowsPerBill, const QString& billNo,
                        int lines) {
    return viewbench::fillUnitsStoresAndGoods(connection, 10) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                       "PerOut_Num,Out_UnitPrice,Retail_Price,PerOut_Date,Client_ID2,oBillType_ID) "
                       "values('01', :i + 1, 'XS' || lpad(:i / %2, 9, '0'), mod(:i, %2) + 1, "
                       "'M' || mod(:i, 10), 1 + mod(:i, 3), 9, 12.5, '2020-01-01', 'C1', 1); "
                       "i = i + 1; end end")
                   .arg(bills * rowsPerBill)
                   .arg(rowsPerBill)) &&
           viewbench::run(connection,
                          QString("update aOutMemo set Out_UnitPrice = 9 + RowNo, Retail_Price = 12 + RowNo "
                                  "where OutBase_No = '%1'")
                              .arg(billNo)) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = %1; begin while (i < %2) do begin "
                       "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                       "PerOut_Num,Out_UnitPrice,Retail_Price,PerOut_Date,Client_ID2,oBillType_ID) "
                       "values('01', %3 + :i, '%4', :i + 1, 'M' || mod(:i, 10), 2, 9 + :i, "
                       "12 + :i, '2020-01-01', 'C1', 1); i = i + 1; end end")
                   .arg(rowsPerBill)
                   .arg(lines)
                   .arg(bills * rowsPerBill)
                   .arg(billNo));
}

// WriteOnly truncates an existing file. The result is true when the open succeeded and the write
// did not report an error.
bool writeWorkstationFile(const QString& name, const QString& text) {
    QFile file(TrSetup.ProgramFolder + name);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// unit and group keep their defaults, "01" and General.
PrintLedger outboundLedger(int bills, int rowsPerBill, const QString& billNo, int lines,
                           std::function<void()> registerRoutines, const QString& fontSample) {
    PrintLedger ledger;
    ledger.what =
        QString("%1 outbound bills of %2 rows and one of %3").arg(bills).arg(rowsPerBill).arg(lines);
    // Captures by value, so the closure keeps billNo and the counts after this call returns.
    ledger.fill = [=](QSqlDatabase& connection) {
        return fillOutboundLedger(connection, bills, rowsPerBill, billNo, lines);
    };
    ledger.registerRoutines = std::move(registerRoutines);
    ledger.fontSample = fontSample;
    return ledger;
}

} // namespace printbench
