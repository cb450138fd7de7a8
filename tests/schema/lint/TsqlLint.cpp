/*
 * Finds faults in SQL Server batch texts that parse but only fail when the server runs a batch.
 * Each text is tokenized, with comments dropped and literals kept whole, then split into
 * statements at words that can only open one. Tables are gathered from every batch's CREATE TABLE
 * and ALTER TABLE … ADD before any rule runs, so a rule can see a table declared in a later batch.
 * Linter::run then walks the batches and their statements in order, carrying a BatchState that
 * starts empty for each batch, and each rule appends a Finding naming its rule, batch index and
 * object.
 */
#include "TsqlLint.h"

#include <QHash>
#include <QSet>

namespace tsqllint {

namespace {

// Literal text keeps its quotes and any N prefix, and a Symbol is always one character, so <>
// arrives as two tokens.
struct Token {
    enum Kind { Word, QuotedName, Literal, Symbol };
    Kind kind;
    QString text; // a quoted name without its brackets or quotes
};

using Tokens = QList<Token>;

// Comments vanish and string literals become one token each, so neither can
// pass for a keyword or a name.
Tokens tokenize(const QString& sql) {
    Tokens tokens;
    const int n = sql.size();
    auto wordChar = [](QChar c) {
        return c.isLetterOrNumber() || c == '_' || c == '@' || c == '#' || c == '$';
    };
    int i = 0;
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == '-' && next == '-') {
            i = sql.indexOf('\n', i);
            if (i < 0)
                break;
        } else if (c == '/' && next == '*') {
            i = sql.indexOf("*/", i + 2);
            if (i < 0)
                break;
            i += 2;
        } else if (c == '\'' || ((c == 'N' || c == 'n') && next == '\'')) {
            // The scan starts after the opening quote and steps over doubled quotes: for 'a''b' it
            // moves past a by 1, over the pair by 2, and stops at the closing quote at index 5, so
            // the token is all six characters; an unclosed literal runs to the end.
            int j = c == '\'' ? i + 1 : i + 2;
            while (j < n && (sql[j] != '\'' || (j + 1 < n && sql[j + 1] == '\'')))
                j += sql[j] == '\'' ? 2 : 1;
            tokens.append({Token::Literal, sql.mid(i, j + 1 - i)});
            i = j + 1;
        } else if (c == '[' || c == '"') {
            const QChar close = c == '[' ? QChar(']') : QChar('"');
            QString name;
            int j = i + 1;
            while (j < n && (sql[j] != close || (j + 1 < n && sql[j + 1] == close))) {
                name += sql[j];
                j += sql[j] == close ? 2 : 1;
            }
            tokens.append({Token::QuotedName, name});
            i = j + 1;
        } else if (c.isDigit()) {
            int j = i + 1;
            while (j < n && (sql[j].isDigit() || sql[j] == '.'))
                ++j;
            tokens.append({Token::Literal, sql.mid(i, j - i)});
            i = j;
        } else if (wordChar(c)) {
            int j = i + 1;
            while (j < n && wordChar(sql[j]))
                ++j;
            tokens.append({Token::Word, sql.mid(i, j - i)});
            i = j;
        } else {
            tokens.append({Token::Symbol, QString(c)});
            ++i;
        }
    }
    return tokens;
}

// Keywords are words too, so a keyword passes as a name wherever a name is read.
bool isName(const Token& t) {
    return t.kind == Token::Word || t.kind == Token::QuotedName;
}
// Keywords are never quoted: [Order] is a column, order is not.
bool isWord(const Token& t, const char* word) {
    return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}
// Out-of-range indexes give false, so callers can look one token past either end without their own
// checks.
bool wordAt(const Tokens& ts, int i, const char* word) {
    return i >= 0 && i < ts.size() && isWord(ts[i], word);
}
bool symbolAt(const Tokens& ts, int i, char symbol) {
    return i >= 0 && i < ts.size() && ts[i].kind == Token::Symbol && ts[i].text == QLatin1Char(symbol);
}
// The set must hold lower-case words, since the token is lowered before the lookup.
bool isWordIn(const Token& t, const QSet<QString>& words) {
    return t.kind == Token::Word && words.contains(t.text.toLower());
}

