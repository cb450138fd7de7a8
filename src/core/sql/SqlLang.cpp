/*
 * Keeps the dialect fragments in the global TSQLLang and builds expressions whose syntax differs
 * between Firebird and SQL Server. SqlLangOf returns a whole record for either dialect, and
 * FillSqlLang copies the current one into TSQLLang, so readers of TSQLLang depend on FillSqlLang
 * having run once the database kind is known. Builders without a dialect argument call IsFirebird
 * on each use; the overloads that take one serve texts for a kind other than the current one.
 */
#include "core/sql/SqlLang.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/text/Trim.h"

// All fields are empty until FillSqlLang runs.
TSQLLangRecord TSQLLang;

TSQLLangRecord SqlLangOf(SqlDialect dialect) {
    // Values follow the field order of TSQLLangRecord; SQL Server has no separator, empty date or
    // argument parentheses.
    if (dialect == SqlDialect::Firebird)
        return {";", "1900-01-01", " EXECUTE PROCEDURE ", " FIRST ", " CURRENT_DATE ", " delete from ",
                "(", ")",          "TIMESTAMP",           " trim "};
    return {"", "", " exec ", " top ", " getdate() ", " truncate table ", "", "", "datetime", " ltrim "};
}

namespace {

SqlDialect currentDialect() {
    return IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
}

} // namespace

namespace TDBVar {

void FillSqlLang() {
    TSQLLang = SqlLangOf(currentDialect());
}

QString BuildSubstringArgs(const QString& expression, int start, int length) {
    // Example: ("Name", 2, 3) gives "Name from 2 for 3" on Firebird and "Name,2,3" on SQL Server;
    // the caller supplies the surrounding substring( ).
    if (IsFirebird())
        return expression + " from " + QString::number(start) + " for " + QString::number(length);
    return expression + "," + QString::number(start) + "," + QString::number(length);
}

QString BuildCastExpr(const QString& expression, const QString& type) {
    return BuildCastExpr(currentDialect(), expression, type);
}

QString BuildCastExpr(SqlDialect dialect, const QString& expression, const QString& type) {
    if (dialect == SqlDialect::Firebird)
        return " CAST(" + expression + " as " + type + ") ";
    return " convert(" + type + "," + expression + ") ";
}

QString CastToQuantityNumeric(const QString& expression) {
    // DigitNumOfNum is pasted as text for the scale.
    return "cast(" + expression + " as numeric(18," + TSysPara.DigitNumOfNum + "))";
}

QString BuildDateTextExpr(int length, const QString& expression) {
    const QString n = QString::number(length);
    if (IsFirebird())
        return " CAST(substring(" + expression + " from 1 for " + n + ") as char(" + n + ")) ";
    // Style 21 gives "yyyy-mm-dd hh:mi:ss.mmm", which char(n) cuts to n characters, so length 10
    // keeps only the date.
    return " convert(char(" + n + ")," + expression + ",21) ";
}

QString BuildDatePartExpr(const QString& part, const QString& expression) {
    return BuildDatePartExpr(currentDialect(), part, expression);
}

QString BuildDatePartExpr(SqlDialect dialect, const QString& part, const QString& expression) {
    if (dialect == SqlDialect::SqlServer)
        return " datepart(" + part + "," + expression + ") ";
    QString word = part;
    // Any other part is passed unchanged into EXTRACT.
    if (part == "yyyy")
        word = "YEAR";
    else if (part == "mm" || part == "m")
        word = "MONTH";
    else if (part == "dd" || part == "d")
        word = "DAY";
    return " EXTRACT(" + word + " from " + expression + ") ";
}

QString GetLengthFunction() {
    return IsFirebird() ? QStringLiteral(" CHAR_LENGTH ") : QStringLiteral(" len ");
}

} // namespace TDBVar

namespace TMVars {

QString DateTextOrEmptyDate(const QString& dateText) {
    // Only on Firebird: SQL Server's EmptyDate is itself empty, so the text is kept as given.
    if (IsFirebird() && text::trim(dateText).isEmpty())
        return TSQLLang.EmptyDate;
    return dateText;
}

} // namespace TMVars
