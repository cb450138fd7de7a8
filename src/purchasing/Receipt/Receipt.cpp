#include "purchasing/Receipt/Receipt.h"

#include "core/controls/ComboSMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/HandlerGuard.h"

#include <QLabel>
#include <QPushButton>

TReceipt_F::TReceipt_F(const QString& instanceName, QWidget* parent)
    : PaperForm(paper::Kind::Receipt, instanceName, parent), eReceipt_No(ePaperNumber),
      eReceipt_Date(ePaperDate), eReceipt_State(ePaperState) {
    // The order pick comes with the receipt's stock-in part.
    connect(btnGetInDent, &QPushButton::clicked, this, [] { ui::guarded([] { reportNotInstalled(); }); });
    btnGetInDent->setEnabled(false);
    ePaper_No->OnBtnClick = [this] { ePaper_NoBtnClick(); };
}

void TReceipt_F::CacuReceiptSum() {
    CacuPaperSum();
}

void TReceipt_F::ePaper_NoBtnClick() {
    const QString number = ePaper_No->text().trimmed();
    if (number.isEmpty() || lPaper_No->text() != QStringLiteral("采购订单") || !TDBVar::CheckRight("BR"))
        return;
    db::Dataset order;
    if (TMVars::OpenQuery(order, "select * from V_aIndent where ComUnit_ID = " + db::quote(unitId()) +
                                     " and Indent_No=" + db::quote(number) + " "))
        TDBVar::OpenPurchaseOrder(order, nullptr, '0');
    TDBVar::SetFunctionCaption(windowTitle());
}
