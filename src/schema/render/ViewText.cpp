#include "schema/render/ViewText.h"

#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"
#include "schema/render/TableSql.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace schema {

namespace {

SqlDialect dialectOf(DbKind kind) {
    return kind == DbKind::Firebird ? SqlDialect::Firebird : SqlDialect::SqlServer;
}

QString nameIn(SqlDialect dialect, const QString& name) {
    return dialect == SqlDialect::Firebird ? firebirdName(name) : name;
}

bool isNameStart(QChar c) {
    return c.isLetter() || c == '_';
}

bool isNamePart(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// Words of the formulas that are not column names.
bool isSqlWord(const QString& word) {
    static const QSet<QString> words = {"case", "when", "then", "else", "end", "and", "or",
                                        "not",  "null", "is",   "sum",  "abs", "as"};
    return words.contains(word.toLower());
}

// Puts the base table in front of every bare column name of a formula, so a
// name that a joined table also holds is never ambiguous.
QString qualified(const QString& formula, const QString& base, SqlDialect dialect) {
    QString result;
    qsizetype i = 0;
    while (i < formula.size()) {
        const QChar c = formula[i];
        if (c == '\'') {
            const qsizetype close = formula.indexOf('\'', i + 1);
            const qsizetype end = close < 0 ? formula.size() : close + 1;
            result += formula.mid(i, end - i);
            i = end;
        } else if (isNameStart(c)) {
            qsizetype end = i;
            while (end < formula.size() && isNamePart(formula[end]))
                ++end;
            const QString name = formula.mid(i, end - i);
            const bool afterDot = i > 0 && formula[i - 1] == '.';
            const bool tableName = end < formula.size() && formula[end] == '.';
            const bool function = end < formula.size() && formula[end] == '(';
            if (function || tableName || isSqlWord(name))
                result += name;
            else
                result += afterDot ? nameIn(dialect, name) : base + "." + nameIn(dialect, name);
            i = end;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

// Firebird types a text literal as CHAR of its length, so the words of one
// column would come padded to the longest; cast they keep their own length.
QString wordText(const QString& word, SqlDialect dialect) {
    if (dialect == SqlDialect::SqlServer)
        return db::quote(word);
    return "cast(" + db::quote(word) + " as varchar(" + QString::number(qMax<qsizetype>(word.size(), 1)) +
           "))";
}

QString wordsCase(const Words& words, const QString& base, SqlDialect dialect) {
    QString text = "case " + qualified(words.source, base, dialect);
    for (const Word& word : words.words)
        text += " when " + db::quote(word.letter) + " then " + wordText(word.word, dialect);
    return text + " else " + wordText(words.otherwise, dialect) + " end";
}

QString computedText(const Computed& computed, const QString& base, SqlDialect dialect) {
    const QString column = qualified(computed.text, base, dialect);
    switch (computed.kind) {
    case Computed::Kind::YearText:
        return TDBVar::BuildCastExpr(dialect, TDBVar::BuildDatePartExpr(dialect, "yyyy", column),
                                     "varchar(4)")
            .trimmed();
    case Computed::Kind::MonthText:
        return TDBVar::BuildCastExpr(dialect, TDBVar::BuildDatePartExpr(dialect, "mm", column), "varchar(2)")
            .trimmed();
    case Computed::Kind::DateOf:
        return TDBVar::BuildCastExpr(dialect, column, SqlLangOf(dialect).DateTimeType).trimmed();
    case Computed::Kind::Formula:
        break;
    }
    return column;
}

// Where a column's value comes from, before it is shown as words or as a
// null date: what a grouped view groups by.
QString sourceOf(const ViewDescription& view, const QString& column, SqlDialect dialect) {
    for (const OtherName& other : view.otherNames) {
        if (other.column == column)
            return qualified(other.source, view.base, dialect);
    }
    for (const Words& words : view.words) {
        if (words.column == column)
            return qualified(words.source, view.base, dialect);
    }
    for (const FromJoined& from : view.fromJoined) {
        if (from.columns.contains(column))
            return from.table + "." + nameIn(dialect, column);
    }
    return view.base + "." + nameIn(dialect, column);
}

// A plain "table.Column" of the same name needs no "as".
bool namesItself(const QString& value, const QString& column) {
    const qsizetype dot = value.indexOf('.');
    return dot > 0 && value.mid(dot + 1) == column && !value.contains(' ');
}

template <typename T> const T* find(const QList<T>& list, const QString& column) {
    for (const T& each : list) {
        if (each.column == column)
            return &each;
    }
    return nullptr;
}

struct ColumnText {
    QString value;
    bool computed = false;
};

ColumnText columnText(const ViewDescription& view, const QString& column, SqlDialect dialect) {
    if (const Computed* computed = find(view.computed, column))
        return {computedText(*computed, view.base, dialect), true};
    QString value = sourceOf(view, column, dialect);
    if (const Words* words = find(view.words, column))
        value = wordsCase(*words, view.base, dialect);
    const bool emptyAsNull =
        view.emptyDatesAsNull.contains(column) ||
        (dialect == SqlDialect::SqlServer && view.emptyDatesAsNullOnSqlServer.contains(column));
    if (emptyAsNull) {
        value = "case when " + value + " = " + db::quote(SqlLangOf(dialect).EmptyDate) + " then null else " +
                value + " end";
    }
    return {value};
}

QString joinText(const ViewJoin& join, const QString& base, SqlDialect dialect) {
    QStringList conditions;
    for (const JoinOn& on : join.on) {
        const QString value = on.value.isEmpty() ? on.column : on.value;
        conditions << join.table + "." + nameIn(dialect, on.column) + " = " + qualified(value, base, dialect);
    }
    if (join.sameUnit)
        conditions << join.table + ".ComUnit_ID = " + base + ".ComUnit_ID";
    return "  left join " + join.table + " on " + conditions.join(" and ");
}

// Every "sum(...)" of a text, in order of appearance.
QStringList sumsIn(const QString& text) {
    QStringList sums;
    for (qsizetype start = text.indexOf("sum("); start >= 0; start = text.indexOf("sum(", start + 1)) {
        int depth = 0;
        for (qsizetype i = start + 3; i < text.size(); ++i) {
            depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            if (depth == 0) {
                sums << text.mid(start, i - start + 1);
                break;
            }
        }
    }
    return sums;
}

// The base table's columns a text reads, in order of appearance.
QStringList baseColumnsIn(const QString& text, const QString& base) {
    static const QRegularExpression totals("^Total\\d+$");
    QStringList columns;
    const QRegularExpression reference("\\b" + base + "\\.(\\w+)");
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        const QString column = match.captured(1);
        if (!columns.contains(column) && !totals.match(column).hasMatch())
            columns << column;
    }
    return columns;
}

struct SelectParts {
    QStringList shown;
    QStringList groups;
    QStringList joins;
    QString where = {};
    bool distinct = false;
};

QString selectText(const SelectParts& parts, const QString& from) {
    QString select = QString(parts.distinct ? "select distinct\n" : "select\n") + parts.shown.join(",\n") +
                     "\nfrom " + from;
    for (const QString& join : parts.joins)
        select += "\n" + join;
    if (!parts.where.isEmpty())
        select += "\nwhere " + parts.where;
    if (!parts.groups.isEmpty())
        select += "\ngroup by\n" + parts.groups.join(",\n");
    return select;
}

// A grouped view first sums the base table's rows by every base column the
// rest of its select reads, then joins the names to those partial sums: one
// join per partial sum instead of one per row. The sums of its formulas read
// base columns only, so each becomes a partial sum under the base table's
// name. When a join reads a base column the view does not group by (the
// supplier of V_HaveSupply), the partial sums are summed again by the view's
// groups; otherwise each partial sum is a row of the view already (the joins
// are on the joined tables' keys), and a second grouping would only sort
// every name again.
QString groupedSelect(SelectParts outer, const QString& base) {
    QStringList sums;
    QString outside;
    for (const QString& shown : outer.shown) {
        QString rest = shown;
        for (const QString& sum : sumsIn(shown)) {
            if (!sums.contains(sum))
                sums << sum;
            rest.remove(sum);
        }
        outside += rest + '\n';
    }
    const QStringList keys = baseColumnsIn(outside + outer.joins.join('\n') + outer.groups.join('\n'), base);
    const bool regroup = std::any_of(keys.begin(), keys.end(), [&](const QString& key) {
        return !outer.groups.contains("  " + base + "." + key);
    });
    for (QString& shown : outer.shown) {
        for (qsizetype i = 0; i < sums.size(); ++i) {
            const QString total = QString("%1.Total%2").arg(base).arg(i + 1);
            shown.replace(sums[i], regroup ? "sum(" + total + ")" : total);
        }
    }
    if (!regroup)
        outer.groups.clear();
    SelectParts inner;
    inner.where = std::exchange(outer.where, {});
    for (const QString& key : keys)
        inner.shown << "    " + base + "." + key;
    for (qsizetype i = 0; i < sums.size(); ++i)
        inner.shown << QString("    %1 as Total%2").arg(sums[i]).arg(i + 1);
    for (const QString& key : keys)
        inner.groups << "    " + base + "." + key;
    QString partial = selectText(inner, base);
    partial.replace("\ngroup by\n", "\n  group by\n").replace("\nfrom ", "\n  from ");
    return selectText(outer, "(" + partial + ") " + base);
}

} // namespace

QString viewSelect(const ViewDescription& view, DbKind kind) {
    const SqlDialect dialect = dialectOf(kind);
    SelectParts parts;
    for (const QString& column : view.columns) {
        const ColumnText text = columnText(view, column, dialect);
        const QString name = nameIn(dialect, column);
        parts.shown << "  " + (namesItself(text.value, name) ? text.value : text.value + " as " + name);
        if (view.grouped && !text.computed)
            parts.groups << "  " + sourceOf(view, column, dialect);
    }
    for (const ViewJoin& join : view.joins)
        parts.joins << joinText(join, view.base, dialect);
    if (!view.where.isEmpty())
        parts.where = qualified(view.where, view.base, dialect);
    parts.distinct = view.distinct;
    return view.grouped ? groupedSelect(parts, view.base) : selectText(parts, view.base);
}

QStringList viewColumns(const ViewDescription& view, DbKind kind) {
    QStringList names;
    for (const QString& column : view.columns)
        names << nameIn(dialectOf(kind), column);
    return names;
}

namespace {

// The joined table's row is one at most: the join names every column of its
// key.
bool joinsOnKey(const ViewJoin& join) {
    for (const Table& table : tables()) {
        if (table.name.compare(join.table, Qt::CaseInsensitive) != 0)
            continue;
        QStringList named;
        for (const JoinOn& on : join.on)
            named << on.column.toUpper();
        if (join.sameUnit)
            named << QStringLiteral("COMUNIT_ID");
        return !table.key.isEmpty() &&
               std::all_of(table.key.begin(), table.key.end(),
                           [&](const QString& key) { return named.contains(key.toUpper()); });
    }
    return false;
}

bool fromJoinedTable(const ViewDescription& view, const QString& column) {
    return std::any_of(view.fromJoined.begin(), view.fromJoined.end(),
                       [&](const FromJoined& from) { return from.columns.contains(column); });
}

} // namespace

QString baseRowCountSql(const ViewDescription& view, const QString& condition, DbKind kind) {
    if (view.grouped || view.distinct || !view.where.isEmpty() ||
        !std::all_of(view.joins.begin(), view.joins.end(), joinsOnKey))
        return {};
    const SqlDialect dialect = dialectOf(kind);
    QString result;
    qsizetype i = 0;
    while (i < condition.size()) {
        const QChar c = condition[i];
        if (c == '\'') {
            const qsizetype close = condition.indexOf('\'', i + 1);
            const qsizetype end = close < 0 ? condition.size() : close + 1;
            result += condition.mid(i, end - i);
            i = end;
            continue;
        }
        if (!isNameStart(c) || (i > 0 && isNamePart(condition[i - 1]))) {
            result += c;
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < condition.size() && isNamePart(condition[end]))
            ++end;
        const QString name = condition.mid(i, end - i);
        if (name.compare("select", Qt::CaseInsensitive) == 0 ||
            (end < condition.size() && condition[end] == '.'))
            return {};
        const auto column = std::find_if(view.columns.begin(), view.columns.end(), [&](const QString& each) {
            return each.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (column == view.columns.end()) {
            result += name;
        } else if (fromJoinedTable(view, *column)) {
            return {};
        } else {
            result += "(" + columnText(view, *column, dialect).value + ")";
        }
        i = end;
    }
    return "select count(*) from " + view.base + " where " + result;
}

} // namespace schema
