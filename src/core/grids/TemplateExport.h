#pragma once

#include <QString>

namespace grid {
class StringGrid;
}

// The spreadsheet templates of the batch imports (".xlsx"); the row and
// column of every text are fixed, because the imports rely on them. Each
// returns true when the workbook was written.
namespace TMVars {

// The template of a batch-entry grid (its titles and shown cells), opened
// with the desktop's spreadsheet program once written.
bool ExportBatchGridToExcel(const grid::StringGrid& grid, const QString& defaultFileName);

// The stock-in import template: goods own number, quantity and unit price;
// opened with the desktop's spreadsheet program once written.
bool ExportStockInTemplate(const QString& defaultFileName);

} // namespace TMVars
