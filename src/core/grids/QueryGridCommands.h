#pragma once

#include <QChar>
#include <QString>

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

// The query windows' commands that change the query behind a grid and open
// it again. They compare on the values the rows hold, never on the texts the
// grid shows (money shows with separators, nulls show as blanks).
namespace TMVars {

// "隐含所选记录": the focused record leaves the result. The query's SQL keeps
// the condition, so repeated use narrows it further.
void HideFocusedRecord(db::Dataset& query, grid::DataGrid& grid);
// "按所选内容查找" (mode '=') keeps the rows holding the focused cell's value;
// "按不等于所选内容查找" (any other mode) drops them. Throws
// std::runtime_error with the database's message when the query fails.
void FilterQueryByFocusedCell(grid::DataGrid& grid, db::Dataset& query, QChar mode);
// Title-click sorting of the pickers' plain grids: direction "ASC" or "DESC".
// The column's title shows the direction, through later re-openings too. A
// query that cannot be sorted so is left closed and the user is told.
void SortQueryByDBGridColumn(grid::DataGrid& grid, db::Dataset& query, const QString& direction);

} // namespace TMVars
