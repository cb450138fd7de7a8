/*
 * Runs one opener over its contract table and drives the entry form through it. create() builds
 * the form and owns it, or attach() adopts one already open. Then applyFace() sets the caption,
 * controls and mode for the mode letter, fillHeader() copies the caller's row into named controls,
 * and loadLines() fills the grid from a dataset kept in shared TMVars state. runModal() shows and
 * frees the form, and runAndRelocate() then puts the caller's dataset back on the saved number.
 * Every control and grid column is reached by name through the form, and each getter or setter
 * branches on the widget's type.
 */
#include "documents/BillEntry/OpenerFrame.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/ports/Bindings.h"
#include "core/ports/MainWindowPort.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "documents/BillEntry/EntryPorts.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

// Numeric formats work from the raw value and the others from its display text. ComboItem, Ticked
// and Text fall to the default and return the text unchanged.
QString formatted(const QVariant& value, const QString& text, opener::Format format) {
    using opener::Format;
    switch (format) {
    case Format::Trimmed:
        return text.trimmed();
    case Format::Quantity:
        return TMVars::FormatQuantity(value);
    case Format::Amount:
        return TMVars::FormatAmount(value);
    case Format::AmountGrouped:
        return TMVars::FormatAmountGrouped(value);
    case Format::TaxRate:
        return TMVars::FormatNumberBlankZero(value);
    case Format::BlankZero:
        return TMVars::BlankZeroText(text);
    case Format::Date:
        // A date in a line cell reads as typed there, without a time of day.
        return value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString("yyyy-MM-dd")
                                                      : text.left(10);
    default:
        return text;
    }
}

OpenerFrame::OpenerFrame(const QString& opener, db::Dataset& query, grid::DataGrid* callerGrid, QChar mode)
    : contract(opener::contractOf(opener)), query(query), callerGrid(callerGrid), mode(mode) {}

OpenerFrame::~OpenerFrame() = default;

bool OpenerFrame::hasRow() const {
    // A dataset that is open and not empty but already past its last record counts as having no
    // row.
    return query.isOpen() && query.recordCount() > 0 && !query.eof();
}

QString OpenerFrame::row(const QString& column) const {
    return query.text(column);
}

bool OpenerFrame::create() {
    owned_ = bindings().forms.create(contract.formClass);
    form = dynamic_cast<BillEntryForm*>(owned_.get());
    // If nothing is registered under the class name, or the created object is not a BillEntryForm,
    // it is freed at once and the not-installed box is reported.
    if (!form) {
        owned_.reset();
        reportNotInstalled();
        return false;
    }
    // The frame owns the modal instance and frees it after the run.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    // If the main window is not a QWidget, the form keeps no parent.
    if (auto* main = dynamic_cast<QWidget*>(TDBVar::mainWindow()))
        form->setParent(main, Qt::Window);
    // The outbound form builds its grid first.
    if (auto* out = port<OutMemoPort>(); out && contract.formClass == "TOutMemo_F")
        out->SetOutGrid();
    // applyFace() may replace this mode later; until then the form sees the letter the frame was
    // given.
    form->EditMode = mode;
    entryGrid = form->grid(contract.grid);
    // Hidden runs before shown and enabled, so a name in both the hidden and shown lists ends up
    // visible.
    for (const QString& name : contract.hidden)
        show(name, false);
    for (const QString& name : contract.shown)
        show(name, true);
    for (const QString& name : contract.enabled)
        enable(name, true);
    if (contract.setOpened)
        form->OpenedByOpener = 1;
    setCurrentColumn(contract.currentColumn);
    return true;
}

void OpenerFrame::attach(BillEntryForm* open) {
    // owned_ stays empty here, so this frame never frees the form; its lifetime belongs to whoever
    // opened it.
    form = open;
    entryGrid = form->grid(contract.grid);
}

void OpenerFrame::applyFace() {
    const opener::Face& face = opener::faceOf(contract, mode);
    // The caption is joined from its parts, for example "Bill " + the row's "0012" + " (view)"
    // gives "Bill 0012 (view)". With an empty caption the title is left as it is.
    if (!face.caption.isEmpty())
        form->setWindowTitle(face.caption +
                             (face.captionColumn.isEmpty() ? QString() : row(face.captionColumn)) +
                             face.captionTail);
    if (face.editControls)
        TMVars::EnableEditControls(form, false, 0);
    // The lists run after EnableEditControls, and hidden runs after shown and disabled after
    // enabled. So a control these lists name ends as the lists set it, and hiding or disabling
    // wins when a name is in two lists.
    for (const QString& name : face.shown)
        show(name, true);
    for (const QString& name : face.hidden)
        show(name, false);
    for (const QString& name : face.enabled)
        enable(name, true);
    for (const QString& name : face.disabled)
        enable(name, false);
    if (!face.editMode.isNull())
        form->EditMode = face.editMode;
}

