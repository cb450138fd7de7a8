#pragma once

#include <QString>

namespace inmemo {

// How many lines of the saved bill with this goods have been issued from.
QString BuildIssuedLinesCountSql(const QString& unitId, const QString& billNo, const QString& goodsId);

} // namespace inmemo
