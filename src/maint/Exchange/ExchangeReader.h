#pragma once

#include "core/sql/SqlLang.h"
#include "maint/Exchange/ExchangeTables.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Reading exchange files. The text is cut into statements only outside string
// literals, and before anything runs every statement is checked against the
// shapes the exports write: a file from outside can change the tables of its
// kind, never run anything else.
namespace exchange {

// One statement of a file, or one conditional block (from its "if" to the
// next block), with the position in the text where it ends.
struct FileStatement {
    QString text;
    qsizetype end = 0;
    bool conditional = false;
    // A row's delete: the SQL Server portions count rows by these.
    bool rowStart = false;
};

// Splits the text at ";" outside literals and before every "if" that starts a
// statement; the unit marker comment that opens a file, and the announcement
// of a closing line that may follow it, are skipped. Linear in the length of
// the text.
QList<FileStatement> splitStatements(const QString& text);

// A whole file: its statements and whether it is complete. A file of this
// program announces on its first line that it ends with a closing line
// carrying its statement count; files of older programs have neither.
struct FileText {
    enum class End { Whole, Cut, Unmarked };
    QList<FileStatement> statements;
    End end = End::Unmarked;
};
FileText readFileText(const QString& text);

// True when every statement has a shape the exports of that kind write. A
// delete compares the leading columns the exports identify a row by; only a
// table without them (sPara) may be emptied with a bare "1=1".
bool statementsAllowed(const QList<FileStatement>& statements, FileKind kind);
// A line of a series-conversion file: "delete from T;" or one insert on the
// series tables.
bool scriptLineAllowed(const QString& line);

// Operators travel without their passwords: the administrator's rows are
// dropped, an existing operator keeps its password (its other columns are
// updated), and a new one arrives with an empty password, which the first
// login makes it change. The statements must have passed statementsAllowed.
QList<FileStatement> withoutOperatorPasswords(const QList<FileStatement>& statements, SqlDialect dialect);

// A text the database runs at once, and where in the file its last
// statement ends.
struct Portion {
    QString sql;
    qsizetype end = 0;
};
// Firebird: the statements as blocks of at most 200 table references (a
// block holds 256), to run one after another in one transaction.
QList<Portion> firebirdBlocks(const QList<FileStatement>& statements);

using Executor = std::function<bool(const QString& sql)>;

// SQL Server: the rows of ten deletes (each delete with its insert) in one
// batch; progress (consumed × 90 / total) + 10. The batches run before a
// failure stay.
bool runTenRowReader(const QList<FileStatement>& statements, qsizetype total, const Executor& exec);
// SQL Server, files with conditional blocks: each row before them (its delete
// with its insert) in one batch, then one batch per block.
bool runUpsertReader(const QList<FileStatement>& statements, qsizetype total, const Executor& exec);

} // namespace exchange
