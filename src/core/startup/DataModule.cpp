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
#include "core/workstation/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbClient.h"
#include "platform/ui/Application.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString makeEmptyDatabase(const QString& path, const QString&) {
    const db::FirebirdLocation location = TMVars::FirebirdLocationOf(TrSetup.Database);
    return db::createFirebirdDatabase(path, location.user, location.password);
}

// On first start the embedded database named by the settings does not exist
// yet: it is made here, so the structure check finds a database to build on.
bool ensureEmbeddedDatabase() {
    if (!IsFirebird() || TrSetup.FbEmbedded == 'N')
        return true;
    const QString path = TMVars::FirebirdLocationOf(TrSetup.Database).database;
    if (QFileInfo::exists(path))
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const auto& maker = bindings().databaseFileMaker;
    const QString error = maker ? maker(path, TrSetup.ProductCode) : makeEmptyDatabase(path, {});
    if (error.isEmpty())
        return true;
    TMVars::ShowError("无法建立数据库 " + path + "\r\n" + error);
    return false;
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

bool connect() {
    if (!TMVars::EnsureDatabaseService(TrSetup.Server, TrSetup.DBUser, TrSetup.DBPassword))
        return true;
    if (!ensureEmbeddedDatabase() || !TMVars::ConnectDatabase(TrSetup.Database))
        return false;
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
    if (!connect() || ui::terminationRequested())
        return;
    TrSetup.RemoteClient = TMVars::IsLocalServer() ? 'N' : 'Y';
    if (!IsFirebird())
        return;
    ui::setApplicationTitle(ui::applicationTitle() + " F ");
    TSysPara.TitleWithVersion += " F ";
    TMVars::state().FbScriptReady = TMVars::CopyFirebirdClientFiles();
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
