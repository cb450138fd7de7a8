#pragma once

#include "printing/engine/PrintOptions.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>

// The print routines by name ("TDBVar.PrintOutList", "TZwVar.PrintSaleOutNote"
// …). The print dialog and the print entries reach every routine through this
// registry, so a routine joins by being added in its library's registration
// and nothing that calls it changes.
namespace printing {

// One call of a print routine.
struct PrintCall {
    // The open dialog's options, or options held in memory for a print that
    // runs without the dialog.
    PrintOptions& options;
    // The document's base statement, or empty where the routine builds its own.
    QString firstText;
    // The bill number; for the invoice list the quoted numbers joined by
    // commas, for price labels the goods code.
    QString billNo;
    // The routine's own argument: a style letter (QChar 'X', 'C', '3', '8'),
    // a text ("2" of the ruled list), a style number (int 1 to 3), the style
    // caption of price labels, the two texts of the supply note (subtitle and
    // bank account, a QStringList), or the whole request of the stock table;
    // invalid when the routine takes none.
    QVariant extra;
};

using Routine = std::function<void(const PrintCall& call)>;

class Routines {
  public:
    // A later add under the same name replaces the earlier routine.
    void add(const QString& name, Routine routine);
    // Null when no routine is registered under the name.
    const Routine* find(const QString& name) const;
    // Runs the routine of that name; a name without one tells the user that
    // this print is not installed. False when nothing ran.
    bool run(const QString& name, const PrintCall& call) const;
    void clear();

  private:
    QHash<QString, Routine> routines_;
};

// The one registry of the program; registerPrinting() starts it empty.
Routines& routines();

} // namespace printing
