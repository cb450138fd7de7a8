/*
 * Lets a client workstation set its database server. The name typed is tried at once by
 * reconnecting, and is written to the connection file only when that works. A Firebird setup then
 * restarts the program. A failure leaves the window open with advice chosen by the kind of
 * failure, and a help button gives firewall and port advice.
 */
#include "shell/ServerLink/ServerLink.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "core/workstation/Settings.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WaitCursor.h"
#include "shell/Main/Restart.h"

#include <QLabel>

TServerLink_F::TServerLink_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("服务器连接设置"));
    setFixedSize(470, 210);
    ui::centreOnScreen(this);
    ui::place(this,
              {
                  {"lDBServerName", ui::make<QLabel>(lDBServerName), "服务器IP地址", {24, 24, 100, 20}},
                  {"eDBServerName", ui::make<TSMEdit>(eDBServerName), {}, {128, 21, 200, 23}},
                  {"lHint1",
                   ui::make<QLabel>(lHint1),
                   "注：只有客户端才进行此设置，如本机是服务器请不要设置！",
                   {24, 58, 430, 20}},
                  {"lHint2",
                   ui::make<QLabel>(lHint2),
                   "服务器建议安装：Win2000/2003/2008/2012Server",
                   {24, 82, 430, 20}},
                  {"lHint3",
                   ui::make<QLabel>(lHint3),
                   "服务器IP必须为手工设置，不能为自动获得IP地址的方式",
                   {24, 106, 430, 20}},
                  {"btnOK", ui::make<TSMBitBtn>(btnOK), "确定&O", {24, 160, 80, 27}},
                  {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {114, 160, 80, 27}},
                  {"btnTool", ui::make<TSMBitBtn>(btnTool), "配置工具", {204, 160, 80, 27}},
                  {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "连接不上的解决办法&H", {294, 160, 160, 27}},
              });
    lHint1->setStyleSheet("color: red");
    // The client configuration program does not exist here: FreeTDS is set up
    // in its own file.
    btnTool->hide();
    eDBServerName->setText(TrSetup.Server);
    setCancelButton(btnCancel);
    // Enter in the server box is swallowed and presses OK.
    eDBServerName->OnKeyPress = [this](QChar& key) {
        if (key == QChar(13)) {
            key = QChar();
            btnOK->click();
        }
    };
    // Each button handler runs through ui::guarded.
    connect(btnOK, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnOKClick(); }); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelClick(); }); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnHelpClick(); }); });
}

void TServerLink_F::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    // Controls are set up on every showing, after the base show has run.
    TMVars::InitFormControls(this);
}

void TServerLink_F::btnOKClick() {
    if (eDBServerName->text().trimmed().isEmpty()) {
        eDBServerName->setFocus();
        TMVars::ShowInfo(QStringLiteral("服务器名称不能为空！"));
        return;
    }
    ui::showWaitCursor();
    // The shared connection is closed before the new name goes into TrSetup, so the connect uses
    // the new server.
    TMVars::state().Connection.close();
    TrSetup.Server = eDBServerName->text();
    // Because of the && order, the settings file is written only when the connection opened.
    const bool linked = TMVars::ConnectDatabase(TrSetup.Database) && TDBVar::WriteServerToConnectIni();
    // The wait cursor is removed before any message box appears.
    ui::restoreCursor();
    // On Firebird the window is marked OK before the restart is called.
    if (linked && !IsFirebird()) {
        TMVars::ShowInfo(QStringLiteral("服务器连接设置成功！"));
        setModalResult(ui::mrOk);
    } else if (linked) {
        TMVars::ShowInfo(QStringLiteral("服务器连接设置成功,需要重新启动，请点击确定"));
        setModalResult(ui::mrOk);
        shell::RestartProgram();
    } else if (TrSetup.FailKind != "DS") {
        TMVars::ShowError(
            QStringLiteral("配置失败！请检查网络是否畅通以及连接协议或服务器别名设置是否正确。"));
    } else {
        eDBServerName->setFocus();
        TMVars::ShowInfo(
            QStringLiteral("请重新输入服务器名称，或者点击配置工具按钮来配置网络协议和服务器别名。\r\n一般情"
                           "况下，网络协议要启用TCP/"
                           "IP，服务器别名的网络库选择TCP/"
                           "IP，连接参数的服务器名称中输入服务器的IP地址。\r\n如还不通，可试试其他的协议"
                           "如：Multiprotocol、Named Pipes等。\r\n\r\n注：如客户端有win98/XP "
                           "Home版的计算机，数据库服务器中的本地用户和组的guest权限需要打开！\r\n\r\n注：所有"
                           "连通的前提是局域网必须是"
                           "连通的，即通过网上邻居能访问服务器！"));
    }
}

void TServerLink_F::btnCancelClick() {
    setModalResult(ui::mrCancel);
}

void TServerLink_F::btnHelpClick() {
    // The port shown in the advice is 3050 on Firebird and 1433 otherwise.
    const QString port = IsFirebird() ? "3050" : "1433";
    TMVars::ShowHelpText(
        "首先：要能ping通服务器的IP地址。\r\n注：服务器的IP地址必须是固定不变的，不能设置为“自动获得IP地址”"
        "的方式。\r\n服务器连接不上的解决办法：\r\n方案1：在服务器的防火墙中放行端口号：" +
        port + " 协议：TCP（如 sudo ufw allow " + port +
        "/tcp，或 sudo firewall-cmd --permanent --add-port=" + port +
        "/tcp 后再 sudo firewall-cmd --reload）\r\n方案2：确认服务器上的数据库服务已启动并在该端口监听（如 "
        "sudo ss -ltn | grep " +
        port + "）\r\n");
}
