#pragma once

#include "GoodsCatalogueFixture.h"

#include <QSqlDatabase>
#include <QString>

// A shop's sales ledger for the outbound benchmarks: an embedded database of
// 300,000 goods with unique 13-digit barcodes, 1,000,000 stock lots (nine in
// ten of unit "01", a goods item's lots in three or four of its stores),
// 300,000 sales lines and 100,000 reservations.
namespace salesbench {

constexpr int lots = 1000000;
constexpr int lotStores = 4;
constexpr int sales = 300000;
constexpr int holds = 100000;
const QString unit = QStringLiteral("01");

// The catalogue of goods alone: the lots, sales and reservations are the
// ones below.
const goodsbench::CatalogueShape& shape();

// Lot i is of goods g = i mod goods, in store 1 + (g + i / goods) mod 4, so
// the three or four lots of a goods item lie in as many stores; one lot in
// ten is of unit "02". 10 in; one lot in eleven is out in full, the others
// 0 to 6 out, and one in thirteen sent 3 back to the supplier. Sales line i
// is of goods i mod goods (one sale each), unit "01", in bills of ten, dated
// over two years, to client "C<(i / 10) mod 5000>". Reservation i holds 2 of
// goods i mod goods in store 1 + g mod 4, unit "01". Prints the time of
// each step, or why it failed.
bool fill(QSqlDatabase& connection);

// What fill makes, for "filled …".
QString filledText();

} // namespace salesbench
