/*
 * Checks that TableOfDataGrid turns a data-bound grid into a GridTable with only the visible
 * columns, the rows in dataset order, the footer text the grid shows and the dataset's field
 * count. After grouping, the table holds one row per grid row, and a group row starts with the
 * group heading.
 */
#include "core/grids/DataGridTable.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "support/TempDatabase.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(DataGridTable, ExportsTheVisibleColumnsRowsAndFootersAsShown) {
    TempDatabase database;
    database.exec("create table G (NAME varchar(20), KIND varchar(10), QTY integer)");
    database.exec("insert into G values ('甲', 'A', 1)");
    database.exec("insert into G values ('乙', 'B', 2)");
    db::Dataset rows(database.connection());
    rows.setSql("select * from G order by NAME desc");
    ASSERT_TRUE(rows.open());
    grid::DataGrid grid;
    grid.setObjectName("dxDBGrid1");
    grid.setDataset(&rows);
    grid.column(grid.columnOfField("KIND")).visible = false;
    grid.column(grid.columnOfField("QTY")).footerKind = grid::SummaryKind::Sum;
    grid.columnsChanged();
    grid.setFooterVisible(true);

    // KIND is hidden, so two columns remain, while fieldCount still counts all three dataset
    // fields.
    const GridTable table = TableOfDataGrid(grid);
    ASSERT_EQ(table.columns.size(), 2);
    EXPECT_EQ(table.columns[1].footer, grid.footerText(grid.columnOfField("QTY")));
    EXPECT_FALSE(table.columns[1].footer.isEmpty());
    EXPECT_EQ(table.rows, QList<QStringList>({{"甲", "1"}, {"乙", "2"}}));
    EXPECT_EQ(table.fieldCount, 3);

    // A group heading row keeps the width of two visible columns.
    grid.groupBy(grid.column(grid.columnOfField("KIND")).name);
    const GridTable grouped = TableOfDataGrid(grid);
    EXPECT_EQ(grouped.rows.size(), grid.rowCount());
    EXPECT_EQ(grouped.rows.first().first(), grid.groupText(0));
    EXPECT_EQ(grouped.rows.first().size(), 2);
}
