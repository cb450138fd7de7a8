#pragma once

#include <QString>

namespace shell {

// The operator's number as stored; empty when there is no such operator.
QString BuildOperatorIdSql(const QString& operatorId);
QString BuildComUnitCountSql();
// The unit a session starts in when none is chosen: the own unit (level
// "00") first, then the lowest id, the same row on every start.
QString BuildDefaultComUnitSql();

} // namespace shell
