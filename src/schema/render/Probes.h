#pragma once

#include <QString>

// The existence tests of the schema upgrade. SQL Server tests are the
// condition that opens a statement; Firebird tests are count queries read
// before the statement, with the name upper-cased as Firebird stores unquoted
// names.
namespace schema::probe {

QString sqlServerTableMissing(const QString& table);
QString sqlServerColumnMissing(const QString& table, const QString& column);
// "if (...) <> 0": the column exists with fewer than width characters.
QString sqlServerColumnNarrower(const QString& table, const QString& column, int width);
QString sqlServerKeyMissing(const QString& keyName);
QString sqlServerIndexMissing(const QString& index);
QString sqlServerViewExists(const QString& view);
// "if (select count(*) from <table> where <condition>) = 0".
QString sqlServerRowMissing(const QString& table, const QString& condition);

QString firebirdTableCount(const QString& table);
QString firebirdColumnCount(const QString& table, const QString& column);
// Counts the column when it exists with fewer than width characters.
QString firebirdNarrowerColumnCount(const QString& table, const QString& column, int width);
QString firebirdKeyCount(const QString& keyName);
QString firebirdIndexCount(const QString& index);
QString firebirdProcedureCount(const QString& procedure);
QString firebirdExceptionCount(const QString& exception);
// Counts the parameter when it exists with fewer than width characters.
QString firebirdNarrowerParameterCount(const QString& procedure, const QString& parameter, int width);
// Views are relations: the same count as for tables.
inline QString firebirdViewCount(const QString& view) {
    return firebirdTableCount(view);
}
QString firebirdRowCount(const QString& table, const QString& condition);

} // namespace schema::probe
