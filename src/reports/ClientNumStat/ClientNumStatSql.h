#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The statements and the arithmetic of the client purchase table: the goods
// sold, every cell of the ticked clients from one grouped statement, and the
// grid's rows laid out from those cells. Codes enter through db::quote; the
// extra condition is the report centre's own fragment.
namespace reports {

// At most this many clients go into one run; the others wait for the next.
inline constexpr int MaxClientsPerRun = 20;

// The goods condition of the goods edit, empty when it is blank.
QString ClientNumGoodsWhere(const QString& goods);

// The goods sold under the condition (services left out): id, name,
// pattern (规格型号), in id order.
QString ClientNumGoodsSql(const QString& extraWhere, const QString& goodsWhere);

// The quantity each client bought of each goods item in the unit: goods id,
// client id, summed quantity.
QString ClientNumCellsSql(const QString& unit, const QStringList& clientIds, const QString& extraWhere,
                          const QString& goodsWhere);

// The message that refuses a run of that many ticked clients; empty when the
// run may go ahead.
QString ClientCountRefusal(int ticked);

// A client column fits its heading at 8 pixels a byte, at most 150.
int ClientColumnWidth(const QString& name);

// One summed quantity of the cells statement.
struct ClientNumCell {
    QString goods;
    QString client;
    double quantity = 0;
};

// The grid rows from column 1 on: per goods item (id, name, pattern)
// its row total and one cell per client in the given order, a cell of 0
// blank; then the totals row ("    合 计" under the name, the column sums and
// their sum). Quantities are shown in the quantity format and the totals add
// the figures as shown.
QList<QStringList> ClientNumRows(const QList<QStringList>& goods, const QStringList& clientIds,
                                 const QList<ClientNumCell>& cells);

} // namespace reports
