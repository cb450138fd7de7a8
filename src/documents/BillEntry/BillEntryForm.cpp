/*
 * Provides the shared base of bill entry windows: it finds controls, grids and columns by name,
 * asks before closing with unsaved data, sizes the window to the opener's screen, and keeps grid
 * column widths. Each grid's column names are registered once with setGridColumnNames. Later
 * look-ups, width loading and saving, and focusing a refused save's cell all rely on those names.
 * Missing controls, grids or columns are logged and give null or -1 instead of failing.
 */
#include "documents/BillEntry/BillEntryForm.h"

#include "core/grids/ColumnWidths.h"
#include "core/ports/MainWindowPort.h"
#include "core/ports/Messages.h"
#include "documents/BillSave.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QScreen>

namespace TDBVar {
// A shared flag; answering No on closing an unsaved bill clears it.
bool BillSaved = false;
} // namespace TDBVar

BillEntryForm::BillEntryForm(const QString& instanceName, QWidget* parent)
    : ChildForm(instanceName, parent) {}

// Looks in order at the form itself, its widgets, then its actions; if none has the name, it logs
// a warning and returns null.
QObject* BillEntryForm::control(const QString& name) const {
    if (objectName() == name)
        return const_cast<BillEntryForm*>(this);
    if (QWidget* widget = findChild<QWidget*>(name))
        return widget;
    if (QAction* action = findChild<QAction*>(name))
        return action;
    qWarning("zuqsoft: %s has no component %s", qPrintable(metaObject()->className()), qPrintable(name));
    return nullptr;
}

grid::StringGrid* BillEntryForm::grid(const QString& name) const {
    auto* found = findChild<grid::StringGrid*>(name);
    if (!found)
        qWarning("zuqsoft: %s has no grid %s", qPrintable(metaObject()->className()), qPrintable(name));
    return found;
}

int BillEntryForm::gridColumn(const QString& gridName, const QString& columnName) const {
    // Gives -1 both for an unregistered grid and for a missing column.
    const int index = columns_.value(gridName).indexOf(columnName);
    if (index < 0)
        qWarning("zuqsoft: %s has no column %s in %s", qPrintable(metaObject()->className()),
                 qPrintable(columnName), qPrintable(gridName));
    return index;
}

void BillEntryForm::setGridColumnNames(const QString& gridName, const QStringList& names,
                                       const QStringList& iniKeys) {
    columns_.insert(gridName, names);
    // An empty key list removes any earlier keys, so widths are then keyed by the column names.
    if (iniKeys.isEmpty()) {
        iniKeys_.remove(gridName);
        return;
    }
    iniKeys_.insert(gridName, iniKeys);
}

// Returns whether the close may go on. A missing, disabled or hidden save button means nothing to
// save. Yes clicks save and keeps the window open; Cancel also keeps it open.
bool BillEntryForm::confirmCloseUnsaved(QAbstractButton* saveButton) {
    if (!saveButton || !saveButton->isEnabled() || !saveButton->isVisible())
        return true;
    switch (TMVars::AskYesNoCancel(QStringLiteral("数据尚未保存，要保存吗？"))) {
    case ui::AnswerYes:
        saveButton->click();
        return false;
    case ui::AnswerNo:
        TDBVar::BillSaved = false;
        return true;
    default:
        return false;
    }
}

QScreen* BillEntryForm::openerScreen() {
    if (auto* main = dynamic_cast<QWidget*>(TDBVar::mainWindow()); main && main->screen())
        return main->screen();
    return QGuiApplication::primaryScreen();
}

void BillEntryForm::sizeForOpener(int widthLess) {
    const QScreen* screen = openerScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // Example: a 1024-wide screen with widthLess 24 gives a 1000 by 604 window, and any other
    // width gives a height of 490.
    resize(screenWidth - widthLess, screenWidth == 1024 ? 604 : 490);
}

namespace {
// The kept columns of a grid with their indexes.
struct KeptColumns {
    QList<int> indexes;
    QList<TDBVar::EntryColumn> columns;
};

// Covers only columns present in both the names and the grid. With keys, a column is kept only
// when its key is not empty, and its field is the key without its first character. Without keys,
// "colQty" becomes "Qty".
KeptColumns keptColumnsOf(const grid::StringGrid& grid, const QStringList& names, const QStringList& keys) {
    KeptColumns kept;
    for (int i = 0; i < names.size() && i < grid.colCount(); ++i) {
        QString field = names[i];
        if (!keys.isEmpty()) {
            if (keys.value(i).isEmpty())
                continue;
            field = keys[i].mid(1);
        } else if (field.startsWith("col")) {
            field = field.mid(3);
        }
        kept.indexes.append(i);
        kept.columns.append({field, grid.colWidth(i)});
    }
    return kept;
}
} // namespace

void BillEntryForm::loadColumnWidths(const QString& section, const QString& gridName) {
    grid::StringGrid* entryGrid = grid(gridName);
    if (!entryGrid)
        return;
    KeptColumns kept = keptColumnsOf(*entryGrid, columns_.value(gridName), iniKeys_.value(gridName));
    // Fills the widths into kept.columns, which are then set back on the grid by their kept
    // indexes.
    TDBVar::LoadColumnWidths(section, kept.columns);
    for (int i = 0; i < kept.columns.size(); ++i)
        entryGrid->setColWidth(kept.indexes[i], kept.columns[i].width);
}

bool BillEntryForm::saveColumnWidths(const QString& section, const QString& gridName) {
    const grid::StringGrid* entryGrid = grid(gridName);
    return entryGrid &&
           TDBVar::SaveColumnWidths(
               section,
               keptColumnsOf(*entryGrid, columns_.value(gridName), iniKeys_.value(gridName)).columns);
}

void BillEntryForm::focusRefusal(const TDBVar::BillSaveRefusal& refusal) {
    const QString& focus = refusal.focus;
    // A focus of "grid:row:column", for example "sgMain:3:colQty", selects that cell. A column
    // index of 0 or -1 only focuses the grid. Any other text names a visible widget.
    const QStringList cellParts = focus.split(QLatin1Char(':'));
    if (cellParts.size() == 3) {
        if (grid::StringGrid* cells = grid(cellParts[0])) {
            const int column = gridColumn(cellParts[0], cellParts[2]);
            cells->setFocus();
            if (column > 0)
                cells->moveCurrent(column, cellParts[1].toInt());
        }
        return;
    }
    if (auto* target = focus.isEmpty() ? nullptr : findChild<QWidget*>(focus); target && target->isVisible())
        target->setFocus();
}
