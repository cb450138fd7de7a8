#pragma once

#include "platform/office/XlsxWriter.h"

#include <QString>

// What the spreadsheet writers share: the file question, the save, the look
// of their cells.
namespace TMVars {

// The save dialog of the writers that choose their own file, starting in the
// user folder, then the overwrite question for an existing file. Empty when
// the user cancelled or kept the old file; the old file stays until the new
// workbook replaces it.
QString AskExportFileName(const QString& defaultFileName);

// Saves the workbook; a failure is reported to the user and gives false.
bool SaveWorkbook(office::XlsxWriter& writer, const QString& fileName);
// Tells that a workbook was saved: the message, then a line on the cell texts
// cut to what a cell holds. An empty message shows only that line, and
// nothing when no text was cut.
void ShowSaved(const QString& message, int cutCells);

// "宋体", the font of every written cell, in the given size (0: the default)
// and weight.
office::CellStyle SongStyle(double size = 0, bool bold = false);
// A cell of the table part: thin border and word wrap.
office::CellStyle BoxedStyle(double size = 0, bool bold = false);

// Spreadsheet columns take a fifth of the screen column's pixel width, held
// between 10 and 40 characters.
double SheetColumnWidth(int pixels);

// The hourglass while a workbook is written.
struct BusyCursor {
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// The current time as the print lines show it, "HH:MM:SS".
QString PrintTimeText();

} // namespace TMVars
