#pragma once

#include <QString>

// Statement texts of the rights check and of loading the operator.
namespace shell {

// The number of rows that give the group the code.
QString BuildGroupPowerCountSql(const QString& groupId, const QString& code);
// The operator's row with its group name.
QString BuildOperatorViewSql(const QString& operatorId);

} // namespace shell
