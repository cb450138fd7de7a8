#include "schema/render/ViewText.h"

#include "core/sql/SqlLang.h"

#include <QSet>

namespace schema {

namespace {

SqlDialect dialectOf(DbKind kind) {
    return kind == DbKind::Firebird ? SqlDialect::Firebird : SqlDialect::SqlServer;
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
QString qualified(const QString& formula, const QString& base) {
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
            const bool qualifiedAlready =
                (i > 0 && formula[i - 1] == '.') || (end < formula.size() && formula[end] == '.');
            const bool function = end < formula.size() && formula[end] == '(';
            result += qualifiedAlready || function || isSqlWord(name) ? name : base + "." + name;
            i = end;
        } else {
            result += c;
            ++i;
        }
    }
    return result;
}

QString quoted(const QString& text) {
    return "'" + QString(text).replace("'", "''") + "'";
}

// Firebird types a text literal as CHAR of its length, so the words of one
// column would come padded to the longest; cast they keep their own length.
QString wordText(const QString& word, SqlDialect dialect) {
    if (dialect == SqlDialect::SqlServer)
        return quoted(word);
    return "cast(" + quoted(word) + " as varchar(" + QString::number(qMax<qsizetype>(word.size(), 1)) + "))";
}

QString wordsCase(const Words& words, const QString& base, SqlDialect dialect) {
    QString text = "case " + qualified(words.source, base);
    for (const Word& word : words.words)
        text += " when " + quoted(word.letter) + " then " + wordText(word.word, dialect);
    return text + " else " + wordText(words.otherwise, dialect) + " end";
}

QString computedText(const Computed& computed, const QString& base, SqlDialect dialect) {
    const QString column = qualified(computed.text, base);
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
QString sourceOf(const ViewDescription& view, const QString& column) {
    for (const OtherName& other : view.otherNames) {
        if (other.column == column)
            return qualified(other.source, view.base);
    }
    for (const Words& words : view.words) {
        if (words.column == column)
            return qualified(words.source, view.base);
    }
    for (const FromJoined& from : view.fromJoined) {
        if (from.columns.contains(column))
            return from.table + "." + column;
    }
    return view.base + "." + column;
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
    QString value = sourceOf(view, column);
    if (const Words* words = find(view.words, column))
        value = wordsCase(*words, view.base, dialect);
    if (view.emptyDatesAsNull.contains(column)) {
        value = "case when " + value + " = " + quoted(SqlLangOf(dialect).EmptyDate) + " then null else " +
                value + " end";
    }
    return {value};
}

QString joinText(const ViewJoin& join, const QString& base) {
    QStringList conditions;
    for (const JoinOn& on : join.on) {
        const QString value = on.value.isEmpty() ? on.column : on.value;
        conditions << join.table + "." + on.column + " = " + qualified(value, base);
    }
    if (join.sameUnit)
        conditions << join.table + ".ComUnit_ID = " + base + ".ComUnit_ID";
    return "  left join " + join.table + " on " + conditions.join(" and ");
}

} // namespace

QString viewSelect(const ViewDescription& view, DbKind kind) {
    const SqlDialect dialect = dialectOf(kind);
    QStringList shown;
    QStringList groups;
    for (const QString& column : view.columns) {
        const ColumnText text = columnText(view, column, dialect);
        shown << "  " + (namesItself(text.value, column) ? text.value : text.value + " as " + column);
        if (view.grouped && !text.computed)
            groups << "  " + sourceOf(view, column);
    }
    QString select = "select\n" + shown.join(",\n") + "\nfrom " + view.base;
    for (const ViewJoin& join : view.joins)
        select += "\n" + joinText(join, view.base);
    if (!groups.isEmpty())
        select += "\ngroup by\n" + groups.join(",\n");
    return select;
}

} // namespace schema
