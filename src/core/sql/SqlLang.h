#pragma once

#include <QString>

// The pieces of SQL that differ between the two database kinds, pasted by
// callers into otherwise shared statements. Each keeps its blanks.
struct TSQLLangRecord {
    QString StmtSeparator; // after each statement of a batch
    QString EmptyDate;     // written for an empty date
    QString ExecWord;      // before a stored-procedure call
    QString FirstRowsWord; // "select" + word + count + columns
    QString CurrentDate;
    QString ClearTable; // word + table name empties a scratch table
    QString ArgsOpen;   // around a procedure's arguments
    QString ArgsClose;
    QString DateTimeType; // in casts of date-time values
    QString TrimFunc;
};

extern TSQLLangRecord TSQLLang;

// The fragments of a kind other than the current one are wanted where both
// dialects' texts are written at once (the schema's view texts).
enum class SqlDialect { SqlServer, Firebird };
TSQLLangRecord SqlLangOf(SqlDialect dialect);

namespace TDBVar {

// Fills TSQLLang for the current database kind; every field is assigned, so
// a second fill after a change of kind keeps nothing of the first.
void FillSqlLang();

// Fragments for the current database kind.
QString BuildSubstringArgs(const QString& expression, int start, int length);
QString BuildCastExpr(const QString& expression, const QString& type);
QString BuildCastExpr(SqlDialect dialect, const QString& expression, const QString& type);
// The expression as a number with the quantity decimals of the parameters.
QString CastToQuantityNumeric(const QString& expression);
QString BuildDateTextExpr(int length, const QString& expression);
// Parts "yyyy", "mm"/"m", "dd"/"d" are translated for Firebird; others pass.
QString BuildDatePartExpr(const QString& part, const QString& expression);
QString BuildDatePartExpr(SqlDialect dialect, const QString& part, const QString& expression);
QString GetLengthFunction();

} // namespace TDBVar

namespace TMVars {

// A blank date text becomes EmptyDate on Firebird; anything else is kept.
QString DateTextOrEmptyDate(const QString& dateText);

} // namespace TMVars
