#pragma once

#include <QChar>
#include <QString>

// The sales invoices of an outbound bill's lines: the rows entered with a new
// bill, and each line's invoice state ('A' fully, 'B' partly, 'C' not
// invoiced), which finance reads.
namespace outmemo {

// One grid row's invoice, entered with a new bill.
struct InvoiceEntry {
    QString unitId = {};
    QString billNo = {};
    QString goodsId = {};
    QString rowNo = {};       // the grid row
    QString outDate = {};     // "YYYY-MM-DD"
    QString quantity = {};    // the row's quantity
    QString invoiced = {};    // the invoiced quantity, a clean number
    QString remark = {};      // the row's remark
    QString invoiceMan = {};  // handled by
    QString paperNo = {};     // the bill's paper number
    QString invoiceType = {}; // the invoice kind
};

// 'A' when the quantity and the invoiced quantity print the same in the
// quantity format, else 'B' when something was invoiced, else 'C'.
QChar InvoiceStateOf(const QString& quantity, const QString& invoiced);

// Firebird reads the line number of the row's goods on the saved bill before
// the registration; SQL Server reads it at the head of the statement.
QString BuildInvoiceLineNoSql(const InvoiceEntry& entry);
// The row's invoice and the state of the bill's lines of its goods, one
// statement; lineNo is Firebird's line number (SQL Server reads its own).
QString BuildRegisterInvoiceSql(const InvoiceEntry& entry, const QString& lineNo = {});

// Whether the bill has invoices at all: a count.
QString BuildSaleInvoiceCountSql(const QString& unitId, const QString& billNo);
// The bill's lines: Order_ID, PerOut_Num and the invoiced sum Invoiced.
QString BuildInvoicedLinesSql(const QString& unitId, const QString& billNo);
// One line's invoice state.
QString BuildLineInvoiceStateSql(const QString& unitId, const QString& billNo, const QString& lineNo,
                                 QChar state);

} // namespace outmemo
