#include "core/startup/DataModule.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "core/startup/HelperLifecycle.h"
#include "core/startup/StartupProgress.h"
#include "core/workstation/ErrorLog.h"
#include "core/workstation/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbClient.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessagePort.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlDatabase>
#include <QTimer>

#include <optional>

namespace {

QString makeEmptyDatabase(const QString& path, const QString&) {
    const db::FirebirdLocation location = TMVars::FirebirdLocationOf(TrSetup.Database);
    return db::createFirebirdDatabase(path, location.user, location.password);
}

// Set in APara.ini once this workstation has made or opened its database:
// from then on a missing file is a loss, not a first start.
const QString databaseKnownKey = QStringLiteral("FbDatabaseKnown");

bool databaseKnown() {
    QString known = "N";
    TDBVar::ReadAParaHoldValue(databaseKnownKey, "N", known);
    return known == "Y";
}

// The name becomes a file name in Data/: an empty one or a path would make
// "Data/.fdb" or a file outside the workstation folder.
bool validDatabaseName(const QString& name) {
    return !name.trimmed().isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains("..");
}

bool refuseStart(const QString& text) {
    TMVars::ReportFailure(text);
    ui::requestTermination();
    return false;
}

bool confirmNewDatabase(const QString& path) {
    const QString loss = TMVars::LostDatabaseText(path);
    TMVars::LogFailure(loss);
    if (TMVars::AskWarningYesNo(loss + "\r\n\r\n要建立一个新的空数据库吗？") == ui::AnswerYes)
        return true;
    ui::requestTermination();
    return false;
}

// The structure check runs on the new file before it gets its name, so a
// start that dies on the way leaves only a temporary file behind.
bool bringToCurrentStructure(const QString& building) {
    const auto& check = bindings().structureCheck;
    if (!check)
        return true;
    db::FirebirdLocation location = TMVars::FirebirdLocationOf(TrSetup.Database);
    location.database = building;
    QString error;
    if (!TMVars::connector().connectFirebird(location, error))
        return refuseStart("无法打开新建的数据库 " + building + "\r\n" + error);
    ShowStartupPhase(QStringLiteral("正在检查数据库结构"));
    // The client library has just made the file, so the script runner can
    // create the chain's procedures (start-up confirms it only later).
    TMVars::state().FbScriptReady = true;
    const bool current = check();
    TMVars::state().Connection.close();
    return current || refuseStart("新建的数据库 " + building + " 结构升级失败！");
}

bool makeDatabase(const QString& path, const QString& building) {
    ShowStartupPhase(QStringLiteral("正在建立数据库"));
    const auto& maker = bindings().databaseFileMaker;
    const QString error = maker ? maker(building, TrSetup.ProductCode) : makeEmptyDatabase(building, {});
    if (!error.isEmpty()) {
        QFile::remove(building);
        return refuseStart("无法建立数据库 " + path + "\r\n" + error);
    }
    if (!bringToCurrentStructure(building)) {
        QFile::remove(building);
        return false;
    }
    if (sys::renameOver(building, path))
        return true;
    QFile::remove(building);
    return refuseStart("无法建立数据库 " + path);
}

// Two starts from one workstation folder would each take the other's
// half-built file for a leftover: the one that makes the database holds the
// lock file beside it, and a second start waits for it.
bool lockDataFolder(std::optional<QLockFile>& lock, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return refuseStart("无法建立数据库 " + path + "\r\n无法建立数据目录 " + folder);
    if (!QFileInfo(folder).isWritable())
        return refuseStart("无法建立数据库 " + path + "\r\n数据目录 " + folder + " 只读或没有写入权限");
    lock.emplace(path + ".lock");
    // Making a database may take minutes: only a lock whose process has
    // ended is left over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return true;
    if (lock->error() == QLockFile::LockFailedError) {
        qInfo("zuqsoft: waiting for another start that makes the database %s", qUtf8Printable(path));
        if (lock->lock())
            return true;
    }
    return refuseStart("无法建立数据库 " + path + "\r\n无法在数据目录 " + folder + " 中建立文件");
}

// On a workstation's first start the embedded database named by the settings
// does not exist yet: it is made here, complete, under a temporary name that
// it leaves only once it is whole. The lock stays with the caller until the
// database is open, so a start that waited finds it made and in use.
bool ensureEmbeddedDatabase(std::optional<QLockFile>& lock) {
    if (!IsFirebird() || TrSetup.FbEmbedded == 'N')
        return true;
    if (!validDatabaseName(TrSetup.Database))
        return refuseStart("数据库名称“" + TrSetup.Database +
                           "”无效：不能为空，也不能含有路径！请检查配置文件 " + TDBVar::ProductIniPath() +
                           " 中的 DN。");
    const QString path = TMVars::FirebirdLocationOf(TrSetup.Database).database;
    const QString building = path + ".building";
    // Nobody makes the database while it exists: a temporary file beside it
    // is a leftover of a start that died.
    if (QFileInfo::exists(path)) {
        QFile::remove(building);
        return true;
    }
    if (!lockDataFolder(lock, path))
        return false;
    QFile::remove(building);
    if (QFileInfo::exists(path))
        return true;
    if (databaseKnown() && !confirmNewDatabase(path))
        return false;
    return makeDatabase(path, building);
}

void rememberDatabase() {
    if (IsFirebird() && TrSetup.FbEmbedded != 'N' && !databaseKnown())
        TDBVar::WriteAParaHoldValue(databaseKnownKey, "Y");
}

void setTitles() {
    const QString current = ui::applicationTitle();
    TSysPara.DefaultTitle = current;
    TSysPara.TitleWithVersion = current + " " + TrSetup.Version;
    TSysPara.AppTitle = current;
    TSysPara.IsApp_Title = "N";
    TDBVar::ReadAParaValue("LocalPara", "AppTitle", current, TSysPara.AppTitle);
    TDBVar::ReadAParaValue("LocalPara", "IsApp_Title", "N", TSysPara.IsApp_Title);
    const QString title = TSysPara.IsApp_Title == "Y" ? TSysPara.AppTitle : TSysPara.DefaultTitle;
    ui::setApplicationTitle(title + " " + TrSetup.Version);
}

// The run before a restarted one ends at once; only one that hangs is waited
// for this long.
constexpr qint64 previousRunWaitMs = 2 * 60 * 1000;
constexpr int lockCheckIntervalMs = 200;

// A restarted run may begin while the run that started it still holds the
// embedded database: that run's engine keeps the file locked while it has it
// open, and the lock goes with the run at the latest. The connect after the
// wait tells what it finds.
void waitForThePreviousRun() {
    if (!IsFirebird() || TrSetup.FbEmbedded == 'N')
        return;
    const QString path = TMVars::FirebirdLocationOf(TrSetup.Database).database;
    const qint64 end = sys::clock().msecsSinceEpoch() + previousRunWaitMs;
    for (bool told = false; sys::lockedExclusively(path) && sys::clock().msecsSinceEpoch() < end;
         told = true) {
        if (!told) {
            qInfo("zuqsoft: waiting for the run before to release the database %s", qUtf8Printable(path));
            ShowStartupPhase(QStringLiteral("正在等待上一次运行的程序释放数据库"));
        }
        QEventLoop pause;
        QTimer::singleShot(lockCheckIntervalMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

bool connect(bool restarted) {
    if (!TMVars::EnsureDatabaseService(TrSetup.Server, TrSetup.DBUser, TrSetup.DBPassword))
        return true;
    std::optional<QLockFile> creationLock;
    if (!ensureEmbeddedDatabase(creationLock))
        return false;
    if (restarted)
        waitForThePreviousRun();
    ShowStartupPhase(QStringLiteral("正在连接数据库"));
    if (!TMVars::ConnectDatabase(TrSetup.Database))
        return false;
    rememberDatabase();
    TMVars::state().SharedQuery = std::make_shared<db::Dataset>(TMVars::state().Connection);
    TMVars::state().SharedQuery2 = std::make_shared<db::Dataset>(TMVars::state().Connection);
    return true;
}

} // namespace

void TDM_F::ACDMCreate(const QString& executablePath) {
    TMVars::Create(executablePath);
    TDBVar::Create();
    TDBVar::ReadSettingsFiles();
    if (ui::terminationRequested())
        return;
    TrSetup.Version = QStringLiteral("v" ZQ_VERSION);
    setTitles();
    TMVars::SetDataFileExtensions();
    TDBVar::FillSqlLang();
    if (!CheckRunPath())
        return;
    if (!connect(restarted) || ui::terminationRequested())
        return;
    TrSetup.RemoteClient = TMVars::IsLocalServer() ? 'N' : 'Y';
    if (!IsFirebird())
        return;
    ui::setApplicationTitle(ui::applicationTitle() + " F ");
    TSysPara.TitleWithVersion += " F ";
    TMVars::state().FbScriptReady = TMVars::CopyFirebirdClientFiles();
}

void TDM_F::ReleaseDatabase() {
    TMVars::state().SharedQuery.reset();
    TMVars::state().SharedQuery2.reset();
    TMVars::state().Connection.close();
    // Windows and checks may keep connections of their own; one made by
    // another thread is not this thread's to close (and reads as invalid).
    for (const QString& name : QSqlDatabase::connectionNames()) {
        QSqlDatabase connection = QSqlDatabase::database(name, false);
        if (connection.isValid())
            connection.close();
    }
}

void TDM_F::DataModuleDestroy() {
    TDBVar::WriteAParaSettings();
    TMVars::state().SharedQuery.reset();
    TMVars::state().SharedQuery2.reset();
    TMVars::state().Connection.close();
    TMVars::Destroy();
    TDBVar::Destroy();
}

bool TDM_F::connected() const {
    return TMVars::state().Connection.isOpen();
}

bool TDM_F::EnsureDatabaseStructure() {
    if (const auto& check = bindings().structureCheck)
        return check();
    logNotInstalled("structureCheck");
    return true;
}

void TDM_F::UpgradeDatabaseStructure() {
    if (const auto& upgrade = bindings().structureUpgrade)
        upgrade();
    else
        reportNotInstalled();
}
