#pragma once

#include <QString>
#include <QStringList>

// The statements of the query-window frame, built from values.

// The search: the base statement, the current unit, the conditions in list
// order, the form's rights limits, then its own filters.
QString BuildQueryWindowSql(const QString& baseSql, const QString& unit, const QStringList& conditions,
                            const QString& rightsLimits, const QString& formFilters);

// The search over a table that belongs to no company unit.
QString BuildAllUnitsQueryWindowSql(const QString& baseSql, const QStringList& conditions,
                                    const QString& rightsLimits, const QString& formFilters);

// "显示所有记录": every row of the view (other units too, no conditions and
// no form filter), but never past the operator's rights limits.
QString BuildShowAllSql(const QString& baseSql, const QString& rightsLimits);
