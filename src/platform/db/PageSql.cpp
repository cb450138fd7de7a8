/*
 * Rewrites a plain SELECT for keyset paging. keyedSelect finds the clauses in the statement's
 * top-level text and derives an ordered key from ORDER BY plus tie columns. It refuses statements
 * it cannot page. keyCondition turns key values into a condition in the key's lexical order.
 * keyedBody splices that condition in before grouping. keyPageSql adds the key ordering and the
 * dialect's row limit. sqlLiteral writes the key values as literals. TopLevel keeps clause words
 * inside quotes or brackets from being mistaken for the statement's own.
 */
#include "platform/db/PageSql.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace db {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// The statement's characters that lie outside literals, quoted names and
// brackets: only there do its clauses begin.
class TopLevel {
  public:
    // A quote runs to the next character of the same kind. A doubled quote therefore closes and
    // reopens the literal, and both characters are skipped. Quote characters, brackets and
    // everything inside them are never top level: in "select (a) from t", "(a)" is not.
    explicit TopLevel(const QString& text) : text_(text), top_(text.size(), false) {
        int depth = 0;
        QChar quote;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                --depth;
            } else if (depth == 0) {
                top_[i] = true;
            }
        }
    }

    // Where the words (blanks between them free) begin at the top level at
    // or after `from`, as whole words; -1 when they do not. With last, the
    // last such place.
    int find(const QStringList& words, int from = 0, bool last = false) const {
        int found = -1;
        for (int i = qMax(from, 0); i < text_.size(); ++i) {
            // A match may only start at a word boundary, so "afrom" never yields "from".
            if (!top_[i] || (i > 0 && isWordChar(text_[i - 1])))
                continue;
            if (matchesAt(words, i)) {
                found = i;
                if (!last)
                    break;
            }
        }
        return found;
    }

    // Where the words that begin at `at` end.
    int endOf(const QStringList& words, int at) const {
        // Assumes the words match at `at`: blanks before each word are skipped and its length
        // added. In "order   by x" the result is the position just after "by".
        int i = at;
        for (const QString& word : words) {
            while (i < text_.size() && text_[i].isSpace())
                ++i;
            i += int(word.size());
        }
        return i;
    }

    // The top-level pieces of text[from, to) between commas.
    QStringList split(int from, int to) const {
        // Commas inside brackets or quotes are not top level, so "a, f(b, c)" gives two pieces.
        // There is always at least one piece, possibly empty.
        QStringList pieces;
        int start = from;
        for (int i = from; i < to; ++i) {
            if (top_[i] && text_[i] == ',') {
                pieces << text_.mid(start, i - start).trimmed();
                start = i + 1;
            }
        }
        pieces << text_.mid(start, to - start).trimmed();
        return pieces;
    }

  private:
    bool matchesAt(const QStringList& words, int at) const {
        int i = at;
        for (int w = 0; w < words.size(); ++w) {
            if (w > 0) {
                // At least one blank must separate the words, so "orderby" does not match "order
                // by".
                const int blanks = i;
                while (i < text_.size() && text_[i].isSpace())
                    ++i;
                if (i == blanks)
                    return false;
            }
            const QString& word = words[w];
            if (i + word.size() > text_.size() || !top_[i] ||
                QStringView(text_).mid(i, word.size()).compare(word, Qt::CaseInsensitive) != 0)
                return false;
            i += int(word.size());
        }
        // The last word must also end at a word boundary, so "from" is not found in "fromage".
        return i == text_.size() || !isWordChar(text_[i]);
    }

    const QString& text_;
    std::vector<bool> top_;
};

