/*
 * Drives the desk's cash panel (received, receivable, total, cash given and change) and the till
 * options box. A change in the received amount refreshes the owed amount, the total and the
 * change; a change in the cash or the total refreshes only the change. The Enter handlers move
 * focus toward Save. Helpers let a save copy the receivable into the received amount, clear the
 * received amount for AmtMode_ID "5", or open the cash box behind a right check. After running
 * preview, cash box, device parameters or help, the options box goes back to its first entry.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/DeviceServices.h"
#include "core/text/TextHelpers.h"
#include "core/workstation/Folders.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Tag.h"
#include "shell/sPara/sPara.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>

// The cash panel of the desk (total, cash, change) and its option box.

namespace outmemo_cash_panel {

// Enter arrives as the carriage return character, code 13.
bool isEnter(QChar key) {
    return key == QChar(13);
}

// Built once, on the first call, and returned by reference. The text explains receipt printer
// setup through USB device files, CUPS queues and the system lp command.
const QString& receiptHelp() {
    static const QString text = QStringLiteral(
        "小票打印的设置方法：\n\n"
        "1、连接好小票机，打开电源。USB小票机在本机上是设备文件 /dev/usb/lp0（第二台为 /dev/usb/lp1）。\n"
        "2、参数设置->设备中的打印端口填 LPT1 即是 /dev/usb/lp0，LPT2 是 /dev/usb/lp1；"
        "也可以直接填设备文件的路径。\n"
        "3、收银的系统用户要能写这个设备：把该用户加入 lp 组（sudo usermod -aG lp 用户名），"
        "重新登录后生效。\n"
        "4、小票机已在系统打印设置(CUPS)中装成打印队列时，打印端口填 cups:队列名（如 cups:POS58），"
        "小票原样送入该队列，端口不必再写设备文件。\n"
        "5、勾选了“直接调用系统打印”时，小票先写入备份目录下的 mytinypage.txt，再交给 lp 命令"
        "由默认打印机打印（lpoptions -d 队列名 "
        "设置默认打印机）。如果打印正常，就可以在软件里直接打印小票了！\n");
    return text;
}

} // namespace outmemo_cash_panel

void TOutMemo_F::eOReal_AmtChange() {
    ShowOweAmt();
    ShowAmtSum();
    ShowPosChange();
}

void TOutMemo_F::eAmtChange() {
    ShowPosChange();
}

void TOutMemo_F::ShowAmtSum() {
    const bool nothingReceived = eOReal_Amt->text().trimmed().isEmpty();
    // While a POS bill has no received amount typed, the total shows the receivable. With a
    // receivable of 120 and an empty received field, the total reads 120; once 100 is typed as
    // received, it reads 100.
    eAmtSum->setText(paraOn(FIsPos) && nothingReceived ? eOShould_Amt->text() : eOReal_Amt->text());
}

void TOutMemo_F::eAmtKeyPress(QChar& key) {
    // With the cash field empty, Enter leaves the focus where it is, so Save is not reached before
    // cash is typed.
    if (outmemo_cash_panel::isEnter(key) && !eAmt->text().trimmed().isEmpty())
        TMVars::FocusVisibleControl(btnOK, false);
}

void TOutMemo_F::eChangeKeyPress(QChar& key) {
    if (outmemo_cash_panel::isEnter(key))
        TMVars::FocusVisibleControl(btnOK, false);
}

void TOutMemo_F::eAmtSumKeyPress(QChar& key) {
    if (outmemo_cash_panel::isEnter(key))
        TMVars::FocusNextControl(eAmtSum);
}

void TOutMemo_F::ClearRealAmtWhenUnpaid() {
    if (eAmtMode_ID->text() == QLatin1String("5"))
        eOReal_Amt->clear();
}

// Copies the receivable into the received amount only when all of these hold: POS mode,
// OutRealAmtNULL on, AccDefAmt off, AmtMode_ID not "5", and the received field empty. It returns
// true only when it copied.
bool TOutMemo_F::TakeReceivableAsReceived() {
    if (!paraOn(FIsPos) || !paraOn(TSysPara.OutRealAmtNULL) || paraOn(TSysPara.AccDefAmt) ||
        eAmtMode_ID->text() == QLatin1String("5") || !eOReal_Amt->text().trimmed().isEmpty())
        return false;
    eOReal_Amt->setText(eOShould_Amt->text());
    return true;
}

bool TOutMemo_F::OpenCashBoxWithRight() {
    // Without right Y1, nothing opens and the result is false; once the right passes, the result
    // is true.
    if (!TDBVar::CheckRight("Y1"))
        return false;
    ui::guarded([] { TZwVar::OpenCashBox(); });
    return true;
}

void TOutMemo_F::ePosParaClick() {
    const QString choice = ePosPara->currentText();
    bool refused = false;
    if (choice == QStringLiteral("预览小票")) {
        const QString file = TMVars::JoinPath(TrSetup.UserFolder, QStringLiteral("小票.txt"));
        // The preview opens only when printing to the file succeeded and the file exists.
        if (PrintPosTicket(file) && QFileInfo::exists(file))
            TMVars::OpenInShell(file);
    } else if (choice == QStringLiteral("开钱箱 F7")) {
        refused = !OpenCashBoxWithRight();
    } else if (choice == QStringLiteral("参数设置")) {
        shell::OpenDeviceParameters();
    } else if (choice == QStringLiteral("帮助")) {
        TMVars::ShowHelpText(outmemo_cash_panel::receiptHelp());
    }
    // A refused cash box leaves the choice shown; every other outcome, including an unmatched
    // text, resets the box to its first entry.
    if (!refused)
        ePosPara->setCurrentIndex(0);
}

void TOutMemo_F::bindCashPanel() {
    connect(eOReal_Amt, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eOReal_AmtChange(); }); });
    // The total also follows the receivable while nothing is received.
    connect(eOShould_Amt, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { ShowAmtSum(); }); });
    // Both the cash edit and the total edit drive the change.
    for (TSMEdit* cash : {eAmt, eAmtSum})
        connect(cash, &QLineEdit::textChanged, this, [this] { ui::guarded([this] { eAmtChange(); }); });
    TMVars::SetNumberKeys(eAmt);
    eAmt->OnKeyPress = [this](QChar& key) { eAmtKeyPress(key); };
    eChange->OnKeyPress = [this](QChar& key) { eChangeKeyPress(key); };
    eAmtSum->OnKeyPress = [this](QChar& key) { eAmtSumKeyPress(key); };
    // Enter in the cash or the change leaves the focus on Save: the next
    // Enter saves, as Space does (outside a dialog class that is all "auto
    // default" means).
    btnOK->setAutoDefault(true);
    // The options are the till's, not the bill's: the reset after each sale
    // leaves them offered at "请选择...".
    ui::setTag(ePosPara, 1);
    connect(ePosPara, &QComboBox::activated, this, [this] { ui::guarded([this] { ePosParaClick(); }); });
    connect(btnPrnPos, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnPrnPosClick(); }); });
}
