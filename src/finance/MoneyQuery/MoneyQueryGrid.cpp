/*
 * Shapes a money list's grid: its column order and caption widths, a footer row count and sums,
 * matching group summaries, the group panel and a first sort. It also moves a list's own pop-up
 * items ahead of the frame's menu block.
 */
#include "finance/MoneyQuery/MoneyQueryGrid.h"

#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>

#include <algorithm>

namespace finance {

void DesignMoneyGrid(grid::DataGrid& grid, const QList<QueryField>& fields, const MoneyGridDesign& design) {
    partners::OrderListColumns(grid, fields);
    WidenToCaptions(grid);
    // The Latin-1 bytes are kept in a local so the pointer from constData stays valid during the
    // call.
    const QByteArray count = design.countField.toLatin1();
    purchasing::SetColumnFooter(grid, count.constData(), grid::SummaryKind::Count, design.countFormat);
    QList<grid::GroupSummaryItem> groups = {
        {design.groupCountField, grid::SummaryKind::Count, design.groupCountFormat}};
    for (const QString& sum : design.sums) {
        const QByteArray field = sum.toLatin1();
        purchasing::SetColumnFooter(grid, field.constData(), grid::SummaryKind::Sum);
        // Each summed field is also summed per group, with an empty format.
        groups << grid::GroupSummaryItem{sum, grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setGroupPanelVisible(true);
    grid.setFooterVisible(true);
    if (grid::DataGridColumn* sorted = purchasing::ColumnOf(grid, design.sortField))
        grid.sortBy(sorted->name, Qt::AscendingOrder);
    grid.columnsChanged();
}

void WidenToCaptions(grid::DataGrid& grid) {
    for (int i = 0; i < grid.columnCount(); ++i) {
        grid::DataGridColumn& column = grid.column(i);
        // A caption of 50 px in a 40 px column widens the column to 66 px (caption plus 16). Wider
        // columns keep their width.
        column.width = std::max(column.width, grid.fontMetrics().horizontalAdvance(column.caption) + 16);
    }
}

void PutBeforeGridBlock(QueryWindow& window, QMenu* own) {
    // On an empty menu, value(0) gives nullptr, and insertAction then appends.
    QAction* block = window.pmdxGrid->actions().value(0);
    for (QAction* item : own->actions()) {
        own->removeAction(item);
        window.pmdxGrid->insertAction(block, item);
        window.dxDBGrid1->addAction(item);
    }
    // A separator goes between the moved items and the frame's block.
    window.pmdxGrid->insertSeparator(block);
}

} // namespace finance
