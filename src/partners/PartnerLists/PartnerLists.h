#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QComboBox;
class QPushButton;
class QWidget;
class QueryWindow;
struct QueryField;

namespace grid {
class DataGrid;
}

// What the partner lists (clients, members, suppliers, their points, visits
// and top-ups) do alike on their query window.
namespace partners {

// The grid's columns in the order of the fields.
void OrderListColumns(grid::DataGrid& grid, const QList<QueryField>& fields);
// A command button at the end of the bar.
QPushButton* AddListCommand(QWidget* bar, const char* name, const char* caption);
// The captions of the field list that have a colour stand out in it, bold.
void ColourFieldList(QComboBox& fields, QColor (*colourOf)(const QString& caption));
// The client count under the names and the sums of the card amounts.
void SetClientListFooters(grid::DataGrid& grid);
// The operator's own-data limits of the client lists: the clients they
// entered (XC) and those they sell to (XE).
QString ClientListRightsLimits();

// The focused row's value of the field, trimmed; the first row's while none
// is focused; empty without rows.
QString FocusedListText(const QueryWindow& window, const QString& field);
// Focuses the first shown row whose field holds the value.
void LocateListRow(QueryWindow& window, const QString& field, const QString& value);
// The field of the row below the focused one, where the list stands after a
// delete; the fallback without one.
QString NextListText(const QueryWindow& window, const QString& field, const QString& fallback);

} // namespace partners
