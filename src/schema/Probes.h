#pragma once

#include <QString>

// The existence tests of the schema upgrade. SQL Server tests are the
// condition that opens a statement; Firebird tests are count queries read
// before the statement, with the name upper-cased as Firebird stores unquoted
// names.
namespace schema::probe {

QString sqlServerTableMissing(const QString& table);
QString sqlServerColumnMissing(const QString& table, const QString& column);
QString sqlServerKeyMissing(const QString& keyName);
QString sqlServerIndexMissing(const QString& index);
QString sqlServerViewExists(const QString& view);
// "if (select count(*) from <table> where <condition>) = 0".
QString sqlServerRowMissing(const QString& table, const QString& condition);

QString firebirdTableCount(const QString& table);
QString firebirdColumnCount(const QString& table, const QString& column);
QString firebirdKeyCount(const QString& keyName);
QString firebirdIndexCount(const QString& index);
QString firebirdProcedureCount(const QString& procedure);
// Views are relations: the same count as for tables.
inline QString firebirdViewCount(const QString& view) {
    return firebirdTableCount(view);
}
QString firebirdRowCount(const QString& table, const QString& condition);

} // namespace schema::probe
