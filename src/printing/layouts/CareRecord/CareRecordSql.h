#pragma once

#include <QString>

namespace TZwVar {

// The rows of one drug care record in one company unit, in row order: the
// base selection over V_gMediCare followed by the record number and the
// unit, each quoted.
QString DrugCareRecordSql(const QString& baseSql, const QString& careNo, const QString& comUnitId);

} // namespace TZwVar
