/*
 * Adds one condition on a cell's value to a query's SQL text. The text is cut at its grouping or
 * ordering clause so the condition lands in the where part.
 */
#include "core/QueryFilter.h"

#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"

namespace TMVars {

namespace {

// Text and numbers are quoted, and a blank date becomes "is null" or "is not null". Other yields
// an empty string, so the caller adds only the cut and, when needed, "where 1=1".
QString condition(const FilterCell& cell, QChar mode,
                  const std::function<QString(const QString&)>& quoteDate) {
    const bool equal = mode == '=';
    const QString compare = equal ? QStringLiteral(" = ") : QStringLiteral(" <> ");
    switch (cell.kind) {
    case FilterKind::TextOrNumber:
        return " and " + cell.key + compare + db::quote(cell.value) + " ";
    case FilterKind::Date:
        if (text::trim(cell.value).isEmpty())
            return " and " + cell.key + (equal ? " is " : " is not ") + " null ";
        return " and " + cell.key + compare + quoteDate(cell.value);
    case FilterKind::Other:
        break;
    }
    return {};
}

} // namespace

QString FilterSqlByCell(const QString& sql, const FilterCell& cell, QChar mode,
                        const std::function<QString(const QString&)>& quoteDate) {
    QString text = sql;
    QString tail;
    // Both searches are case-sensitive and take the first occurrence, and a match at index 0 is
    // ignored. For "select a from t group by a order by a" the tail is " group by a order by a",
    // so a later order by is kept.
    const qsizetype groupBy = text.indexOf("group by ");
    const qsizetype orderBy = text.indexOf("order by ");
    // The grouping tail starts one character early, with the blank before it.
    if (groupBy >= 1) {
        tail = text.mid(groupBy - 1);
        text.truncate(groupBy);
    } else if (orderBy >= 1) {
        text.truncate(orderBy);
    }
    // Looks for " where " with blanks on both sides; any other spelling gets a second where
    // clause.
    if (!text.contains(" where "))
        text += " where 1=1 ";
    return text + condition(cell, mode, quoteDate) + tail;
}

} // namespace TMVars
