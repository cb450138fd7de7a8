/*
 * Checks the backup module's statement builders and file helpers without a server. It covers the
 * SQL Server backup, restore, use and log-size texts with a quoted file name, and the log-shrink
 * script by its fixed start, end and parts. It also covers the default store and the aRemainNum
 * snapshot table, how a failed restore's server message becomes a warning or an error text, and
 * which files count as Firebird backups by their first bytes.
 */
#include "maint/Backup/BackupSql.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace maint;

// SQL Server is tested by the text it is sent; a file name with "'" stays one
// literal.
TEST(BackupSql, SqlServerTextsQuoteTheFileName) {
    // The quote in o'neil is doubled inside the literal; the two spaces before "with init" are
    // part of the expected text.
    EXPECT_EQ(BuildBackupSql("kestrix", "/home/a/o'neil.dat"),
              "backup database kestrix to disk = '/home/a/o''neil.dat'  with init");
    EXPECT_EQ(BuildRestoreSql("kestrix", "/home/a/o'neil.dat"),
              "restore database kestrix from Disk = '/home/a/o''neil.dat' with replace");
    EXPECT_EQ(BuildUseMasterSql(), " use master ");
    EXPECT_EQ(BuildUseSql("kestrix"), "use kestrix");
    EXPECT_EQ(BuildLogSizeSql(), "SELECT size*8/1024 FROM sysfiles WHERE name = 'Velmarox2_log' ");
}

// The script is checked by its first and last lines and by fragments, and each missing fragment is
// reported by its own text.
TEST(BackupSql, TheLogShrinkTruncatesShrinksAndFillsTheLogInItsOwnDatabase) {
    const QString sql = BuildShrinkLogSql("kestrix");
    EXPECT_TRUE(sql.startsWith("SET NOCOUNT ON\n"));
    EXPECT_TRUE(sql.endsWith("DROP TABLE DummyTrans\nSET NOCOUNT OFF"));
    for (const char* part :
         {"USE kestrix\n", "@LogicalFileName = 'Velmarox2_log', @MaxMinutes = 10, @NewSize = 1",
          "CREATE TABLE DummyTrans (DummyColumn char (8000) not null)", "' WITH TRUNCATE_ONLY'",
          "DBCC SHRINKFILE (@LogicalFileName, @NewSize)", "INSERT DummyTrans VALUES ('Fill Log')",
          "(@Counter < @OriginalSize / 16) AND (@Counter < 50000)", "'Original Size of '",
          "'Final Size of '"})
        EXPECT_TRUE(sql.contains(part)) << part;
}

TEST(BackupSql, DefaultStoreAndSnapshotTable) {
    // The unit in the store count is escaped too: 0'1 becomes '0''1'.
    EXPECT_EQ(BuildStoreCountSql("0'1"), " select StorePos_ID from aStorePos where ComUnit_ID='0''1' ");
    EXPECT_EQ(BuildDefaultStoreSql("01"), "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name,"
                                          "StorePos_Abbr) values('01',1,'主仓库','ZCK')");
    // With true no statement is made; with false the create is guarded by a sysobjects check, so
    // running it a second time leaves an existing table alone.
    EXPECT_EQ(BuildRemainNumSql(true), "");
    EXPECT_EQ(BuildRemainNumSql(false),
              "if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[aRemainNum]') and "
              "OBJECTPROPERTY(id, N'IsUserTable') = 1)\nbegin\n  create table [dbo].[aRemainNum] (\n"
              "    [ComUnit_ID] varchar(15) not null,\n    [End_Date] datetime not null,\n"
              "    [Material_ID] varchar(15) not null,\n    [Remain_Num] float null,\n"
              "    [Create_Man] varchar(20) null\n  )\n  alter table [dbo].[aRemainNum] add constraint "
              "[PK_aRemainNum] primary key clustered ([ComUnit_ID], [End_Date], [Material_ID])\nend");
}

TEST(BackupSql, ServerMessagesOfAFailedRestore) {
    struct Case {
        const char* name;
        QString message;
        RestoreFailure::Kind kind;
        QString text;
    };
    const Case cases[] = {
        {"in use (English)", "Exclusive access could not be obtained because the Database in use.",
         RestoreFailure::Warning, "数据库正被使用，请先关闭连接数据库的程序！"},
        {"in use (Chinese)", "因为数据库正在使用，所以无法获得对数据库的独占访问权。",
         RestoreFailure::Warning, "数据库正被使用，请先关闭连接数据库的程序！"},
        {"newer server", "Msg 3169 ... upgraddbdat:214 ...", RestoreFailure::Error,
         "数据库版本不一致，高版本的不能恢复到低版本当中！"},
        {"upgrade module of another extension", "upgraddbzt:214", RestoreFailure::Error,
         "恢复失败！upgraddbzt:214"},
        {"any other", "disk error", RestoreFailure::Error, "恢复失败！disk error"},
    };
    for (const Case& c : cases) {
        // The extension "dat" is passed: either in-use text gives the warning, a message naming
        // upgraddbdat gives the version error, and a module of another extension or any other text
        // gives 恢复失败！ with the message appended.
        const RestoreFailure failure = ClassifyRestoreError(c.message, "dat");
        EXPECT_EQ(failure.kind, c.kind) << c.name;
        EXPECT_EQ(failure.text, c.text) << c.name;
    }
}

TEST(BackupSql, OnlyAFileThatBeginsAsABackupIsTakenForOne) {
    QTemporaryDir folder;
    struct Case {
        const char* name;
        QByteArray head;
        bool backup;
    };
    const Case cases[] = {
        {"backup format 10", QByteArray("\x00\x02\x04\x0a\x00\x00\x00\x04\x04\x01", 10), true},
        {"text", "create table T (ID integer)", false},
        {"empty", {}, false},
        {"database file", QByteArray("\x01\x00\x39\x30\x00\x00\x00\x00", 8), false},
    };
    // Each head is written to its own file in the temporary folder, then tested; an empty file is
    // no backup, and neither is a path with no file.
    for (const Case& c : cases) {
        const QString path = folder.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.head);
        file.close();
        EXPECT_EQ(IsFirebirdBackupFile(path), c.backup) << c.name;
    }
    EXPECT_FALSE(IsFirebirdBackupFile(folder.filePath("missing")));
}
