#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// Reading a select in pages by key: each page continues after the key of the
// last row read (the list's order columns, then columns that tell rows
// apart), so rows written by others between two pages are neither repeated
// nor skipped, as they are when pages are counted by position.
namespace db {

enum class PageDialect { Firebird, SqlServer };

// One column of a list's order: as the statement names it, and the result
// field that carries its value.
struct KeyColumn {
    QString column;
    QString field;
    bool descending = false;
};

// A select prepared for keyed pages.
struct KeyedSelect {
    PageDialect dialect = PageDialect::Firebird;
    QString body;         // the statement without its ordering clause
    int conditionAt = 0;  // where a condition on the key columns goes in the body
    bool hasWhere = true; // the body has a where clause at its top level
    QList<KeyColumn> key; // the order in which the pages read the rows
};

// The key of a select: its ordering columns; for a grouped select then its
// grouping columns, for a distinct one its selected columns, else the field
// tieField. A select without an ordering clause is ordered by those. Nothing
// for a statement that cannot be read by key: a select that limits its rows
// itself (first, skip, top, rows), a union, a block or procedure call, an
// order by an expression or by a name the select list gives to an
// expression. The key need not tell every row apart: rows that share the key
// of a page's end are read again and recognised by their values.
std::optional<KeyedSelect> keyedSelect(const QString& sql, PageDialect dialect, const QString& tieField);

enum class KeyBound {
    AtOrAfter,  // rows whose key sorts at or after the values
    AtOrBefore, // at or before
    Before,     // strictly before
};
// The condition on the key columns for a bound given by the leading key
// values (a prefix of the key, in key order). Null sorts below every value,
// as both engines order it.
QString keyCondition(const KeyedSelect& select, const QVariantList& values, KeyBound bound);

// The body with the condition added to its where clause (or given one).
QString keyedBody(const KeyedSelect& select, const QString& condition);

// At most `rows` rows of the select lying between the bounds, both
// inclusive and each a prefix of the key's values (empty: unbounded), in
// the key's order or, backward, in the reverse order.
QString keyPageSql(const KeyedSelect& select, const QVariantList& from, const QVariantList& until,
                   bool backward, int rows);

// A value read from the database as a literal of the dialect.
QString sqlLiteral(const QVariant& value, PageDialect dialect);

} // namespace db
