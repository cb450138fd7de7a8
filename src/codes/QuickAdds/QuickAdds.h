#pragma once

#include "codes/QuickAdds/QuickAddsSql.h"

#include <QList>
#include <QString>
#include <QStringList>

// The quick-adds turn a name typed into a document into a code, creating the
// master row in the current unit when none exists. The bill saves call them
// while saving: a failure is shown and then ends the caller's save
// (ui::Abort), so that no row is written with a code that does not exist.
namespace TDBVar {

// The id of the client of that type and name; empty for a blank name.
QString EnsureClientByName(const QString& clientType, const QString& clientName);
// As EnsureClientByName, one client per name and car: a client of the name
// with another car number gives a new client; a client without a car number
// takes the given one.
QString EnsureRepairClientByName(const QString& clientType, const QString& clientName,
                                 const codes::RepairClientDetails& details);
// Only in the concise interface (supplierId is left as passed otherwise);
// a blank name gives an empty id.
void EnsureSupplierByName(const QString& unitId, const QString& supplierName, QString& supplierId);
// The "FW" goods of that name; a blank name leaves goodsId as passed.
void EnsureServiceItemByName(const QString& serviceName, QString& goodsId);
// A blank name gives "0"; with colours hidden nothing is looked up and a
// blank colorId becomes "0".
void EnsureColorByName(const QString& colorName, QString& colorId);
// A blank name leaves unitId as passed.
void EnsureGoodsUnitByName(const QString& unitName, QString& unitId);
// The goods typed by name on a bill's lines. The quick goods class is made
// sure of; then each line with a name keeps its code when the catalogue
// names that code so, else takes the code of the goods of that name,
// model and maker (which takes the line's unit, colour and price),
// else of a new goods in the quick class. With deferredUpdates the found
// goods' updates are appended there instead of run, for a caller that
// writes them in its own save transaction, so that a refused or failed save
// leaves the catalogue as it was; what is created is created at once.
struct TypedGoodsLine {
    QString id;
    QString name;
    QString pattern;
    QString maker;
    QString unitName;
    QString colorName;
    QString price;
};
void EnsureGoodsByName(QList<TypedGoodsLine>& lines, codes::TypedGoodsPrice price,
                       QStringList* deferredUpdates = nullptr);
// "50": the quick goods class "50" / "01"; any other code: the service class.
void EnsureQuickGoodsClass(const QString& classCode);
// The service class "FW" / "01".
void EnsureServiceGoodsClass();

} // namespace TDBVar
