#pragma once

#include "purchasing/PaperEntry/PaperBill.h"

#include <QSqlDatabase>
#include <QString>

// The purchase papers the paper benchmarks work on: an embedded database of
// 100,000 orders and 50,000 receipts of 10 lines each, all of unit "01",
// and 1,000,000 stock lots.
namespace paperbench {

constexpr int goods = 10000;
constexpr int lots = 1000000;
constexpr int storedOrders = 100000;
constexpr int storedReceipts = 50000;
constexpr int storedLines = 10;
const QString unit = QStringLiteral("01");

// Units "01" and "02" with stores 1 to 5, goods "M0" to "M9999", supplier
// "S1" of unit "01" and its order numbering, the lots, then the papers:
// order p is "H<p, six digits>", dated p * 366 / 100,000 days after
// 2024-01-01 (about 8,300 orders a month); receipt r is "R<r, six
// digits>", answers order r (marked answered), dated r * 366 / 50,000 days
// after 2024-01-01. Line l of a paper is of goods M<(10p + l) mod 10,000>
// into store 1 + l mod 5, 5 at 7, nothing received.
bool fill(QSqlDatabase& connection);

// What fill makes, for "filled …".
QString filledText();

constexpr int paperLines = 100;

// A new paper of 100 lines over the catalogue, 10 of each at 8.5, into
// stores 1 to `stores` in turn; a receipt answers one of the stored orders
// no other receipt answers.
purchasing::PaperBill newPaper(purchasing::PaperKind kind, int stores = 1);
// A new paper saved, then as the modify opener loads it: mode 'E', its
// number, each line's List_No. An empty number when the save failed (it is
// printed).
purchasing::PaperBill savedPaper(purchasing::PaperKind kind, int stores = 1);

} // namespace paperbench
