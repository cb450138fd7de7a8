/*
 * Tests ConnectDatabase and IsLocalServer. On SQL Server the passwords are tried in order: the
 * saved one, a fixed fallback, the empty one, then whatever the prompt returns. kes.dll records
 * only an accepted empty password or one typed at the prompt. A refusal other than a failed login
 * sets FailKind to DS and shows a warning that depends on where the server is. FakeConnector binds
 * itself as the connector and pulls the password out of each connection string. Firebird embedded
 * mode opens Data/<name>.fdb and reports SVR when the file is missing.
 */
#include "core/Register.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/InputPwd.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "core/workstation/PasswordFile.h"
#include "platform/db/Connection.h"
#include "platform/ui/Application.h"
#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Accepts only the password it was given and records each attempt's password.
class FakeConnector final : public TMVars::DatabaseConnector {
  public:
    FakeConnector() { bindings().connector = this; }

    bool connectSqlServer(const QString& connectionString, QString& error) override {
        strings << connectionString;
        // The string ends with "PWD={password};". Taking the text after "PWD={" and dropping the
        // last two characters "};" gives the password, even when it contains a brace, as in
        // "s'e}c;".
        const QString password = connectionString.section("PWD={", 1).chopped(2);
        tried << password;
        // While accepted is unset every attempt fails. An accepted empty string accepts the empty
        // password.
        if (accepted && password == *accepted)
            return true;
        error = refusal;
        return false;
    }
    // Firebird connections are never accepted here, so none of the SQL Server tests can succeed
    // through that path.
    bool connectFirebird(const db::FirebirdLocation&, QString&) override { return false; }

    std::optional<QString> accepted;
    QString refusal = "[FreeTDS][SQL Server]Login failed for user 'sa'.";
    QStringList tried;
    QStringList strings;
};

class ConnectTest : public testing::Test {
  protected:
    // These settings make the ConnectDatabase calls below take the SQL Server path to db-host as
    // user sa.
    ConnectTest() {
        TrSetup.DBKind = "SQL";
        TrSetup.Server = "db-host";
        TrSetup.ComputerName = "till-1";
        TrSetup.DBUser = "sa";
    }
    QString savedPassword() const { return TMVars::ReadPasswordFile(ws.path("kes.dll")); }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    FakeConnector fake;
};

TEST_F(ConnectTest, TriesSavedThenFallbackThenEmptyAndSavesOnlyTheEmptyOne) {
    struct Case {
        const char* name;
        std::optional<QString> accepted;
        QStringList tried;
        QString password;
        bool fileWritten;
    };
    // Each case deletes the password file and restores the saved password first. DBPassword ends
    // as the accepted password. Only the empty password writes the file.
    const Case cases[] = {
        {"saved", "s'e}c;", {"s'e}c;"}, "s'e}c;", false},
        {"fallback", "tomwe", {"s'e}c;", "tomwe"}, "tomwe", false},
        {"empty", "", {"s'e}c;", "tomwe", ""}, "", true},
    };
    for (const Case& c : cases) {
        QFile::remove(ws.path("kes.dll"));
        TrSetup.DBPassword = "s'e}c;";
        fake.tried.clear();
        fake.accepted = c.accepted;
        EXPECT_TRUE(TMVars::ConnectDatabase("zuq")) << c.name;
        EXPECT_EQ(fake.tried, c.tried) << c.name;
        EXPECT_EQ(TrSetup.DBPassword, c.password) << c.name;
        EXPECT_EQ(QFile::exists(ws.path("kes.dll")), c.fileWritten) << c.name;
    }
    // Every value is wrapped in braces, and the password appears as it was given.
    EXPECT_EQ(fake.strings.first(),
              "DRIVER={FreeTDS};SERVER={db-host};DATABASE={zuq};UID={sa};PWD={s'e}c;};");
    EXPECT_EQ(TrSetup.FailKind, "");
}

