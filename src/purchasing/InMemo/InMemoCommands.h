#pragma once

#include <QChar>
#include <QString>

// The statements and texts of the stock-in form's bill commands.
namespace purchasing {

// The goods' agio, discounted and fixed purchase price, for the popup's
// two price shortcuts.
QString BuildAgioPricesSql(const QString& goodsId);
// The catalogue price a shortcut's caption carries: after "] " for the
// discounted price, after "固定进货价：" for the fixed one; trimmed.
QString PriceOfWorkPriceCaption(const QString& caption);
QString PriceOfCostPriceCaption(const QString& caption);

// The base statement the stock-in bill prints from.
QString StockInPrintSql();
// How many lines of the bill are saved, and the saved lines the price
// labels print from.
QString BuildSavedLineCountSql(const QString& billNo, const QString& unitId);
QString BuildPriceLabelSql(const QString& billNo, const QString& unitId);

// The form's help: the keys, the insertion keys when rows can be inserted,
// the change and due-date rules, and the notes of a purchase return ('Y')
// or of opening stock ('I').
QString InMemoHelpText(QChar inKind, bool insertShown, const QString& goodsWord);

} // namespace purchasing
