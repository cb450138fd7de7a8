#pragma once

#include <QString>

namespace grid {
class StringGrid;
}

// The spreadsheet writer of the string-grid reports (".xlsx"); the row and
// column of every text are fixed, because users' own sheets rely on them.
// Returns true when the workbook was written.
namespace TMVars {

// A string-grid report: asks for the file; the grid's shown columns from
// column 1 on, its title row as the header.
bool ExportStringGridToExcel(const grid::StringGrid& grid, const QString& defaultFileName,
                             const QString& title, const QString& secondLine, const QString& unitLine,
                             const QString& operatorLine);

} // namespace TMVars
