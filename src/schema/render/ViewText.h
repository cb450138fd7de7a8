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

} // namespace schema
