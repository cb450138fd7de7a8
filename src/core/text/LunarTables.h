#pragma once

#include <QtGlobal>

// The Chinese calendar 1901-2050 in compact form (generated table,
// tools/gen_lunar_tables.py; the encoding is described there).
namespace CnDates::tables {

inline constexpr int firstYear = 1901;
inline constexpr int lastYear = 2050;

extern const quint16 monthSizes[150];
extern const quint8 leapMonths[75];
extern const quint8 solarTerms[150 * 12];

} // namespace CnDates::tables
