/*
 * Drives the till's cash drawer and customer display, reading the TSysPara settings at the moment
 * of each call. showOnClientScreen can kick the drawer first and then asks showOnDisplay to show
 * the amount. showOnDisplay starts the external doscreen program or writes the display's frame to
 * its port. Both paths share the file-level write wait and a once-per-run display warning flag,
 * which setDeviceWaitMs and forgetDisplayWarning change for tests.
 */
#include "sales/Devices/PosDevices.h"

#include "core/controls/SMControls.h"
#include "core/dialogs/InputPwd.h"
#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/pos/EscPos.h"
#include "platform/pos/PortTarget.h"
#include "platform/pos/PortWriter.h"
#include "platform/sys/Shell.h"
#include "platform/sys/Workstation.h"

#include <QFileInfo>
#include <QLabel>

namespace {

// Applies to every drawer and display write; setDeviceWaitMs changes it for the rest of the run.
int waitMs = 5000;
// Set by the first display failure outside the "CS" test, so later failures only reach the log.
bool displayWarned = false;

// A display speaks its own protocol at a slower line speed than a printer.
constexpr int displayBaud = 2400;

// The display program when one is installed, else the display's own frame on
// its port. Empty when shown, else why not.
QString showOnDisplay(const QString& command, const QString& money) {
    // The mode character comes from the till command and is passed to the program or used for the
    // port frame.
    const char mode = pos::displayMode(command);
    const QString program = sys::resourcePath(TrSetup.ProgramFolder, QStringLiteral("doscreen"));
    if (!program.isEmpty() && QFileInfo(program).isExecutable()) {
        // The program reads mode and amount as its two arguments; a blank
        // amount (zero shown as nothing) leaves the mode alone.
        const QString parameters = QStringLiteral(" ") + QLatin1Char(mode) + ' ' + money;
        // A detached start only shows that the program launched, not that the display showed the
        // amount.
        if (sys::shell().startDetached(program, parameters.split(' ', Qt::SkipEmptyParts)))
            return {};
        return QStringLiteral("无法启动 ") + program;
    }
    const pos::PortTarget target =
        pos::portTarget(TSysPara.ClientScreenPort, TrSetup.ProgramFolder, displayBaud);
    // None means the port setting gives no usable target, so the user is told where to set it.
    if (target.kind == pos::PortTarget::Kind::None)
        return QStringLiteral("请在参数设置->本机中设置顾显端口");
    const pos::WriteResult written = pos::writeToPort(target, pos::displayFrame(command, money), waitMs);
    if (written.ok)
        return {};
    return written.error.isEmpty() ? QStringLiteral("写入失败") : written.error;
}

} // namespace

namespace TZwVar {

// The prompt's ResultFlag is preset to true. The drawer therefore stays shut unless the prompt
// clears the flag.
bool AskCashBoxPassword() {
    if (!isOn(TSysPara.NPForBox))
        return false;
    // The prompt runs modally here, so the caller waits until the password is entered or the
    // prompt is cancelled.
    TInputPwd_F prompt;
    prompt.Mode = 'C';
    prompt.setWindowTitle(QStringLiteral("钱箱密码"));
    prompt.lPrompt->setText(QStringLiteral("请输入开钱箱密码"));
    prompt.lPwd->hide();
    prompt.ResultFlag = true;
    prompt.showModal();
    return prompt.ResultFlag;
}

} // namespace TZwVar

namespace sales {

int deviceWaitMs() {
    return waitMs;
}

void setDeviceWaitMs(int milliseconds) {
    waitMs = milliseconds;
}

void forgetDisplayWarning() {
    displayWarned = false;
}

void openCashBox() {
    if (TZwVar::AskCashBoxPassword())
        return;
    const QString port = TSysPara.CashBoxPort.trimmed();
    if (port.isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请在参数设置->本机中设置开钱箱端口"));
        return;
    }
    // The pulse goes on its own CRLF line before any custom command.
    QByteArray bytes = pos::drawerPulse() + "\r\n";
    const QString& command = TSysPara.CashBoxCMD;
    // For example, with CashBoxNotNullLine off and a blank command, an empty command line (a bare
    // CRLF) is still sent. With the flag on, that line is left out.
    if (!isOn(TSysPara.CashBoxNotNullLine) || !command.trimmed().isEmpty())
        bytes += pos::parseCommandText(command) + "\r\n";
    const pos::WriteResult written =
        pos::writeToPort(pos::portTarget(TSysPara.CashBoxPort, TrSetup.ProgramFolder), bytes, waitMs);
    if (!written.ok)
        TMVars::ShowInfo(QStringLiteral("filehandle ") + TSysPara.CashBoxPort + '\n' + written.error);
}

int showOnClientScreen(const QString& command, const QString& amount) {
    // The parameter form's "CS" test runs even when UseClientScreen is off.
    const bool test = command == QLatin1String("CS");
    if (!isOn(TSysPara.UseClientScreen) && !test)
        return 1;
    if (command == QLatin1String("SX") && isOn(TSysPara.OpenCashOnCS))
        openCashBox();
    // The amount text is turned into a number and formatted again, so every display path gets the
    // same money format.
    const double number = TMVars::TextToFloat(TMVars::VariantToNumberText(amount));
    const QString reason = showOnDisplay(command, TMVars::FormatAmount(QVariant(number)));
    if (reason.isEmpty())
        return 1;
    const QString text =
        QStringLiteral("顾客显示器 ") + TSysPara.ClientScreenPort + QStringLiteral(" 无法显示：") + reason;
    // A "CS" test always warns and never sets the flag. For a real failure, the first one warns
    // and sets the flag. For example, an "SX" failure warns, and a later "ZJ" failure is only
    // logged.
    if (test || !displayWarned) {
        displayWarned = displayWarned || !test;
        TMVars::ShowWarning(text);
    } else {
        qWarning("zuqsoft: %s", qUtf8Printable(text));
    }
    return 0;
}

} // namespace sales
