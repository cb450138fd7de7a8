#pragma once

#include <QColor>
#include <QString>

// What the product code of the executable decides before anything is read
// from the database: the display name and the splash's colour.
namespace Products {

// The product's display name, the application title before the settings are read.
QString DisplayName(const QString& productCode);
// The edition word the splash puts in front of the title: one for Firebird
// ("FB"), another for every other database kind.
QString BrandWord(const QString& dbKind);
// The splash panel's colour for a product code; nullopt keeps the design colour.
std::optional<QColor> SplashColor(const QString& productCode);

} // namespace Products
