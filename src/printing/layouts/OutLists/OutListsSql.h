#pragma once

#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QString>
#include <QStringList>

// The statements of the freight list, the sales delivery note, the invoice
// list, the shipping voucher and the delivery note with tax: the bill's
// lines of the current company unit whose quantity is not 0, rows that agree
// in every selected column printed as one line with the quantity and amount
// summed, at the line's first row number.
namespace printing {

// "样式七(货运方式)": no batch columns, so the rows of one goods at one price
// and one row remark make one line.
QString OutTrafficListSql(const OutPrintBill& bill);
// "样式十三(销售送货单)": as the freight list with the settlement mode in
// place of the invoice number.
QString SaleDeliveryNoteSql(const OutPrintBill& bill);
// The client's contact box of both: telephone, address, mobile, receiver,
// destination and fax.
QString OutListClientSql(const QString& comUnitId, const QString& clientId);
// The seller box of both: the unit's name, telephone, fax and address.
QString OutListComUnitSql(const QString& comUnitId);

// The bill numbers of an invoice list as the dispatch hands them, each in
// single quotes and followed by a comma ('A1','A2',), read back into the
// numbers; a number without quotes is taken as it stands.
QStringList InvoiceListBills(const QString& list);
// "发票清单": the lines of the bills (each number quoted again), ordered by
// bill and row, with the tax rate after the price.
QString InvoiceListSql(const QStringList& billNos, const QString& comUnitId,
                       const TDBVar::PrintItemChoices& items);
// The stored print code of the next invoice list.
QString InvoiceListPrintNoSql();

// "发货凭证" and "发货单(含税)" leave service items out whatever the item
// ticks say.
QString ShipVoucherSql(const OutPrintBill& bill);
QString TaxDeliveryNoteSql(const OutPrintBill& bill);

} // namespace printing
