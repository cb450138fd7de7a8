#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// What each opener does to its entry form, as data: the caption and controls
// per mode, the header column → control and line column → grid column
// mappings with their formats, and the further names its own rules touch.
// The openers loop over these tables; the entry forms' tests check against
// the same tables that every name resolves (contractNames).
namespace opener {

enum class Kind { Button, Edit, LookupEdit, Date, Combo, Check, Label, Panel, MenuItem, Grid, Tree };
enum class Format {
    Text,
    Trimmed,
    Quantity,
    Amount,
    AmountGrouped,
    TaxRate,
    BlankZero,
    Date,
    ComboItem,
    Ticked
};

// The face of one mode (or, with no letters, of every other letter: browse).
struct Face {
    QString modes;
    QString caption;
    QString captionColumn; // appended to the caption from the caller's row
    QString captionTail;
    QChar editMode; // the mode the form receives; null keeps the letter
    bool editControls = false;
    QStringList shown, hidden, enabled, disabled;
};

struct HeaderField {
    QString column;
    QString control;
    Format format = Format::Text;
};

struct LineField {
    QString column;
    QString gridColumn;
    Format format = Format::Text;
};

// A further grid (or tree) of the form with its own line mapping.
struct GridLines {
    QString grid;
    QList<LineField> lines;
    QStringList moreColumns;
};

struct Named {
    QString name;
    Kind kind;
};

struct Contract {
    QString opener;
    QString formClass;
    QString grid = QStringLiteral("StringGrid1");
    // The caller's number column and the form's edit it is read back from
    // (none: the number is the caller's column itself).
    QString numberColumn;
    QString numberControl;
    // Set-up before the mode branch.
    QStringList hidden, shown, enabled;
    bool setOpened = true;
    QString currentColumn; // empty: column 0
    QList<Face> faces;
    QList<HeaderField> header;
    QList<LineField> lines;
    // Further names the opener's own rules touch, and their grid columns.
    QList<Named> more;
    QStringList moreColumns;
    QList<GridLines> otherGrids;
};

const QList<Contract>& contracts();
// The contract of an opener; an opener without one is a programming error.
const Contract& contractOf(const QString& opener);
// The face of a mode letter.
const Face& faceOf(const Contract& contract, QChar mode);

// A component name's kind by its prefix: btn button, cb check box, l label,
// p and gb panel, N menu item, StringGrid grid, dxTreeList tree, e and m edit.
Kind kindByPrefix(const QString& name);

struct FormName {
    QString name;
    Kind kind;
    QString grid; // for a grid column: its grid
};
// Every name an opener of the form class touches, once, with its kind; grid
// columns carry their grid.
QList<FormName> contractNames(const QString& formClass);

} // namespace opener
