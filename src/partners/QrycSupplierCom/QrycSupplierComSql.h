/*
 * Declares the supplier list's uses and the builders of its statements, shared by the list window
 * and the form registration.
 */
#pragma once

#include <QList>
#include <QString>

// The supplier list's statements and its uses.
namespace partners {

// One use of the supplier list: the caption it shows under, the instance name it is registered and
// looked up by, and the date column its reminder filters on.
struct SupplierListUse {
    QString caption;
    QString instance;
    QString dueColumn; // empty for the plain query
};
const QList<SupplierListUse>& SupplierListUses();
const SupplierListUse& SupplierListUseOf(const QString& caption);
const SupplierListUse& SupplierListUseOfInstance(const QString& instance);

QString SupplierListBaseSql();
QString SupplierListUnitExclusion();
QString BuildSupplierCodeStatusSql(const QString& supplierId, const QString& unitId, const QString& status);
QString BuildSupplierAbbreviationSql(const QString& supplierId, const QString& unitId,
                                     const QString& abbreviation);
QString BuildSupplierDeleteSql(const QString& supplierId, const QString& unitId);

} // namespace partners
