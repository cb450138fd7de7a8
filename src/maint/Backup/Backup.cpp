/*
 * Backs up and restores the database on SQL Server and on Firebird, beside a few small maintenance
 * routines. BackupDatabase and RestoreDatabase each open a ProgressRun, step the progress bar and
 * pick their branch by IsFirebird. The branches work on the shared connection in TMVars::state()
 * and the settings in TrSetup, and report through message boxes. A SQL Server restore switches to
 * master for the restore statement and back to the database after it.
 */
#include "maint/Backup/Backup.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlExec.h"
#include "core/startup/DataModule.h"
#include "core/startup/ProgramVersion.h"
#include "core/text/NumberText.h"
#include "core/workstation/TextFiles.h"
#include "maint/Backup/BackupSql.h"
#include "platform/db/Connection.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbServices.h"
#include "platform/sys/Clock.h"
#include "shell/Main/Restart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A statement of SQL Server's own backup or restore on the shared connection;
// its failure is the caller's to tell. False with the server's message.
bool runServerStatement(const QString& sql, QString& error) {
    QSqlQuery query(TMVars::state().Connection);
    if (query.exec(sql))
        return true;
    error = db::errorText(query.lastError());
    return false;
}

void writeLastBackup(const QString& target) {
    // Two one-line files, holding the time of the backup and its target; BackupDatabase writes
    // them whether or not the backup succeeded.
    TMVars::WriteLineToFile(sys::clock().now().toString("yyyy-MM-dd HH:mm:ss"),
                            TMVars::EmdPath("LastBakDate"));
    TMVars::WriteLineToFile(target, TMVars::EmdPath("LastBakPath"));
}

bool backupSqlServer(const QString& target, bool interactive) {
    TDBVar::StepProgress(30);
    QString error;
    const bool done = runServerStatement(maint::BuildBackupSql(TrSetup.Database, target), error);
    if (done)
        TDBVar::StepProgress(10);
    TDBVar::HideProgress();
    if (interactive) {
        if (done)
            TMVars::ShowInfo(QStringLiteral("备份成功！"));
        else
            TMVars::ShowWarning(
                QStringLiteral("备份失败！请检查目标磁盘的空间是否足够？或尝试备份到其它磁盘。"));
    }
    return done;
}

bool restoreSqlServer(const QString& file, bool interactive) {
    // The session leaves the database for master first, since SQL Server refuses to restore a
    // database the session is using.
    if (!TMVars::ExecSQL(maint::BuildUseMasterSql()))
        return false;
    TDBVar::StepProgress(10);
    TDBVar::StepProgress(10);
    QString error;
    if (!runServerStatement(maint::BuildRestoreSql(TrSetup.Database, file), error)) {
        TDBVar::HideProgress();
        // The server's message picks the text: a database in use becomes a warning, anything else
        // an error.
        const maint::RestoreFailure failure = maint::ClassifyRestoreError(error, TPrnInfor.BackupExt);
        if (failure.kind == maint::RestoreFailure::Warning)
            TMVars::ShowWarning(failure.text);
        else
            TMVars::ShowError(failure.text);
        return false;
    }
    TDBVar::StepProgress(20);
    // Back on the restored database, the program version is checked and then the structure brought
    // up to date; a version check returning true ends with false before the structure is touched.
    if (!TMVars::ExecSQL(maint::BuildUseSql(TrSetup.Database)))
        return false;
    if (TDBVar::CheckProgramVersion())
        return false;
    TDBVar::StepProgress(10);
    const bool current = TDM_F::EnsureDatabaseStructure();
    TDBVar::HideProgress();
    if (interactive) {
        if (current)
            TMVars::ShowInfo(QStringLiteral("恢复成功！"));
        else
            TMVars::ShowError(QStringLiteral("升级数据库结构出错，请运行系统菜单下升级数据库结构重试"));
    }
    // True once the restore statement went through, even when the structure update failed; that
    // failure is shown only to an interactive user.
    return true;
}

// Other attachments to the database on the server, the program's own and
// the engine's not counted.
int otherAttachments() {
    // Text that is not a number reads as 0 through toInt.
    return TMVars::QueryScalarText("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> "
                                   "CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0")
        .toInt();
}

