#pragma once

#include "partners/BatchPartners/BatchPartnersSql.h"

#include <QSize>

#include <optional>

class TBatchEntry_F;

namespace grid {
class StringGrid;
}

// What the batch-entry windows of clients and suppliers do alike with their
// grid: the cells in and out of the engine, the refusals, the code
// completion and the date cells.
namespace partners {

// round(part × 100 / whole), 0 for nothing to count.
int ProgressPercent(int part, int whole);
// Width screen - 1; 538 pixels high below a screen of 1024 pixels, else 678.
QSize BatchWindowSize(int screenWidth);
// The available width of the screen showing the main window.
int OpenerScreenWidth();

// Columns 0 .. columnCount - 1 of one grid row.
QStringList GridRowCells(const grid::StringGrid& grid, int row, int columnCount);
// Every grid row with the shown columns, for the engine.
BatchCells GridBatchCells(const grid::StringGrid& grid, int columnCount, const QVector<bool>& shown);
// Writes back the cells from column 1 on that differ from the grid's.
void SetGridRowCells(grid::StringGrid& grid, int row, const QStringList& cells);

// The form's row check: the checked cells go back into the grid; a refusal
// stops on its cell with its box. True when the save must stop.
bool StopOnRefusal(TBatchEntry_F& form, int row, QStringList& cells,
                   const std::optional<CellRefusal>& refusal);
// Finds or makes the codes of every named row with the form's progress bar
// and busy cursor; the codes go into the grid. True (on the name cell) when
// a code could not be made.
bool CompleteGridCodes(TBatchEntry_F& form, BatchCells& cells, const QVector<CodePair>& pairs);

// The date picker on the current cell when it is one of the date columns.
void PickGridDate(grid::StringGrid& grid, const QVector<int>& dateColumns);
// Enter in a date cell: an empty one opens the picker; the date is completed
// in place. False when the cell stays empty or holds no date (told with the
// date error).
bool CompleteGridDate(grid::StringGrid& grid, const QVector<int>& dateColumns);

} // namespace partners