void OpenerFrame::fillHeader() {
    // The hint panel is hidden on every header fill, whatever the contract says.
    show("pOprHint", false);
    for (const opener::HeaderField& field : contract.header)
        set(field.control, query.value(field.column), field.format);
    // The number is read after the header is written, so a numberControl returns the value just
    // set from the caller's row.
    number = contract.numberControl.isEmpty() ? row(contract.numberColumn) : text(contract.numberControl);
}

db::Dataset& OpenerFrame::lines() const {
    // One dataset, created lazily, is shared through TMVars state. Every frame loads into the same
    // object, so each load replaces the rows of the one before.
    TMVars::State& state = TMVars::state();
    if (!state.SharedQuery)
        state.SharedQuery = std::make_shared<db::Dataset>();
    return *state.SharedQuery;
}

bool OpenerFrame::loadLines(const QString& sql) {
    return loadLinesInto(contract.grid, contract.lines, sql);
}

const opener::GridLines& OpenerFrame::otherGrid(const QString& gridName) const {
    for (const opener::GridLines& other : contract.otherGrids)
        if (other.grid == gridName)
            return other;
    // An unknown grid name gives a static empty entry with no grid name, lines or columns.
    static const opener::GridLines none;
    return none;
}

bool OpenerFrame::loadLinesInto(const QString& gridName, const QList<opener::LineField>& mapping,
                                const QString& sql) {
    // Returns false only when the statement fails to open. A grid the form lacks still gives true,
    // with the rows left open in lines().
    db::Dataset& rows = lines();
    if (!TMVars::OpenQuery(rows, sql))
        return false;
    grid::StringGrid* target = gridName == contract.grid ? entryGrid : form->grid(gridName);
    if (!target)
        return true;
    // Row 0 is the title row, so 3 records make 4 rows. An empty result keeps the grid's designed
    // row count.
    if (rows.recordCount() > 0)
        target->setRowCount(rows.recordCount() + 1);
    QList<std::pair<int, int>> columns;
    for (const opener::LineField& field : mapping)
        columns.append({rows.fieldIndex(field.column), form->gridColumn(gridName, field.gridColumn)});
    for (int r = 0; r < rows.recordCount(); ++r) {
        // Column 0 holds the 1-based line number, "1" to "n".
        target->setCell(0, r + 1, QString::number(r + 1));
        for (int i = 0; i < mapping.size(); ++i) {
            const auto [source, column] = columns[i];
            if (column >= 0)
                target->setCell(
                    column, r + 1,
                    formatted(rows.valueAt(r, source), rows.textAt(r, source), mapping[i].format));
        }
    }
    return true;
}

namespace {
void setShown(QObject* object, bool visible) {
    // An object that is neither a widget nor an action, including no object at all, is ignored.
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setVisible(visible);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setVisible(visible);
}
} // namespace

void OpenerFrame::show(const QString& name, bool visible) const {
    setShown(control(name), visible);
}

void OpenerFrame::enable(const QString& name, bool on) const {
    QObject* object = control(name);
    if (auto* widget = qobject_cast<QWidget*>(object))
        widget->setEnabled(on);
    else if (auto* action = qobject_cast<QAction*>(object))
        action->setEnabled(on);
}

bool OpenerFrame::shown(const QString& name) const {
    QObject* object = control(name);
    if (auto* widget = qobject_cast<QWidget*>(object))
        return !widget->isHidden();
    if (auto* action = qobject_cast<QAction*>(object))
        return action->isVisible();
    return false;
}

bool OpenerFrame::enabled(const QString& name) const {
    QObject* object = control(name);
    if (auto* widget = qobject_cast<QWidget*>(object))
        return widget->isEnabled();
    if (auto* action = qobject_cast<QAction*>(object))
        return action->isEnabled();
    return false;
}

QString OpenerFrame::text(const QString& name) const {
    QObject* object = control(name);
    // The date edit is tested first and read as yyyy-MM-dd. A control of any type not listed gives
    // an empty string.
    if (auto* date = qobject_cast<QDateEdit*>(object))
        return date->date().toString("yyyy-MM-dd");
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return edit->text();
    if (auto* spin = qobject_cast<QSpinBox*>(object))
        return QString::number(spin->value());
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(object))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(object))
        return button->text();
    return {};
}

void OpenerFrame::setText(const QString& name, const QString& value) const {
    QObject* object = control(name);
    if (auto* date = qobject_cast<QDateEdit*>(object))
        date->setDate(QDate::fromString(value.left(10), "yyyy-MM-dd"));
    else if (auto* edit = qobject_cast<QLineEdit*>(object))
        edit->setText(value);
    else if (auto* spin = qobject_cast<QSpinBox*>(object))
        spin->setValue(value.trimmed().toInt());
    else if (auto* combo = qobject_cast<QComboBox*>(object))
        combo->setCurrentText(value);
    else if (auto* label = qobject_cast<QLabel*>(object))
        label->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(object))
        button->setText(value);
}

