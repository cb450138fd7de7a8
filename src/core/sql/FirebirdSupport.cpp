#include "core/sql/FirebirdSupport.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/workstation/ErrorLog.h"
#include "core/workstation/Folders.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbServices.h"
#include "platform/sys/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace TMVars {

const QString FirebirdUser = QStringLiteral("SYSDBA");
const QString FirebirdPassword = QStringLiteral("plovinear");

namespace {

QString aliasFile() {
    return TrSetup.ProgramFolder + "aliases.conf";
}

bool embedded() {
    return TrSetup.FbEmbedded != 'N';
}

db::FbServiceLogin serviceLogin() {
    return {embedded() ? QString() : TrSetup.Server, FirebirdUser, FirebirdPassword};
}

bool reportMissingPackage(const QString& what, const QString& package) {
    ReportFailure(what + "未安装，请安装软件包 " + package + "！");
    return false;
}

// The path an alias line of the workstation gives the database, matched by
// name as the engine matches aliases; empty when there is none.
QString aliasPathOf(const QString& database) {
    QString text;
    if (!ReadTextFile(aliasFile(), text))
        return {};
    for (const QString& line : text.split('\n')) {
        if (!line.trimmed().startsWith('#') &&
            line.section('=', 0, 0).trimmed().compare(database, Qt::CaseInsensitive) == 0)
            return line.section('=', 1).trimmed();
    }
    return {};
}

// A service run can take minutes: each line of its output moves the bar and
// lets the window repaint and answer.
void keepWindowAlive(const QString&) {
    TDBVar::StepProgress(1);
    QCoreApplication::processEvents();
}

// Puts the checked copy in the database's place; the old file is kept until
// the copy is there, and put back when it cannot be.
bool replaceWithCopy(const QString& copy, const QString& target) {
    const QString old = target + ".old";
    QFile::remove(old);
    if (!sys::renameOver(target, old))
        return false;
    if (!sys::renameOver(copy, target)) {
        sys::renameOver(old, target);
        return false;
    }
    QFile::remove(old);
    return true;
}

QString restoreIntoPlace(const QString& source, const QString& target) {
    const QString copy = target + ".restoring";
    QFile::remove(copy);
    QString error = db::restoreFirebirdDatabase(serviceLogin(), source, copy, keepWindowAlive);
    if (error.isEmpty())
        error = CheckRestoredDatabase(copy);
    if (error.isEmpty()) {
        // A database with connections cannot be replaced.
        QSqlDatabase& connection = state().Connection;
        const bool wasOpen = connection.isOpen();
        connection.close();
        if (!replaceWithCopy(copy, target))
            error = "无法替换数据库文件 " + target;
        if (wasOpen)
            connection.open();
    }
    QFile::remove(copy);
    return error;
}

} // namespace

db::FirebirdLocation FirebirdLocationOf(const QString& database) {
    if (!embedded())
        return {TrSetup.Server, database, FirebirdUser, FirebirdPassword};
    QString path = aliasPathOf(database);
    if (path.isEmpty())
        path = TrSetup.ProgramFolder + "Data/" + database + ".fdb";
    return {{}, path, FirebirdUser, FirebirdPassword};
}

QString SizeEmbeddedPageCache(const QString& path) {
    if (!embedded())
        return {};
    return db::setFirebirdPageBuffers(serviceLogin(), path, EmbeddedPageBuffers);
}

bool RegisterFirebirdOdbc() {
    return true;
}

bool CopyFirebirdClientFiles() {
    if (!QSqlDatabase::isDriverAvailable("QIBASE"))
        return reportMissingPackage("Firebird数据库驱动", "libqt6sql6-ibase");
    if (embedded() && !db::embeddedEngineInstalled())
        return reportMissingPackage("Firebird嵌入式引擎", "firebird3.0-server-core");
    return true;
}

QString LostDatabaseText(const QString& path) {
    return "严重错误：数据库文件 " + path + " 丢失！\r\n 提示：将最新备份的数据库文件名改为" +
           TrSetup.Database.toLower() + "，扩展名改为fdb，复制到" + TrSetup.ProgramFolder + "Data下再试！";
}

