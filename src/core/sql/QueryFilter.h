#pragma once

#include <QList>
#include <QString>
#include <QVariant>

// The text work of the query windows' commands that narrow, trim or re-sort
// their query: conditions on a row's values go in before the query's
// ordering tail, and clause words match in any letter case. Only the query's
// own clauses count, never words in a subquery, a literal or a comment.
namespace TMVars {

// A column and the value a row holds in it.
struct FilterCell {
    QString key;
    QVariant value;
};

// The query's SQL with a condition on the cell: mode '=' keeps the rows
// that equal it, any other mode drops them (and keeps the nulls). A null
// compares with "is null"; numbers are written in their shortest exact form;
// text, numbers and dates are quoted. A value of another kind (a blob, a
// flag) adds no condition. An "order by" tail is dropped. A summary query
// (one with a "group by") is filtered by the rows it shows: it becomes
// "select * from (...) Q where <condition>", the cell's key naming its output
// column, and keeps its order by the positions of the columns it orders by.
QString FilterSqlByCell(const QString& sql, const FilterCell& cell, QChar mode);

// The query's SQL without the row holding all these values (and only such
// rows), however often it is narrowed again. Tails as in FilterSqlByCell.
QString HideRecordSql(const QString& sql, const QList<FilterCell>& cells);

// The query's SQL ordered by the field instead of its own order, if any.
QString SortSql(const QString& sql, const QString& field, const QString& direction);

} // namespace TMVars
