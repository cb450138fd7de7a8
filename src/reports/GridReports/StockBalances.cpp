#include "reports/GridReports/StockBalances.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace reports::gridreports {

namespace stockbalances {

// The first day whose midnight is at or after the stored date.
QDate countedFrom(const QDateTime& at) {
    return at.time() == QTime(0, 0) ? at.date() : at.date().addDays(1);
}

// No stock is written as 0 with no value.
StockValue shown(StockValue stock) {
    if (IsNoStock(stock.num))
        return {};
    return stock;
}

} // namespace stockbalances

void ApplyMovement(StockValue& stock, QChar kind, double num, TMVars::Money cost) {
    if (kind == QLatin1Char('I')) {
        stock.num += num;
        stock.amount += cost;
    } else {
        stock.num -= num;
        stock.amount -= cost;
    }
}

bool IsNoStock(double num) {
    return std::abs(num) < 1e-6;
}

std::vector<DailyBalance> DailyBalances(const QStringList& goods, const QHash<QString, StockValue>& opening,
                                        const std::vector<StockMovement>& movements, const QDate& start,
                                        const QDate& end, bool skipZero) {
    using namespace stockbalances;
    QHash<QString, QMap<QDate, StockValue>> changes;
    for (const StockMovement& movement : movements) {
        const QDate day = std::max(countedFrom(movement.at), start);
        if (day <= end)
            ApplyMovement(changes[movement.goods][day], movement.kind, movement.num, movement.cost);
    }
    std::vector<DailyBalance> rows;
    for (const QString& id : goods) {
        StockValue stock = opening.value(id);
        const QMap<QDate, StockValue> dayChanges = changes.value(id);
        for (QDate day = start; day <= end; day = day.addDays(1)) {
            if (const auto change = dayChanges.constFind(day); change != dayChanges.constEnd()) {
                stock.num += change->num;
                stock.amount += change->amount;
            }
            if (skipZero && IsNoStock(stock.num))
                continue;
            rows.push_back({day, id, shown(stock)});
        }
    }
    return rows;
}

std::vector<JournalRow> JournalRows(std::vector<StockMovement> movements,
                                    const QHash<QString, StockValue>& opening) {
    using namespace stockbalances;
    std::stable_sort(movements.begin(), movements.end(), [](const StockMovement& a, const StockMovement& b) {
        return std::tie(a.at, a.goods, a.kind) < std::tie(b.at, b.goods, b.kind);
    });
    // In that order a goods item's rows come by date, and at one date its
    // stock-ins before its outbound lines: each row's stock is the one
    // before it plus its own movement.
    QHash<QString, StockValue> stocks = opening;
    std::vector<JournalRow> rows;
    rows.reserve(movements.size());
    for (const StockMovement& movement : movements) {
        StockValue& stock = stocks[movement.goods];
        ApplyMovement(stock, movement.kind, movement.num, movement.cost);
        rows.push_back({int(rows.size()) + 1, movement, shown(stock)});
    }
    return rows;
}

} // namespace reports::gridreports
