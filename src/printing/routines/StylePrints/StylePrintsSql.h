#pragma once

#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QString>

// The statements of the stock-out and stock-in bills printed in the further
// styles: the note with the amount owed, the page-subtotal notes, the price
// list, the sales list, the validity note and the stock-in price and
// supplier notes.
namespace printing {

// "样式五(含欠款)": the note's own columns with the ware position and the
// payment mode.
QString OutDebtNoteSql(const OutPrintBill& bill);
// "样式十四(价目表)": with the business type and the maker.
QString OutPriceListSql(const OutPrintBill& bill);
// "样式十二(页小计)", "样式十五(销售单)" and "样式二十(有效期)": with the
// client's address, the batch and the validity columns, so lines of other
// batches stay apart.
QString OutStyleListSql(const OutPrintBill& bill);

// The bill's rows of the unit on the caller's base selection whose quantity
// is not 0, in the order of the goods codes.
QString InStyleListSql(const QString& baseSql, const QString& billNo, const QString& comUnitId);

// The client's contact for the page-subtotal note.
QString StyleClientReceiverSql(const QString& comUnitId, const QString& clientId);
// The price list's company lines and client lines.
QString StylePriceListComUnitSql(const QString& comUnitId);
QString StylePriceListClientSql(const QString& comUnitId, const QString& clientId);
// The unit's address and phone of the sales list and the validity note.
QString StyleComUnitAddrSql(const QString& comUnitId);
// The unit's phone and address of the retail-price note.
QString StyleComUnitTelSql(const QString& comUnitId);
// The supplier's address, contact and phone.
QString StyleSupplierSql(const QString& comUnitId, const QString& supplierId);

// The amount owed: the first row's receivable and received amounts (a
// service row is never the first one); the quantity and price of every line
// of the named goods (the rebate or the freight) the print leaves out; the
// client's address, phone and mobile.
QString DebtNoteAmountsSql(const QString& billNo, const QString& comUnitId);
QString DebtNoteHiddenLinesSql(const QString& billNo, const QString& comUnitId, const QString& goodsName);
QString DebtNoteClientSql(const QString& comUnitId, const QString& clientId);

} // namespace printing
