#pragma once

#include <QMap>
#include <QString>

// The supplier entry form's statements.
namespace partners {

// The entered supplier: column name -> text ("SupplierCom_Name" and
// "S_Abbr" trimmed, numbers normalised, dates "YYYY-MM-DD").
using SupplierValues = QMap<QString, QString>;

// An empty supplierId: the name in every unit; otherwise the other suppliers
// of the unit.
QString BuildSupplierNameCountSql(const QString& unitId, const QString& name, const QString& supplierId);
// SQL Server: selfNoSql makes @SelfNo, idSql @NewNo (both without closing select).
QString BuildSupplierInsertBatch(const QString& unitId, const SupplierValues& v, const QString& selfNoSql,
                                 const QString& idSql, const QString& inputDate, const QString& inputMan);
// Firebird: the procedure numbers the supplier and its own number.
QString BuildSupplierProcedureCall(const QString& unitId, const SupplierValues& v, const QString& inputDate,
                                   const QString& inputMan);
QString BuildSupplierUpdateSql(const QString& unitId, const SupplierValues& v);

} // namespace partners
