/*
 * Grid-side helpers shared by the client and supplier batch-entry windows. GridBatchCells copies
 * every grid row, title row included, so BatchCells row indexes equal grid rows. The write-back
 * helpers start at column 1 or row 1, so they never overwrite the row numbers or the titles.
 * StopOnRefusal and CompleteGridCodes turn an engine refusal or stop into a stop on a grid cell.
 * PickGridDate and CompleteGridDate handle the date columns in place.
 */
#include "partners/BatchPartners/BatchPartners.h"

#include "core/controls/DateCompletion.h"
#include "core/grids/BatchEntry.h"
#include "core/grids/ExportFiles.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Messages.h"
#include "core/services/LaterServices.h"
#include "core/text/DateHelpers.h"
#include "platform/grid/StringGrid.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace partners {

// Rounded to nearest: 1 of 3 gives lround(33.33) = 33 and 2 of 3 gives 67. A whole of 0 or less
// yields 0 instead of dividing by zero.
int ProgressPercent(int part, int whole) {
    return whole > 0 ? int(std::lround(part * 100.0 / whole)) : 0;
}

QSize BatchWindowSize(int screenWidth) {
    // Example: a 1280-pixel screen gives 1279 × 678, and an 800-pixel screen gives 799 × 538.
    return {screenWidth - 1, screenWidth < 1024 ? 538 : 678};
}

// Uses the screen the main window sits on, falls back to the primary screen, and returns 0 when
// neither is found.
int OpenerScreenWidth() {
    const QScreen* screen = nullptr;
    if (auto* main = dynamic_cast<QWidget*>(TDBVar::mainWindow()))
        screen = main->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().width() : 0;
}

// grid.cell takes column first, then row.
QStringList GridRowCells(const grid::StringGrid& grid, int row, int columnCount) {
    QStringList cells;
    cells.reserve(columnCount);
    for (int col = 0; col < columnCount; ++col)
        cells << grid.cell(col, row);
    return cells;
}

// The shown flags are passed through as given, one per column; the rows include row 0 so engine
// row numbers match the grid.
BatchCells GridBatchCells(const grid::StringGrid& grid, int columnCount, const QVector<bool>& shown) {
    BatchCells cells;
    cells.shown = shown;
    cells.rows.reserve(grid.rowCount());
    for (int row = 0; row < grid.rowCount(); ++row)
        cells.rows.append(GridRowCells(grid, row, columnCount));
    return cells;
}

// Column 0, the row number, is never written. Only cells that differ are set, and grid columns
// past cells.size() keep their text.
void SetGridRowCells(grid::StringGrid& grid, int row, const QStringList& cells) {
    for (int col = 1; col < cells.size(); ++col)
        if (grid.cell(col, row) != cells.value(col))
            grid.setCell(col, row, cells.value(col));
}

bool StopOnRefusal(TBatchEntry_F& form, int row, QStringList& cells,
                   const std::optional<CellRefusal>& refusal) {
    // The checked cells go back before the refusal is looked at, so completed dates show in the
    // grid even when nothing was refused.
    SetGridRowCells(*form.StringGrid1, row, cells);
    if (!refusal)
        return false;
    // A warning refusal lets StopOnCell decide with the message. An error refusal stops on the
    // cell without a message there, shows its own error box and always stops the save.
    if (!refusal->error)
        return form.StopOnCell(refusal->column, row, refusal->message);
    form.StopOnCell(refusal->column, row, QString());
    TMVars::ShowError(refusal->message);
    return true;
}

bool CompleteGridCodes(TBatchEntry_F& form, BatchCells& cells, const QVector<CodePair>& pairs) {
    grid::StringGrid& grid = *form.StringGrid1;
    TMVars::BusyCursor busy;
    form.ShowProgress(0);
    const std::optional<BatchStop> stop = CodeCompletion().complete(
        cells, pairs, [&form](int row, int rows) { form.ShowProgress(ProgressPercent(row, rows)); });
    // Only the code columns are copied back, from row 1 on, after completion ends. On a stop, the
    // codes already found for earlier rows still reach the grid.
    for (int row = 1; row < cells.rowCount(); ++row)
        for (const CodePair& pair : pairs)
            if (grid.cell(pair.codeColumn, row) != cells.text(row, pair.codeColumn))
                grid.setCell(pair.codeColumn, row, cells.text(row, pair.codeColumn));
    form.HideProgress();
    // No stop gives false; with a stop, the result is whatever StopOnCell returns for the failing
    // name cell.
    return stop && form.StopOnCell(stop->column, stop->row, QString());
}

void PickGridDate(grid::StringGrid& grid, const QVector<int>& dateColumns) {
    const int col = grid.col();
    // Outside the date columns nothing happens; an empty result from the picker leaves the cell
    // unchanged.
    if (!dateColumns.contains(col))
        return;
    const QString date = TDBVar::PickDate(grid.cell(col, grid.row()));
    if (!date.isEmpty())
        grid.setCell(col, grid.row(), date);
}

// Column and row are read before the picker so every later read uses the same cell. A cell still
// empty after the picker returns false without a box. An invalid date shows the date error and
// keeps the typed text, because setCell runs only after a successful completion.
bool CompleteGridDate(grid::StringGrid& grid, const QVector<int>& dateColumns) {
    const int col = grid.col();
    const int row = grid.row();
    if (grid.cell(col, row).isEmpty())
        PickGridDate(grid, dateColumns);
    QString date = grid.cell(col, row);
    if (date.isEmpty())
        return false;
    if (!TMVars::CompleteDateText(date)) {
        TMVars::ShowError(TMVars::DateErrorText);
        return false;
    }
    grid.setCell(col, row, date);
    return true;
}

} // namespace partners
