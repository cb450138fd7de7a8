#pragma once

#include <QString>

// Statement texts and message rules of database backup and restore and of
// the small maintenance routines beside them.
namespace maint {

// SQL Server's own backup and restore; the file name enters as a literal.
QString BuildBackupSql(const QString& database, const QString& file);
QString BuildRestoreSql(const QString& database, const QString& file);
QString BuildUseMasterSql();
QString BuildUseSql(const QString& database);

// The SQL Server log's size in MB, and the batch that shrinks it. The batch
// holds BACKUP LOG and DBCC SHRINKFILE, which the server refuses inside a
// user transaction.
QString BuildLogSizeSql();
QString BuildShrinkLogSql(const QString& database);
// Larger logs than this (in MB) are shrunk.
inline constexpr double ShrinkLogAboveMb = 921.6;

QString BuildStoreCountSql(const QString& unit);
QString BuildDefaultStoreSql(const QString& unit);

// SQL Server: the create-if-missing batch of the stock snapshot table;
// Firebird: empty (the schema holds the table).
QString BuildRemainNumSql(bool firebird);

// What a failed SQL Server restore tells the user.
struct RestoreFailure {
    enum Kind { Warning, Error } kind;
    QString text;
};
// backupExt: the extension of the backup files, which the server's upgrade
// module names when it refuses a backup of a newer server version.
RestoreFailure ClassifyRestoreError(const QString& serverMessage, const QString& backupExt);

// The message before the program starts anew: an account-set file switches
// sets, any other restores.
QString RestoredText(const QString& file, const QString& accountSetExt);

// True when the file begins as a Firebird backup (gbak format) does; other
// files are refused before anything is touched.
bool IsFirebirdBackupFile(const QString& file);

} // namespace maint
