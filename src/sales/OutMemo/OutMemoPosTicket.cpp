#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Progress.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/text/TextHelpers.h"
#include "platform/sys/Shell.h"
#include "sales/Devices/PosReceipt.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>

// The desk's receipt: the bill saved last or the open one, on the till's
// printer or through the system's print queue.

namespace outmemo_pos_ticket {

// Gives the receipt button back however the print ends, so that a printer
// that is off never keeps the next sale's receipt from being printed.
class ButtonBusy {
  public:
    explicit ButtonBusy(QPushButton* button) : button_(button), wasEnabled_(button->isEnabled()) {
        button_->setEnabled(false);
    }
    ~ButtonBusy() { button_->setEnabled(wasEnabled_); }
    ButtonBusy(const ButtonBusy&) = delete;
    ButtonBusy& operator=(const ButtonBusy&) = delete;

  private:
    QPushButton* button_;
    bool wasEnabled_;
};

} // namespace outmemo_pos_ticket

void TOutMemo_F::btnPrnPosClick() {
    if (btnPrnPos->isEnabled())
        PrintPosTicketOnPrinter();
}

void TOutMemo_F::PrintPosTicketOnPrinter() {
    if (!paraOn(TSysPara.PrnByNotepad)) {
        PrintPosTicket(TSysPara.LPTPort);
        return;
    }
    // The file goes to the system's default print queue; one left by an
    // earlier receipt must not be printed again when this one fails.
    const QString file = TMVars::JoinPath(TrSetup.UserFolder, QStringLiteral("mytinypage.txt"));
    QFile::remove(file);
    if (PrintPosTicket(file) && QFileInfo::exists(file))
        sys::shell().startDetached(QStringLiteral("lp"), {file});
}

void TOutMemo_F::KeepPosReceiptValues() {
    FPosNumSum = eNumSum->text();
    FPosORealAmt = eAmtSum->text();
    FPosAmt = eAmt->text();
    FPosChange = eChange->text();
    FPosFitPrice = eFitPrice->text();
    FPosAmtModeName = eAmtMode_Name->text();
}

bool TOutMemo_F::PrintPosTicket(const QString& target) {
    if (pCharge->isHidden() || btnPrnPos->isHidden())
        return false;
    QString number;
    if (FAction == 'A') {
        // A new bill in entry: the receipt is the one of the bill saved last.
        number = FLastOutBase_No;
    } else {
        number = eOutBase_No->text();
        KeepPosReceiptValues();
    }
    if (number.trimmed().isEmpty() && !target.contains(QLatin1String(".txt"), Qt::CaseInsensitive))
        return false;
    const outmemo_pos_ticket::ButtonBusy busy(btnPrnPos);
    const TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    return TZwVar::PrintPosReceipt(target, number, FPosAmtModeName, FPosNumSum, FPosORealAmt, FPosAmt,
                                   FPosChange, FPosFitPrice);
}
