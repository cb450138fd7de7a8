#pragma once

#include <QString>

#include <functional>

// The text work of narrowing a query window's query to the focused cell.
namespace TMVars {

// How a column's value is compared; Other adds no condition.
enum class FilterKind { TextOrNumber, Date, Other };

struct FilterCell {
    QString key;   // the column the condition names
    QString value; // the cell's text
    FilterKind kind = FilterKind::Other;
};

// The query's SQL with a condition on the cell: mode '=' keeps the rows that
// equal it, any other mode those that differ. The condition goes before a
// "group by" tail (kept) or an "order by" tail (dropped). A date value is
// written by quoteDate; a blank date compares with null.
QString FilterSqlByCell(const QString& sql, const FilterCell& cell, QChar mode,
                        const std::function<QString(const QString&)>& quoteDate);

} // namespace TMVars
