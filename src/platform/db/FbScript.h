#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Firebird scripts as isql reads them: statements end with the terminator
// (";" until "SET TERM" changes it), comments and quoted text are skipped
// while looking for it.
namespace db {

// The statements of the script, without terminators and comments. "SET TERM",
// "COMMIT" and the isql session settings are the runner's business and are
// left out.
QStringList splitFirebirdScript(const QString& script);

struct ScriptFailure {
    QString statement;
    QString error;
};

// Runs the statements one after another, each committed as it runs (DDL
// cannot share a transaction with what uses it), and stops at the first
// failure.
std::optional<ScriptFailure> runFirebirdScript(const QSqlDatabase& connection, const QString& script);

} // namespace db
