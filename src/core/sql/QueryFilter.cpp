#include "core/sql/QueryFilter.h"

#include "core/text/DateHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QDateTime>
#include <QRegularExpression>

namespace TMVars {

namespace {

// The query with all but its top level blanked out: what string literals,
// quoted names and comments hold (their quotes stay) and what parentheses
// enclose (the parentheses stay). Positions are the query's own, so a clause
// found here is one of the query, not of a subquery, a literal or a comment.
QString topLevel(const QString& sql) {
    QString text = sql;
    QChar quote;
    QChar comment; // '-' in a line comment, '*' in a block comment
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        const QChar next = i + 1 < sql.size() ? sql[i + 1] : QChar();
        bool blank = depth > 0;
        if (!quote.isNull()) {
            // A doubled quote closes and reopens: the state comes out right.
            blank = blank || c != quote;
            if (c == quote)
                quote = QChar();
        } else if (comment == '-') {
            blank = true;
            if (c == '\n')
                comment = QChar();
        } else if (comment == '*') {
            blank = true;
            if (c == '*' && next == '/') {
                text[++i] = ' ';
                comment = QChar();
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if ((c == '-' && next == '-') || (c == '/' && next == '*')) {
            comment = next;
            blank = true;
            text[++i] = ' ';
        } else if (c == '(') {
            blank = depth++ > 0;
        } else if (c == ')') {
            blank = --depth > 0;
        }
        if (blank)
            text[i] = ' ';
    }
    return text;
}

QRegularExpressionMatch findClause(const QString& top, const char* pattern) {
    const QRegularExpression clause(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
    return clause.match(top);
}

qsizetype groupByAt(const QString& top) {
    return findClause(top, R"(group\s+by\s)").capturedStart();
}
qsizetype orderByAt(const QString& top) {
    return findClause(top, R"(order\s+by\s)").capturedStart();
}

// Blanks, letter case and nothing else set two spellings of a name or an
// expression apart.
QString comparable(QString text) {
    static const QRegularExpression blanks(R"(\s+)");
    return text.remove(blanks).toLower();
}

// The text of a query and its top level from one position to another,
// without the blanks (and comments) around it.
struct Piece {
    QString text;
    QString top;

    Piece(const QString& sql, const QString& topText, qsizetype from, qsizetype to) {
        while (from < to && topText[from].isSpace())
            ++from;
        while (to > from && topText[to - 1].isSpace())
            --to;
        text = sql.mid(from, to - from);
        top = topText.mid(from, to - from);
    }
};

// The query's pieces between its top-level commas, from one position to another.
QList<Piece> commaSeparated(const QString& sql, const QString& top, qsizetype from, qsizetype to) {
    QList<Piece> pieces;
    for (qsizetype comma = top.indexOf(',', from); comma >= 0 && comma < to; comma = top.indexOf(',', from)) {
        pieces.append(Piece(sql, top, from, comma));
        from = comma + 1;
    }
    pieces.append(Piece(sql, top, from, to));
    return pieces;
}

// The column name of a plain column reference ("T.Name" gives "name"); empty
// for any other expression.
QString columnName(const Piece& expression) {
    static const QRegularExpression reference(R"(^(?:(?:\w+|(?:"[^"]*")+)\.)*(\w+|(?:"[^"]*")+)$)");
    const QRegularExpressionMatch match = reference.match(expression.top);
    return match.hasMatch() ? comparable(expression.text.mid(match.capturedStart(1))) : QString();
}

// One item of a select list, in the forms an ORDER BY can name it by.
struct SelectItem {
    QString expression;
    QString alias;
    QString column;

    explicit SelectItem(const Piece& item) {
        static const QRegularExpression aliased(R"(^(.*?[\w"')])\s+(?:as\s+)?(\w+|(?:"[^"]*")+)$)",
                                                QRegularExpression::CaseInsensitiveOption |
                                                    QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = aliased.match(item.top);
        // "case ... end" ends in a word that is no alias.
        const bool hasAlias = match.hasMatch() && match.captured(2).compare("end", Qt::CaseInsensitive) != 0;
        const qsizetype length = hasAlias ? match.capturedLength(1) : item.text.size();
        const Piece bare(item.text, item.top, 0, length);
        expression = comparable(bare.text);
        alias = hasAlias ? comparable(item.text.mid(match.capturedStart(2))) : QString();
        column = columnName(bare);
    }
};

// The select list of the query; "limited" when it keeps only its first rows
// (FIRST, SKIP, TOP), which then depend on its own ORDER BY.
struct SelectList {
    QList<SelectItem> items;
    bool limited = false;

    SelectList(const QString& sql, const QString& top) {
        static const QRegularExpression start(
            R"(^\s*select\s+((?:(?:first|skip|top)\s+(?:\d+|\(\s*\))\s+|(?:distinct|all)\s+)*))",
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression limits(R"(first|skip|top)",
                                               QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression from(R"(\sfrom\s)", QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch select = start.match(top);
        const qsizetype end = top.indexOf(from, select.capturedEnd());
        if (!select.hasMatch() || end < 0)
            return;
        limited = select.captured(1).contains(limits);
        for (const Piece& item : commaSeparated(sql, top, select.capturedEnd(), end))
            items.append(SelectItem(item));
    }

    // The 1-based position of the item the key names; 0 when none.
    qsizetype position(const Piece& key) const {
        bool number = false;
        const int given = key.text.toInt(&number);
        if (number)
            return given;
        const QString wanted = comparable(key.text);
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (items[i].expression == wanted || items[i].alias == wanted)
                return i + 1;
        }
        const QString column = columnName(key);
        for (qsizetype i = 0; i < items.size() && !column.isEmpty(); ++i) {
            if (items[i].column == column)
                return i + 1;
        }
        return 0;
    }
};

// The ORDER BY of a summary query as it orders the query wrapped as Q. Q has
// the summary's columns in the order of its select list and nothing else, so
// each key becomes the position of the select item it names (by expression,
// alias or column name: table aliases and aggregates mean nothing outside);
// a key that names no output column cannot order Q and is left out.
QString orderOfWrapped(const QString& sql, const QString& top, const SelectList& list) {
    static const QRegularExpression direction(
        R"(^(.*?)(\s+(?:asc|ascending|desc|descending))?(\s+nulls\s+(?:first|last))?$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const qsizetype keys = findClause(top, R"(order\s+by\s)").capturedEnd();
    QStringList positions;
    for (const Piece& key : commaSeparated(sql, top, keys, sql.size())) {
        const qsizetype length = direction.match(key.top).capturedLength(1);
        const qsizetype position = list.position(Piece(key.text, key.top, 0, length));
        if (position > 0)
            positions << QString::number(position) + key.text.mid(length);
    }
    return positions.isEmpty() ? QString() : " order by " + positions.join(", ");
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

// The wrapped form of a summary query, recognised when it is narrowed again.
bool isWrapped(const QString& top) {
    static const QRegularExpression wrapped(R"(^select \* from \( *\) Q where )");
    return top.contains(wrapped);
}

// A summary query is narrowed by the rows it shows, not by the rows it
// sums: it becomes the derived table Q, whose output columns the condition
// names. Its ORDER BY moves out (SQL Server allows none in a derived table
// unless it keeps only its first rows) and goes on ordering Q. A query
// already so wrapped gets the condition added to Q's filter.
QString summaryWithCondition(const QString& sql, const QString& top, const QString& condition) {
    if (condition.isEmpty())
        return sql;
    const qsizetype orderBy = orderByAt(top);
    const SelectList list(sql, top);
    const QString order = orderBy >= 1 ? orderOfWrapped(sql, top, list) : QString();
    const QString body = (orderBy >= 1 ? sql.left(orderBy) : sql).trimmed();
    if (isWrapped(top))
        return body + " and " + condition + order;
    return "select * from (" + (list.limited ? sql.trimmed() : body) + ") Q where " + condition + order;
}

// Adds a condition to the query's own filter, before an ordering tail
// (dropped); a summary query is wrapped instead.
QString withCondition(const QString& sql, const QString& condition) {
    const QString top = topLevel(sql);
    if (groupByAt(top) >= 1 || isWrapped(top))
        return summaryWithCondition(sql, top, condition);
    QString text = sql;
    const qsizetype orderBy = orderByAt(top);
    if (orderBy >= 1)
        text.truncate(orderBy);
    static const QRegularExpression where(R"(\swhere\s)", QRegularExpression::CaseInsensitiveOption);
    if (!top.left(text.size()).contains(where))
        text += " where 1=1 ";
    return condition.isEmpty() ? text : text + " and " + condition + " ";
}

} // namespace

QString FilterSqlByCell(const QString& sql, const FilterCell& cell, QChar mode) {
    return withCondition(sql, mode == '=' ? equalTo(cell) : differentFrom(cell));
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
    return withCondition(sql, "not(" + conditions.join(" and ") + ")");
}

QString SortSql(const QString& sql, const QString& field, const QString& direction) {
    const qsizetype orderBy = orderByAt(topLevel(sql));
    return (orderBy >= 0 ? sql.left(orderBy) : sql) + " order by " + field + " " + direction;
}

} // namespace TMVars
