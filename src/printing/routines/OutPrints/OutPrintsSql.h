#pragma once

#include "core/services/InvoiceServices.h"

#include <QString>

// The statements of the stock-out bill prints in the basic styles. Every
// style reads the bill's lines of the current company unit whose quantity is
// not 0, leaves out the goods the print dialog's item ticks leave out, and
// prints rows that agree in every printed column as one line with the
// quantity and the amount summed, in the order of the line's first row.
namespace printing {

struct OutPrintBill {
    QString billNo;
    QString comUnitId;
    TDBVar::PrintItemChoices items;
};

// " from V_aOutMemo where …": the bill's lines of the unit with the item
// filter's bracket opened, ending in " group by " for the style's columns,
// which close the bracket. Later styles build on it too.
QString FromOutBill(const OutPrintBill& bill);
// "样式一": the price after discount and its amount (agioPrice), or the
// retail price and the retail amount.
QString OutListSql(const OutPrintBill& bill, bool agioPrice);
// "样式二(含产 地)": with the maker, business type and car columns.
QString OutOriginListSql(const OutPrintBill& bill);
// "样式二(含空白线)".
QString OutRuledListSql(const OutPrintBill& bill);
// "样式十八(同二)": the ruled list with the ware position.
QString OutSubtotalListSql(const OutPrintBill& bill);
// "样式三(含大类)": with the freight, the signers and the big class.
QString OutSupplyNoteSql(const OutPrintBill& bill);
// "样式十九(件数)": with packing, batch and validity.
QString OutPiecesListSql(const OutPrintBill& bill);
// A style's statement as the routines open it: in the order of the lines.
QString OrderedByRow(const QString& sql);

// The client's phone.
QString OutClientTelSql(const QString& comUnitId, const QString& clientId);
// The company unit's phone and address.
QString OutComUnitSql(const QString& comUnitId);
// The supply note's company lines and client lines.
QString OutSupplyNoteComUnitSql(const QString& comUnitId);
QString OutSupplyNoteClientSql(const QString& comUnitId, const QString& clientId);

} // namespace printing
