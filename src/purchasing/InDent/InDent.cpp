/*
 * The purchase order window on the shared paper form. The base class supplies the number, date and
 * state edits, and this class adds only the print command, which starts disabled.
 */
#include "purchasing/InDent/InDent.h"

#include "core/controls/SMEdit.h"
#include "core/services/PrintServices.h"
#include "platform/ui/HandlerGuard.h"

#include <QPushButton>

TInDent_F::TInDent_F(const QString& instanceName, QWidget* parent)
    : PaperForm(paper::Kind::Order, instanceName, parent), eInDent_No(ePaperNumber), eInDent_Date(ePaperDate),
      eInDent_State(ePaperState) {
    connect(btnPrint, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnPrintClick(); }); });
    btnPrint->setEnabled(false);
}

void TInDent_F::CacuInDentSum() {
    CacuPaperSum();
}

void TInDent_F::btnPrintClick() {
    // In 'A' mode this prints the number paperSaved recorded for the last new order, not the
    // edit's text. A blank number prints nothing.
    const QString number = EditMode == 'A' ? SavedInDentNo : eInDent_No->text().trimmed();
    if (!number.trimmed().isEmpty())
        TDBVar::PrintPurchaseOrder(" select * from V_aIndent where 1=1 ", number);
}
