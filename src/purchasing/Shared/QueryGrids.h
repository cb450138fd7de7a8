#pragma once

#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QString>

#include <functional>

class QMenu;
class QueryWindow;

namespace db {
class Dataset;
}

// What the purchasing query windows with a bill list and its lines do alike
// on their grids and menus.
namespace purchasing {

// The column of a field; null when the grid has none.
grid::DataGridColumn* ColumnOf(grid::DataGrid& grid, const QString& field);
void SetColumnFooter(grid::DataGrid& grid, const char* field, grid::SummaryKind kind,
                     const QString& format = {});

// The dataset's current row is the record the grid focuses: the openers read
// the current row.
void MoveToFocusedRecord(db::Dataset& rows, const grid::DataGrid& grid);
// The focused record, the first on a group heading; -1 without rows.
int FocusedRecordOf(const db::Dataset& rows, const grid::DataGrid& grid);
// The focused record's value, trimmed; empty without rows.
QString FocusedRecordText(const db::Dataset& rows, const grid::DataGrid& grid, const QString& field);

// The grid's cursor on the first row whose field, trimmed, is the value;
// false when no row has it.
bool FocusRowWithText(const db::Dataset& rows, grid::DataGrid& grid, const QString& field,
                      const QString& value);
// A named item at the end of the menu; its shortcut acts while the widget
// it is added to has the focus.
QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});
// A named submenu; its item is named name + "Item".
QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption);
// The menu pops up where the grid is right-clicked.
void PopUpOnGrid(grid::DataGrid& grid, QMenu* menu);

// The window's handler, guarded, runs on a click of the button or a trigger
// of the item.
template <class Window> void OnCommand(Window* window, QObject* sender, void (Window::*handler)()) {
    const auto run = [window, handler] { ui::guarded([window, handler] { (window->*handler)(); }); };
    if (auto* button = qobject_cast<QPushButton*>(sender))
        QObject::connect(button, &QPushButton::clicked, window, run);
    else
        QObject::connect(static_cast<QAction*>(sender), &QAction::triggered, window, run);
}

// The list above, the lines below, split by the user; the lines at least 50
// high.
void SplitListAndLines(QueryWindow& window);

// The quantities, prices and amounts of an order's or a receipt's line, in
// order, with their captions; the quantity under its own.
QList<std::pair<QString, QString>> PaperAmountColumns(const QString& quantityCaption);
// The rows of an order or a receipt in its query's line grid, in order,
// with their captions; the quantity under its own.
QList<std::pair<QString, QString>> PaperLineColumns(const QString& quantityCaption);
// That line grid over its dataset: the columns, the count and sums in its
// footer, in row order.
void DesignPaperLineGrid(grid::DataGrid& grid, db::Dataset& lines, const QString& quantityCaption);

// The goods commands of a line: the stock on hand, the goods record, the
// purchase, stock-in/out, stock-in and stock-out histories (of one store, or
// of every store for an empty one), the quotation history and the held
// quantity.
enum class GoodsCommand {
    Stock,
    Record,
    OrderHistory,
    InOutHistory,
    InHistory,
    OutHistory,
    QuoteHistory,
    Held
};
void RunGoodsCommand(GoodsCommand command, const std::function<QString(const QString& field)>& lineText,
                     const QString& store);

} // namespace purchasing
