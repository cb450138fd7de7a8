/*
 * Shared behaviour of the line query windows. It reads the focused line's fields from QSearch and
 * refreshes field formats and row commands after each search. It also merges a window's own menu
 * into the grid's popup menu, lays out the grid's columns, footer and group summaries, and runs
 * goods commands and the stock check history on the focused line. The commands return early
 * through hasRows, so they act only once a search is open and has found rows.
 */
#include "inventory/Shared/LineQuery.h"

#include "codes/Histories/Histories.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"

#include <QAction>
#include <QMenu>

namespace inventory {

QueryWindowOptions DatedListOptions(const QString& dateColumn, const QString& dateCaption) {
    QueryWindowOptions options;
    options.dateColumn = dateColumn;
    options.dateCaption = dateCaption;
    return options;
}

QString LineQueryWindow::lineText(const QString& field) const {
    // A closed query or an unknown field gives an empty string without reaching FocusedListText,
    // so callers may ask for fields that a view lacks.
    if (!QSearch.isOpen() || QSearch.fieldIndex(field) < 0)
        return {};
    return partners::FocusedListText(*this, field);
}

bool LineQueryWindow::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

void LineQueryWindow::UpdateCommands() {
    TMVars::SetQueryFieldFormats(QSearch);
    EnableRowActions();
}

void LineQueryWindow::insertOwnItems(QMenu* own) {
    // The first action of pmdxGrid marks where the frame's own block begins; on an empty menu it
    // is null, and insertAction then appends.
    QAction* block = pmdxGrid->actions().value(0);
    for (QAction* item : own->actions()) {
        own->removeAction(item);
        pmdxGrid->insertAction(block, item);
        // A submenu is reparented with its own window flags passed along, since setParent with a
        // widget alone would reset them and the menu would no longer open as a popup.
        if (QMenu* sub = item->menu())
            sub->setParent(pmdxGrid, sub->windowFlags());
        else if (!item->isSeparator())
            item->setParent(pmdxGrid);
        // Qt fires an action's shortcut only through a widget holding the action, so the grid gets
        // the item as well as the popup menu.
        if (!item->shortcut().isEmpty())
            dxDBGrid1->addAction(item);
    }
    pmdxGrid->insertSeparator(block);
}

void LineQueryWindow::designLineGrid(const QList<QueryField>& order, const LineGridDesign& design) {
    grid::DataGrid& grid = *dxDBGrid1;
    partners::OrderListColumns(grid, order);
    purchasing::SetColumnFooter(grid, design.countField.toLatin1().constData(), grid::SummaryKind::Count,
                                design.countFormat);
    QList<grid::GroupSummaryItem> groups;
    // A group count field switches on per-group summaries; without it the sums below go to the
    // footer only and no group panel is shown.
    if (!design.groupCountField.isEmpty())
        groups << grid::GroupSummaryItem{design.groupCountField, grid::SummaryKind::Count,
                                         design.groupCountFormat};
    for (const QString& sum : design.sums) {
        purchasing::SetColumnFooter(grid, sum.toLatin1().constData(), grid::SummaryKind::Sum);
        if (!groups.isEmpty())
            groups << grid::GroupSummaryItem{sum, grid::SummaryKind::Sum, {}};
    }
    if (!groups.isEmpty()) {
        grid.setGroupSummary(groups);
        grid.setGroupPanelVisible(true);
    }
    grid.setFooterVisible(true);
    // ColumnOf's result is dereferenced, so design.sortField must name a column of the grid.
    grid.sortBy(purchasing::ColumnOf(grid, design.sortField)->name, Qt::AscendingOrder);
    grid.columnsChanged();
}

void LineQueryWindow::goodsCommand(purchasing::GoodsCommand command) {
    if (!hasRows())
        return;
    purchasing::RunGoodsCommand(
        command, [this](const QString& field) { return lineText(field); },
        lineText(QStringLiteral("StorePos_ID")));
    TDBVar::SetFunctionCaption(windowTitle());
}

void LineQueryWindow::showCheckHistory() {
    if (!hasRows())
        return;
    TDBVar::ShowGoodsStockCheckHistory(lineText(QStringLiteral("Material_ID")),
                                       lineText(QStringLiteral("Material_Name")));
    TDBVar::SetFunctionCaption(windowTitle());
}

} // namespace inventory
