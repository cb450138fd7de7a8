#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/OpenerContract.h"

#include <QChar>
#include <QString>

#include <memory>

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
class StringGrid;
} // namespace grid

// One run of an opener: the steps every opener shares, over its table. The
// opener calls them in order and adds its own rules between them.
class OpenerFrame {
  public:
    OpenerFrame(const QString& opener, db::Dataset& query, grid::DataGrid* callerGrid, QChar mode);
    ~OpenerFrame();

    const opener::Contract& contract;
    db::Dataset& query;
    grid::DataGrid* callerGrid;
    const QChar mode;
    BillEntryForm* form = nullptr;
    grid::StringGrid* entryGrid = nullptr;
    // The document number as read back from the form.
    QString number;

    // The caller's dataset is open and holds a row.
    bool hasRow() const;
    // The caller's row, by column.
    QString row(const QString& column) const;

    // Creates the form (a modal window over the main window), sets the mode
    // and does the common set-up; false, with the box for a form not built
    // yet, when nothing is registered under the class name.
    bool create();
    // The form already open, as its own loader fills it: nothing is created,
    // shown or freed.
    void attach(BillEntryForm* open);
    template <class Port> Port* port() const { return dynamic_cast<Port*>(form); }
    // The caption and controls of the mode, then the mode the form receives.
    void applyFace();
    // The table's header fields, then the number read back.
    void fillHeader();
    // Opens the statement on the shared query and writes the lines by the
    // table into rows 1..n (n + 1 rows; none keeps the designed count). False
    // when the query did not open (its error shown).
    bool loadLines(const QString& sql);
    // The same into another grid by its own mapping.
    bool loadLinesInto(const QString& gridName, const QList<opener::LineField>& mapping, const QString& sql);
    const opener::GridLines& otherGrid(const QString& gridName) const;
    // The lines on the shared query, as loadLines left them.
    db::Dataset& lines() const;

    QObject* control(const QString& name) const { return form->control(name); }
    int column(const QString& name) const { return form->gridColumn(contract.grid, name); }
    void show(const QString& name, bool visible) const;
    void enable(const QString& name, bool enabled) const;
    bool shown(const QString& name) const;
    bool enabled(const QString& name) const;
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& text) const;
    void set(const QString& name, const QVariant& value, opener::Format format) const;
    void setLookupButton(const QString& name, bool visible) const;
    void setReadOnly(const QString& name, bool readOnly) const;
    void setCell(const QString& columnName, int line, const QString& text) const;
    QString cell(const QString& columnName, int line) const;
    void hideColumn(const QString& columnName) const;
    int columnWidth(const QString& columnName) const;
    void setCurrentColumn(const QString& columnName) const;
    // Without the cost-price right, the unit price and amount columns hidden.
    void hideCostColumns(const QString& priceColumn, const QString& amountColumn) const;

    // Shows the form modally and frees it; then, when the form saved,
    // re-opens the caller's dataset and puts it on the number.
    void runAndRelocate();
    // The re-opening on the columns and values, letter case counting.
    void relocate(const QStringList& columns, const QStringList& values);
    void runModal();

  private:
    std::unique_ptr<ui::Form> owned_;
};

// A value as the table's format writes it.
QString formatted(const QVariant& value, const QString& text, opener::Format format);
