#pragma once

#include "partners/BatchPartners/BatchPartnersSql.h"

// An empty batch-entry grid: the title row and dataRows rows of columnCount
// empty cells, with the given shown columns.
inline partners::BatchCells emptyBatchCells(int dataRows, int columnCount, const QVector<bool>& shown) {
    partners::BatchCells cells;
    cells.rows.resize(dataRows + 1);
    for (QStringList& row : cells.rows)
        row = QStringList(columnCount, QString());
    cells.shown = shown;
    return cells;
}
