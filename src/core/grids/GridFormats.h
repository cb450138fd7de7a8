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
void SetQueryFieldTags(db::Dataset& query, int tag);

} // namespace TMVars
