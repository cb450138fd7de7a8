#pragma once

#include <QString>

// The document kind words a print names, as the print dialog keeps them in
// its eType label.
namespace printing::kinds {

inline const QString outKind = QStringLiteral("出库单");
inline const QString inKind = QStringLiteral("入库单");
inline const QString settleKind = QStringLiteral("结算单");
inline const QString carFixKind = QStringLiteral("报修单");
inline const QString priceKind = QStringLiteral("价签");
inline const QString recipeKind = QStringLiteral("处方");
inline const QString mediCareKind = QStringLiteral("养护单");

} // namespace printing::kinds
