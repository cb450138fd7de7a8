#pragma once

#include "core/text/Money.h"

#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The running stock of the daily balances and of the journal, from the
// ledgers' grouped sums: values in, rows out. Quantities are floating, as
// the ledgers hold them; values are money, so a balance equals the sum of
// its movements to the cent.
namespace reports::gridreports {

// A quantity of stock and its value at cost.
struct StockValue {
    double num = 0;
    TMVars::Money amount;
};

// The stock-ins ('I') or the outbound lines ('O') of one goods item at one
// stored date, summed.
struct StockMovement {
    QString goods;
    QDateTime at;
    QChar kind;
    double num = 0;
    TMVars::Money cost;   // their value at cost: what the stock moves by
    TMVars::Money amount; // what the journal shows: the stock-in value or the sales amount
};

// The stock plus stock-ins, or minus outbound lines.
void ApplyMovement(StockValue& stock, QChar kind, double num, TMVars::Money cost);

// True when the quantity is no stock. The balances add the ledgers' sums
// in another order than one sum up to the day would, so stock that is gone
// can be left as a remainder far below the quantities' four decimals.
bool IsNoStock(double num);

// The stock of a goods item at the end of a day.
struct DailyBalance {
    QDate day;
    QString goods;
    StockValue stock;
};

// For every goods item of the list (in its order) and every day from start
// to end: its opening stock plus its movements stored up to that day's
// midnight. A movement stored with a time of day counts from the next day
// on, as comparing the stored date with the day's date does; one stored
// before the start counts from the start. A day of no stock gives no row
// when skipZero, else a row of 0; no stock has no value.
std::vector<DailyBalance> DailyBalances(const QStringList& goods, const QHash<QString, StockValue>& opening,
                                        const std::vector<StockMovement>& movements, const QDate& start,
                                        const QDate& end, bool skipZero);

// A journal row: its movement, its number and the stock after it.
struct JournalRow {
    int listNo = 0;
    StockMovement movement;
    StockValue stock;
};

// The journal: its movements numbered 1 … n by stored date, goods id and
// kind ('I' before 'O'), each with its goods item's opening stock plus the
// stock-ins stored up to its date and the outbound lines stored up to its
// date ('O') or before it ('I'): a stock-in row does not yet count the
// same date's outbound lines. No stock has no value.
std::vector<JournalRow> JournalRows(std::vector<StockMovement> movements,
                                    const QHash<QString, StockValue>& opening);

} // namespace reports::gridreports
