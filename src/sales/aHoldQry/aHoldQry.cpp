/*
 * Builds the reservation-slip query window by filling one PaperQueryKind and passing it to
 * PaperQueryWindow. The kind carries the slip statements, the line columns to total, the rights
 * and captions for browse and new, and a factory for a new TaHold_F. Slips are opened through
 * TDBVar::OpenHoldSlip and handed back whole, not by batch.
 */
#include "sales/aHoldQry/aHoldQry.h"

#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "sales/aHold/aHold.h"
#include "sales/aHoldQry/aHoldQrySql.h"

namespace {

salesdoc::PaperQueryKind slipKind() {
    salesdoc::PaperQueryKind kind;
    kind.statements = aholdqry::Statements();
    // Line columns totalled in the lower grid: held, issued and remaining quantities, then the
    // amount columns.
    kind.lineSums = {"Hold_Num", "OutH_Num", "Odd_Num", "Sell_Amt", "CurOut_Amt", "FitPrice"};
    kind.browseCaption = QStringLiteral("浏览预留单");
    kind.modifyRight = QStringLiteral("VE");
    kind.newRight = QStringLiteral("VD");
    kind.newCaption = QStringLiteral("新建预留单");
    kind.heldQuantity = true;
    kind.handBackByBatch = false;
    kind.open = TDBVar::OpenHoldSlip;
    // The window owns each new slip form it makes, created with parent as the Qt parent.
    kind.newForm = [](QWidget* parent) {
        return std::make_unique<TaHold_F>(QStringLiteral("TaHold_F"), parent);
    };
    return kind;
}

} // namespace

// A slip saved without hold days gets 0, so that it can expire like the rest.
TaHoldQry_F::TaHoldQry_F(const QString& instanceName) : PaperQueryWindow(instanceName, slipKind()) {
    TMVars::ExecSQL(aholdqry::HoldDaysRepairSql());
}