// Server mode: the backup is restored into a new file on the server first
// and checked there, so that a backup that cannot be restored never touches
// the live database; only then is it restored over the database.
QString restoreOnServer(const QString& file) {
    const QString live = TMVars::QueryScalarText("select MON$DATABASE_NAME from MON$DATABASE");
    if (live.isEmpty())
        return QStringLiteral("无法读取数据库文件的位置");
    const db::FbServiceLogin login{TrSetup.Server, TMVars::FirebirdUser, TMVars::FirebirdPassword};
    // The trial copy's name is the live file's name with ".restoring" appended, so it lies in the
    // same folder on the server.
    const QString copy = live + ".restoring";
    QString error = db::restoreFirebirdDatabase(login, file, copy);
    if (error.isEmpty())
        error = TMVars::CheckRestoredDatabase(copy);
    // The copy is dropped whether the trial restore and its check succeeded or not, before the
    // result is looked at.
    db::dropFirebirdDatabase(TrSetup.Server + ":" + copy, TMVars::FirebirdUser, TMVars::FirebirdPassword);
    if (!error.isEmpty())
        return error;
    QSqlDatabase& connection = TMVars::state().Connection;
    // The program's own connection is closed so the live file can be replaced; it is opened again
    // only when replacing failed.
    connection.close();
    error = db::replaceFirebirdDatabase(login, file, live);
    if (!error.isEmpty())
        connection.open();
    return error;
}

bool restoreFirebird(const QString& file) {
    const db::FirebirdLocation location = TMVars::FirebirdLocationOf(TrSetup.Database);
    const bool embedded = TrSetup.FbEmbedded != 'N';
    // The checks come before anything is changed: an embedded database file must exist, the file
    // must look like a backup, and a server database must have no other attachments. Each refusal
    // leaves everything as it was.
    if (embedded && !QFileInfo::exists(location.database)) {
        TMVars::ShowWarning(QStringLiteral("数据库目标路径不存在，请检查软件执行位置是否正确？"));
        return false;
    }
    if (!maint::IsFirebirdBackupFile(file)) {
        TMVars::ShowWarning("所选文件不是数据库备份文件，数据库未作任何改动！\r\n" + file);
        return false;
    }
    if (!embedded && otherAttachments() > 0) {
        TMVars::ShowWarning(QStringLiteral("数据库正被使用，请先关闭连接数据库的程序！"));
        return false;
    }
    TDBVar::StepProgress(5);
    TDBVar::StepProgress(5);
    bool restored = false;
    if (embedded) {
        restored = TMVars::RestoreDatabaseFile(file, location.database);
    } else {
        const QString error = restoreOnServer(file);
        restored = error.isEmpty();
        if (!restored)
            TMVars::ShowError("恢复数据库失败，数据库保持原样！\r\n" + error);
    }
    TDBVar::HideProgress();
    if (!restored) {
        TMVars::ShowWarning(QStringLiteral("操作失败！"));
        return false;
    }
    // The wording depends on whether the file is an account-set file.
    TMVars::ShowInfo(maint::RestoredText(file, TPrnInfor.AccountSetExt));
    shell::RestartProgram();
    return false;
}

} // namespace

namespace TDBVar {

bool BackupDatabase(const QString& target, bool interactive) {
    ProgressRun progress;
    StepProgress(30);
    bool done = false;
    if (!IsFirebird()) {
        done = backupSqlServer(target, interactive);
    } else {
        // The Firebird file backed up is the one in the program folder's Data subfolder named
        // after TrSetup.Database: Database "abc" gives ProgramFolder + "Data/abc.fdb".
        done =
            TMVars::BackupDatabaseFile(TrSetup.ProgramFolder + "Data/" + TrSetup.Database + ".fdb", target);
        if (interactive) {
            if (done)
                TMVars::ShowInfo(QStringLiteral("备份成功！"));
            else
                TMVars::ShowWarning(QStringLiteral("备份失败！"));
        }
    }
    if (interactive)
        writeLastBackup(target);
    return done;
}

bool RestoreDatabase(const QString& file, bool interactive) {
    ProgressRun progress;
    StepProgress(10);
    return IsFirebird() ? restoreFirebird(file) : restoreSqlServer(file, interactive);
}

void ShrinkTransactionLog() {
    // The log size comes back in MB, and only a size above ShrinkLogAboveMb runs the batch: 1000
    // MB shrinks, 900 does not. The batch runs outside a transaction.
    if (TMVars::TextToFloat(TMVars::QueryScalarText(maint::BuildLogSizeSql())) <= maint::ShrinkLogAboveMb)
        return;
    TMVars::ExecSQLNoTransaction(maint::BuildShrinkLogSql(TrSetup.Database));
}

void EnsureDefaultStore(const QString& unit) {
    // Any row from the store query means the unit already has a store; only an empty result
    // inserts store 1.
    if (TMVars::QueryRow(maint::BuildStoreCountSql(unit)).isEmpty())
        TMVars::ExecSQL(maint::BuildDefaultStoreSql(unit));
}

void BuildRemainNumTableSql(QString& sql) {
    sql = maint::BuildRemainNumSql(IsFirebird());
}

} // namespace TDBVar
