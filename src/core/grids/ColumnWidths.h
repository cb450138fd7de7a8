#pragma once

#include <QList>
#include <QString>

// Column widths of the bill entry grids, saved per form in "ACol.ini".
namespace TDBVar {

struct EntryColumn {
    QString field; // the key is "i" + field
    int width;     // -1 for a hidden column
};

// The "设置列宽" command: asks first, then saves every column wider than 0 and
// confirms. False when the user declined or the file cannot be written.
bool SaveColumnWidths(const QString& section, const QList<EntryColumn>& columns);
// Applies saved widths above 0 to columns that are not hidden; does nothing
// without "ACol.ini".
void LoadColumnWidths(const QString& section, QList<EntryColumn>& columns);

} // namespace TDBVar