// Reads a dotted name ("[dbo].[aNote]") from i into its last part; returns
// the index after it (i and an empty name when no name starts there).
int readName(const Tokens& ts, int i, QString* name) {
    // Example: from the dbo token of [dbo].[aNote] ( the name becomes dbo, the dot moves i two on,
    // the name becomes aNote and the index of ( is returned; after a trailing dot followed by a
    // non-name, the index just past the dot is returned with the name before it.
    name->clear();
    while (i < ts.size() && isName(ts[i])) {
        *name = ts[i].text;
        if (!symbolAt(ts, i + 1, '.'))
            return i + 1;
        i += 2;
    }
    return i;
}

// Depth is counted from open, which should hold a (; when no matching ) exists the token count is
// returned, and callers use it as an end bound.
int closingParen(const Tokens& ts, int open) {
    int depth = 0;
    for (int i = open; i < ts.size(); ++i) {
        if (symbolAt(ts, i, '('))
            ++depth;
        else if (symbolAt(ts, i, ')') && --depth == 0)
            return i;
    }
    return ts.size();
}

// The ranges between the commas of [begin, end) that lie outside parentheses.
QList<std::pair<int, int>> listItems(const Tokens& ts, int begin, int end) {
    QList<std::pair<int, int>> items;
    int start = begin;
    for (int i = begin; i < end; ++i) {
        if (symbolAt(ts, i, '('))
            i = closingParen(ts, i);
        else if (symbolAt(ts, i, ',')) {
            items.append({start, i});
            start = i + 1;
        }
    }
    if (start < end)
        items.append({start, end});
    return items;
}

// A half-open token range [begin, end) into its batch's tokens.
struct Statement {
    int begin;
    int end;
};

// T-SQL needs no separator between statements, so a statement ends where a
// word that can only open the next one appears outside parentheses.
bool opensStatement(const Tokens& ts, int begin, int i) {
    static const QSet<QString> openers = {
        "alter", "begin", "create", "declare", "delete", "drop",   "else", "end",      "exec",   "execute",
        "grant", "if",    "insert", "print",   "return", "select", "set",  "truncate", "update", "while"};
    if (!isWordIn(ts[i], openers))
        return false;
    // At the statement's own start the opener is accepted, and the caller's close then has nothing
    // to append.
    if (i == begin)
        return true;
    const Token& first = ts[begin];
    // These exceptions keep the set of UPDATE, the select of INSERT … SELECT or CREATE VIEW … AS
    // SELECT, and a select after UNION or UNION ALL inside their statement.
    if (isWord(ts[i], "set") && isWord(first, "update"))
        return false;
    if (isWord(ts[i], "select") && (isWord(first, "insert") || isWord(first, "create") ||
                                    wordAt(ts, i - 1, "union") || wordAt(ts, i - 1, "all")))
        return false;
    // "alter table T alter column …", "… drop constraint …"
    QString table;
    // Example: in alter table [dbo].[aTag] alter column …, readName from the table's first token
    // returns the index of the second alter, which equals i, so it does not open a new statement.
    return !(isWord(first, "alter") && wordAt(ts, begin + 1, "table") &&
             readName(ts, begin + 2, &table) == i);
}

// Parentheses hide everything inside, so subqueries never split; CASE … END is counted so that its
// END does not act as a block word, and a stray ) is clamped to depth 0. Example: if not exists
// (…) begin create table … alter table … end splits into five statements: the if with its test,
// begin, the create, the alter and end.
QList<Statement> splitStatements(const Tokens& ts) {
    QList<Statement> statements;
    int begin = 0;
    auto close = [&](int end) {
        if (end > begin)
            statements.append({begin, end});
        begin = end;
    };
    int depth = 0;
    int cases = 0;
    for (int i = 0; i < ts.size(); ++i) {
        if (symbolAt(ts, i, '(')) {
            ++depth;
        } else if (symbolAt(ts, i, ')')) {
            depth = std::max(0, depth - 1);
        } else if (depth > 0) {
            continue;
        } else if (symbolAt(ts, i, ';')) {
            // The semicolon belongs to no statement: close ends the one before it and begin then
            // moves past it.
            close(i);
            begin = i + 1;
        } else if (wordAt(ts, i, "case")) {
            ++cases;
        } else if (cases > 0) {
            if (wordAt(ts, i, "end"))
                --cases;
        } else if (opensStatement(ts, begin, i)) {
            // The opener ends the statement before it and starts its own.
            close(i);
            // Block words stand alone, so what follows them opens a statement.
            if (wordAt(ts, i, "begin") || wordAt(ts, i, "end") || wordAt(ts, i, "else"))
                close(i + 1);
        }
    }
    close(ts.size());
    return statements;
}

