#pragma once

#include <QString>

// The look-ups of the checks before a sales paper is saved. Every value
// enters through db::quote.
namespace salesdoc {

// The number of client types with that code.
QString BuildPaperClientTypeCountSql(const QString& clientTypeId);

// The number of clients of the unit with that code and type: 0 when the
// client does not exist or is of another type.
QString BuildPaperClientCountSql(const QString& clientId, const QString& clientTypeId, const QString& unitId);

} // namespace salesdoc
