#pragma once

#include <QHash>
#include <QPair>
#include <QString>

// What a written ".xlsx" looks like beyond its texts (which the project's
// reader gives): column widths, row heights and the style of each cell, read
// straight from the workbook's parts so tests can check the layout.
class XlsxLook {
  public:
    struct Cell {
        QString font;
        double size = 0;
        bool bold = false;
        QString align; // "center", "left", … ; empty: general
        QString valign;
        bool wrap = false;
        bool border = false; // thin on all four sides
    };

    explicit XlsxLook(const QString& fileName);
    bool isValid() const { return valid_; }

    // The width as the writer was given it (the stored width less the cell
    // padding); 0 when the column keeps the default width.
    double columnWidth(int col) const;
    // Points; 0 when the row keeps the default height.
    double rowHeight(int row) const { return rowHeights_.value(row); }
    Cell cell(int row, int col) const;

  private:
    bool valid_ = false;
    QHash<int, double> columnWidths_;
    QHash<int, double> rowHeights_;
    QHash<QPair<int, int>, int> cellStyles_;
    QList<Cell> styles_;
};
