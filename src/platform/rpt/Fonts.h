#pragma once

#include "platform/rpt/Report.h"
#include "platform/rpt/Style.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <set>
#include <vector>

// The font families the report layouts are designed in, and the installed
// families that print in their place.
namespace rpt {

struct FontMapping {
    QString design;        // the family a layout names
    QStringList installed; // the families that stand in, best first
    bool chinese = false;  // a Chinese family: without a stand-in Chinese prints as boxes
};

// The one table. Families the table does not name print as they are.
const std::vector<FontMapping>& fontTable();

// The installed family that prints for a design family: the first stand-in
// found among `available` (compared without case), else the first stand-in,
// else the family itself.
QString printFamily(const QString& design, const QStringList& available);

// The font of a layout at its size in points, with hinting off so that text
// measures the same at every resolution. The family is resolved through the
// table against the installed families.
QFont reportFont(const Font& font);

// Registers the table with Qt's font substitution, so that widgets drawing a
// layout's family find its stand-ins too.
void installFontSubstitutions();

// Logs a Chinese design family without an installed stand-in, once per
// family for the life of the log, however many pages ask.
class MissingFontLog {
  public:
    using Sink = std::function<void(const QString& line)>;
    explicit MissingFontLog(Sink sink);

    // Checks the families a report uses against those installed.
    void check(const QStringList& designFamilies, const QStringList& available);

  private:
    Sink sink_;
    std::mutex mutex_;
    std::set<QString> reported_;
};

// The program's log (Qt's warning channel).
MissingFontLog& missingFontLog();

// Every font family a layout names (report, bands, items), each once.
QStringList fontFamilies(const Report& report);
// Checks a layout's families against the installed fonts into the
// program's log; preparing a report calls it.
void checkReportFonts(const Report& report);

} // namespace rpt