TEST_F(ConnectTest, ARefusedAdministratorAsksForThePassword) {
    TrSetup.DBPassword = "old";
    int prompts = 0;
    bindings().saPasswordPrompt = [&](const auto&) {
        ++prompts;
        TrSetup.DBPassword = "typed";
        fake.accepted = "typed";
        TMVars::WritePasswordFile("typed");
        return true;
    };
    EXPECT_TRUE(TMVars::ConnectDatabase("zuq"));
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(fake.tried, QStringList({"old", "tomwe", "", "typed"}));
    EXPECT_EQ(savedPassword(), "typed");

    bindings().saPasswordPrompt = [](const auto&) { return false; };
    fake.accepted.reset();
    EXPECT_FALSE(TMVars::ConnectDatabase("zuq")) << "a cancelled prompt connects nothing";
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// The check given to the prompt returns false for a password containing "};", which would end the
// PWD value early. Nothing is tried after the three automatic attempts.
TEST_F(ConnectTest, ATypedPasswordTheDriverWouldMisreadIsNeverTried) {
    TrSetup.DBPassword = "old";
    bindings().saPasswordPrompt = [](const auto& check) {
        EXPECT_FALSE(check("x};DATABASE={master"));
        return false;
    };
    EXPECT_FALSE(TMVars::ConnectDatabase("zuq"));
    EXPECT_EQ(fake.tried, QStringList({"old", "tomwe", ""}));
}

// The timer fires once the modal dialog's event loop runs, then types into the dialog and clicks
// its button. The dialog connects once to verify the password and ConnectDatabase connects again,
// so "new'pw" appears twice.
TEST_F(ConnectTest, ThePasswordDialogVerifiesTheTypedPasswordByConnecting) {
    registerCore();
    TrSetup.DBPassword = "old";
    fake.accepted = "new'pw";
    QTimer::singleShot(0, [] {
        auto* prompt = qobject_cast<TInputPwd_F*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        prompt->EInPwd->setText("new'pw");
        prompt->BtnInstall->click();
    });
    EXPECT_TRUE(TMVars::ConnectDatabase("zuq"));
    EXPECT_EQ(fake.tried, QStringList({"old", "tomwe", "", "new'pw", "new'pw"}))
        << "the dialog's check, then the connection itself";
    EXPECT_EQ(TrSetup.DBPassword, "new'pw");
    EXPECT_EQ(savedPassword(), "new'pw");
}

// A non-login refusal sets FailKind to DS. For a remote server, the warning has the refusal
// appended and the program is asked to terminate. For a local named instance, a different message
// is shown and termination is not requested.
TEST_F(ConnectTest, OtherFailuresAreDSWithTheWarningForWhereTheServerIs) {
    fake.refusal = "Unable to connect: Adaptive Server is unavailable or does not exist";
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::ConnectDatabase("zuq"));
    EXPECT_EQ(TrSetup.FailKind, "DS");
    EXPECT_EQ(messages.port.shown[0].text,
              "服务器没有启动或者局域网中断！?请保证在服务器上正常运行本软件，同时连通局域网后再试！?" +
                  fake.refusal);
    EXPECT_TRUE(ui::terminationRequested());

    ui::clearTerminationRequest();
    TrSetup.Server = "TILL-1\\SQLEXPRESS";
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::ConnectDatabase("zuq"));
    EXPECT_EQ(messages.port.shown[1].text,
              "数据库服务器已破坏（建议重新安装，然后恢复数据库）！?" + fake.refusal);
    EXPECT_FALSE(ui::terminationRequested());
}

TEST(IsLocalServer, MatchesThisComputerByNameOrAddress) {
    TempWorkstation ws;
    TrSetup.ComputerName = "Till-1";
    TrSetup.LocalIP = "192.168.1.20";
    const std::pair<QString, bool> cases[] = {
        {"(local)", true},        {"(LOCAL)", false},      {"till-1", true},    {"TILL-1\\SQLEXPRESS", true},
        {"other\\till-1", false}, {"127.0.0.1", true},     {"localhost", true}, {"LocalHost", false},
        {"192.168.1.20", true},   {"192.168.1.21", false}, {"", false},
    };
    for (const auto& [server, local] : cases) {
        TrSetup.Server = server;
        EXPECT_EQ(TMVars::IsLocalServer(), local) << server.toStdString();
    }
}

// The test database is copied to Data/zuq.fdb under the workstation, and the connection opens that
// path. A name with no file sets FailKind to SVR and shows an Error naming the missing file.
TEST(ConnectFirebird, OpensTheEmbeddedFileOrReportsSVR) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    TrSetup.DBKind = "FB";
    TrSetup.FbEmbedded = 'Y';
    TempDatabase database;
    QDir().mkpath(ws.path("Data"));
    ASSERT_TRUE(QFile::copy(database.file(), ws.path("Data/zuq.fdb")));
    EXPECT_TRUE(TMVars::ConnectDatabase("zuq"));
    EXPECT_TRUE(TMVars::state().Connection.isOpen());
    EXPECT_EQ(TMVars::state().Connection.databaseName(), ws.path("Data/zuq.fdb"));

    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::ConnectDatabase("missing"));
    EXPECT_EQ(TrSetup.FailKind, "SVR");
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_TRUE(messages.port.shown[0].text.contains("missing.fdb"))
        << messages.port.shown[0].text.toStdString();
    // Closes the open connection so it does not remain in the shared state.
    TMVars::resetState();
}

} // namespace
