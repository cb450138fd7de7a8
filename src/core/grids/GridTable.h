#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A grid as the spreadsheet exports and the grid printer see it: the columns
// the user sees, in their order, and every row as the user reads it. A grid
// widget fills one of these; the writers never touch the widget.
struct GridTableColumn {
    QString caption;
    int width = 64; // on screen, in pixels
    QString footer; // the summary shown under the column; empty when none
};

struct GridTable {
    QList<GridTableColumn> columns;
    QList<QStringList> rows; // display texts, one per column
    // Fields of the dataset behind the grid, hidden ones included: the
    // query-window export places its title by this count.
    int fieldCount = 0;

    bool hasFooter() const;
};
