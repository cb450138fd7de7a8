#include "core/sql/FirebirdSupport.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/workstation/Folders.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/FbClient.h"
#include "platform/db/FbServices.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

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
    ShowError(what + "未安装，请安装软件包 " + package + "！");
    return false;
}

} // namespace

db::FirebirdLocation FirebirdLocationOf(const QString& database) {
    if (!embedded())
        return {TrSetup.Server, database, FirebirdUser, FirebirdPassword};
    QString path = ReadFirebirdAliasPath();
    if (path.isEmpty())
        path = TrSetup.ProgramFolder + "Data/" + database + ".fdb";
    return {{}, path, FirebirdUser, FirebirdPassword};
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

void RegisterFirebirdAlias() {
    const QString name = TrSetup.Database.toLower();
    const QString path = TrSetup.ProgramFolder + "Data/" + name + ".fdb";
    if (!QFileInfo::exists(path))
        ShowWarning("严重错误：数据库文件 " + path + " 丢失！\r\n 提示：将最新备份的数据库文件名改为" + name +
                    "，扩展名改为fdb，复制到" + TrSetup.ProgramFolder + "Data下再试！");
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
    const QString aliasPath = ReadFirebirdAliasPath();
    const QString database = QFileInfo::exists(aliasPath) ? aliasPath : source;
    if (!QFileInfo::exists(database)) {
        ShowWarning("数据库源路径不存在，请检查当前软件执行位置是否正确？实际路径：" + aliasPath);
        return false;
    }
    TDBVar::StepProgress(5);
    const bool done = db::backupFirebirdDatabase(serviceLogin(), database, target).isEmpty();
    TDBVar::StepProgress(15);
    TDBVar::HideProgress();
    return done;
}

bool RestoreDatabaseFile(const QString& source, const QString& target) {
    if (!QFileInfo::exists(target)) {
        ShowWarning("数据库目标路径不存在，请检查当前软件执行位置是否正确？");
        return false;
    }
    // A database with connections cannot be replaced.
    QSqlDatabase& connection = state().Connection;
    const bool wasOpen = connection.isOpen();
    connection.close();
    TDBVar::StepProgress(5);
    const bool restored = db::restoreFirebirdDatabase(serviceLogin(), source, target).isEmpty();
    TDBVar::StepProgress(15);
    TDBVar::HideProgress();
    if (wasOpen)
        connection.open();
    return restored;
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
