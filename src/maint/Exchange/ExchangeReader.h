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
// statement; the unit marker comment that opens a file is skipped. Linear in
// the length of the text.
QList<FileStatement> splitStatements(const QString& text);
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

using Executor = std::function<bool(const QString& sql)>;

// Each statement in its own transaction; progress (consumed × scale / total)
// + 10. The statements run before a failure stay.
bool runStatementReader(const QList<FileStatement>& statements, qsizetype total, int scale,
                        const Executor& exec);
// SQL Server: the rows of ten "delete" statements in one batch.
bool runTenRowReader(const QList<FileStatement>& statements, qsizetype total, const Executor& exec);
// Files with conditional blocks: what comes before them through the statement
// reader, then one block per transaction.
bool runUpsertReader(const QList<FileStatement>& statements, qsizetype total, const Executor& exec);

} // namespace exchange
