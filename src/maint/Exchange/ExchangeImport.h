#pragma once

#include <QString>

#include <functional>

// The imports of exchange files and what the menu's import commands do
// around them.
namespace TDBVar {

// Reads the file and runs its statements: on Firebird all in one
// transaction, on SQL Server in portions of rows. With checkUnit the file
// must carry the current unit's marker; a code file must not touch the
// business tables; the closing line must count every statement (a file
// without one, from an older program, runs once the user confirms); and every
// statement must have a shape the exports write, or nothing runs. Operators'
// rows never bring a password (see withoutOperatorPasswords). Shows the
// outcome.
bool ImportDataFile(bool checkUnit, const QString& extension, const QString& fileName);
// Asks for a code file and imports it; true when an import was started.
bool ImportCodeFile();
// Empties the goods categories, the goods and all business data after the
// warnings, the backup offer and the code export offer; true on success.
bool InitialiseCodeTables();
// The import command of a menu item ("NEB", "NInSys", "NEG", "NX6", "NX8"):
// file, confirmation, and for "NEG" the backup offer before and the unit's
// opening-stock supplier and default store after. beforeImport runs right
// before the file is read. True when the file was imported.
bool RunDataImportCommand(const QString& item, const std::function<void()>& beforeImport);
// The backup offered before a destructive step: the save dialog and the
// backup service. True only when a backup was written.
bool OfferInteractiveBackup();
// The statements that give categories and goods without a middle class "-".
QString BuildMidTypeRepairSql();

} // namespace TDBVar
