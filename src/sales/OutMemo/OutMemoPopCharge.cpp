/*
 * Runs the payment popup during a save and copies its result back into the bill. PopChargeForm
 * fills TPopCharge_F from the bill's totals and clears the shared SavedFlag before showing it.
 * After it closes, that flag alone decides whether the save goes on. On a confirmed payment it
 * copies back the method, cash and change, and may show a change display that can also speak the
 * amounts. NormalCursorWhileAsking swaps the hourglass for the normal cursor around the whole
 * exchange.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/Voice.h"
#include "core/text/NumberText.h"
#include "platform/ui/WaitCursor.h"
#include "sales/PopCharge/PopCharge.h"
#include "sales/PopCharge/PopChargeSql.h"
#include "sales/PopChargeRlt/PopChargeRlt.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace outmemo_pop_charge {

// The save shows the hourglass while it runs; the cashier answers the popup
// with the normal cursor, and the hourglass returns for the rest of the save.
class NormalCursorWhileAsking {
  public:
    // It records whether the hourglass was showing when built, so the destructor brings the
    // hourglass back only in that case.
    NormalCursorWhileAsking() : waiting_(ui::waitCursorShown()) { ui::restoreCursor(); }
    ~NormalCursorWhileAsking() {
        if (waiting_)
            ui::showWaitCursor();
    }
    NormalCursorWhileAsking(const NormalCursorWhileAsking&) = delete;
    NormalCursorWhileAsking& operator=(const NormalCursorWhileAsking&) = delete;

  private:
    bool waiting_;
};

void ShowChangeDisplay(QWidget* owner, const TPopCharge_F& payment) {
    const auto display = std::make_unique<TPopChargeRlt_F>(owner);
    display->lAmtMode_Name->setText(payment.eAmtMode_Name->currentText());
    display->lAmtSum->setText(payment.eAmtSum->text());
    display->lAmt->setText(payment.eAmt->text());
    // The change label is filled only for a positive change, and the voice plays only when enabled
    // and there is text to speak.
    if (TMVars::ShownAmountToFloat(payment.eChange->text()) > 0)
        display->lChange->setText(payment.eChange->text());
    const QString spoken = popcharge::SpokenPayment(payment.eAmt->text(), payment.eChange->text());
    if (TOutMemo_F::paraOn(TSysPara.PopSoundAmt) && !spoken.isEmpty())
        TDBVar::PlayVoiceText(spoken);
    display->showModal();
}

} // namespace outmemo_pop_charge

// Returns whether the cashier confirmed the payment. An unconfirmed popup re-enables OK and stops
// the save.
bool TOutMemo_F::PopChargeForm() {
    const bool desk = paraOn(FIsPos);
    const outmemo_pop_charge::NormalCursorWhileAsking normalCursor;
    const auto payment = std::make_unique<TPopCharge_F>(this);
    payment->setWindowTitle(QStringLiteral("收款"));
    payment->LoadAmtModes(eAmtMode_ID->text());
    // On the desk an amount received left empty (by OutRealAmtNULL or
    // AccDefAmt) stands for the receivable: the customer owes the bill's
    // total, not nothing, and the change is counted from it.
    QString total = eAmtSum->text();
    if (desk && total.trimmed().isEmpty())
        total = eOShould_Amt->text();
    payment->eAmtSum->setText(total);
    payment->eChange->setText(eChange->text());
    payment->eAmt->setText(eAmt->text());
    // The flag is cleared first, so only the popup setting it counts as confirmation.
    TDBVar::state().SavedFlag = false;
    if (paraOn(TSysPara.PopSoundAmt))
        payment->lHint->setText(popcharge::VoiceHint(TDBVar::PlayVoiceText(popcharge::SpokenTotal(total))));
    payment->showModal();
    if (!TDBVar::state().SavedFlag) {
        btnOK->setEnabled(true);
        return false;
    }

    eAmtMode_ID->setText(payment->eAmtMode_ID->currentText());
    eAmt->setText(payment->eAmt->text());
    eChange->setText(payment->eChange->text());
    // With no positive change, the amount received becomes the cash typed, or "0" when blank. For
    // example, cash " 50 " with change 0 gives 50.
    if (TMVars::ShownAmountToFloat(payment->eChange->text()) <= 0) {
        const QString cash = payment->eAmt->text().trimmed();
        eOReal_Amt->setText(cash.isEmpty() ? QStringLiteral("0") : cash);
    }
    // On the desk the change display follows PopAmtPos; elsewhere it shows unless NonePopAmtView
    // is on.
    if (desk ? paraOn(TSysPara.PopAmtPos) : !paraOn(TSysPara.NonePopAmtView))
        outmemo_pop_charge::ShowChangeDisplay(this, *payment);
    TDBVar::StepProgress(20);
    return TDBVar::state().SavedFlag;
}
