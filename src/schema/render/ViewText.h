#pragma once

#include "schema/model/Model.h"
#include "schema/model/ViewModel.h"

// The select of a described view in either dialect. Both deliver the
// description's columns in its order; only empty dates, date parts and casts
// differ, taken from the dialect fragments.
namespace schema {

QString viewSelect(const ViewDescription& view, DbKind kind);
// The delivered names as the dialect writes them (Firebird quotes its own
// words, see firebirdName).
QStringList viewColumns(const ViewDescription& view, DbKind kind);

// The count of a described view's rows that meet a condition written over
// its columns, taken from its base table alone. A view of left joins on the
// joined tables' keys only (no grouping, no where, no distinct) has one row
// per base row, so the joins can be left out when the condition names none
// of their columns; each column it names becomes its value as the view shows
// it (words and computed values included). Empty when the view or the
// condition does not allow it (a joined column, a qualified name, a
// subquery).
QString baseRowCountSql(const ViewDescription& view, const QString& condition, DbKind kind);

} // namespace schema
