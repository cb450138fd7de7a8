/*
 * Query-window grid commands: hide the focused row, filter by the focused cell, or sort by the
 * focused column. Each rewrites the dataset's SQL, reopens it and refreshes the grid. The focused
 * column is matched to its dataset field by field name.
 */
#include "core/QueryGridCommands.h"

#include "core/QueryFilter.h"
#include "core/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"

#include <stdexcept>

namespace TMVars {

namespace {

// The dataset field of the focused column; -1 when it shows none.
int focusedField(const grid::DataGrid& grid, const db::Dataset& query) {
    const int column = grid.focusedColumn();
    return column >= 0 ? query.fieldIndex(grid.column(column).fieldName) : -1;
}

} // namespace

void HideFocusedRecord(db::Dataset& query, grid::DataGrid& grid) {
    const int record = grid.focusedRecord();
    if (!query.isOpen() || query.recordCount() == 0 || record < 0)
        return;
    // Over the receivables view only the first field is compared.
    const int used = query.sql().contains(QLatin1String("V_r_ShouldGet")) ? 1 : query.fieldCount();
    QList<FilterCell> cells;
    // The cells take each field's name and the focused record's value, with kind left at its
    // default.
    for (int field = 0; field < used; ++field)
        cells.append({query.field(field).name, query.valueAt(record, field)});
    // The grid is refreshed only when the rewritten query reopens.
    if (OpenQuery(query, HideRecordSql(query.sql(), cells)))
        grid.refresh();
}

void FilterQueryByFocusedCell(grid::DataGrid& grid, db::Dataset& query, QChar mode) {
    const int field = focusedField(grid, query);
    const int record = grid.focusedRecord();
    // No focused field or no focused record leaves the query untouched.
    if (field < 0 || record < 0)
        return;
    const FilterCell cell{query.field(field).name, query.valueAt(record, field)};
    query.setSql(FilterSqlByCell(query.sql(), cell, mode));
    const bool opened = query.open();
    // The grid is refreshed even after a failed open. The driver's error is then thrown so the
    // caller's guard sees it.
    grid.refresh();
    if (!opened)
        throw std::runtime_error(query.lastError().toStdString());
}

void SortQueryByDBGridColumn(grid::DataGrid& grid, db::Dataset& query, const QString& direction) {
    const int column = grid.focusedColumn();
    const int field = focusedField(grid, query);
    if (field < 0)
        return;
    query.setSql(SortSql(query.sql(), query.field(field).name, direction));
    // A failed sort only shows a message. The grid is refreshed anyway, and the focused column is
    // restored from the index taken before the reopen.
    if (!query.open())
        ui::messages().messageBox(ui::BoxKind::Info, QStringLiteral("提示！"),
                                  QStringLiteral("该字段当前无法排序！"));
    grid.refresh();
    grid.setFocusedColumn(column);
}

} // namespace TMVars