// type is the single token after the name, so varchar(20) is stored as varchar; notNull comes only
// from an explicit not null, and identity from the word identity anywhere in the item.
struct Column {
    QString name;
    QString type; // lower case
    bool notNull = false;
    bool identity = false;
};

// One item of a CREATE TABLE list or of ALTER TABLE … ADD: a column or a
// table constraint; keyColumns are the primary key it declares, if any.
struct TableItem {
    bool isColumn = false;
    Column column;
    QStringList keyColumns;
};

// An item is a column unless it opens with a constraint word. A column's inline primary key makes
// the column itself the key; a table constraint takes the first token of each item in the
// parentheses after primary key, skipping words such as clustered, so ([Note_ID], [Tag]) gives
// Note_ID and Tag.
TableItem parseTableItem(const Tokens& ts, int begin, int end) {
    static const QSet<QString> constraintWords = {"constraint", "primary", "unique",
                                                  "foreign",    "check",   "index"};
    TableItem item;
    if (begin >= end)
        return item;
    item.isColumn = !isWordIn(ts[begin], constraintWords);
    if (item.isColumn) {
        item.column.name = ts[begin].text;
        if (begin + 1 < end && isName(ts[begin + 1]))
            item.column.type = ts[begin + 1].text.toLower();
    }
    for (int i = begin; i < end; ++i) {
        if (isWord(ts[i], "not") && wordAt(ts, i + 1, "null"))
            item.column.notNull = true;
        else if (isWord(ts[i], "identity"))
            item.column.identity = true;
        else if (isWord(ts[i], "primary") && wordAt(ts, i + 1, "key")) {
            if (item.isColumn) {
                item.keyColumns << item.column.name;
                continue;
            }
            int open = i + 2;
            while (open < end && !symbolAt(ts, open, '('))
                ++open;
            // std::min keeps the list inside this item; with no ( before end the range is empty
            // and no key column is taken.
            for (const auto& [b, e] : listItems(ts, open + 1, std::min(end, closingParen(ts, open))))
                if (isName(ts[b]))
                    item.keyColumns << ts[b].text;
        }
    }
    return item;
}

struct Table {
    QString name;
    QList<Column> columns;

    // Matches case-insensitively and returns a pointer into columns, usable while this Table and
    // its column list stay unchanged.
    const Column* column(const QString& name) const {
        for (const Column& c : columns)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return &c;
        return nullptr;
    }
};

using Tables = QHash<QString, Table>; // by lower-case name

// "create table T (…)": T and the index of the opening parenthesis, or -1.
int createTableList(const Tokens& ts, const Statement& s, QString* table) {
    if (!wordAt(ts, s.begin, "create") || !wordAt(ts, s.begin + 1, "table"))
        return -1;
    const int open = readName(ts, s.begin + 2, table);
    return !table->isEmpty() && symbolAt(ts, open, '(') ? open : -1;
}

// "alter table T <action> …": T and the index of the action, or -1.
int alterTableAction(const Tokens& ts, const Statement& s, QString* table) {
    if (!wordAt(ts, s.begin, "alter") || !wordAt(ts, s.begin + 1, "table"))
        return -1;
    const int action = readName(ts, s.begin + 2, table);
    return !table->isEmpty() && action < s.end ? action : -1;
}

QList<TableItem> createTableItems(const Tokens& ts, int open) {
    QList<TableItem> items;
    for (const auto& [b, e] : listItems(ts, open + 1, closingParen(ts, open)))
        items << parseTableItem(ts, b, e);
    return items;
}

// The items of "alter table T add …", empty for any other statement.
QList<TableItem> addedItems(const Tokens& ts, const Statement& s, QString* table) {
    QList<TableItem> items;
    const int action = alterTableAction(ts, s, table);
    // table is filled for any alter table, even when the action is not add; items are split at
    // top-level commas, so add [Kind] int null, [Mark] char(1) null yields two columns.
    if (action >= 0 && isWord(ts[action], "add")) {
        for (const auto& [b, e] : listItems(ts, action + 1, s.end))
            items << parseTableItem(ts, b, e);
    }
    return items;
}

struct Batch {
    Tokens tokens;
    QList<Statement> statements;
};