void OpenerFrame::set(const QString& name, const QVariant& value, opener::Format format) const {
    QObject* object = control(name);
    // A null value becomes empty text before any format is applied.
    const QString plain = value.isNull() ? QString() : db::displayText(value);
    // The Date format with a date edit takes a QDate as it is, then the date of a valid QDateTime,
    // and otherwise parses the first ten characters. With any other control it falls through to
    // the text path.
    if (format == opener::Format::Date) {
        if (auto* date = qobject_cast<QDateEdit*>(object)) {
            date->setDate(value.typeId() == QMetaType::QDate ? value.toDate()
                          : value.toDateTime().isValid()     ? value.toDateTime().date()
                                                         : QDate::fromString(plain.left(10), "yyyy-MM-dd"));
            return;
        }
    }
    if (format == opener::Format::ComboItem) {
        if (auto* combo = qobject_cast<QComboBox*>(object))
            combo->setCurrentIndex(combo->findText(plain));
        // ComboItem and Ticked return even when the control is of another type, so nothing is
        // written to it.
        return;
    }
    if (format == opener::Format::Ticked) {
        if (auto* box = qobject_cast<QCheckBox*>(object))
            box->setChecked(plain == "Y");
        return;
    }
    setText(name, formatted(value, plain, format));
}

void OpenerFrame::setLookupButton(const QString& name, bool visible) const {
    // A TComboSMEdit hides its own button; any other widget hides the first QToolButton found
    // among its children.
    if (auto* edit = qobject_cast<TComboSMEdit*>(control(name)))
        edit->button()->setVisible(visible);
    else if (auto* widget = qobject_cast<QWidget*>(control(name)))
        if (auto* button = widget->findChild<QToolButton*>())
            button->setVisible(visible);
}

void OpenerFrame::setReadOnly(const QString& name, bool readOnly) const {
    if (auto* edit = qobject_cast<QLineEdit*>(control(name)))
        edit->setReadOnly(readOnly);
}

void OpenerFrame::setCell(const QString& columnName, int line, const QString& value) const {
    const int target = column(columnName);
    // This and the column helpers below do nothing, or return empty or -1, when there is no grid
    // or the column name does not resolve.
    if (entryGrid && target >= 0)
        entryGrid->setCell(target, line, value);
}

QString OpenerFrame::cell(const QString& columnName, int line) const {
    const int target = column(columnName);
    return entryGrid && target >= 0 ? entryGrid->cell(target, line) : QString();
}

void OpenerFrame::hideColumn(const QString& columnName) const {
    const int target = column(columnName);
    if (entryGrid && target >= 0)
        entryGrid->setColWidth(target, -1);
}

int OpenerFrame::columnWidth(const QString& columnName) const {
    const int target = column(columnName);
    return entryGrid && target >= 0 ? entryGrid->colWidth(target) : -1;
}

void OpenerFrame::setCurrentColumn(const QString& columnName) const {
    if (!entryGrid)
        return;
    const int target = columnName.isEmpty() ? 0 : column(columnName);
    if (target >= 0)
        entryGrid->setCol(target);
}

void OpenerFrame::hideCostColumns(const QString& priceColumn, const QString& amountColumn) const {
    // An operator with P1 set keeps both columns.
    if (TsOperator.P1)
        return;
    hideColumn(priceColumn);
    hideColumn(amountColumn);
}

void OpenerFrame::runModal() {
    form->showModal();
    // The form is freed once the modal loop ends, and its pointers are cleared, so no control or
    // column helper may be called after this.
    owned_.reset();
    form = nullptr;
    entryGrid = nullptr;
}

void OpenerFrame::runAndRelocate() {
    runModal();
    relocate({contract.numberColumn}, {number});
}

// Runs only when TDBVar::BillSaved is set. If re-opening fails, the dataset stays closed and the
// caller's grid is not refreshed.
void OpenerFrame::relocate(const QStringList& columns, const QStringList& values) {
    if (!TDBVar::BillSaved)
        return;
    query.close();
    if (!query.open())
        return;
    QList<int> indexes;
    for (const QString& name : columns)
        indexes.append(query.fieldIndex(name));
    for (int r = 0; r < query.recordCount(); ++r) {
        bool equal = true;
        for (int i = 0; i < indexes.size() && equal; ++i)
            equal = query.textAt(r, indexes[i]).trimmed() == values.value(i).trimmed();
        if (equal) {
            // The cursor reaches the first match by stepping from the first record. With no match
            // it stays where open() left it, and the grid is still focused on that record.
            query.first();
            for (int k = 0; k < r; ++k)
                query.next();
            break;
        }
    }
    if (callerGrid) {
        callerGrid->refresh();
        callerGrid->setFocusedRow(query.recNo());
    }
}
