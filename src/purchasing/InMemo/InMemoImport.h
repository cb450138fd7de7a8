#pragma once

#include <QString>

// The stock-in form's spreadsheet import: one bill from the first worksheet,
// row 1 the titles, then per row the goods' own number, the quantity and the
// unit price.
namespace inmemo {

// The most sheet rows one import reads (sheet rows 2 … 3001).
constexpr int ImportRowLimit = 3000;

// The catalogue values of the goods with this own number, taken as it stands.
QString BuildOwnNumberGoodsSql(const QString& ownNumber);

} // namespace inmemo
