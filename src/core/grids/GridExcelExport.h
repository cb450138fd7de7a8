#pragma once

#include <QString>

struct GridTable;

// The spreadsheet writer behind the grids' "存成 EXCEL 文件" commands. It
// writes ".xlsx" workbooks; the row and column of every text are fixed,
// because users' own sheets rely on them. Each returns true when the workbook
// was written.
namespace TMVars {

// The query windows' export to a file the caller chose: titles in rows 1 to
// 3, the column captions in row 4, the rows from row 5, the footer and the
// tail text below. Refused without touching the file when the operator holds
// the restriction "XG". Empty print line and tail text take the defaults.
bool ExportGridToExcel(const GridTable& grid, const QString& fileName, const QString& title,
                       const QString& secondLine, const QString& printLine, const QString& tailText);

// A plain data grid's export; asks for the file (proposing the title as its
// name) and says when it is saved.
bool ExportDBGridToExcel(const GridTable& grid, const QString& title, const QString& secondLine,
                         const QString& printLine, const QString& tailText);

// The workbook a print command writes before printing the grid itself; no
// completion message is shown for it.
QString GridPrintFileName();

} // namespace TMVars
