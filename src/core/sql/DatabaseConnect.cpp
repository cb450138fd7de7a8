#include "core/sql/DatabaseConnect.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/workstation/ErrorLog.h"
#include "core/workstation/PasswordFile.h"
#include "platform/db/Connection.h"
#include "platform/ui/Application.h"

#include <QSqlError>

namespace TMVars {

namespace {

const QString mainConnectionName = QStringLiteral("zq-main");
const QString fallbackPassword = QStringLiteral("tomwe");

bool openShared(const QSqlDatabase& connection, QString& error) {
    state().Connection = connection;
    if (state().Connection.open())
        return true;
    error = db::errorText(state().Connection.lastError());
    return false;
}

class QtSqlConnector final : public DatabaseConnector {
  public:
    bool connectSqlServer(const QString& connectionString, QString& error) override {
        return openShared(db::odbcConnection(mainConnectionName, connectionString), error);
    }
    bool connectFirebird(const db::FirebirdLocation& location, QString& error) override {
        return openShared(db::firebirdConnection(mainConnectionName, location), error);
    }
};

QtSqlConnector realConnector;

db::SqlServerLogin loginWith(const QString& dataSource, const QString& password) {
    return {TrSetup.Server, dataSource, TrSetup.DBUser, password};
}

// The message for the first value the driver cannot be given as it stands,
// else empty. The password is not quoted: the message goes to the error log.
QString unsendableValue(const db::SqlServerLogin& login) {
    const std::pair<QString, QString> values[] = {
        {login.server, "服务器名称“" + login.server + "”"},
        {login.database, "数据库名称“" + login.database + "”"},
        {login.user, "用户名“" + login.user + "”"},
        {login.password, "密码"},
    };
    for (const auto& [value, what] : values)
        if (!db::braceQuotable(value))
            return what + "无效：不能含有“};”，也不能以“}”结尾！";
    return {};
}

bool connectSqlServer(const QString& dataSource, const QString& password, QString& error) {
    const db::SqlServerLogin login = loginWith(dataSource, password);
    error = unsendableValue(login);
    return error.isEmpty() && connector().connectSqlServer(db::sqlServerConnectionString(login), error);
}

bool connectSqlServer(const QString& dataSource, QString& error) {
    return connectSqlServer(dataSource, TrSetup.DBPassword, error);
}

// The saved password, then the fallback, then an empty one; only the empty
// one is saved, the fallback is never written to the password file.
bool connectWithRetries(const QString& dataSource, QString& error) {
    if (connectSqlServer(dataSource, error))
        return true;
    TrSetup.DBPassword = fallbackPassword;
    if (connectSqlServer(dataSource, error))
        return true;
    TrSetup.DBPassword.clear();
    if (!connectSqlServer(dataSource, error))
        return false;
    WritePasswordFile({});
    return true;
}

// The prompt verifies a typed password by a connection attempt with it; the
// password is then in TrSetup.DBPassword and in "kes.dll".
bool connectAfterPrompt(const QString& dataSource) {
    const auto& prompt = bindings().saPasswordPrompt;
    if (!prompt) {
        logNotInstalled("saPasswordPrompt");
        return false;
    }
    const auto check = [&dataSource](const QString& password) {
        QString error;
        return connectSqlServer(dataSource, password, error);
    };
    if (!prompt(check))
        return false;
    QString error;
    if (connectSqlServer(dataSource, error))
        return true;
    TrSetup.FailKind = "DS";
    ReportFailure(error);
    return false;
}

void reportSqlServerFailure(const QString& error) {
    TrSetup.FailKind = "DS";
    if (IsLocalServer()) {
        const QString text = "数据库服务器已破坏（建议重新安装，然后恢复数据库）！?" + error;
        LogFailure(text);
        ShowWarning(text);
        return;
    }
    const QString text =
        "服务器没有启动或者局域网中断！?请保证在服务器上正常运行本软件，同时连通局域网后再试！?" + error;
    LogFailure(text);
    ShowWarning(text);
    ui::requestTermination();
}

bool connectSqlServerDatabase(const QString& dataSource) {
    // Told as it is, before anything is sent: the retries and the warning
    // about the server would hide a setting that only the user can correct.
    QString error = unsendableValue(loginWith(dataSource, TrSetup.DBPassword));
    if (!error.isEmpty()) {
        TrSetup.FailKind = "DS";
        ReportFailure(error);
        return false;
    }
    if (connectWithRetries(dataSource, error))
        return true;
    if (error.toLower().contains(" user 'sa'"))
        return connectAfterPrompt(dataSource);
    reportSqlServerFailure(error);
    return false;
}

bool connectFirebirdDatabase(const QString& dataSource) {
    QString error;
    if (connector().connectFirebird(FirebirdLocationOf(dataSource), error))
        return true;
    TrSetup.FailKind = "SVR";
    // The embedded engine of another process holds the file: no retry helps,
    // and the program without its database is of no use.
    if (TrSetup.FbEmbedded != 'N' && error.contains("already opened with engine instance")) {
        ReportFailure("数据库正在被本机的另一个程序使用！");
        ui::requestTermination();
        return false;
    }
    ReportFailure(error);
    return false;
}

} // namespace

DatabaseConnector& connector() {
    DatabaseConnector* bound = bindings().connector;
    return bound ? *bound : realConnector;
}

bool IsLocalServer() {
    const QString& server = TrSetup.Server;
    const QString& computer = TrSetup.ComputerName;
    if (server == "(local)" || server.compare(computer, Qt::CaseInsensitive) == 0)
        return true;
    const qsizetype backslash = server.indexOf('\\');
    if (backslash >= 0 && server.left(backslash).compare(computer, Qt::CaseInsensitive) == 0)
        return true;
    return server == "127.0.0.1" || server == "localhost" || server == TrSetup.LocalIP;
}

bool EnsureDatabaseService(const QString&, const QString&, const QString&) {
    if (IsLocalServer() && IsFirebird())
        StartFirebirdService();
    return true;
}

bool ConnectDatabase(const QString& dataSource) {
    return IsFirebird() ? connectFirebirdDatabase(dataSource) : connectSqlServerDatabase(dataSource);
}

bool DeleteSqlServerRegistryKey() {
    return false;
}

} // namespace TMVars
