#include "core/sql/QueryFilter.h"

#include "core/text/DateHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QDateTime>
#include <QRegularExpression>

namespace TMVars {

namespace {

qsizetype findClause(const QString& sql, const char* pattern) {
    const QRegularExpression clause(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
    return sql.indexOf(clause);
}

qsizetype groupByAt(const QString& sql) {
    return findClause(sql, R"(group\s+by\s)");
}
qsizetype orderByAt(const QString& sql) {
    return findClause(sql, R"(order\s+by\s)");
}

// The SQL literal of a value; empty for a kind that cannot be compared.
QString literal(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return db::quote(value.toString());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return db::quote(db::displayText(value));
    case QMetaType::QDate:
        return QuoteDateForSql(DateToText(value.toDate()));
    case QMetaType::QDateTime:
        return db::quote(value.toDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz"));
    case QMetaType::QTime:
        return db::quote(value.toTime().toString("hh:mm:ss.zzz"));
    default:
        return {};
    }
}

// True exactly for the rows that hold the cell's value: never unknown, so
// that "not(...)" of it drops that row and keeps every other, nulls included.
QString equalTo(const FilterCell& cell) {
    if (cell.value.isNull())
        return cell.key + " is null";
    const QString value = literal(cell.value);
    return value.isEmpty() ? QString()
                           : "(" + cell.key + " = " + value + " and " + cell.key + " is not null)";
}

QString differentFrom(const FilterCell& cell) {
    if (cell.value.isNull())
        return cell.key + " is not null";
    const QString value = literal(cell.value);
    return value.isEmpty() ? QString() : "(" + cell.key + " <> " + value + " or " + cell.key + " is null)";
}

// Adds a condition to the query's own filter: before a grouping tail (which
// is kept, with the blank before it) or an ordering tail (dropped).
QString withCondition(const QString& sql, const QString& condition) {
    QString text = sql;
    QString tail;
    const qsizetype groupBy = groupByAt(text);
    const qsizetype orderBy = orderByAt(text);
    if (groupBy >= 1) {
        tail = text.mid(groupBy - 1);
        text.truncate(groupBy);
    } else if (orderBy >= 1) {
        text.truncate(orderBy);
    }
    static const QRegularExpression where(R"(\swhere\s)", QRegularExpression::CaseInsensitiveOption);
    if (!text.contains(where))
        text += " where 1=1 ";
    return text + condition + tail;
}

} // namespace

QString FilterSqlByCell(const QString& sql, const FilterCell& cell, QChar mode) {
    const QString condition = mode == '=' ? equalTo(cell) : differentFrom(cell);
    return withCondition(sql, condition.isEmpty() ? QString() : " and " + condition + " ");
}

QString HideRecordSql(const QString& sql, const QList<FilterCell>& cells) {
    QStringList conditions;
    for (const FilterCell& cell : cells) {
        const QString condition = equalTo(cell);
        if (!condition.isEmpty())
            conditions << condition;
    }
    if (conditions.isEmpty())
        return sql;
    return withCondition(sql, " and not(" + conditions.join(" and ") + ") ");
}

QString SortSql(const QString& sql, const QString& field, const QString& direction) {
    const qsizetype orderBy = orderByAt(sql);
    return (orderBy >= 0 ? sql.left(orderBy) : sql) + " order by " + field + " " + direction;
}

} // namespace TMVars
