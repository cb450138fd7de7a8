#pragma once

#include "documents/QueryWindow/QueryWindow.h"

#include <QString>
#include <QStringList>

namespace finance {

// What sets the sales and purchase invoice lists apart: their view, the line
// and bill an entry belongs to, the grid's counts and the entry item.
struct InvoiceQuerySide {
    QString baseSql;
    QString lineField;  // the line within the unit: Order_ID, List_No
    QString billField;  // its bill: OutBase_No, InWare_No
    QString priceField; // the line's unit price
    QString groupCountField;
    QString modifyCaption; // the pop-up item
    QString entryCaption;  // the entry window's caption
};

const InvoiceQuerySide& SaleInvoiceSide();
const InvoiceQuerySide& BuyInvoiceSide();

// The fields with their captions (goods word and salesman word of the
// parameters), in the order the grid shows them. Tags: 1 picks a code, 2 is
// a date; numeric fields are numbers.
QList<QueryField> SaleInvoiceFields();
QList<QueryField> BuyInvoiceFields();

// The entries of the unit whatever the conditions, still within what the
// caller fixed.
QString BuildInvoiceShowAllSql(const QString& baseSql, const QString& unit, const QString& fixedWhere);

} // namespace finance
