#pragma once

#include <QString>

#include <optional>

// Statement texts of the operator window. The password arrives already in
// its stored form (see shell::HashPassword); the window never reads it back.
namespace shell {

// True for the super administrator's number, whatever its case and blanks.
bool IsSuperAdministrator(const QString& operatorId);

QString BuildOperatorListSql();
QString BuildOperatorCountSql(const QString& operatorId);
QString BuildOperatorInsertSql(const QString& operatorId, const QString& name, const QString& storedPassword,
                               const QString& groupId);
// Without a stored password the operator keeps the one it has.
QString BuildOperatorUpdateSql(const QString& operatorId, const QString& name, const QString& groupId,
                               const std::optional<QString>& storedPassword);
QString BuildOperatorDeleteSql(const QString& operatorId);

} // namespace shell
