#pragma once

#include "documents/Lookups.h"

#include <QList>
#include <QString>

#include <functional>

// The book of a stocktaking sheet started for a store or part of it: the
// conditions of the start buttons, the statements that list the store's goods
// with their book quantities, and the lines they give as the grid's text.
namespace inventory {

// What a start button adds to the store's condition.
// A class path: the middle and small class only when chosen (non-empty).
QString ClassCondition(const QString& topClass, const QString& middleClass, const QString& smallClass);
// The consignment goods, of one maker when one is chosen.
QString ConsignmentCondition(const QString& maker);
QString CounterGroupCondition(const QString& group);

// Leaves out the service items (codes beginning "FW"), which never count as
// stock, by the goods code expression given.
QString ServiceGoodsFilter(const QString& codeColumn);

// One store load, as plain values.
struct StockLoad {
    QString unit;
    QString store;
    QString checkDate;       // "YYYY-MM-DD"
    QString today;           // the workstation's date, "YYYY-MM-DD"
    QString condition;       // the start button's, empty for a whole store
    bool byBatch = false;    // a line per batch
    bool validDate = false;  // a line per validity date
    bool passedOnly = false; // only stock-in rows that passed their audit count
    bool valueShown = false; // the stock value column is shown
};
// The load of the current unit, with the switches of the parameters.
StockLoad StockLoadOf(const QString& store, const QString& checkDate, const QString& today,
                      const QString& condition);

// An earlier check date is counted against the stock as of that date.
bool IsHistoricalBook(const StockLoad& load);

// The goods of the store with their book quantity and stock value now.
QString BuildCurrentBookSql(const StockLoad& load);
// Every goods (batch, validity date) that has a stock-in row in the store,
// without quantities: each line's book is read for the date.
QString BuildHistoricalGoodsSql(const StockLoad& load);
// The statement the load runs.
QString BuildStockLoadSql(const StockLoad& load);

// The stock-in and issue sums of every line's book as of the check date at
// once: a row per goods (and per batch, per validity date when the load lists
// them, an empty one standing for rows without), the goods code and the
// listed keys first, then the quantity and, when the value is shown, the
// value. Each stock row counts once, on the line of its own keys.
TDBVar::StockAtDateSql BuildHistoricalBookSql(const StockLoad& load);

QString HistoricalBookHint(const QString& checkDate);

// A line of the grid, each value as its cell shows it; batch and validity
// date only when the load lists them, the value only when it is shown.
struct StockLine {
    QString materialId;
    QString name;
    QString unit;
    QString pattern;
    QString color;
    QString batchNo;
    QString validDate;
    QString maker;
    QString costPrice;
    QString retailPrice;
    QString book;
    QString value;
};

struct StockLines {
    bool ok = false; // false after a failed read, which has been shown
    QList<StockLine> lines;
};
// Runs the load on the shared connection; progress gets the percentage done
// after each line.
StockLines ReadStockLines(const StockLoad& load, const std::function<void(int)>& progress = {});

} // namespace inventory
