#pragma once

#include "sales/OutMemo/OutMemoLineChecks.h"

#include <QHash>

// The second pass over the lines before an outbound bill's save: the stock
// cells refreshed, quantities against stock by first in first out or by
// batch, duplicate lines, and quantities held for reservations.
namespace outmemo {

// The stock look-ups of one check run, each asked once per key: lines of one
// goods in one store (and batch) read the ledger once.
class StockLookups {
  public:
    QString stock(const QString& goods, const QString& store);
    QString batchStock(const QString& goods, const QString& store, const QString& batch);
    QString lotRemain(const QString& goods, const QString& listNo, const QString& inWareNo);
    // "0" unless ViewHold is "Y".
    QString held(const QString& goods, const QString& store, const QString& paperNo,
                 const QString& paperCaption);

  private:
    QHash<QString, QString> known_;
};

// What the stock pass reads of the bill beyond its lines.
struct StockCheckBill {
    QChar action = 'A';     // A new, E modify, V audit
    QString billType = "1"; // 2 transfer, 5 distribution
    bool concise = false;
    bool auditPassed = false; // the audit state "通过"
    // The quotation, contract or reservation the bill was taken from, and
    // its label's caption: a bill from a reservation does not count its own.
    QString paperNo = {}, paperCaption = {};
};

// The stock pass, in line order, ending at its first refusal or batch pick.
// Refreshed stock and held cells, and a quantity put back, stay changed.
LinePassResult CheckStock(QList<CheckLine>& rows, const StockCheckBill& bill, StockLookups& lookups,
                          const Asker& ask);

// The refusal of two lines (numbered from 1) of one goods, and batch when
// withBatch, that must be made one line by hand; note says why.
QString DuplicateLinesText(const CheckLine& line, int row, int otherRow, const QString& goodsWord,
                           bool withBatch, const QString& note);

// The refusal of a line (numbered from 1) its stock cannot cover, where no
// shortage is allowed.
QString StockShortText(const CheckLine& line, int row);

// What a save takes from one (goods, store, batch); the batch is empty
// unless stock goes out by batch.
struct RaisedQuantity {
    QString goods, store, batch;
    double quantity = 0;
};
// The keys whose stock this save lowers and by how much (a new bill: its
// quantities; a modification: quantity minus quantity when loaded, over the
// key's lines), in the order the keys first appear; only keys raised above
// 0, and none where a shortage is allowed (first in first out with
// PermitOut "Y"). Service lines carry no stock. Reads no stock: the save's
// own check compares what it then reads with 0 for these keys.
QList<RaisedQuantity> RaisedStockQuantities(const QList<CheckLine>& rows, QChar action);

} // namespace outmemo
