#pragma once

#include "documents/QueryWindow/QueryWindow.h"

#include <QStringList>

namespace grid {
class DataGrid;
}

namespace finance {

// The summaries and the order of a money list's grid.
struct MoneyGridDesign {
    QString countField; // the footer's row count
    QString countFormat;
    QString groupCountField;
    QString groupCountFormat;
    // Summed in the footer and in each group, exactly in the money format.
    QStringList sums;
    QString sortField;
};

// Columns in the order of the fields, the counts and sums, the group panel
// and the initial order.
void DesignMoneyGrid(grid::DataGrid& grid, const QList<QueryField>& fields, const MoneyGridDesign& design);

} // namespace finance
