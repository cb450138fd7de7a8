#pragma once

#include <QString>

class QueryWindow;

namespace viewbench {

struct SearchFigure {
    double measured = 0; // ms until the window's grid is filled
    int rows = 0;
    double bare = 0; // ms to read the bare statement into a dataset
    int bareRows = 0;
};

// Puts one condition on the window (the field's caption, the relation and the
// value), then times its search until the grid is filled against the bare
// statement read through the same dataset layer: the best of three of each,
// in turns, the window's conditions cleared before each search.
SearchFigure timedSearch(QueryWindow& form, const QString& caption, const QString& relation,
                         const QString& value, const QString& bareSql);

} // namespace viewbench
