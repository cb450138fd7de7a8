#pragma once

#include "sales/OutMemo/OutMemoPrices.h"

#include <QList>
#include <QString>
#include <QStringList>

// The statements of the outbound bill's pricing; every value enters through
// db::quote.
namespace outmemo {

// The unit price of the goods' newest supplier receipt row of the unit.
QString BuildLastReceiptPriceSql(const QString& code, const QString& unitId);

// The business type's name.
QString BuildBizTypeNameSql(const QString& bizTypeId);

// The business type picker's filter: a sales return takes only type "5",
// every other bill any type but it.
QString BuildBizTypePickerFilter(bool salesReturn);

// The catalogue price a line is re-priced at, found by name in the concise
// interface and by code otherwise.
QString BuildRepriceSql(ListPriceSource source, const OutLine& line, bool concise);

// The stock-in unit prices of a line's goods, batch and unit.
QString BuildSupplyPriceSql(const QString& code, const QString& batchNo, const QString& unitId);

// One statement per line with a code, a name and a list price above 0,
// filling the catalogue price the price column holds where it is still 0 or
// empty, for the save's list of statements (which separates and blocks
// them as the database kind needs). The wholesale column fills
// Job_Price, the retail and lowest columns Retail_Price; the caption is read
// without its surrounding blanks, so the set-up captions count too.
QStringList BuildCatalogPriceWriteBackSql(const QList<OutLine>& lines, const QString& priceCaption);

// A new bill's defaults, from the current unit's rows.
// The client a unit's loss reports are booked to: its count, and its row
// under the name given.
inline const QString LossClientId = QStringLiteral("matebad001");
QString BuildLossClientCountSql();
QString BuildLossClientInsertSql(const QString& name);
// The newest outbound line, and the people on the line of that Order_ID:
// handled by, checked, kept, accounted and audited.
QString BuildNewestLineSql();
QString BuildLinePeopleSql(const QString& orderId);
// The remark of the newest outbound line.
QString BuildNewestRemarkSql();

} // namespace outmemo
