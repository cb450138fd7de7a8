/*
 * Reads and checks the text of an exchange file and feeds its statements to the database.
 * readFileText cuts the text into statements after the opening comment and compares their number
 * with the closing line's count. statementsAllowed tokenizes each statement and lets ShapeMatcher
 * match it against the few shapes the exports write, with tables and columns checked against the
 * schema model. withoutOperatorPasswords then rewrites operator rows. firebirdBlocks packs the
 * statements into EXECUTE BLOCKs, while runTenRowReader and runUpsertReader pass them to an
 * executor in batches of rows, and each statement's end offset in the text drives the progress.
 */
#include "maint/Exchange/ExchangeReader.h"

#include "core/ports/Progress.h"
#include "core/records/TrSetup.h"
#include "maint/Exchange/ExchangeWriter.h"
#include "platform/db/SqlText.h"
#include "schema/model/Model.h"
#include "shell/Operator/OperatorSql.h"

#include <QHash>

#include <optional>

namespace exchange {

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The text opens with the standalone word "if" (any case).
bool startsWithIf(const QString& text, qsizetype at) {
    // True when the two characters at `at` are "if" in any case, with no name character right
    // before or after; "end if" and "IF(" qualify, "ifx" and "elif" do not.
    if (at + 2 > text.size() || text.mid(at, 2).compare(QLatin1String("if"), Qt::CaseInsensitive) != 0)
        return false;
    if (at > 0 && isNameChar(text[at - 1]))
        return false;
    return at + 2 == text.size() || !isNameChar(text[at + 2]);
}

// Bad marks an unclosed literal or a character the tokenizer does not know.
struct Token {
    enum Kind { Word, String, Number, Punct, Bad };
    Kind kind;
    QString text;
};

// Whitespace is dropped. Literals lose their quotes and doubled quotes are undone, so 'it''s'
// gives String it's, and a literal without its closing quote is Bad. A number may start with '-'
// and runs over digits and dots, so -12.5 is one token. Of the remaining characters only ( ) , = ;
// * are punctuation, and '#', '<' or '.' each become a Bad token.
QList<Token> tokenize(const QString& sql) {
    QList<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('\'')) {
            QString value;
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql[i] == QLatin1Char('\'')) {
                    if (i + 1 < n && sql[i + 1] == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value += sql[i++];
            }
            tokens.append({closed ? Token::String : Token::Bad, value});
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && sql[i + 1].isDigit())) {
            const qsizetype start = i++;
            while (i < n && (sql[i].isDigit() || sql[i] == QLatin1Char('.')))
                ++i;
            tokens.append({Token::Number, sql.mid(start, i - start)});
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype start = i++;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_')))
                ++i;
            tokens.append({Token::Word, sql.mid(start, i - start)});
        } else if (QStringLiteral("(),=;*").contains(c)) {
            tokens.append({Token::Punct, QString(c)});
            ++i;
        } else {
            tokens.append({Token::Bad, QString(c)});
            ++i;
        }
    }
    return tokens;
}

// Matches a statement against a pattern written as SQL. In the pattern '?'
// is any literal, # any number, _TABLE_ a table of the file's kind, _CONDS_
// "1=1" or a column compared with a literal followed by any number of
// "and column = literal", _COLUMNS_ a list of the table's columns and
// _VALUES_ as many literals.
class ShapeMatcher {
  public:
    ShapeMatcher(const QList<Token>& tokens, const QStringList& tables) : tokens_(tokens), tables_(tables) {}

    // Each call starts again at the first token. A given table lets the column placeholders work
    // without _TABLE_. Every pattern token must be matched, and no statement token may be left
    // over.
    bool match(const QString& pattern, const QString& table = {}) {
        pos_ = 0;
        table_ = table.isEmpty() ? nullptr : modelTable(table);
        columns_ = 0;
        compared_.clear();
        for (const Token& expected : tokenize(pattern)) {
            if (!step(expected))
                return false;
        }
        return pos_ == tokens_.size();
    }

