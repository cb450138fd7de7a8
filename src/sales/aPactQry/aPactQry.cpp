/*
 * Sets up the sales contract query window by handing salesdoc::PaperQueryWindow a PaperQueryKind
 * built from apactqry's statements plus captions, rights, and the contract form and print hooks.
 * On construction it tints the remaining-quantity column and resets the unit's contract states.
 * Modifies of delivered contracts pass through a warning first.
 */
#include "sales/aPactQry/aPactQry.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/Shared/QueryGrids.h"
#include "sales/aPact/aPact.h"
#include "sales/aPactQry/aPactQrySql.h"

namespace {

// The remaining quantity stands out among the line quantities.
const QColor remainingColour(0xE1, 0xF0, 0xF0);

salesdoc::PaperQueryKind contractKind() {
    salesdoc::PaperQueryKind kind;
    kind.statements = apactqry::Statements();
    kind.lineSums = {"Pact_Num", "Deliver_Num", "Odd_Num", "Sell_Amt", "CurOut_Amt", "FitPrice"};
    kind.browseCaption = QStringLiteral("浏览合同");
    kind.printCaption = QStringLiteral("合同打印&P");
    kind.modifyRight = QStringLiteral("VG");
    kind.newRight = QStringLiteral("VF");
    kind.newCaption = QStringLiteral("新建合同");
    kind.handBackByBatch = false;
    kind.open = TDBVar::OpenSalesContract;
    // Each new contract opens in a fresh TaPact_F owned by the returned pointer.
    kind.newForm = [](QWidget* parent) {
        return std::make_unique<TaPact_F>(QStringLiteral("TaPact_F"), parent);
    };
    kind.print = TZwVar::PrintSalesContract;
    return kind;
}

} // namespace

// A contract whose every outbound bill was deleted is undelivered again, and
// so can be changed and deleted once more.
TaPactQry_F::TaPactQry_F(const QString& instanceName) : PaperQueryWindow(instanceName, contractKind()) {
    // If the line grid has no Odd_Num column the tint is skipped; columnsChanged makes the grid
    // take up the new colour.
    if (grid::DataGridColumn* remaining = purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("Odd_Num"))) {
        remaining->color = remainingColour;
        dxDBGrid2->columnsChanged();
    }
    // Runs on every construction, for the current unit only.
    TMVars::ExecSQL(apactqry::BuildStateResetSql(TDBVar::state().CurComUnit_ID));
}

bool TaPactQry_F::confirmModify() {
    // Contracts that need no warning go straight through; otherwise only a Yes answer lets the
    // modify proceed.
    return !apactqry::ModifyNeedsWarning(paperState()) ||
           TMVars::AskWarningYesNo(apactqry::modifyWarningText) == ui::AnswerYes;
}
