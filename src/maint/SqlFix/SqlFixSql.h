#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct GridTable;

// What the SQL console decides from the typed text and its result, apart
// from the window.
namespace maint {

// The text the console runs. On Firebird one statement runs as typed, so
// DDL works; several statements become one block, which is atomic. SQL
// Server runs the batch as it is.
QString BuildConsoleStatementSql(const QString& typed);
// SQL Server: the statement that makes the program's database current first.
QString BuildConsoleUseSql(const QString& database);

// The operators' passwords never leave through the console, in whatever form
// a statement might reach them: SQL renames and reshapes a column in too many
// ways (aliases, expressions, unions, derived-table and CTE column lists,
// views, procedures, statements built at run time) for a check to follow
// them, so the console refuses, before anything runs, every text that could
// reach one. Case does not count; names count in literals and comments too,
// keywords and "*" only in the code around them. A text is refused when
// - it builds or hands over statement text at run time: Firebird's "execute
//   statement" with anything but one literal; "exec(…)", "execute(…)", the
//   system procedures "sp_…" and "xp_…", "openrowset", "openquery",
//   "opendatasource" and "dbcc" on SQL Server;
// - it names one of the password objects (below) as a whole word; or
// - it names "soperator" as a whole word (V_sOperator is another view) and
//   holds "pwd" anywhere, or "natural" (a join on every column), or a "*" in
//   its code that is not an aggregate's "(*)".
// The password objects are the views, procedures, functions and packages
// (SQL Server: modules and synonyms) whose definitions the rule refuses,
// each found again with those already found, so a view over such a view
// counts as well.
struct ConsoleDefinition {
    QString name;
    QString definition;
};
QStringList ConsolePasswordObjects(const QList<ConsoleDefinition>& definitions);
bool ConsoleTextReachesPasswords(const QString& text, const QStringList& passwordObjects);
// The catalogue's definitions: name, then definition. A synonym counts as a
// view of "select *" from its object, which is what it shows.
QString BuildConsoleDefinitionsSql();
// What the console says, and writes under the statement, when it refuses one.
QString ConsolePasswordRefusal();
// The console's own log line for a text it ran: its start, leaving room in
// the log's text for the computer's name.
QString ConsoleLogLine(const QString& text);

// A column the console never shows: its name holds "password" in any case, or
// it is the operators' password column Pwd.
bool IsConsolePasswordColumn(const QString& name);
// True when a text that came back without rows still ends with "执行完毕！":
// one that reads like a query (an insert that selects its rows), as opposed to
// an update or a creation.
bool EndsWithDoneMessage(const QString& typed);

// The grid as plain text: captions, then one line per row, cells separated by
// tabs.
QString ConsoleGridText(const GridTable& table);
// The grid as an HTML page with one table; texts escaped.
QString ConsoleGridHtml(const GridTable& table, const QString& title);

} // namespace maint
