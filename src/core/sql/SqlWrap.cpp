#include "core/sql/SqlWrap.h"

#include "core/records/TrSetup.h"

namespace TMVars {

namespace {

// A block's body must end with ";" before the closing statements.
QString terminatedBody(const QString& sql) {
    const QString body = sql.trimmed();
    return body.endsWith(';') ? body : body + ';';
}

// The index of the first ";" from `from` on that lies outside string
// literals, quoted names and comments; -1 when there is none.
qsizetype nextStatementSeparator(const QString& sql, qsizetype from) {
    QChar quote;
    for (qsizetype i = from; i < sql.size(); ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (!quote.isNull()) {
            // A doubled quote closes and reopens: the state comes out right.
            if (c == quote)
                quote = QChar();
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '-' && next == '-') {
            // A comment may hold an apostrophe or a ";": neither counts.
            const qsizetype end = sql.indexOf('\n', i);
            i = end < 0 ? sql.size() : end;
        } else if (c == '/' && next == '*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? sql.size() : end + 1;
        } else if (c == ';') {
            return i;
        }
    }
    return -1;
}

} // namespace

bool HasStatementSeparator(const QString& sql) {
    return nextStatementSeparator(sql, 0) >= 0;
}

QStringList SplitSqlStatements(const QString& sql) {
    QStringList statements;
    qsizetype from = 0;
    while (from <= sql.size()) {
        qsizetype end = nextStatementSeparator(sql, from);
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
    if (sql.contains(" select @NewNo ") || sql.contains(" P_gRecHis "))
        return ReturnedField::NewNo;
    if (sql.contains(" select @MateID "))
        return ReturnedField::NewNo2;
    return ReturnedField::None;
}

} // namespace TMVars
