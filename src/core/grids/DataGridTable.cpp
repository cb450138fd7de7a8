/*
 * Copies a data grid's visible columns into a plain GridTable, with caption, width and footer text
 * per column and one list of strings per displayed row.
 */
#include "core/grids/DataGridTable.h"

#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"

GridTable TableOfDataGrid(const grid::DataGrid& grid) {
    GridTable table;
    QList<int> shown;
    for (int i = 0; i < grid.columnCount(); ++i) {
        const grid::DataGridColumn& column = grid.column(i);
        if (!column.visible)
            continue;
        shown << i;
        table.columns.append(
            {column.caption, column.width, grid.footerVisible() ? grid.footerText(i) : QString()});
    }
    for (const grid::DataGridRows::Row& row : grid.everyRow()) {
        QStringList cells;
        // A negative record marks a group heading row: the heading fills the first cell and blanks
        // pad it to the visible column count, so each row has one cell per column.
        if (row.record < 0) {
            cells << grid.groupHeading(row.group);
            while (cells.size() < shown.size())
                cells << QString();
        } else {
            for (int column : shown)
                cells << grid.cellText(row.record, column);
        }
        table.rows.append(cells);
    }
    table.fieldCount = grid.dataset() ? grid.dataset()->fieldCount() : int(shown.size());
    return table;
}
