#include "sales/OutMemo/OutMemo.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/text/NumberText.h"
#include "sales/Devices/CasherCash.h"
#include "sales/Devices/PosDevices.h"
#include "sales/Devices/PosReceipt.h"

#include <QFrame>

namespace outmemo_pos_sale {

// A display that fails warns once per run and never stops the sale.
void showOnCustomerDisplay(const char* command, const QString& amount) {
    if (!bindings().clientScreen) {
        logNotInstalled("clientScreen");
        return;
    }
    TZwVar::ShowOnClientScreen(QLatin1String(command), amount);
}

} // namespace outmemo_pos_sale

bool TOutMemo_F::PosBeforeSave() {
    outmemo_pos_sale::showOnCustomerDisplay("ZJ", eAmtSum->text());
    outmemo_pos_sale::showOnCustomerDisplay("SX", eAmt->text());
    // The display now shows the cash: a save stopped here must send the
    // total again at the next change of the lines, even an unchanged one.
    FSentTotal.reset();
    if (FAction != 'A')
        return true;
    const bool popup =
        FIsPos == QLatin1String("Y") ? paraOn(TSysPara.PopCashPos) : paraOn(TSysPara.PopCashForm);
    return !popup || PopChargeForm();
}

// Runs only once the sale is committed: a refused or failed save prints
// nothing, adds nothing to the drawer's total and leaves the display alone.
void TOutMemo_F::PosAfterSave() {
    const bool isNew = FAction == 'A';
    const bool cashPanel = !pCharge->isHidden();
    const double received = TMVars::ShownAmountToFloat(eOReal_Amt->text());
    if (isNew && cashPanel) {
        KeepPosReceiptValues();
        TZwVar::AddCasherCash(received);
        if (paraOn(TSysPara.PrintPOSAfterSave))
            PrintPosTicketOnPrinter();
    } else if (cashPanel) {
        // A changed sale moves the drawer's total by what changed hands.
        TZwVar::AddCasherCash(received - TMVars::ShownAmountToFloat(OldOReal_Amt));
    }
    // The change stays before the customer until the next sale's first line
    // sends its total; the reset and New that follow send nothing, and the
    // total is forgotten so that this first total is sent whatever it is.
    outmemo_pos_sale::showOnCustomerDisplay("ZL", eChange->text());
    FSentTotal.reset();
}
