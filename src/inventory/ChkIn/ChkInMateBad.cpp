#include "inventory/ChkIn/ChkIn.h"

#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "shell/Menu/MainMenu.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <memory>

// Goods found spoilt or missing during a count are written off from the
// sheet itself: the outbound bill opens as a loss report over it.

namespace {

void showMateBadControl(BillEntryForm& report, const char* name, bool shown) {
    if (auto* widget = qobject_cast<QWidget*>(report.control(QLatin1String(name))))
        widget->setVisible(shown);
}

} // namespace

void TChkIn_F::btnMateBadClick() {
    if (!TDBVar::CheckRight(QStringLiteral("X9")))
        return;
    // The outbound form takes its kind when it is built.
    TDBVar::openKinds().OutKind = QLatin1Char('B');
    const std::unique_ptr<ui::Form> made = bindings().forms.create(QStringLiteral("TOutMemo_F"));
    auto* report = dynamic_cast<BillEntryForm*>(made.get());
    auto* port = dynamic_cast<OutMemoPort*>(made.get());
    if (!report || !port) {
        reportNotInstalled();
        return;
    }
    report->setParent(this, Qt::Window);
    port->SetOutGrid();
    report->setWindowTitle(TSysPara.GoodsWord + "报损");
    // The return hint belongs to returns only.
    showMateBadControl(*report, "lRetireHint", false);
    port->OutBillType = QStringLiteral("3");
    if (auto* add = qobject_cast<QAbstractButton*>(report->control(QStringLiteral("btnAdd"))))
        add->click();
    if (auto* clientType = qobject_cast<QLineEdit*>(report->control(QStringLiteral("eClientType_ID"))))
        clientType->setText(QStringLiteral("00"));
    port->SetMateBadFace();
    port->ShowPaperMenus(false);
    for (const char* query : {"btnBill", "btnQry"})
        showMateBadControl(*report, query, false);
    TDBVar::BillSaved = false;
    report->showModal();
    TDBVar::SetFunctionCaption(windowTitle());
    if (TDBVar::BillSaved && StringGrid1->isEnabled())
        RereadBooks(true);
}
