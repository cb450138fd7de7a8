/*
 * Builds the SQL text that records a new bill's sales invoices and keeps the InvoiceState column
 * of aOutMemo lines in step with them. Each builder only returns text for the caller to run.
 * Values are quoted with db::quote, and numbers pass through the local number helper first.
 * InvoiceStateOf holds the state rule. Registration writes that state straight after each insert,
 * and the later refresh reapplies it over all of a bill's lines.
 */
#include "sales/OutMemo/OutMemoInvoiceSql.h"

#include "core/records/TrSetup.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

namespace outmemo {

namespace invoice_sql {

// Filters on the company unit and the bill number. The leading space lets the filter follow a
// table name directly.
QString billRows(const QString& unitId, const QString& billNo) {
    return " where ComUnit_ID=" + db::quote(unitId) + " and OutBase_No=" + db::quote(billNo);
}

QString goodsRows(const InvoiceEntry& entry) {
    return billRows(entry.unitId, entry.billNo) + " and Material_ID=" + db::quote(entry.goodsId) + " ";
}

// Blank text becomes "0", so both the SQL and the state comparison always get a number.
QString number(const QString& text) {
    const QString plain = TMVars::VariantToNumberText(text).trimmed();
    return plain.isEmpty() ? QStringLiteral("0") : plain;
}

} // namespace invoice_sql

QChar InvoiceStateOf(const QString& quantity, const QString& invoiced) {
    // A null invoiced sum from the lines query arrives empty and counts as 0 here.
    const QString clean = invoice_sql::number(invoiced);
    // The two values are compared as formatted text, not as doubles. Example: quantity 10 and
    // invoiced 4 format differently, and 4 is not zero, so the state is 'B'. Quantity 0 with
    // invoiced blank both become "0", so the state is 'A'.
    if (TMVars::FormatQuantityKeepZero(invoice_sql::number(quantity)) ==
        TMVars::FormatQuantityKeepZero(clean))
        return 'A';
    return TMVars::TextToFloat(clean) != 0 ? QChar('B') : QChar('C');
}

QString BuildInvoiceLineNoSql(const InvoiceEntry& entry) {
    return "select Order_ID from aOutMemo" + invoice_sql::goodsRows(entry);
}

QString BuildRegisterInvoiceSql(const InvoiceEntry& entry, const QString& lineNo) {
    const bool firebird = IsFirebird();
    QString sql;
    // SQL Server reads the line's Order_ID into a variable in the same batch, so it needs no
    // lineNo. Firebird gets the line number from the caller instead.
    if (!firebird)
        sql =
            "DECLARE @Order_ID int; select @Order_ID=Order_ID from aOutMemo" + invoice_sql::goodsRows(entry);
    sql += "insert into aSaleInvoice (ComUnit_ID,Order_ID,RowNo,OutBase_No,Material_ID,InVoice_Date,"
           "InVoice_Num,Remark,InVoice_Man,Sale_InVoiceNo,Back_AmtDates,InVoice_Type) values (" +
           db::quote(entry.unitId) + "," + (firebird ? db::quote(lineNo) : QStringLiteral("@Order_ID")) +
           "," + db::quote(entry.rowNo) + "," + db::quote(entry.billNo) + "," + db::quote(entry.goodsId) +
           "," + db::quote(entry.outDate) + "," + db::quote(invoice_sql::number(entry.invoiced)) + "," +
           db::quote(entry.remark) + "," + db::quote(entry.invoiceMan) + "," + db::quote(entry.paperNo) +
           ",''," + db::quote(entry.invoiceType) + "); ";
    // The update's filter matches every line of the bill that carries these goods, not only this
    // grid row.
    sql += "update aOutMemo set InvoiceState=" +
           db::quote(QString(InvoiceStateOf(entry.quantity, entry.invoiced))) +
           invoice_sql::goodsRows(entry) + ";";
    return sql;
}

QString BuildSaleInvoiceCountSql(const QString& unitId, const QString& billNo) {
    return "select count(*) from aSaleInvoice" + invoice_sql::billRows(unitId, billNo) + " ";
}

QString BuildInvoicedLinesSql(const QString& unitId, const QString& billNo) {
    return "select o.Order_ID,o.PerOut_Num,(select sum(i.InVoice_Num) from aSaleInvoice i where "
           "i.ComUnit_ID=o.ComUnit_ID and i.OutBase_No=o.OutBase_No and i.Order_ID=o.Order_ID) as Invoiced "
           "from aOutMemo o where o.ComUnit_ID=" +
           db::quote(unitId) + " and o.OutBase_No=" + db::quote(billNo) + " order by o.RowNo ";
}

QString BuildLineInvoiceStateSql(const QString& unitId, const QString& billNo, const QString& lineNo,
                                 QChar state) {
    return "update aOutMemo set InvoiceState=" + db::quote(QString(state)) +
           invoice_sql::billRows(unitId, billNo) + " and Order_ID=" + db::quote(lineNo) + " ";
}

} // namespace outmemo
