/*
 * Builds the existence tests as SQL text. SQL Server tests return an "if" clause that the caller
 * puts in front of its statement. They look the object up in sysobjects, syscolumns or sysindexes,
 * by object_id on the dbo schema or by name. Firebird tests return a count query over the RDB$
 * system tables, and the step's When decides whether zero or above zero lets the statement run.
 * Table names and row conditions in the row probes are pasted in as given, so a condition must
 * already be valid SQL of the dialect.
 */
#include "schema/render/Probes.h"

#include "platform/db/SqlText.h"

namespace schema::probe {

namespace {

// Wraps the name as [dbo].[name], quotes it with db::quote and prefixes N, so object_id resolves
// it in the dbo schema.
QString objectId(const QString& name) {
    return "object_id(N" + db::quote("[dbo].[" + name + "]") + ")";
}

// Upper-cased before quoting because Firebird stores unquoted names in upper case, so "sLog"
// matches the catalogue's SLOG.
QString upperQuoted(const QString& name) {
    return db::quote(name.toUpper());
}

} // namespace

QString sqlServerTableMissing(const QString& table) {
    return "if not exists (select * from dbo.sysobjects where id = " + objectId(table) +
           " and OBJECTPROPERTY(id, N'IsUserTable') = 1)";
}

QString sqlServerColumnMissing(const QString& table, const QString& column) {
    return "if (select count(*) from syscolumns where name = " + db::quote(column) +
           " and id = " + objectId(table) + ") = 0";
}

QString sqlServerColumnNarrower(const QString& table, const QString& column, int width) {
    return "if (select count(*) from syscolumns where name = " + db::quote(column) +
           " and id = " + objectId(table) + " and length < " + QString::number(width) + ") <> 0";
}

QString sqlServerKeyMissing(const QString& keyName) {
    return "if (select count(*) from sysobjects where name = " + db::quote(keyName) + " and xtype='PK') = 0";
}

QString sqlServerIndexMissing(const QString& index) {
    return "if (select count(*) from sysindexes where name = " + db::quote(index) + ") = 0";
}

QString sqlServerViewExists(const QString& view) {
    return "if exists (select * from dbo.sysobjects where id = " + objectId(view) +
           " and OBJECTPROPERTY(id, N'IsView') = 1)";
}

// An empty condition counts the whole table, so the statement runs only on an empty table; this is
// the keyless-seed case.
QString sqlServerRowMissing(const QString& table, const QString& condition) {
    return "if (select count(*) from " + table + (condition.isEmpty() ? "" : " where " + condition) + ") = 0";
}

QString firebirdTableCount(const QString& table) {
    // RDB$SYSTEM_FLAG = 0 leaves the engine's own relations out of the count.
    return "select count(*) from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0 and RDB$RELATION_NAME=" +
           upperQuoted(table);
}

QString firebirdColumnCount(const QString& table, const QString& column) {
    return "select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME =" + upperQuoted(table) +
           " and RDB$FIELD_NAME =" + upperQuoted(column);
}

// The length lives on the field source in RDB$FIELDS, not on the relation field, hence the join.
// With a width of 50 and a stored length of 30 the count is 1, with 50 or more it is 0, and a
// missing column also gives 0.
QString firebirdNarrowerColumnCount(const QString& table, const QString& column, int width) {
    const QString fields = "select count(*) from RDB$RELATION_FIELDS r join RDB$FIELDS f "
                           "on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE";
    return fields + " where r.RDB$RELATION_NAME =" + upperQuoted(table) +
           " and r.RDB$FIELD_NAME =" + upperQuoted(column) + " and f.RDB$CHARACTER_LENGTH < " +
           QString::number(width);
}

QString firebirdKeyCount(const QString& keyName) {
    return "select count(*) from RDB$INDICES where RDB$INDEX_NAME=" + upperQuoted(keyName);
}

QString firebirdIndexCount(const QString& index) {
    return "select count(*) from RDB$INDICES where RDB$INDEX_NAME =" + upperQuoted(index);
}

QString firebirdProcedureCount(const QString& procedure) {
    return "select count(*) from RDB$PROCEDURES where RDB$SYSTEM_FLAG = 0 and RDB$PROCEDURE_NAME=" +
           upperQuoted(procedure);
}

QString firebirdExceptionCount(const QString& exception) {
    return "select count(*) from RDB$EXCEPTIONS where RDB$EXCEPTION_NAME=" + upperQuoted(exception);
}

// The same join as for columns, applied to a procedure parameter's field source.
QString firebirdNarrowerParameterCount(const QString& procedure, const QString& parameter, int width) {
    const QString fields = "select count(*) from RDB$PROCEDURE_PARAMETERS p join RDB$FIELDS f "
                           "on f.RDB$FIELD_NAME = p.RDB$FIELD_SOURCE";
    return fields + " where p.RDB$PROCEDURE_NAME =" + upperQuoted(procedure) +
           " and p.RDB$PARAMETER_NAME =" + upperQuoted(parameter) + " and f.RDB$CHARACTER_LENGTH < " +
           QString::number(width);
}

// With an empty condition every row is counted.
QString firebirdRowCount(const QString& table, const QString& condition) {
    return "select count(*) from " + table + (condition.isEmpty() ? "" : " where " + condition);
}

} // namespace schema::probe
