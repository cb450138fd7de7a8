#pragma once

#include <QString>

// The statement of the inbound notes: the bill's rows of the current company
// unit, on the base selection the print entry handed over, one printed line
// per row, rows of quantity 0 left out, in the order of the goods.
namespace printing {

QString InNoteSql(const QString& baseSql, const QString& billNo, const QString& comUnitId);

} // namespace printing
