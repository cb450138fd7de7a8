#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Moving a whole database to an installation of another product series:
// up to four script files, one statement per line, and their import.
namespace exchange {

// The stem N of the files from the chosen name: the text before its first
// ".zwvt", or the whole name when it has none.
QString seriesStem(const QString& chosenName);

// Writes the base file and, when asked, the purchasing, sales and finance
// files, stepping the progress. The four names in that order, empty for a
// file not written; on a file error an empty list and why in error.
QStringList WriteSeriesFiles(const QString& stem, bool purchasing, bool sales, bool finance,
                             QChar productKind, QString& error);

// Runs a series file in one transaction: every line is checked first, and
// the first failing line rolls the file back. The target keeps its own
// schema version and installation role. True when the whole file ran.
bool RunSeriesScript(const QString& fileName);

} // namespace exchange

namespace TDBVar {

// The menu's series import: ADMIN only, after the warning, the file and the
// confirmation.
bool RunSeriesImportCommand();

} // namespace TDBVar