// A CREATE TABLE is the table's declaration; columns it lacks are declared by
// the ALTER TABLE … ADD that brings them, in whichever batch that is.
Tables declaredTables(const QList<Batch>& batches) {
    Tables tables;
    for (const Batch& batch : batches) {
        for (const Statement& s : batch.statements) {
            QString name;
            const int open = createTableList(batch.tokens, s, &name);
            if (open < 0 || tables.contains(name.toLower()))
                continue;
            Table& table = tables[name.toLower()];
            table.name = name;
            for (const TableItem& item : createTableItems(batch.tokens, open))
                if (item.isColumn)
                    table.columns << item.column;
        }
    }
    for (const Batch& batch : batches) {
        for (const Statement& s : batch.statements) {
            QString name;
            for (const TableItem& item : addedItems(batch.tokens, s, &name)) {
                Table& table = tables[name.toLower()];
                if (table.name.isEmpty())
                    table.name = name;
                if (item.isColumn && !table.column(item.column.name))
                    table.columns << item.column;
            }
        }
    }
    return tables;
}

// Only name tokens are compared, each part of a dotted name on its own, so text in literals or
// removed comments never matches, while a keyword spelled like the name does.
bool mentions(const Tokens& ts, const Statement& s, const QString& name) {
    for (int i = s.begin; i < s.end; ++i)
        if (isName(ts[i]) && ts[i].text.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The constructor tokenizes, splits and gathers tables for all batches before run lints any of
// them; findings_ is never cleared between calls of run.
class Linter {
  public:
    explicit Linter(const QStringList& texts) {
        for (const QString& text : texts) {
            Batch batch{tokenize(text), {}};
            batch.statements = splitStatements(batch.tokens);
            batches_ << batch;
        }
        tables_ = declaredTables(batches_);
    }

    QList<Finding> run() {
        for (int b = 0; b < batches_.size(); ++b)
            lintBatch(b);
        return findings_;
    }

  private:
    struct AddedColumn {
        QString table;
        QString column;
    };

    // State that lasts to the end of one batch.
    struct BatchState {
        QList<AddedColumn> added;
        QSet<QString> identityInsertOn;
        // A missing key means the column keeps its declared nullability.
        QHash<QString, bool> alteredNotNull; // "table.column" -> not null
    };

    // batchIndex_ is set by lintBatch, so each finding carries the batch being linted.
    void add(const char* rule, const QString& object, const QString& detail) {
        findings_.append({rule, batchIndex_, object, detail});
    }

    // Statements are checked in order, each against what earlier statements of the batch recorded;
    // checkAddedColumnUse tests a statement before recording its own ADD, so an ADD never flags
    // itself.
    void lintBatch(int index) {
        batchIndex_ = index;
        const Batch& batch = batches_[index];
        checkStandsAlone(batch.tokens);
        BatchState state;
        for (const Statement& s : batch.statements) {
            checkAddedColumnUse(batch.tokens, s, state);
            trackIdentityInsert(batch.tokens, s, state);
            checkInsert(batch.tokens, s, state);
            checkPrimaryKeys(batch.tokens, s, state);
            checkDistinctView(batch.tokens, s);
        }
    }

    // SQL Server requires CREATE VIEW and CREATE PROCEDURE to open their batch.
    void checkStandsAlone(const Tokens& ts) {
        for (int i = 1; i < ts.size(); ++i) {
            if (isWord(ts[i], "create") &&
                (wordAt(ts, i + 1, "view") || wordAt(ts, i + 1, "procedure") || wordAt(ts, i + 1, "proc"))) {
                QString name;
                readName(ts, i + 2, &name);
                add("create-not-first", name,
                    "create " + ts[i + 1].text.toLower() + " is not the first statement");
            }
        }
    }

    // The server binds a whole batch before it runs any of it, so a statement
    // after the ADD that reads or writes the new column names a column that
    // does not exist yet. DDL binds its columns as it runs and is exempt.
    void checkAddedColumnUse(const Tokens& ts, const Statement& s, BatchState& state) {
        const bool ddl =
            wordAt(ts, s.begin, "alter") || wordAt(ts, s.begin, "create") || wordAt(ts, s.begin, "drop");
        for (int i = 0; !ddl && i < state.added.size(); ++i) {
            const AddedColumn& added = state.added[i];
            if (mentions(ts, s, added.table) && mentions(ts, s, added.column)) {
                add("added-column-used", added.table, added.column + " is used in the batch that adds it");
                state.added.removeAt(i--);
            }
        }
        QString table;
        for (const TableItem& item : addedItems(ts, s, &table))
            if (item.isColumn)
                state.added.append({table, item.column.name});
    }

    // Keyed by the last part of the name in lower case, as checkInsert looks it up; any word after
    // the name other than on, such as off, switches the table off.
    void trackIdentityInsert(const Tokens& ts, const Statement& s, BatchState& state) {
        if (!wordAt(ts, s.begin, "set") || !wordAt(ts, s.begin + 1, "identity_insert"))
            return;
        QString table;
        const int onOff = readName(ts, s.begin + 2, &table);
        if (wordAt(ts, onOff, "on"))
            state.identityInsertOn.insert(table.toLower());
        else
            state.identityInsertOn.remove(table.toLower());
    }

    // Only an insert with a column list right after the table name is checked; insert … values or
    // insert … select without one is skipped. The first token of each list item is looked up in
    // the declared table, and an unknown table gives an empty Table. Example: insert into
    // [dbo].[aNote] ([Note_ID], [Title]) finds the identity Note_ID and reports it unless
    // identity_insert is on for aNote.
    void checkInsert(const Tokens& ts, const Statement& s, const BatchState& state) {
        if (!wordAt(ts, s.begin, "insert"))
            return;
        QString name;
        const int open = readName(ts, s.begin + (wordAt(ts, s.begin + 1, "into") ? 2 : 1), &name);
        const Table table = tables_.value(name.toLower());
        if (!symbolAt(ts, open, '(') || state.identityInsertOn.contains(name.toLower()))
            return;
        for (const auto& [b, e] : listItems(ts, open + 1, closingParen(ts, open))) {
            const Column* column = isName(ts[b]) ? table.column(ts[b].text) : nullptr;
            if (column && column->identity)
                add("identity-insert", name, "inserts into the identity column " + column->name);
        }
    }

    // A CREATE TABLE's keys are checked against the columns of that same statement; an ALTER
    // COLUMN records the column's new nullability for the rest of the batch; keys added by ALTER
    // TABLE … ADD are checked against the table gathered from all batches.
    void checkPrimaryKeys(const Tokens& ts, const Statement& s, BatchState& state) {
        QString name;
        const int open = createTableList(ts, s, &name);
        if (open >= 0) {
            const QList<TableItem> items = createTableItems(ts, open);
            Table declared;
            for (const TableItem& item : items)
                if (item.isColumn)
                    declared.columns << item.column;
            for (const TableItem& item : items)
                checkKey(name, item.keyColumns, declared, state);
            return;
        }
        const int action = alterTableAction(ts, s, &name);
        // The column is the single token after alter column, and not null counts if it appears
        // anywhere later in the statement. Example: alter column [Tag] varchar(10) not null stores
        // atag.tag as true.
        if (action >= 0 && isWord(ts[action], "alter") && wordAt(ts, action + 1, "column") &&
            action + 2 < s.end) {
            bool notNull = false;
            for (int i = action + 3; i < s.end; ++i)
                notNull = notNull || (isWord(ts[i], "not") && wordAt(ts, i + 1, "null"));
            state.alteredNotNull[(name + "." + ts[action + 2].text).toLower()] = notNull;
        }
        for (const TableItem& item : addedItems(ts, s, &name))
            checkKey(name, item.keyColumns, tables_.value(name.toLower()), state);
    }

    // A key column absent from the table is skipped. Otherwise an ALTER COLUMN earlier in the
    // batch decides; failing that, the column is not null when declared so or as identity.
    // Example: aTag's Tag is declared null, so a key over it is reported unless an alter column …
    // not null came earlier in the batch.
    void checkKey(const QString& table, const QStringList& keyColumns, const Table& declared,
                  const BatchState& state) {
        for (const QString& name : keyColumns) {
            const Column* column = declared.column(name);
            if (!column)
                continue;
            const bool notNull = state.alteredNotNull.value((table + "." + name).toLower(),
                                                            column->notNull || column->identity);
            if (!notNull)
                add("nullable-primary-key", table, "primary key column " + name + " may be null");
        }
    }

    // SQL Server cannot compare text, ntext or image values, so DISTINCT over
    // such a column fails when the view is created.
    void checkDistinctView(const Tokens& ts, const Statement& s) {
        if (!wordAt(ts, s.begin, "create") || !wordAt(ts, s.begin + 1, "view"))
            return;
        QString view;
        int i = readName(ts, s.begin + 2, &view);
        if (symbolAt(ts, i, '('))
            i = closingParen(ts, i) + 1;
        // Only create view V, with an optional column list, followed by as select distinct is
        // checked; any other shape of view passes.
        if (!wordAt(ts, i, "as") || !wordAt(ts, i + 1, "select") || !wordAt(ts, i + 2, "distinct"))
            return;
        const int listBegin = i + 3;
        int from = listBegin;
        // Parenthesized parts are skipped whole, so a from inside a subquery does not end the
        // select list.
        while (from < s.end && !wordAt(ts, from, "from"))
            from = symbolAt(ts, from, '(') ? closingParen(ts, from) + 1 : from + 1;
        QStringList fromTables;
        const QHash<QString, QString> byName = fromClause(ts, from, s.end, &fromTables);

        // table is a lower-case key into tables_; * matches every column, and an undeclared table
        // has no columns, so it reports nothing.
        auto check = [&](const QString& table, const QString& column) {
            static const QSet<QString> blobTypes = {"text", "ntext", "image"};
            const Table declared = tables_.value(table);
            for (const Column& c : declared.columns) {
                if ((column == "*" || c.name.compare(column, Qt::CaseInsensitive) == 0) &&
                    blobTypes.contains(c.type))
                    add("text-in-distinct-view", view, "distinct over the " + c.type + " column " + c.name);
            }
        };
        for (int j = listBegin; j < from; ++j) {
            const Token& t = ts[j];
            // A conversion to a comparable type is the cure, not a fault.
            if ((isWord(t, "cast") || isWord(t, "convert")) && symbolAt(ts, j + 1, '(')) {
                j = closingParen(ts, j + 1);
            } else if (symbolAt(ts, j, '*') && (j == listBegin || symbolAt(ts, j - 1, ','))) {
                for (const QString& table : fromTables)
                    check(table, "*");
            } else if (isName(t) && !wordAt(ts, j - 1, "as") && !symbolAt(ts, j + 1, '(')) {
                QStringList parts{t.text};
                // The chain stays before from and may end in *, so t.* checks every column of t's
                // table.
                while (symbolAt(ts, j + 1, '.') && j + 2 < from &&
                       (isName(ts[j + 2]) || symbolAt(ts, j + 2, '*')))
                    parts << ts[j += 2].text;
                if (parts.size() == 1) {
                    for (const QString& table : fromTables)
                        check(table, parts[0]);
                } else if (byName.contains(parts[parts.size() - 2].toLower())) {
                    check(byName.value(parts[parts.size() - 2].toLower()), parts.last());
                }
            }
        }
    }

    // The tables of a FROM clause, by alias and by name.
    static QHash<QString, QString> fromClause(const Tokens& ts, int from, int end, QStringList* tables) {
        // The clause ends at where, group, order, having or union, and parenthesized parts are
        // skipped without recording a table. Example: from aNote n left join aTag t on … records
        // aNote under n and aTag under t; notAliases keeps left in from aNote left join … from
        // being read as an alias.
        static const QSet<QString> notAliases = {"on",    "where",  "left",  "right", "inner",
                                                 "outer", "full",   "cross", "join",  "group",
                                                 "order", "having", "union", "with"};
        QHash<QString, QString> byName;
        bool expectTable = true;
        for (int i = from + 1; i < end; ++i) {
            if (wordAt(ts, i, "where") || wordAt(ts, i, "group") || wordAt(ts, i, "order") ||
                wordAt(ts, i, "having") || wordAt(ts, i, "union"))
                break;
            if (symbolAt(ts, i, '(')) {
                i = closingParen(ts, i);
                expectTable = false;
            } else if (symbolAt(ts, i, ',') || wordAt(ts, i, "join")) {
                expectTable = true;
            } else if (expectTable && isName(ts[i])) {
                QString table;
                int next = readName(ts, i, &table);
                if (wordAt(ts, next, "as"))
                    ++next;
                QString alias = table;
                if (next < end && isName(ts[next]) && !isWordIn(ts[next], notAliases))
                    alias = ts[next++].text;
                *tables << table.toLower();
                byName[table.toLower()] = table.toLower();
                byName[alias.toLower()] = table.toLower();
                expectTable = false;
                // next - 1 lets the loop's ++i land on the token after the alias.
                i = next - 1;
            }
        }
        return byName;
    }

    // One tokenized, split batch per input text, in input order; the batch index in a finding
    // refers to this list.
    QList<Batch> batches_;
    Tables tables_;
    QList<Finding> findings_;
    // The batch lintBatch is working on, read by add.
    int batchIndex_ = 0;
};

} // namespace

// A fresh Linter per call, so findings from earlier calls never mix in.
QList<Finding> lintBatches(const QStringList& batches) {
    return Linter(batches).run();
}

} // namespace tsqllint