    // The table of the last match and the columns its conditions compare.
    const schema::Table* table() const { return table_; }
    const QStringList& compared() const { return compared_; }

  private:
    const Token* next() { return pos_ < tokens_.size() ? &tokens_[pos_++] : nullptr; }

    static const schema::Table* modelTable(const QString& name) {
        for (const schema::Table& table : schema::tables()) {
            if (table.name.compare(name, Qt::CaseInsensitive) == 0)
                return &table;
        }
        return nullptr;
    }

    bool isColumn(const Token* token) const {
        if (!token || token->kind != Token::Word || !table_)
            return false;
        for (const schema::Column& column : table_->columns) {
            if (column.name.compare(token->text, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    bool literal(Token::Kind kind) {
        const Token* token = next();
        return token && token->kind == kind;
    }

    bool punct(const char* text) {
        const Token* token = next();
        return token && token->kind == Token::Punct && token->text == QLatin1String(text);
    }

    // The name is recorded before "=" and the literal are checked; compared() is only read after a
    // successful match.
    bool comparison() {
        const Token* column = next();
        if (!isColumn(column))
            return false;
        compared_ << column->text;
        return punct("=") && literal(Token::String);
    }

    bool peekWord(const char* word) const {
        return pos_ < tokens_.size() && tokens_[pos_].kind == Token::Word &&
               tokens_[pos_].text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    // Accepts the literal 1=1 or one comparison, then any number of and-joined comparisons, so
    // "1=1 and A='x'" passes too; comparisons take quoted literals only.
    bool conditions() {
        if (pos_ < tokens_.size() && tokens_[pos_].kind == Token::Number) {
            if (!(next()->text == QLatin1String("1") && punct("=")))
                return false;
            const Token* one = next();
            if (!one || one->kind != Token::Number || one->text != QLatin1String("1"))
                return false;
        } else if (!comparison()) {
            return false;
        }
        while (peekWord("and")) {
            ++pos_;
            if (!comparison())
                return false;
        }
        return true;
    }

    bool columnList() {
        do {
            if (!isColumn(next()))
                return false;
            ++columns_;
        } while (pos_ < tokens_.size() && tokens_[pos_].text == QLatin1String(",") && ++pos_);
        return true;
    }

    bool valueList() {
        int values = 0;
        do {
            if (!literal(Token::String))
                return false;
            ++values;
        } while (pos_ < tokens_.size() && tokens_[pos_].text == QLatin1String(",") && ++pos_);
        // Only quoted literals count, and there must be as many as the columns listed; "(A,B)
        // Values ('1','2')" matches, "(A) Values (1)" does not.
        return values == columns_;
    }

    // Other pattern tokens must match the next statement token in kind, words in any case and
    // punctuation exactly. A '#' in a pattern tokenizes as Bad and stands for a number. The
    // literal '?' stands for any literal, and any other literal only for itself.
    bool step(const Token& expected) {
        if (expected.kind == Token::Word && expected.text == QLatin1String("_TABLE_")) {
            const Token* token = next();
            if (!token || token->kind != Token::Word || !tables_.contains(token->text, Qt::CaseInsensitive))
                return false;
            table_ = modelTable(token->text);
            return table_ != nullptr;
        }
        if (expected.kind == Token::Word && expected.text == QLatin1String("_CONDS_"))
            return conditions();
        if (expected.kind == Token::Word && expected.text == QLatin1String("_COLUMNS_"))
            return columnList();
        if (expected.kind == Token::Word && expected.text == QLatin1String("_VALUES_"))
            return valueList();
        if (expected.kind == Token::Bad && expected.text == QLatin1String("#"))
            return literal(Token::Number);
        const Token* token = next();
        if (!token || token->kind != expected.kind)
            return false;
        if (expected.kind == Token::String && expected.text == QLatin1String("?"))
            return true;
        if (expected.kind == Token::Word)
            return token->text.compare(expected.text, Qt::CaseInsensitive) == 0;
        return token->text == expected.text;
    }

    const QList<Token>& tokens_;
    const QStringList& tables_;
    const schema::Table* table_ = nullptr;
    qsizetype pos_ = 0;
    int columns_ = 0;
    QStringList compared_;
};

const QString deletePattern = QStringLiteral("delete from _TABLE_ where _CONDS_ ;");
const QString insertPattern = QStringLiteral("insert into _TABLE_ ( _COLUMNS_ ) Values ( _VALUES_ ) ;");

// Uses the writer's own text builder, with '?' and # in the literal slots and the column and value
// placeholders in their places, so reader and writer share one shape. aAuditor has two quantity
// literals, aOutMemo one.
QString upsertPattern(const QString& table) {
    const SqlDialect dialect = IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
    const QStringList quantities =
        table == QLatin1String("aAuditor") ? QStringList{"'?'", "'?'"} : QStringList{"'?'"};
    return BuildFinanceUpsertText(dialect, table, "'?'", "'?'", "#", quantities, "_COLUMNS_", "_VALUES_");
}

// For each table a file of the kind deletes from (lower case): the fewest
// leading columns any of its exports identifies a row by.
using KeyCounts = QHash<QString, int>;

KeyCounts keyCountsOf(FileKind kind) {
    KeyCounts counts;
    for (const ExportStep& step : stepsOfKind(kind)) {
        const QString name = step.name().toLower();
        // Keeps the smallest count; exports of one table with key counts 3 and 2 leave 2.
        counts[name] = counts.contains(name) ? std::min(counts[name], step.keyCount) : step.keyCount;
    }
    return counts;
}

// A row's delete compares the columns the writer identifies the row by: the
// leading ones, for aAuditor with two also the seventh. A table no export of
// the kind deletes from takes no delete.
bool comparesRowKey(const ShapeMatcher& matcher, const KeyCounts& keyCounts) {
    // Never null here, because a delete only matches once _TABLE_ has found a model table.
    const schema::Table* table = matcher.table();
    const auto found = keyCounts.find(table->name.toLower());
    if (found == keyCounts.end())
        return false;
    QList<int> keyColumns;
    // The key is the first *found columns in the model's order. For aAuditor with 2, the first,
    // second and seventh columns must all be compared; further comparisons may follow.
    for (int column = 0; column < *found && column < table->columns.size(); ++column)
        keyColumns << column;
    if (table->name.compare(QLatin1String("aAuditor"), Qt::CaseInsensitive) == 0 && *found == 2 &&
        table->columns.size() > 6)
        keyColumns << 6;
    for (int column : std::as_const(keyColumns)) {
        if (!matcher.compared().contains(table->columns[column].name, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// Passes an upsert block only in a head-finance file. Otherwise it passes a delete naming its row
// key, an insert of literals, and, in a branch data file only, the fixed update that sets a unit's
// level to '02'.
bool statementAllowed(const FileStatement& statement, FileKind kind, const QStringList& tables,
                      const KeyCounts& keyCounts) {
    const QList<Token> tokens = tokenize(statement.text);
    ShapeMatcher matcher(tokens, tables);
    if (statement.conditional) {
        return kind == FileKind::HeadFinance && (matcher.match(upsertPattern("aAuditor"), "aAuditor") ||
                                                 matcher.match(upsertPattern("aOutMemo"), "aOutMemo"));
    }
    if (matcher.match(deletePattern))
        return comparesRowKey(matcher, keyCounts);
    if (matcher.match(insertPattern))
        return true;
    return kind == FileKind::BranchData &&
           matcher.match(QStringLiteral("update cComUnit set ComUnit_Level = '02' where ComUnit_ID = '?' ;"));
}

QString withoutTerminator(const QString& statement) {
    QString text = statement.trimmed();
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text;
}

// Nothing is shown for an empty total, which would divide by zero.
void showReadProgress(qsizetype consumed, qsizetype total, int scale, int offset) {
    if (total > 0)
        TDBVar::SetProgressPosition(int(consumed * scale / total) + offset);
}

bool startsWithDelete(const QString& statement) {
    return statement.trimmed().startsWith(QLatin1String("delete"), Qt::CaseInsensitive);
}

// Past the leading blanks and the comment that opens the text; `announced`
// tells whether the announcement of a closing line follows the comment.
qsizetype afterOpeningLine(const QString& text, bool* announced = nullptr) {
    const qsizetype n = text.size();
    auto skipBlanks = [&](qsizetype pos) {
        while (pos < n && text[pos].isSpace())
            ++pos;
        return pos;
    };
    qsizetype pos = skipBlanks(0);
    if (text.mid(pos, 2) == QLatin1String("/*")) {
        const qsizetype close = text.indexOf(QLatin1String("*/"), pos + 2);
        pos = close < 0 ? pos : close + 2;
    }
    const qsizetype mark = skipBlanks(pos);
    const bool found = text.mid(mark, countAnnouncement().size()) == countAnnouncement();
    if (announced)
        *announced = found;
    // Without the announcement pos stays right after the comment; splitStatements skips the blanks
    // itself.
    return found ? mark + countAnnouncement().size() : pos;
}

// The count of the closing line that ends the text, and where that line
// starts; nothing when the last line that is not blank is another.
std::optional<std::pair<qsizetype, qsizetype>> closingCount(const QString& text) {
    // Trailing blanks are ignored. The last line starts after the last '\n' before its final
    // non-blank character, or at 0 in a one-line text.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    const qsizetype start = end > 0 ? text.lastIndexOf(QLatin1Char('\n'), end - 1) + 1 : 0;
    const std::optional<qsizetype> count = closingLineCount(text.mid(start, end - start));
    if (!count)
        return std::nullopt;
    return std::pair{*count, start};
}

// Table names in a statement: each one follows "from", "into" or "update".
int tableReferences(const QString& sql) {
    int count = 0;
    for (const Token& token : tokenize(sql)) {
        if (token.kind == Token::Word &&
            (token.text.compare(QLatin1String("from"), Qt::CaseInsensitive) == 0 ||
             token.text.compare(QLatin1String("into"), Qt::CaseInsensitive) == 0 ||
             token.text.compare(QLatin1String("update"), Qt::CaseInsensitive) == 0))
            ++count;
    }
    return count;
}

bool isOperatorRow(const QList<Token>& tokens) {
    return tokens.size() > 2 && tokens[2].kind == Token::Word &&
           tokens[2].text.compare(QLatin1String("sOperator"), Qt::CaseInsensitive) == 0;
}

// An operator's insert as an update of its other columns when it exists and
// an insert with an empty password when it does not; nothing for the
// administrator.
QString operatorRowSql(const QList<Token>& tokens, SqlDialect dialect) {
    QStringList columns;
    QStringList values;
    qsizetype i = 4; // past "insert into sOperator ("
    for (; i < tokens.size() && tokens[i].text != QLatin1String(")"); ++i) {
        if (tokens[i].kind == Token::Word)
            columns << tokens[i].text;
    }
    for (; i < tokens.size(); ++i) {
        if (tokens[i].kind == Token::String)
            values << tokens[i].text;
    }
    qsizetype id = columns.size() - 1;
    while (id >= 0 && columns[id].compare(QLatin1String("Operator_ID"), Qt::CaseInsensitive) != 0)
        --id;
    // No Operator_ID, a column count unlike the value count, or the super administrator gives
    // empty text, which drops the row.
    if (id < 0 || columns.size() != values.size() || shell::IsSuperAdministrator(values[id]))
        return {};
    const QString where = " where Operator_ID=" + db::quote(values[id]);
    QStringList assignments;
    QStringList inserted;
    bool password = false;
    for (qsizetype column = 0; column < columns.size(); ++column) {
        // Pwd, in any case, is inserted as '' and left out of the update, so an existing operator
        // keeps its password and a new one gets an empty one.
        const bool isPassword = columns[column].compare(QLatin1String("Pwd"), Qt::CaseInsensitive) == 0;
        password = password || isPassword;
        inserted << (isPassword ? QStringLiteral("''") : db::quote(values[column]));
        if (column != id && !isPassword)
            assignments << columns[column] + "=" + db::quote(values[column]);
    }
    if (!password) {
        columns << QStringLiteral("Pwd");
        inserted << QStringLiteral("''");
    }
    QString sql;
    // Example: Operator_ID,Operator_Name,Pwd with '7','A','x' give "update sOperator set
    // Operator_Name='A' where Operator_ID='7'; insert into
    // sOperator(Operator_ID,Operator_Name,Pwd) select '7','A','' where not exists (...)". A row
    // holding only the id gets no update.
    if (!assignments.isEmpty())
        sql += "update sOperator set " + assignments.join(',') + where + "; ";
    return sql + "insert into sOperator(" + columns.join(',') + ") select " + inserted.join(',') +
           (dialect == SqlDialect::Firebird ? QStringLiteral(" from rdb$database") : QString()) +
           " where not exists (select Operator_ID from sOperator" + where + ");";
}

// The rows of `rows` deletes each in one batch.
bool runRows(const QList<FileStatement>& statements, int rows, qsizetype total, int scale, int offset,
             const Executor& exec) {
    QString batch;
    int deletes = 0;
    qsizetype consumed = 0;
    for (const FileStatement& statement : statements) {
        // A delete opens a row, and the delete that would exceed `rows` sends the batch before it.
        // With rows = 10 the eleventh delete sends the first ten rows, together with any
        // statements before the first delete.
        if (statement.rowStart && ++deletes > rows) {
            if (!batch.trimmed().isEmpty() && !exec(batch))
                return false;
            showReadProgress(consumed, total, scale, offset);
            batch.clear();
            deletes = 1;
        }
        if (!statement.text.isEmpty())
            batch += statement.text + QLatin1Char(' ');
        consumed = statement.end;
    }
    return batch.trimmed().isEmpty() || exec(batch);
}

} // namespace

// A statement opening with a standalone "if" is a block that runs to just before the next
// standalone "if" outside literals. Any other statement runs through the next ';' outside
// literals. Either kind runs to the text end when no such end follows. Each quote toggles the
// literal state, so a doubled quote leaves it as it was, and a delete marks the start of a row.
QList<FileStatement> splitStatements(const QString& text) {
    QList<FileStatement> statements;
    const qsizetype n = text.size();
    qsizetype pos = afterOpeningLine(text);
    while (pos < n) {
        while (pos < n && text[pos].isSpace())
            ++pos;
        if (pos >= n)
            break;
        const qsizetype start = pos;
        const bool conditional = startsWithIf(text, pos);
        bool inLiteral = false;
        qsizetype end = n;
        for (qsizetype i = conditional ? pos + 2 : pos; i < n; ++i) {
            const QChar c = text[i];
            if (c == QLatin1Char('\'')) {
                inLiteral = !inLiteral;
            } else if (inLiteral) {
                continue;
            } else if (!conditional && c == QLatin1Char(';')) {
                end = i + 1;
                break;
            } else if (conditional && (c == QLatin1Char('i') || c == QLatin1Char('I')) &&
                       startsWithIf(text, i)) {
                end = i;
                break;
            }
        }
        const QString statement = text.mid(start, end - start);
        statements.append({statement, end, conditional, !conditional && startsWithDelete(statement)});
        pos = end;
    }
    return statements;
}

FileText readFileText(const QString& text) {
    FileText file;
    bool announced = false;
    afterOpeningLine(text, &announced);
    const auto closing = closingCount(text);
    // Only the text before the closing line is split, so that line never becomes a statement.
    file.statements = splitStatements(closing ? text.left(closing->second) : text);
    if (closing)
        file.end = closing->first == file.statements.size() ? FileText::End::Whole : FileText::End::Cut;
    else
        file.end = announced ? FileText::End::Cut : FileText::End::Unmarked;
    return file;
}

bool statementsAllowed(const QList<FileStatement>& statements, FileKind kind) {
    const QStringList tables = tablesOfKind(kind);
    const KeyCounts keyCounts = keyCountsOf(kind);
    for (const FileStatement& statement : statements) {
        if (!statementAllowed(statement, kind, tables, keyCounts))
            return false;
    }
    return true;
}

bool scriptLineAllowed(const QString& line) {
    // The series tables are looked up once, on the first call. A script line is either a delete of
    // a whole table or an insert of literals.
    static const QStringList tables = tablesOfKind(FileKind::Series);
    const QList<Token> tokens = tokenize(line);
    ShapeMatcher matcher(tokens, tables);
    return matcher.match(QStringLiteral("delete from _TABLE_ ;")) || matcher.match(insertPattern);
}

QList<FileStatement> withoutOperatorPasswords(const QList<FileStatement>& statements, SqlDialect dialect) {
    QList<FileStatement> result;
    result.reserve(statements.size());
    for (FileStatement statement : statements) {
        if (!statement.conditional) {
            const QList<Token> tokens = tokenize(statement.text);
            // A row is replaced by its insert alone, which never deletes.
            if (isOperatorRow(tokens))
                statement.text = statement.rowStart ? QString() : operatorRowSql(tokens, dialect);
        }
        result << statement;
    }
    return result;
}

QList<Portion> firebirdBlocks(const QList<FileStatement>& statements) {
    // At most 200 from/into/update references go into one EXECUTE BLOCK. A statement that would
    // pass that limit starts a new block, and a single statement with more than 200 still gets a
    // block of its own.
    constexpr int maxReferences = 200;
    QList<Portion> blocks;
    QString body;
    int references = 0;
    qsizetype end = 0;
    auto close = [&] {
        if (!body.isEmpty())
            blocks.append({"EXECUTE BLOCK AS begin " + body + "end", end});
        body.clear();
        references = 0;
    };
    for (const FileStatement& statement : statements) {
        const QString text = statement.text.trimmed();
        if (text.isEmpty())
            continue;
        const int count = tableReferences(text);
        if (references + count > maxReferences)
            close();
        // A conditional block is a compound statement, which takes no ";".
        body +=
            (statement.conditional ? text : withoutTerminator(text) + QLatin1Char(';')) + QLatin1Char(' ');
        references += count;
        end = statement.end;
    }
    close();
    return blocks;
}

bool runTenRowReader(const QList<FileStatement>& statements, qsizetype total, const Executor& exec) {
    return runRows(statements, 10, total, 90, 10, exec);
}

bool runUpsertReader(const QList<FileStatement>& statements, qsizetype total, const Executor& exec) {
    // Everything before the first upsert block runs one row per batch, with progress from 10 to
    // 50. From there each statement runs alone, blocks trimmed and other statements without their
    // ';', with progress going on up to 100.
    qsizetype first = 0;
    while (first < statements.size() && !statements[first].conditional)
        ++first;
    if (!runRows(statements.mid(0, first), 1, total, 40, 10, exec))
        return false;
    for (qsizetype i = first; i < statements.size(); ++i) {
        const QString sql =
            statements[i].conditional ? statements[i].text.trimmed() : withoutTerminator(statements[i].text);
        if (!sql.isEmpty() && !exec(sql))
            return false;
        showReadProgress(statements[i].end, total, 50, 50);
    }
    return true;
}

} // namespace exchange
