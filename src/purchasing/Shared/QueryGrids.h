#pragma once

#include "purchasing/QryBillIn/QryBillInSql.h"

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
struct DataGridColumn;
enum class SummaryKind;
} // namespace grid

// What the purchasing query windows with a list over its lines share: the
// focused record of a grid over its dataset, the columns' footers and the
// commands' menu items.
namespace purchasing {

grid::DataGridColumn* ColumnOf(grid::DataGrid& grid, const QString& field);
void SetColumnFooter(grid::DataGrid& grid, const char* field, grid::SummaryKind kind,
                     const QString& format = {});

// The dataset's current row made the record the grid focuses: the openers
// read the current row.
void MoveToFocused(db::Dataset& rows, const grid::DataGrid& grid);
// The focused record, the first on a group heading; -1 without rows.
int FocusedRecordOf(const db::Dataset& rows, const grid::DataGrid& grid);
// A field of the focused record, trimmed; empty without rows.
QString FocusedText(const db::Dataset& rows, const grid::DataGrid& grid, const QString& field);

// A menu item by its object name; its key works while its grid has the
// focus once the grid holds it too.
QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});
QMenu* AddSubMenu(QMenu* menu, const char* name, const QString& caption);

// The goods commands of a line grid, on the focused line's goods: stock on
// hand, its record (a service's for an "FW" code) and its histories. Nothing
// without lines; afterwards the window's caption is the current function
// again.
enum class GoodsCommand { StockOnHand, Record, OrderHistory, InOutHistory, InHistory, OutHistory };
void RunGoodsCommand(GoodsCommand command, const db::Dataset& lines, const grid::DataGrid& grid,
                     const QString& windowCaption);

// The price rights of the operator, cached at login.
PriceRights OperatorPriceRights();

// The list above its lines, the two sharing the window's space below the
// condition panel as the user splits it.
void SplitListAndLines(QWidget* form, grid::DataGrid* list, grid::DataGrid* lines);

} // namespace purchasing