void RegisterFirebirdAlias() {
    const QString name = TrSetup.Database.toLower();
    const QString path = TrSetup.ProgramFolder + "Data/" + name + ".fdb";
    if (!QFileInfo::exists(path))
        ShowWarning(LostDatabaseText(path));
    const QString line = name + " = " + path;
    QString text;
    if (!ReadTextFile(aliasFile(), text))
        WriteLineToFile("# aliases", aliasFile());
    if (!text.contains(line))
        AppendLineToFile({}, line, aliasFile());
}

QString ReadFirebirdAliasPath() {
    QString text;
    if (!ReadTextFile(aliasFile(), text))
        return {};
    const QString product = TrSetup.ProductCode.toLower();
    for (const QString& line : text.split('\n')) {
        if (line.contains(product))
            return line.section('=', 1).trimmed();
    }
    return {};
}

bool StartFirebirdService() {
    return true;
}

bool StopFirebirdService() {
    return true;
}

bool BackupDatabaseFile(const QString& source, const QString& target) {
    // On a server workstation the database is the server's, named by its
    // alias: there is no local file to look for.
    const QString configured = FirebirdLocationOf(TrSetup.Database).database;
    const QString database = !embedded() || QFileInfo::exists(configured) ? configured : source;
    if (embedded() && !QFileInfo::exists(database)) {
        ShowWarning("数据库源路径不存在，请检查当前软件执行位置是否正确？实际路径：" + database);
        return false;
    }
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(5);
    // A backup holds every row, the operators' passwords too: it is made
    // private before the engine writes into it.
    QFile file(target);
    QString error;
    if (!file.open(QIODevice::WriteOnly, QFile::ReadOwner | QFile::WriteOwner))
        error = file.errorString();
    else if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        error = file.errorString();
    file.close();
    if (error.isEmpty())
        error = db::backupFirebirdDatabase(serviceLogin(), database, target, keepWindowAlive);
    if (error.isEmpty())
        return true;
    QFile::remove(target);
    ShowError("备份数据库失败！\r\n" + error);
    return false;
}

bool RestoreDatabaseFile(const QString& source, const QString& target) {
    if (!QFileInfo::exists(target)) {
        ShowWarning("数据库目标路径不存在，请检查当前软件执行位置是否正确？");
        return false;
    }
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(5);
    const QString error = restoreIntoPlace(source, target);
    if (error.isEmpty())
        return true;
    ShowError("恢复数据库失败，数据库保持原样！\r\n" + error);
    return false;
}

// A restore that stops early (a backup cut short) still ends without an
// error and leaves a database that is shut down: only a database that is
// online and has its structure version is a complete copy.
QString CheckRestoredDatabase(const QString& path) {
    const QString name = "restore-check-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase copy = db::firebirdConnection(
            name, {embedded() ? QString() : TrSetup.Server, path, FirebirdUser, FirebirdPassword});
        if (!copy.open()) {
            error = db::errorText(copy.lastError());
        } else {
            QSqlQuery query(copy);
            const bool online = query.exec("select MON$SHUTDOWN_MODE from MON$DATABASE") && query.next() &&
                                query.value(0).toInt() == 0;
            const bool versioned = query.exec("select Para_Name from sPaEx where Para_ID='DBStruct_ID'") &&
                                   query.next() && query.value(0).toString().trimmed().toInt() > 0;
            if (!online || !versioned)
                error = "备份文件不完整，或者不是本软件数据库的备份！";
        }
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

bool ShellFileOperation(const QString& source, const QString& target, FileOperation operation) {
    const QString from = CollapseDoubleBackslash(source);
    if (!CopyFiles(from, target))
        return false;
    return operation == FileOperation::Copy || QFile::remove(from);
}

QString CollapseDoubleBackslash(const QString& path) {
    QString result = path;
    const qsizetype at = result.indexOf("//");
    if (at >= 0)
        result.remove(at, 1);
    return result;
}

} // namespace TMVars
