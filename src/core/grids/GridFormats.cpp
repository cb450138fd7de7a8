/*
 * Picks AmountFormat or QuantityFormat for grid footers, group sums and floating dataset fields,
 * using IsMoneyCaption on a caption or display label. Only Sum summaries and Double fields are
 * touched, and the rest keep their formats. The two-argument SetQueryFieldFormats copies grid
 * captions into display labels first, so the caption test sees the grid's names.
 */
#include "core/grids/GridFormats.h"

#include "core/records/MVarsState.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"

namespace TMVars {

namespace {

const QString& formatFor(bool money) {
    return money ? state().AmountFormat : state().QuantityFormat;
}

} // namespace

void SetGridSummaryFormats(grid::DataGrid& grid) {
    for (int i = 0; i < grid.columnCount(); ++i) {
        grid::DataGridColumn& column = grid.column(i);
        if (column.footerKind == grid::SummaryKind::Sum)
            column.footerFormat = formatFor(IsMoneyCaption(column.caption));
    }
    // The items are a local copy, edited and then written back through setGroupSummary; editing
    // the copy alone would leave the grid unchanged.
    QList<grid::GroupSummaryItem> items = grid.groupSummary();
    for (grid::GroupSummaryItem& item : items) {
        if (item.kind != grid::SummaryKind::Sum)
            continue;
        // Without a dataset, every item falls through to the name test.
        const int field = grid.dataset() ? grid.dataset()->fieldIndex(item.fieldName) : -1;
        // A field not found by name whose name lacks "Amt" keeps its existing format.
        if (field >= 0)
            item.format = formatFor(IsMoneyCaption(grid.dataset()->field(field).displayLabel));
        else if (item.fieldName.contains(QLatin1String("Amt")))
            item.format = state().AmountFormat;
    }
    grid.setGroupSummary(items);
    grid.columnsChanged();
}

void SetQueryFieldFormats(db::Dataset& query) {
    for (int i = 0; i < query.fieldCount(); ++i) {
        if (query.field(i).type.id() == QMetaType::Double)
            query.setDisplayFormat(i, formatFor(IsMoneyCaption(query.field(i).displayLabel)));
    }
}

void SetQueryFieldFormats(db::Dataset& query, const grid::DataGrid& grid) {
    for (int i = 0; i < grid.columnCount(); ++i)
        query.setDisplayLabel(grid.column(i).fieldName, grid.column(i).caption);
    SetQueryFieldFormats(query);
}

void SetQueryFieldTags(db::Dataset& query, int tag) {
    for (int i = 0; i < query.fieldCount(); ++i)
        query.setFieldTag(i, tag);
}

} // namespace TMVars
