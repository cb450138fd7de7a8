/*
 * Gives purchasing query windows a bill list over QSearch in the upper grid and the focused bill's
 * lines over QV_aAuditorMemo in the lower one. Each opening of the list runs UpdateCommands, which
 * focuses the last row. ShowBillRows then either clears the lines or hands over to the subclass's
 * showFocusedBill to read them. linesFollowList makes key and mouse releases in the list run
 * ShowBillRows again, so the lines track the bill the user moves to. The helpers for menus, labels
 * and price columns change grid columns and redraw them once at the end.
 */
#include "purchasing/Shared/BillLinesWindow.h"

#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/WaitCursor.h"
#include "purchasing/Shared/PriceColumn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMenu>

namespace purchasing {

// The lines dataset reads through the session connection; the line statement is kept for
// subclasses to complete for each bill.
BillLinesWindow::BillLinesWindow(const QString& instanceName, const QString& baseSql,
                                 const QList<QueryField>& fields, const QueryWindowOptions& options,
                                 const QString& lineBaseSql)
    : QueryWindow(instanceName, baseSql, fields, options), QV_aAuditorMemo(TMVars::state().Connection),
      LineBaseSql(lineBaseSql) {}

bool BillLinesWindow::headerHasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

bool BillLinesWindow::linesHaveRows() const {
    return QV_aAuditorMemo.isOpen() && QV_aAuditorMemo.recordCount() > 0;
}

QString BillLinesWindow::billText(const QString& field) const {
    return FocusedRecordText(QSearch, *dxDBGrid1, field);
}

QString BillLinesWindow::lineText(const QString& field) const {
    return FocusedRecordText(QV_aAuditorMemo, *dxDBGrid2, field);
}

db::Dataset& BillLinesWindow::focusedBill() {
    MoveToFocusedRecord(QSearch, *dxDBGrid1);
    return QSearch;
}

void BillLinesWindow::UpdateCommands() {
    TMVars::SetQueryFieldFormats(QSearch);
    const bool rows = headerHasRows();
    enableListCommands(rows);
    // The last row is focused, so the lines shown next belong to the newest bill.
    if (rows)
        dxDBGrid1->setFocusedRow(dxDBGrid1->rowCount() - 1);
}

void BillLinesWindow::ShowBillRows() {
    // With an empty list the lines are closed and their grid redrawn, so no lines of an earlier
    // bill stay visible.
    if (!headerHasRows()) {
        QV_aAuditorMemo.close();
        dxDBGrid2->refresh();
        return;
    }
    // However it ends: the bar hidden and the cursor back.
    TDBVar::ProgressRun done;
    ui::showWaitCursor();
    showFocusedBill();
}

void BillLinesWindow::reopenBills(int progressStep) {
    TDBVar::ProgressRun progress;
    if (progressStep > 0)
        TDBVar::StepProgress(progressStep);
    // The list is read again with its current statement. Commands and then lines are renewed in
    // that order, because ShowBillRows reads the row that UpdateCommands has just focused.
    TMVars::OpenQuery(QSearch, QSearch.sql());
    dxDBGrid1->refresh();
    UpdateCommands();
    ShowBillRows();
}

void BillLinesWindow::openLines(const QString& sql, const QList<std::pair<QString, QString>>& captions) {
    TMVars::OpenQuery(QV_aAuditorMemo, sql);
    for (const auto& [field, caption] : captions)
        QV_aAuditorMemo.setDisplayLabel(field, caption);
    TMVars::SetQueryFieldFormats(QV_aAuditorMemo);
    dxDBGrid2->refresh();
}

void BillLinesWindow::putBeforeGridBlock(QMenu* own) {
    const QList<QAction*> block = pmdxGrid->actions();
    // Each item is inserted before the frame's former first item, so the moved items keep their
    // own order; when the frame menu is empty, they and the separator go to its end.
    QAction* first = block.isEmpty() ? nullptr : block.first();
    for (QAction* item : own->actions()) {
        own->removeAction(item);
        pmdxGrid->insertAction(first, item);
        // The item is added to the list grid as well, so its shortcut fires while the grid has
        // focus.
        dxDBGrid1->addAction(item);
    }
    pmdxGrid->insertSeparator(first);
}

void BillLinesWindow::relabelListFields(const QString& dateCaption,
                                        const QList<std::pair<QString, QString>>& labels) {
    cbDate->setText(dateCaption);
    for (const auto& [field, label] : labels) {
        const int at = QSearch.fieldIndex(field);
        // Fields the list does not have are skipped.
        if (at < 0)
            continue;
        const QString old = FieldLabelList.value(at);
        FieldLabelList[at] = label;
        // The chooser entry is found by its old label; a match at index 0 is left as it stands.
        const int item = eField->findText(old);
        if (item > 0)
            eField->setItemText(item, label);
        QSearch.setDisplayLabel(field, label);
        if (grid::DataGridColumn* column = ColumnOf(*dxDBGrid1, field))
            column->caption = label;
    }
    dxDBGrid1->columnsChanged();
}

void BillLinesWindow::hidePriceColumns(bool hide, const QList<PriceColumn>& columns) {
    for (const PriceColumn& price : columns) {
        grid::DataGrid& grid = price.lower ? *dxDBGrid2 : *dxDBGrid1;
        if (grid::DataGridColumn* column = ColumnOf(grid, price.field))
            column->visible = !hide && price.allowed && !column->systemHidden();
    }
    dxDBGrid1->columnsChanged();
    dxDBGrid2->columnsChanged();
}

void BillLinesWindow::linesFollowList() {
    // Keys reach the grid and mouse clicks reach its viewport, so both are watched.
    dxDBGrid1->installEventFilter(this);
    dxDBGrid1->viewport()->installEventFilter(this);
}

bool BillLinesWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool listGrid = watched == dxDBGrid1 || watched == dxDBGrid1->viewport();
    if (listGrid && (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease))
        ui::guarded([this] { ShowBillRows(); });
    // The event still goes to the base filter, so this watch consumes nothing.
    return QueryWindow::eventFilter(watched, event);
}

// A line's store is where it is to be received, not where the goods lie: the
// histories cover every store.
void BillLinesWindow::goodsCommand(GoodsCommand command) {
    // Without a line there are no goods to act on.
    if (!linesHaveRows())
        return;
    RunGoodsCommand(
        command, [this](const QString& field) { return lineText(field); }, QString());
    // After the command has run, the function caption is set to this window's title again.
    TDBVar::SetFunctionCaption(windowTitle());
}

} // namespace purchasing
