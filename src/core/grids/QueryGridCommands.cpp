#include "core/grids/QueryGridCommands.h"

#include "core/sql/QueryFilter.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"

#include <functional>
#include <stdexcept>

namespace TMVars {

namespace {

// The dataset field of the focused column; -1 when it shows none.
int focusedField(const grid::DataGrid& grid, const db::Dataset& query) {
    const int column = grid.focusedColumn();
    return column >= 0 ? query.fieldIndex(grid.column(column).fieldName) : -1;
}

// What the window gave the fields after opening: labels, formats, tags.
struct FieldLooks {
    QList<db::Field> fields;

    explicit FieldLooks(const db::Dataset& query) {
        for (int i = 0; i < query.fieldCount(); ++i)
            fields << query.field(i);
    }
    void restore(db::Dataset& query) const {
        for (const db::Field& field : fields) {
            const int index = query.fieldIndex(field.name);
            query.setDisplayLabel(field.name, field.displayLabel);
            query.setDisplayFormat(index, field.displayFormat);
            query.setFieldTag(index, field.tag);
        }
    }
};

// Opens the query with new SQL as the window had it shown.
bool reopen(db::Dataset& query, const QString& sql, const std::function<bool()>& open) {
    const FieldLooks looks(query);
    query.setSql(sql);
    const bool opened = open();
    looks.restore(query);
    return opened;
}

// Narrowing drops a plain query's own order, so the grid takes over the
// sorting its titles show.
void keepShownSort(grid::DataGrid& grid) {
    if (grid.sortedByDataset() && !grid.sortColumn().isEmpty())
        grid.sortBy(grid.sortColumn(), grid.sortOrder());
}

} // namespace

void HideFocusedRecord(db::Dataset& query, grid::DataGrid& grid) {
    const int record = grid.focusedRecord();
    if (!query.isOpen() || query.recordCount() == 0 || record < 0)
        return;
    // The daily money rows (the view V_r_ShouldGet, or the statement over the
    // ledgers that keeps its name) are told apart by their day, the first
    // field, alone.
    const int used = query.sql().contains(QLatin1String("V_r_ShouldGet")) ? 1 : query.fieldCount();
    QList<FilterCell> cells;
    for (int field = 0; field < used; ++field)
        cells.append({query.field(field).name, query.valueAt(record, field)});
    const QString sql = HideRecordSql(query.sql(), cells);
    if (reopen(query, sql, [&] { return OpenQuery(query, sql); })) {
        keepShownSort(grid);
        grid.refresh();
    }
}

void FilterQueryByFocusedCell(grid::DataGrid& grid, db::Dataset& query, QChar mode) {
    const int field = focusedField(grid, query);
    const int record = grid.focusedRecord();
    if (field < 0 || record < 0)
        return;
    const FilterCell cell{query.field(field).name, query.valueAt(record, field)};
    const bool opened = reopen(query, FilterSqlByCell(query.sql(), cell, mode), [&] { return query.open(); });
    keepShownSort(grid);
    grid.refresh();
    if (!opened)
        throw std::runtime_error(query.lastError().toStdString());
}

void SortQueryByDBGridColumn(grid::DataGrid& grid, db::Dataset& query, const QString& direction) {
    const int column = grid.focusedColumn();
    const int field = focusedField(grid, query);
    if (field < 0)
        return;
    const bool opened =
        reopen(query, SortSql(query.sql(), query.field(field).name, direction), [&] { return query.open(); });
    if (!opened)
        ui::messages().messageBox(ui::BoxKind::Info, QStringLiteral("提示！"),
                                  QStringLiteral("该字段当前无法排序！"));
    // The database sorted the rows: the grid only shows it on the title.
    const bool descending = direction.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
    grid.showSortedBy(opened ? grid.column(column).name : QString(),
                      descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    grid.refresh();
    grid.setFocusedColumn(column);
}

} // namespace TMVars
