#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

// What the product code of the executable decides before anything is read
// from the database: the display name, the splash's colour, the product kind
// and the word the screens use for the goods.
namespace Products {

// The eight product codes, in the order of their kinds '1' to '8'.
const QStringList& Codes();
// The product kind of a code, case ignored: '1' to '8', or '0' for an unknown code.
QChar Kind(const QString& productCode);
// The goods word of a code, case ignored; empty for an unknown code.
QString GoodsWord(const QString& productCode);
// The drug products: kinds '1', '3' and '5'.
bool IsDrugKind(QChar kind);

// The product's display name, the application title before the settings are read.
QString DisplayName(const QString& productCode);
// The edition word the splash puts in front of the title: one for Firebird
// ("FB"), another for every other database kind.
QString BrandWord(const QString& dbKind);
// The splash panel's colour for a product code; nullopt keeps the design colour.
std::optional<QColor> SplashColor(const QString& productCode);

} // namespace Products
