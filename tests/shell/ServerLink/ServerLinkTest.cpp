/*
 * Tests the server link form: a blank name is refused before any connect, a new server is written
 * to the workstation ini only when the connector succeeds, and the help hint names the port of the
 * database kind. ServerLinkConnector takes the place of the real connector through bindings(), so
 * a test sets `succeeds` and reads `attempts`. The fixture puts TrSetup and the ini back to
 * old-server for every test. Message answers are queued before the click that shows the boxes.
 */
#include "shell/ServerLink/ServerLink.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "support/EventLoops.h"
#include "support/RecordingShell.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QPushButton>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Opens nothing; answers as the test says and counts the attempts.
class ServerLinkConnector final : public TMVars::DatabaseConnector {
  public:
    // Both connect kinds go through attempt, so one count covers SQL Server and Firebird alike.
    bool connectSqlServer(const QString&, QString& error) override { return attempt(error); }
    bool connectFirebird(const db::FirebirdLocation&, QString& error) override { return attempt(error); }

    bool succeeds = true;
    int attempts = 0;

  private:
    // Every call is counted. On failure a fixed error text is filled in for the form to report,
    // and the result simply mirrors `succeeds`.
    bool attempt(QString& error) {
        ++attempts;
        if (!succeeds)
            error = "unreachable";
        return succeeds;
    }
};

class ServerLinkTest : public testing::Test {
  protected:
    ServerLinkTest() {
        // The shared bindings now reach this fake, so no real server is contacted.
        bindings().connector = &connector;
        // The ini starts with DS=old-server, so a test can tell whether the form rewrote it.
        ws.write("kestrix.ini", "[Connect]\nDS=old-server\nDN=kestrix\n");
        TrSetup.ProductCode = "kestrix";
        TrSetup.Database = "kestrix";
        TrSetup.Server = "old-server";
        TrSetup.DBUser = "sa";
    }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    ServerLinkConnector connector;
    RecordingShell shell;
};

TEST_F(ServerLinkTest, ABlankNameIsRefusedBeforeTheConnectionIsTouched) {
    TrSetup.DBKind = "FB";
    TServerLink_F form;
    // The name is only spaces, and the test expects it to count as blank.
    form.eDBServerName->setText("   ");
    messages.port.answer(ui::AnswerOk);
    form.btnOK->click();
    EXPECT_EQ(messages.port.shown.value(0).text, "服务器名称不能为空！");
    // Zero attempts shows that the refusal comes before the connector is called. The unchanged
    // Server and the hidden tool button show that nothing else moved.
    EXPECT_EQ(connector.attempts, 0);
    EXPECT_EQ(TrSetup.Server, "old-server");
    EXPECT_TRUE(form.btnTool->isHidden());
}

TEST_F(ServerLinkTest, ANewServerIsKeptWhenItConnectsAndFirebirdRestarts) {
    struct Case {
        const char* name;
        QString kind;
        bool connects;
        QString failKind;
        QString message;
        bool restarts;
    };
    const Case cases[] = {
        {"Firebird", "FB", true, "", "服务器连接设置成功,需要重新启动，请点击确定", true},
        {"SQL Server", "MS", true, "", "服务器连接设置成功！", false},
        {"Firebird fails", "FB", false, "SVR",
         "配置失败！请检查网络是否畅通以及连接协议或服务器别名设置是否正确。", false},
    };
    // Each case resets DBKind, Server, FailKind, the ini and the recorded shell requests, because
    // the previous case's form changed them.
    for (const Case& c : cases) {
        TrSetup.DBKind = c.kind;
        TrSetup.Server = "old-server";
        TrSetup.FailKind.clear();
        ws.write("kestrix.ini", "[Connect]\nDS=old-server\nDN=kestrix\n");
        connector.succeeds = c.connects;
        shell.requests.clear();
        TServerLink_F form;
        form.eDBServerName->setText("192.168.1.9");
        // The failed Firebird connect reports its own error first.
        if (!c.connects)
            messages.port.answer(ui::AnswerOk);
        messages.port.answer(ui::AnswerOk);
        form.btnOK->click();
        // takeLast reads the final box, the outcome message, which comes after any error box from
        // the failed connect.
        EXPECT_EQ(messages.port.shown.takeLast().text, c.message) << c.name;
        messages.port.shown.clear();
        EXPECT_EQ(TrSetup.FailKind, c.failKind) << c.name;
        EXPECT_EQ(QString::fromUtf8(ws.read("kestrix.ini")).contains("DS=192.168.1.9"), c.connects) << c.name;
        EXPECT_EQ(shell.requests.size(), c.restarts ? 1 : 0) << c.name;
        // Only the Firebird success asks the shell for a restart with --restarted. The event loops
        // are reopened afterwards, before the next case.
        if (c.restarts) {
            EXPECT_TRUE(shell.requests.value(0).endsWith("/kestrix --restarted")) << c.name;
            reopenEventLoops();
        }
    }
}

TEST_F(ServerLinkTest, TheFirewallHintNamesThePortOfTheDatabaseKind) {
    // Firebird is expected to name 3050 and SQL Server 1433. Each hint must give that port with
    // TCP and a ufw rule for it, and must not mention a Windows panel.
    for (const auto& [kind, port] : {std::pair{"FB", "3050"}, std::pair{"MS", "1433"}}) {
        TrSetup.DBKind = kind;
        TServerLink_F form;
        messages.port.answer(ui::AnswerOk);
        form.btnHelp->click();
        const QString help = messages.port.shown.takeLast().text;
        EXPECT_TRUE(help.contains(QString("端口号：") + port + " 协议：TCP")) << kind;
        EXPECT_TRUE(help.contains(QString("sudo ufw allow ") + port + "/tcp")) << "the server's own firewall";
        EXPECT_FALSE(help.contains("window")) << "no Windows control panel";
    }
}

} // namespace
