#pragma once

#include "core/dialogs/ChildForm.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

class QScreen;

namespace grid {
class StringGrid;
}

namespace TDBVar {
struct BillSaveRefusal;
// Set by an entry form's successful save or delete, cleared by its Cancel and
// by No at its close prompt; the openers and the windows that show an entry
// form modally read it afterwards.
extern bool BillSaved;
} // namespace TDBVar

// The base of every entry form an opener can create. The opener reaches the
// form through its port (the fields and routines it sets and calls) and its
// components by name, as the opener tables list them. Every entry form is a
// child window of the main window: the menu's instances carry their instance
// name and are listed as open; an opener's modal instance carries the class
// name, is never listed, and so takes no open window's name off the list.
class BillEntryForm : public ChildForm {
    Q_OBJECT
  public:
    explicit BillEntryForm(const QString& instanceName, QWidget* parent = nullptr);

    // '0' idle or browse, 'A' new, 'E' modify, 'V' audit, '1' turn into stock-in.
    QChar EditMode = QChar('0');
    // 1 when an opener created the form: a save then starts no new document.
    int OpenedByOpener = 0;

    // A component by object name (widgets and menu items); null, and one log
    // line, when the form has none of that name.
    QObject* control(const QString& name) const;
    grid::StringGrid* grid(const QString& name) const;
    // The index of a grid column by its name; -1, and one log line, when the
    // grid has no column of that name.
    int gridColumn(const QString& gridName, const QString& columnName) const;
    // Names the columns of a grid, index by index. The widths in "ACol.ini"
    // are keyed "i" + the name without "col", unless iniKeys gives each
    // column its key (an empty key: the column's width is not kept).
    void setGridColumnNames(const QString& gridName, const QStringList& names,
                            const QStringList& iniKeys = {});
    QStringList gridColumnNames(const QString& gridName) const { return columns_.value(gridName); }

    // The save rules: a successful save or delete, Cancel, and the close
    // prompt "数据尚未保存，要保存吗？" (Yes presses the save button and keeps
    // the form; No clears BillSaved and lets it close).
    void saveSucceeded() { TDBVar::BillSaved = true; }
    // Puts the focus where a refused save points: a control by name, or a
    // grid cell written "<grid>:<row>:<column name>". A hidden control (the
    // header store with a store per line) stays where it is.
    void focusRefusal(const TDBVar::BillSaveRefusal& refusal);
    void cancelPressed() { TDBVar::BillSaved = false; }
    bool confirmCloseUnsaved(class QAbstractButton* saveButton);

    // The size of a modal entry form opened by an opener, on the screen the
    // main window is on: as wide as the screen less widthLess, 604 high on a
    // screen exactly 1024 wide, else 490.
    void sizeForOpener(int widthLess);
    static QScreen* openerScreen();

    // The entry grid's widths in "ACol.ini" under section, column by column
    // through the grid's column names.
    void loadColumnWidths(const QString& section, const QString& gridName);
    bool saveColumnWidths(const QString& section, const QString& gridName);

  private:
    QHash<QString, QStringList> columns_;
    QHash<QString, QStringList> iniKeys_;
};
