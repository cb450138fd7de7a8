#pragma once

#include "documents/QueryWindow/QueryWindow.h"

#include <QStringList>

class QMenu;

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

// No caption is cut short: each column at least as wide as its caption.
void WidenToCaptions(grid::DataGrid& grid);

// A money list's own items, in order, before the frame's block of its menu;
// their shortcuts act in the list. The menu given is left empty.
void PutBeforeGridBlock(QueryWindow& window, QMenu* own);

} // namespace finance
