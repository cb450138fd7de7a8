/*
 * Builds the due-bills window on a DueQuerySide. The upper list of bills comes from the side's
 * base SQL, and the lower grid holds the ledger rows of the focused bill. Key and mouse releases
 * on the list refresh the lower grid. The view and modify items are enabled only while the list
 * holds rows. A bill opens through the side's opener, and after a saved modification the list is
 * read again and returns to the same bill.
 */
#include "finance/MoneyQuery/DueQuery.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WaitCursor.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QMenu>

namespace finance {

DueQueryWindow::DueQueryWindow(const QString& instanceName, const DueQuerySide& side,
                               const QList<QueryField>& fields, const QueryWindowOptions& options,
                               const DueWindowParts& parts)
    : QueryWindow(instanceName, side.baseSql, fields, options), QV_aSupplierPay_M(TMVars::state().Connection),
      side_(side) {
    // The window's own items come before the frame's block.
    auto* own = new QMenu(this);
    NViewBill = purchasing::AddMenuItem(own, parts.viewItem, parts.viewCaption);
    NModifyBill = purchasing::AddMenuItem(own, parts.modifyItem, parts.modifyCaption);
    PutBeforeGridBlock(*this, own);
    purchasing::OnCommand(this, NViewBill, &DueQueryWindow::NViewBillClick);
    purchasing::OnCommand(this, NModifyBill, &DueQueryWindow::NModifyBillClick);

    buildLedgerGrid(parts);
    purchasing::SplitListAndLines(*this);
    // A date picked means the range is wanted.
    for (QDateEdit* date : {eBeginDate, eEndDate})
        connect(date, &QDateEdit::dateChanged, cbDate, [this] { cbDate->setChecked(true); });
    // The lower grid follows the bill the user moves to.
    dxDBGrid1->installEventFilter(this);
    // Mouse events reach the grid's viewport and key events reach the grid itself, so both are
    // watched.
    dxDBGrid1->viewport()->installEventFilter(this);
    // Leaves the bill items disabled until a query brings rows.
    UpdateCommands();
}

void DueQueryWindow::buildLedgerGrid(const DueWindowParts& parts) {
    grid::DataGrid& lower = *dxDBGrid2;
    for (const auto& [field, caption] : parts.ledgerColumns)
        lower.addColumn(field, caption);
    // The row count stands under ledgerCountField with its given format; the sum under
    // ledgerSumField uses the default one.
    purchasing::SetColumnFooter(lower, parts.ledgerCountField.toLatin1().constData(),
                                grid::SummaryKind::Count, parts.ledgerCountFormat);
    purchasing::SetColumnFooter(lower, parts.ledgerSumField.toLatin1().constData(), grid::SummaryKind::Sum);
    lower.setFooterVisible(true);
    // Sorted ascending on the first listed column, which is found by its field name.
    lower.sortBy(purchasing::ColumnOf(lower, parts.ledgerColumns.first().first)->name, Qt::AscendingOrder);
    lower.setDataset(&QV_aSupplierPay_M);
    pmdxGrid2 = new QMenu(this);
    pmdxGrid2->setObjectName(QStringLiteral("pmdxGrid2"));
    NViewAllField2 = purchasing::AddMenuItem(pmdxGrid2, "NViewAllField2", QStringLiteral("显示所有列"));
    purchasing::OnCommand(this, NViewAllField2, &DueQueryWindow::NViewAllField2Click);
    purchasing::PopUpOnGrid(lower, pmdxGrid2);
    TMVars::SetGridSummaryFormats(lower);
}

bool DueQueryWindow::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

QString DueQueryWindow::RightsLimits() const {
    return BuildDueOwnLimits(side_, TsOperator.VT, TsOperator.XF, TsOperator.Operator_Name);
}

void DueQueryWindow::UpdateCommands() {
    TMVars::SetQueryFieldFormats(QSearch);
    const bool rows = hasRows();
    NViewBill->setEnabled(rows);
    NModifyBill->setEnabled(rows);
}

void DueQueryWindow::ShowBillRows() {
    // With no rows, the ledger dataset is closed so that lines of an earlier bill do not stay on
    // screen.
    if (!hasRows()) {
        QV_aSupplierPay_M.close();
        dxDBGrid2->refresh();
        return;
    }
    // However it ends: the bar hidden and the cursor back.
    TDBVar::ProgressRun done;
    ui::showWaitCursor();
    const QString billNo = partners::FocusedListText(*this, side_.billField);
    // The number comes from the focused list row, and the ledger is limited to the current unit.
    TMVars::OpenQuery(QV_aSupplierPay_M, BuildDueLedgerSql(side_, billNo, TDBVar::state().CurComUnit_ID));
    TMVars::SetQueryFieldFormats(QV_aSupplierPay_M, *dxDBGrid2);
    dxDBGrid2->refresh();
}

bool DueQueryWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool listGrid = watched == dxDBGrid1 || watched == dxDBGrid1->viewport();
    // Only releases trigger the refresh, once the focus has moved. The event always goes on to the
    // base class and is never consumed here.
    if (listGrid && (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease))
        ui::guarded([this] { ShowBillRows(); });
    return QueryWindow::eventFilter(watched, event);
}

void DueQueryWindow::NViewBillClick() {
    // The mode character is handed unchanged to the side's opener; 'E' also makes openBill check
    // the modify right and re-read the list after a save.
    openBill(QLatin1Char('0'));
}

void DueQueryWindow::NModifyBillClick() {
    openBill(QLatin1Char('E'));
}

void DueQueryWindow::NViewAllField2Click() {
    TMVars::ShowAllGridColumns(*dxDBGrid2);
}

// The bill goes to the opener on a query of its own; after a modification
// that saved, the list is read again and put back on the bill, whose amounts
// may have changed.
void DueQueryWindow::openBill(QChar mode) {
    const bool modify = mode == QLatin1Char('E');
    // The right is checked first, so a user without it causes no bill query at all.
    if (!TDBVar::CheckRight(modify ? side_.modifyRight : side_.browseRight))
        return;
    if (!hasRows())
        return;
    const QString billNo = partners::FocusedListText(*this, side_.billField);
    if (billNo.isEmpty())
        return;
    db::Dataset bill(TMVars::state().Connection);
    // The bill is read by number within the current unit; if the read fails, nothing opens.
    if (!TMVars::OpenQuery(
            bill, BuildBillOfUnitSql(side_.billView, side_.billField, billNo, TDBVar::state().CurComUnit_ID)))
        return;
    if (modify)
        TDBVar::BillSaved = false;
    side_.openBill(bill, nullptr, mode);
    bill.close();
    TDBVar::SetFunctionCaption(windowTitle());
    if (!modify || !TDBVar::BillSaved)
        return;
    // The list reruns its last statement unchanged; then the cursor returns to the bill by number
    // and its ledger is read again.
    openMain(QSearch.sql());
    partners::LocateListRow(*this, side_.billField, billNo);
    ShowBillRows();
}

} // namespace finance
