/*
 * Builds the statement texts of backup, restore, log shrinking, the default store and the stock
 * snapshot table. It also turns SQL Server restore errors into user messages and checks a file's
 * header for the Firebird backup format. Only IsFirebirdBackupFile touches anything, by reading
 * the file it is given.
 */
#include "maint/Backup/BackupSql.h"

#include "platform/db/SqlText.h"
#include "schema/model/Model.h"
#include "schema/render/TableSql.h"

#include <QFile>

namespace maint {

QString BuildBackupSql(const QString& database, const QString& file) {
    // "with init" overwrites the backup sets already in the target file, so the file holds only
    // this backup.
    return "backup database " + database + " to disk = " + db::quote(file) + "  with init";
}

QString BuildRestoreSql(const QString& database, const QString& file) {
    // "with replace" lets the restore overwrite the existing database of that name.
    return "restore database " + database + " from Disk = " + db::quote(file) + " with replace";
}

QString BuildUseMasterSql() {
    return QStringLiteral(" use master ");
}

QString BuildUseSql(const QString& database) {
    return "use " + database;
}

QString BuildLogSizeSql() {
    // sysfiles counts size in 8 KB pages, so size*8/1024 is MB: 128000 pages give 1000 MB.
    return QStringLiteral("SELECT size*8/1024 FROM sysfiles WHERE name = 'Velmarox2_log' ");
}

QString BuildShrinkLogSql(const QString& database) {
    // The batch truncates the log and shrinks the file. Then, while the size is unchanged, ten
    // minutes have not passed and the original exceeds one MB, it fills the log by inserting and
    // deleting an 8000-character dummy row and truncates again. Each round runs up to size/16
    // inserts, capped at 50000: 160000 pages give 10000 rounds.
    return "SET NOCOUNT ON\n"
           "DECLARE @LogicalFileName sysname, @MaxMinutes INT, @NewSize INT\n"
           "USE " +
           database +
           "\n"
           "SELECT @LogicalFileName = 'Velmarox2_log', @MaxMinutes = 10, @NewSize = 1\n"
           "DECLARE @OriginalSize int\n"
           "SELECT @OriginalSize = size FROM sysfiles WHERE name = @LogicalFileName\n"
           "SELECT 'Original Size of ' + db_name() + ' LOG is ' + CONVERT(VARCHAR(30), @OriginalSize) + "
           "' 8K pages or ' + CONVERT(VARCHAR(30), (@OriginalSize*8/1024)) + 'MB' "
           "FROM sysfiles WHERE name = @LogicalFileName\n"
           "CREATE TABLE DummyTrans (DummyColumn char (8000) not null)\n"
           "DECLARE @Counter INT, @StartTime DATETIME, @TruncLog VARCHAR(255)\n"
           "SELECT @StartTime = GETDATE(), @TruncLog = 'BACKUP LOG ' + db_name() + ' WITH TRUNCATE_ONLY'\n"
           "EXEC (@TruncLog)\n"
           "DBCC SHRINKFILE (@LogicalFileName, @NewSize)\n"
           "EXEC (@TruncLog)\n"
           "WHILE @MaxMinutes > DATEDIFF (mi, @StartTime, GETDATE())\n"
           "  AND @OriginalSize = (SELECT size FROM sysfiles WHERE name = @LogicalFileName)\n"
           "  AND (@OriginalSize * 8 / 1024) > @NewSize\n"
           "BEGIN\n"
           "  SELECT @Counter = 0\n"
           "  WHILE ((@Counter < @OriginalSize / 16) AND (@Counter < 50000))\n"
           "  BEGIN\n"
           "    INSERT DummyTrans VALUES ('Fill Log')\n"
           "    DELETE DummyTrans\n"
           "    SELECT @Counter = @Counter + 1\n"
           "  END\n"
           "  EXEC (@TruncLog)\n"
           "END\n"
           "SELECT 'Final Size of ' + db_name() + ' LOG is ' + CONVERT(VARCHAR(30), size) + "
           "' 8K pages or ' + CONVERT(VARCHAR(30), (size*8/1024)) + 'MB' "
           "FROM sysfiles WHERE name = @LogicalFileName\n"
           "DROP TABLE DummyTrans\n"
           "SET NOCOUNT OFF";
}

QString BuildStoreCountSql(const QString& unit) {
    // Lists the unit's store ids rather than counting them; the caller asks only whether any row
    // came back.
    return " select StorePos_ID from aStorePos where ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildDefaultStoreSql(const QString& unit) {
    return "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name,StorePos_Abbr) values(" +
           db::quote(unit) + ",1,'主仓库','ZCK')";
}

QString BuildRemainNumSql(bool firebird) {
    if (firebird)
        return {};
    const schema::Steps steps = schema::createTable(schema::table("aRemainNum"), schema::DbKind::SqlServer);
    // Only the first step of the rendered table creation is used; no steps give an empty text.
    return steps.isEmpty() ? QString() : steps.first().sql;
}

RestoreFailure ClassifyRestoreError(const QString& serverMessage, const QString& backupExt) {
    // The in-use test runs first, so a message that both reports the database in use and names the
    // upgrade module becomes a warning.
    if (serverMessage.contains("Database in use") || serverMessage.contains("使用"))
        return {RestoreFailure::Warning, "数据库正被使用，请先关闭连接数据库的程序！"};
    if (serverMessage.contains("upgraddb" + backupExt + ":214"))
        return {RestoreFailure::Error, "数据库版本不一致，高版本的不能恢复到低版本当中！"};
    return {RestoreFailure::Error, "恢复失败！" + serverMessage};
}

QString RestoredText(const QString& file, const QString& accountSetExt) {
    // An empty extension never matches, so every file then counts as a plain restore.
    const bool accountSet = !accountSetExt.isEmpty() && file.contains("." + accountSetExt);
    return (accountSet ? QStringLiteral("切换成功，") : QStringLiteral("恢复成功，")) +
           QStringLiteral("需要重新登录，请点击确定");
}

bool IsFirebirdBackupFile(const QString& file) {
    QFile backup(file);
    if (!backup.open(QIODevice::ReadOnly))
        return false;
    // The header record opens with the backup format as a four-byte number.
    const QByteArray head = backup.read(7);
    if (head.size() < 7 || head[0] != 0 || head[1] != 2 || head[2] != 4)
        return false;
    // Bytes 3 to 6 are read little-endian: 0A 00 00 00 gives 10, which lies in 1..99 and is
    // accepted; bytes 0 to 2 must be 0, 2 and 4 before that.
    const int format = quint8(head[3]) | quint8(head[4]) << 8 | quint8(head[5]) << 16 | quint8(head[6]) << 24;
    return format > 0 && format < 100;
}

} // namespace maint
