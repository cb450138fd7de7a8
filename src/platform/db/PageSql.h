#pragma once

#include <QString>

namespace db {

// Rows first..last (1-based) of a Firebird select: the statement with
// " ROWS first TO last" appended, which limits the whole result, after its
// grouping, ordering and unions. Empty for a statement that limits its rows
// itself ("first n" or "skip n" after its select, or a ROWS clause of its
// own), and for anything but a select (a selectable block, a procedure
// call): such a statement is read at once.
QString firebirdPageSql(const QString& sql, int first, int last);

} // namespace db
