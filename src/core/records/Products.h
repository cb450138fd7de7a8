#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// What the product code of the executable decides before anything is read
// from the database: the display name, the splash's colour, the product kind,
// the word the screens use for the goods and the groups of products that share
// tables, views and rules. Codes are compared without letter case.
namespace Products {

// The eight product codes, in the order of their kinds '1' to '8'.
const QStringList& Codes();
// The product kind of a code: '1' to '8', or '0' for an unknown code.
QChar Kind(const QString& productCode);
// The goods word of a code; empty for an unknown code.
QString GoodsWord(const QString& productCode);

// The drug products (kestrix, pavlune, zentavo): the drug-trade quality
// records and the clinic.
bool IsDrugKind(QChar kind);
bool IsDrugProduct(const QString& productCode);
// The drugstore (kestrix): its clinic charges for services sold as goods.
bool IsDrugstoreKind(QChar kind);
// The car products (ombrant, quentor): parts shop and repair workshop.
bool IsCarKind(QChar kind);
// The repair workshop (quentor): repair orders and settlements.
bool IsRepairKind(QChar kind);
bool IsRepairProduct(const QString& productCode);

// The product's display name, the application title before the settings are read.
QString DisplayName(const QString& productCode);
// The edition word the splash puts in front of the title: one for Firebird
// ("FB"), another for every other database kind.
QString BrandWord(const QString& dbKind);
// The splash panel's colour for a product code; nullopt keeps the design colour.
std::optional<QColor> SplashColor(const QString& productCode);

} // namespace Products
