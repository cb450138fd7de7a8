#include "finance/MoneyQuery/MoneyQueryGrid.h"

#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "purchasing/Shared/QueryGrids.h"

namespace finance {

void DesignMoneyGrid(grid::DataGrid& grid, const QList<QueryField>& fields, const MoneyGridDesign& design) {
    partners::OrderListColumns(grid, fields);
    const QByteArray count = design.countField.toLatin1();
    purchasing::SetColumnFooter(grid, count.constData(), grid::SummaryKind::Count, design.countFormat);
    QList<grid::GroupSummaryItem> groups = {
        {design.groupCountField, grid::SummaryKind::Count, design.groupCountFormat}};
    for (const QString& sum : design.sums) {
        const QByteArray field = sum.toLatin1();
        purchasing::SetColumnFooter(grid, field.constData(), grid::SummaryKind::Sum);
        groups << grid::GroupSummaryItem{sum, grid::SummaryKind::Sum, {}};
    }
    grid.setGroupSummary(groups);
    grid.setGroupPanelVisible(true);
    grid.setFooterVisible(true);
    if (grid::DataGridColumn* sorted = purchasing::ColumnOf(grid, design.sortField))
        grid.sortBy(sorted->name, Qt::AscendingOrder);
    grid.columnsChanged();
}

} // namespace finance
