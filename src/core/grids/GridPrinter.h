#pragma once

#include "core/grids/GridTable.h"

#include <QString>

class QPagedPaintDevice;

// What a printed grid shows: the lines above the table, the table with its
// footers, and the tail text under it. Empty lines are left out.
struct GridPrintout {
    QString title;
    QString secondLine;
    QString printLine;
    GridTable table;
    QString tailText;
};

namespace TMVars {

// Prints the grid on the device's pages: the title lines on the first page,
// the column captions at the top of every page, then the rows, the footers and
// the tail. The page turns to landscape when the columns are wider than a
// portrait page, and the columns shrink to the page width when even that is
// too narrow; long texts wrap inside their cells. False when the device cannot
// be painted on.
bool PrintGrid(QPagedPaintDevice& device, const GridPrintout& printout);

// The same printout as a PDF file.
bool PrintGridToPdf(const GridPrintout& printout, const QString& fileName);

// Where the query windows' "打印" sends its printout; tests install one of
// their own.
class GridPrintPort {
  public:
    virtual ~GridPrintPort() = default;
    virtual bool print(const GridPrintout& printout) = 0;
};
// Installs a port (not owned); nullptr restores the default printer.
void setGridPrinter(GridPrintPort* port);

// The query windows' "打印": the printout on the default printer, without a
// dialog, as a print from the desktop would. Without any printer the user is
// asked to install one first. True when the pages went out.
bool PrintGridOnPrinter(const GridPrintout& printout);
// The reports' "打印": the printout written to the print workbook first (as
// its title lines, rows and tail), then printed; nothing is printed when the
// workbook could not be written.
bool PrintGridThroughWorkbook(const GridPrintout& printout);
// The query windows' "打印": the printout written to "vQuery.xlsx" in the
// system folder (replacing the last one; the user is told it was saved),
// then printed; nothing is printed when the workbook was refused.
bool PrintQueryGrid(const GridPrintout& printout);

} // namespace TMVars
