#pragma once

#include <QString>

// Saving the whole database into a file and putting it back, and the small
// maintenance routines beside them.
namespace TDBVar {

// Backs the database up into the target: SQL Server's own backup, on
// Firebird a backup through the services API. Interactive: the outcome is
// shown and the last-backup files are written, also after a failure.
bool BackupDatabase(const QString& target, bool interactive);
// Replaces the database by the backup in file. True only when a SQL Server
// restore went through (the program goes on with the restored data); a
// Firebird restore that succeeds starts the program anew and ends this run,
// one that fails leaves the database as it was. False in both cases.
bool RestoreDatabase(const QString& file, bool interactive);
// Shrinks an oversized SQL Server log; nothing on Firebird.
void ShrinkTransactionLog();
// Gives a unit without any store its main store 1.
void EnsureDefaultStore(const QString& unit);
// SQL Server: the create-if-missing batch of the stock snapshot table;
// Firebird: empty.
void BuildRemainNumTableSql(QString& sql);

} // namespace TDBVar
