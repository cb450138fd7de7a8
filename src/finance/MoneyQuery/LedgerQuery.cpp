/*
 * Shows a money ledger's rows and opens the bills they name. The constructor builds the base
 * statement from the side, puts the view and modify items ahead of the frame's grid menu, and
 * hides the remaining-advance column outside the other-money instance. Each search joins the
 * caller-extended statement, the grid conditions, the operator's own-data limits, the mode's
 * filter and the current unit; on sides that fill missing offsets, an update runs first. Callers
 * set the mode character and FixedWhere before showing the window. UpdateCommands enables both
 * bill items only while the search has rows.
 */
#include "finance/MoneyQuery/LedgerQuery.h"

#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QMenu>

namespace finance {

LedgerQueryWindow::LedgerQueryWindow(const QString& instanceName, const LedgerWindowParts& parts)
    : QueryWindow(instanceName, BuildLedgerBaseSql(parts.side), parts.fields, parts.options), parts_(parts) {
    auto* own = new QMenu(this);
    NViewBill = purchasing::AddMenuItem(own, parts.viewItem, parts.viewCaption);
    NModifyBill = purchasing::AddMenuItem(own, parts.modifyItem, parts.modifyCaption);
    // The items leave the local menu for the frame's pop-up and are added to the grid, so their
    // shortcuts work there; the emptied menu stays owned by this window.
    PutBeforeGridBlock(*this, own);
    purchasing::OnCommand(this, NViewBill, &LedgerQueryWindow::NViewBillClick);
    purchasing::OnCommand(this, NModifyBill, &LedgerQueryWindow::NModifyBillClick);
    // After the frame's own step, which shows every column the program did
    // not hide.
    if (auto* all = pmdxGrid->findChild<QAction*>(QStringLiteral("NViewAllField")))
        connect(all, &QAction::triggered, this, [this] { keepRemainderToOtherMoney(); });
    // Only the list of other money offers what is left of advances.
    if (windowTitle() != parts.side.otherCaption)
        SetFieldVisibility(QStringLiteral("Odd_Amt"), false);
    // No search is open yet, so hasRows is false and both bill items start disabled.
    UpdateCommands();
}

void LedgerQueryWindow::setQueryMode(const QString& mode) {
    // Only the first character counts: "Bx" gives 'B'. An empty mode becomes a space, which the
    // mode filter treats like any mode other than 'A' (type<>1).
    mode_ = mode.isEmpty() ? QLatin1Char(' ') : mode.at(0);
}

void LedgerQueryWindow::setBaseStatement(const QString& statement) {
    // The text must begin with exactly BaseSql: BaseSql + " and X=1" leaves " and X=1" in
    // FixedWhere. Any other text clears FixedWhere, and baseStatement falls back to BaseSql alone.
    FixedWhere = statement.startsWith(BaseSql) ? statement.mid(BaseSql.size()) : QString();
}

void LedgerQueryWindow::OpenMoneyQuery(const QString& sql) {
    // Neither the mode filter nor the unit is added here, only the rights limits.
    openMain(sql + RightsLimits());
}

void LedgerQueryWindow::RunQuery() {
    // Its outcome does not stop the search.
    if (parts_.side.fillsMissingOffsets)
        TMVars::ExecSQL(BuildFillMissingOffsetsSql(TDBVar::state().CurComUnit_ID));
    QueryWindow::RunQuery();
}

QString LedgerQueryWindow::SearchSql() const {
    // Order matters: each piece starts with " and ". In mode 'A' this adds " and <type>=1 and
    // <paid><>0 " before the unit.
    return BuildLedgerSearchSql(baseStatement(), WhereList.fragments(), RightsLimits(),
                                BuildLedgerModeWhere(parts_.side, mode_), TDBVar::state().CurComUnit_ID);
}

QString LedgerQueryWindow::RightsLimits() const {
    // The operator's VT flag limits the list to his own entries, and XF to his clients' rows.
    return BuildLedgerOwnLimits(parts_.side, TsOperator.VT, TsOperator.XF, TsOperator.Operator_Name);
}

void LedgerQueryWindow::showColumn(const QString& field, bool shown) {
    // A field with no grid column is ignored.
    if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, field))
        TMVars::SetColumnShown(*dxDBGrid1, column->name, shown);
}

void LedgerQueryWindow::SetColumnVisibility() {
    // The form's own switches run last, so they may override the remaining-advance column.
    showColumn(QStringLiteral("Odd_Amt"), mode_ == QLatin1Char('B'));
    ownColumnVisibility();
}

void LedgerQueryWindow::keepRemainderToOtherMoney() {
    // Runs after the frame's show-all step and hides the remaining-advance column again unless the
    // mode is 'B'.
    if (mode_ != QLatin1Char('B'))
        showColumn(QStringLiteral("Odd_Amt"), false);
}

bool LedgerQueryWindow::hasRows() const {
    // A closed query counts as having no rows.
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

void LedgerQueryWindow::UpdateCommands() {
    TMVars::SetQueryFieldFormats(QSearch);
    const bool rows = hasRows();
    NViewBill->setEnabled(rows);
    NModifyBill->setEnabled(rows);
}

void LedgerQueryWindow::NViewBillClick() {
    openBill(QLatin1Char('0'));
}

void LedgerQueryWindow::NModifyBillClick() {
    openBill(QLatin1Char('E'));
}

// The bill's rows go to the opener on a query of their own; after a modify
// that saved, the list is read again and put back on the bill.
void LedgerQueryWindow::openBill(QChar mode) {
    const bool modify = mode == QLatin1Char('E');
    QAction* item = modify ? NModifyBill : NViewBill;
    // Also stops shortcuts that fire while the item is disabled or the list is empty.
    if (!item->isEnabled() || !hasRows())
        return;
    if (!TDBVar::CheckRight(modify ? parts_.side.modifyRight : parts_.side.browseRight))
        return;
    const QString billNo = partners::FocusedListText(*this, parts_.side.billField);
    if (billNo.isEmpty())
        return;
    db::Dataset bill(TMVars::state().Connection);
    // If the bill's rows cannot be read, no document opens.
    if (!TMVars::OpenQuery(bill, BuildLedgerBillSql(parts_.side, billNo, TDBVar::state().CurComUnit_ID)))
        return;
    if (modify)
        TDBVar::BillSaved = false;
    parts_.openBill(bill, nullptr, mode);
    bill.close();
    // The opener may change the function caption; this puts back the list's caption.
    TDBVar::SetFunctionCaption(windowTitle());
    if (!modify || !TDBVar::BillSaved)
        return;
    // The same statement is read again, and the cursor returns to the bill by its number.
    openMain(QSearch.sql());
    partners::LocateListRow(*this, parts_.side.billField, billNo);
}

} // namespace finance
