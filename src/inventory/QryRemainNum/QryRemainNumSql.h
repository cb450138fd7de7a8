#pragma once

#include <QString>

// The statements of the other units' stock query, built from values.
namespace inventory {

// Every snapshot row the view holds, of every unit.
QString RemainNumBaseSql();
// What a search adds after its conditions: goods with stock to tell (a
// negative snapshot too), services left out, the current unit's rows only.
QString BuildRemainNumTail(const QString& unit);

} // namespace inventory
