#pragma once

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

// Number formats of the query windows' values and sums: money in
// AmountFormat, everything else in QuantityFormat, told apart by caption.
namespace TMVars {

// Footer sums by their column's caption; group sums by their field's
// display label, or, for a field the dataset lacks, money when its name
// contains "Amt".
void SetGridSummaryFormats(grid::DataGrid& grid);
// Every floating field of the open query, by its display label.
void SetQueryFieldFormats(db::Dataset& query);
// The same after each field takes as its label the caption of the grid's
// column that shows it: a query opened anew has lost its labels.
void SetQueryFieldFormats(db::Dataset& query, const grid::DataGrid& grid);
void SetQueryFieldTags(db::Dataset& query, int tag);

} // namespace TMVars
