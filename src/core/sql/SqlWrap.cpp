/*
 * Prepares caller SQL for the current dialect: a scanner blanks comments and literal contents so
 * that separators can be found, texts are split at them, and batches are wrapped in a SQL Server
 * transaction or a Firebird EXECUTE BLOCK.
 */
#include "core/sql/SqlWrap.h"

#include "core/records/TrSetup.h"

namespace TMVars {

namespace {

// A block's body must end with ";" before the closing statements.
QString terminatedBody(const QString& sql) {
    const QString body = sql.trimmed();
    return body.endsWith(';') ? body : body + ';';
}

} // namespace

QString BlankSqlLiterals(const QString& sql) {
    // code keeps the same length as sql, so a position found in it is the same position in the
    // original.
    QString code = sql;
    const auto blank = [&code](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            code[i] = QLatin1Char(' ');
    };
    // Holds the open quote character, or null outside any literal.
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (!quote.isNull()) {
            // A doubled quote closes and reopens: the state comes out right.
            if (c == quote)
                quote = QChar();
            else
                code[i] = QLatin1Char(' ');
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '-' && next == '-') {
            // A comment may hold an apostrophe or a ";": neither counts.
            const qsizetype end = sql.indexOf('\n', i);
            // A line comment is blanked up to its newline; with no newline it runs to the end and
            // the scan stops.
            blank(i, end < 0 ? sql.size() : end);
            i = end < 0 ? sql.size() : end;
        } else if (c == '/' && next == '*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? sql.size() : end + 2;
            blank(i, stop);
            i = stop - 1;
        }
    }
    return code;
}

bool HasStatementSeparator(const QString& sql) {
    return BlankSqlLiterals(sql).contains(';');
}

QStringList SplitSqlStatements(const QString& sql) {
    const QString code = BlankSqlLiterals(sql);
    QStringList statements;
    qsizetype from = 0;
    // The <= lets a last statement without a ";" be taken: "a;b" gives "a" and "b", while "a;"
    // gives only "a" because the empty rest is dropped.
    while (from <= sql.size()) {
        qsizetype end = code.indexOf(';', from);
        if (end < 0)
            end = sql.size();
        const QString statement = sql.mid(from, end - from).trimmed();
        if (!statement.isEmpty())
            statements << statement;
        from = end + 1;
    }
    return statements;
}

QString ExecSQLText(const QString& sql) {
    if (!IsFirebird())
        return "SET XACT_ABORT ON begin tran " + sql + " commit tran select 0";
    if (!HasStatementSeparator(sql))
        return sql;
    return "EXECUTE BLOCK AS begin " + terminatedBody(sql) + " SUSPEND; end";
}

QString ReturningNoText(const QString& sql) {
    if (!IsFirebird())
        return " SET XACT_ABORT ON begin tran " + sql + " commit tran select 0 ";
    return "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS begin " + terminatedBody(sql) + " SUSPEND; end";
}

ReturnedField ReturningNoTarget(const QString& sql) {
    // Matches are plain substring tests on the SQL Server batch text, spaces included.
    if (sql.contains(" select @NewNo ") || sql.contains(" P_gRecHis "))
        return ReturnedField::NewNo;
    if (sql.contains(" select @MateID "))
        return ReturnedField::NewNo2;
    return ReturnedField::None;
}

} // namespace TMVars