// A column as a select list or an ordering clause may name it, qualified or
// not: its bare name, or nothing for anything else.
QString plainName(const QString& item) {
    // "t.name" and "name" give "name"; "upper(name)", "t.*" and "1" give an empty text.
    static const QRegularExpression column(R"(^(?:[A-Za-z_][\w$]*\.)?([A-Za-z_][\w$]*)$)");
    const QRegularExpressionMatch match = column.match(item.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

// What a select list tells of its result fields.
struct SelectList {
    bool star = false;       // a "*" leaves the fields open
    QStringList plain;       // fields that are a column of that name
    QStringList expressions; // fields named after an expression or another column
    QStringList columns;     // the plain fields' columns, as the list writes them
};

SelectList selectListOf(const QStringList& items) {
    static const QRegularExpression named(R"(^(.*\S)\s+(?:as\s+)?([A-Za-z_][\w$]*)$)",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    SelectList list;
    for (const QString& item : items) {
        // Both "*" and "t.*" leave the field list open.
        if (item == QLatin1String("*") || item.endsWith(QLatin1String(".*"))) {
            list.star = true;
            continue;
        }
        const QString bare = plainName(item);
        if (!bare.isEmpty()) {
            list.plain << bare.toUpper();
            list.columns << item;
            continue;
        }
        // "a + b as total" adds TOTAL to expressions. "t.id id" is plain ID with column "t.id".
        // "t.code as id" counts as an expression, because ID there names another column. An
        // unaliased "count(*)" matches nothing and is dropped.
        const QRegularExpressionMatch match = named.match(item);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(2);
        if (plainName(match.captured(1)).compare(name, Qt::CaseInsensitive) == 0) {
            list.plain << name.toUpper();
            list.columns << match.captured(1).trimmed();
        } else {
            list.expressions << name.toUpper();
        }
    }
    return list;
}

bool hasColumn(const QList<KeyColumn>& key, const QString& field) {
    for (const KeyColumn& column : key)
        if (column.field.compare(field, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The comparisons of one key column with a value. Null sorts lowest: first
// in an ascending column, last in a descending one.
struct Compare {
    // An empty value stands for null; sqlLiteral always quotes text, so an empty string arrives as
    // '' and not as empty.
    QString column;
    bool descending;
    QString value; // a literal; empty for null

    bool null() const { return value.isEmpty(); }
    QString orNull(const QString& test) const { return "(" + test + " or " + column + " is null)"; }
    QString isNull() const { return column + " is null"; }
    QString notNull() const { return column + " is not null"; }

    QString equal() const { return null() ? isNull() : column + " = " + value; }
    // Strictly above and at-or-above the value in ascending terms.
    QString above() const { return null() ? notNull() : column + " > " + value; }
    // Null is lowest in ascending terms. So at-or-above null takes every row, below null takes
    // none, at-or-below null takes only nulls, and above null takes every non-null.
    QString atOrAbove() const { return null() ? QStringLiteral("1=1") : column + " >= " + value; }
    // Below and at-or-below a non-null value also let nulls through, since nulls sort under every
    // value.
    QString below() const { return null() ? QStringLiteral("1=0") : orNull(column + " < " + value); }
    QString atOrBelow() const { return null() ? isNull() : orNull(column + " <= " + value); }

    // A descending column reverses the sense, so "after" means below the value.
    QString after() const { return descending ? below() : above(); }
    QString atOrAfter() const { return descending ? atOrBelow() : atOrAbove(); }
    QString before() const { return descending ? above() : below(); }
    QString atOrBefore() const { return descending ? atOrAbove() : atOrBelow(); }
};

} // namespace

std::optional<KeyedSelect> keyedSelect(const QString& sql, PageDialect dialect, const QString& tieField) {
    QString text = sql.trimmed();
    // The trailing ";" is dropped so that appended clauses and the row limit land inside the
    // statement.
    if (text.endsWith(';'))
        text.chop(1);
    const TopLevel top(text);
    // The statement must begin with a top-level select. A top-level union or an existing ROWS
    // limit anywhere makes it unpageable.
    if (top.find({"select"}) != 0 || top.find({"union"}) >= 0 || top.find({"rows"}) >= 0)
        return std::nullopt;

    KeyedSelect keyed;
    keyed.dialect = dialect;
    // The select list begins after the select word and its modifiers.
    static const QRegularExpression head(R"(^select\s+(distinct\s+|all\s+)?)",
                                         QRegularExpression::CaseInsensitiveOption);
    // listAt is the end of "select", plus "distinct" or "all" when present. FIRST, SKIP or TOP
    // right there mean the statement already limits its rows.
    const QRegularExpressionMatch modifiers = head.match(text);
    if (!modifiers.hasMatch())
        return std::nullopt;
    const bool distinct = modifiers.captured(1).trimmed().compare("distinct", Qt::CaseInsensitive) == 0;
    const int listAt = int(modifiers.capturedEnd(0));
    for (const char* limit : {"first", "skip", "top"})
        if (top.find({limit}, listAt) == listAt)
            return std::nullopt;
    const int from = top.find({"from"}, listAt);
    if (from < 0)
        return std::nullopt;
    const SelectList list = selectListOf(top.split(listAt, from));

    const int where = top.find({"where"}, from);
    const int group = top.find({"group", "by"}, from);
    const int having = top.find({"having"}, from);
    // The body runs up to ORDER BY, which keyPageSql writes anew from the key.
    const int order = top.find({"order", "by"}, from, true);
    const int bodyEnd = order >= 0 ? order : int(text.size());
    keyed.body = text.left(bodyEnd);
    // The key condition goes before GROUP BY, else before HAVING, else at the body's end, so it
    // filters rows before any grouping. A WHERE counts only when it comes before GROUP BY.
    keyed.hasWhere = where >= 0 && (group < 0 || where < group);
    keyed.conditionAt = group >= 0 ? group : having >= 0 ? having : bodyEnd;

    // A field whose value a row carries and whose column a condition can name.
    const auto readable = [&](const QString& field) {
        // A field is usable when no expression in the list takes its name, and the list either has
        // a star or names that column plainly.
        return !list.expressions.contains(field.toUpper()) &&
               (list.star || list.plain.contains(field.toUpper()));
    };
    if (order >= 0) {
        static const QRegularExpression item(R"(^(.*?)(?:\s+(asc|desc|ascending|descending))?$)",
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
        // Every ordering item must be a readable column, or the statement is refused. A repeated
        // column keeps its first direction. For example, "order by t.name desc, id" gives the key
        // t.name descending, then id ascending.
        for (const QString& piece : top.split(top.endOf({"order", "by"}, order), int(text.size()))) {
            const QRegularExpressionMatch match = item.match(piece);
            const QString column = match.captured(1).trimmed();
            const QString field = plainName(column);
            if (field.isEmpty() || !readable(field))
                return std::nullopt;
            if (!hasColumn(keyed.key, field))
                keyed.key.append({column, field, match.captured(2).startsWith('d', Qt::CaseInsensitive)});
        }
    }
    QStringList tieColumns;
    // Tie columns come from GROUP BY; else from the whole list of a DISTINCT without a star; else
    // from the caller's tie field. Unlike ordering items, unusable tie columns are skipped
    // silently, and the rest are appended ascending.
    if (group >= 0) {
        tieColumns = top.split(top.endOf({"group", "by"}, group), having >= 0 ? having : bodyEnd);
    } else if (distinct && !list.star) {
        tieColumns = list.columns;
    } else if (!tieField.isEmpty()) {
        tieColumns << tieField;
    }
    for (const QString& column : tieColumns) {
        const QString field = plainName(column);
        if (!field.isEmpty() && readable(field) && !hasColumn(keyed.key, field))
            keyed.key.append({column, field, false});
    }
    if (keyed.key.isEmpty())
        return std::nullopt;
    return keyed;
}

QString keyCondition(const KeyedSelect& select, const QVariantList& values, KeyBound bound) {
    // With fewer values than key columns only that prefix is compared; extra values are ignored.
    // No values give no condition.
    const int count = int(qMin(values.size(), select.key.size()));
    if (count == 0)
        return {};
    QList<Compare> columns;
    for (int i = 0; i < count; ++i) {
        const KeyColumn& key = select.key[i];
        const QVariant& value = values[i];
        // A null value becomes an empty literal, which selects Compare's null cases.
        columns.append(
            {key.column, key.descending, value.isNull() ? QString() : sqlLiteral(value, select.dialect)});
    }
    // Lexical order over the columns, built from the last one outwards.
    const Compare& last = columns.last();
    // For key (a, b) with values 1 and 2, ascending, AtOrAfter: the last column gives "b >= 2".
    // The loop wraps it to "(a > 1 or (a = 1 and b >= 2))". The prefix then adds "a >= 1 and "
    // before it.
    QString condition = bound == KeyBound::AtOrAfter    ? last.atOrAfter()
                        : bound == KeyBound::AtOrBefore ? last.atOrBefore()
                                                        : last.before();
    for (int i = count - 2; i >= 0; --i) {
        const Compare& c = columns[i];
        const QString beyond = bound == KeyBound::AtOrAfter ? c.after() : c.before();
        condition = "(" + beyond + " or (" + c.equal() + " and " + condition + "))";
    }
    // The first column's own range, which an index on it can serve.
    if (count > 1) {
        // This range on the first column repeats what the nested condition already implies, in a
        // form an index on that column can serve.
        const Compare& first = columns.first();
        condition =
            (bound == KeyBound::AtOrAfter ? first.atOrAfter() : first.atOrBefore()) + " and " + condition;
    }
    return condition;
}

QString keyedBody(const KeyedSelect& select, const QString& condition) {
    if (condition.isEmpty())
        return select.body;
    // Without a WHERE one is opened; otherwise the parenthesised condition is joined with "and".
    const QString clause = (select.hasWhere ? " and (" : " where (") + condition + ") ";
    return select.body.left(select.conditionAt) + clause + select.body.mid(select.conditionAt);
}

QString keyPageSql(const KeyedSelect& select, const QVariantList& from, const QVariantList& until,
                   bool backward, int rows) {
    QStringList conditions;
    if (!from.isEmpty())
        conditions << keyCondition(select, from, KeyBound::AtOrAfter);
    if (!until.isEmpty())
        conditions << keyCondition(select, until, KeyBound::AtOrBefore);
    QStringList order;
    for (const KeyColumn& column : select.key)
        order << column.column + (column.descending != backward ? " desc" : "");
    QString text = keyedBody(select, conditions.join(" and ")).trimmed() + " order by " + order.join(", ");
    // Firebird takes a trailing ROWS n. The other dialect takes "top n" right after select and its
    // modifier: "select distinct a from t order by a" with 50 becomes "select distinct top 50 a
    // from t order by a".
    if (select.dialect == PageDialect::Firebird)
        return text + " ROWS " + QString::number(rows);
    static const QRegularExpression head(R"(^select\s+(distinct\s+|all\s+)?)",
                                         QRegularExpression::CaseInsensitiveOption);
    const int at = int(head.match(text).capturedEnd(0));
    return text.left(at) + "top " + QString::number(rows) + " " + text.mid(at);
}

QString sqlLiteral(const QVariant& value, PageDialect dialect) {
    const bool firebird = dialect == PageDialect::Firebird;
    // Integers are written as plain text and floating values through displayText. Booleans become
    // 1 or 0. Dates, times and timestamps are quoted in the dialect's format. Byte arrays are read
    // as UTF-8 text, and anything else is quoted from its string form.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float:
        return displayText(value);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::QDate:
        return quote(value.toDate().toString(firebird ? "yyyy-MM-dd" : "yyyyMMdd"));
    case QMetaType::QDateTime:
        return quote(
            value.toDateTime().toString(firebird ? "yyyy-MM-dd hh:mm:ss.zzz" : "yyyy-MM-ddThh:mm:ss.zzz"));
    case QMetaType::QTime:
        return quote(value.toTime().toString("hh:mm:ss.zzz"));
    case QMetaType::QByteArray:
        return quote(QString::fromUtf8(value.toByteArray()));
    default:
        return quote(value.toString());
    }
}

} // namespace db
