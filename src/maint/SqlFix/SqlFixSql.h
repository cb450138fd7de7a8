#pragma once

#include <QString>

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
