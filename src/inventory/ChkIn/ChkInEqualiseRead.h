#pragma once

#include "inventory/ChkIn/ChkInEqualiseSql.h"

#include <QHash>
#include <QList>
#include <QString>

#include <limits>

// The stock-in rows an equalising run reads, held for the whole run: the
// run's statements are built before any of them runs, so what earlier rows
// of the run write is kept here, as the database will hold it when the
// later rows' statements run.
namespace inventory {

// A lot of the unit that still holds an unreturned remainder.
struct EqualiseLot {
    EqualiseSource source;
    double remain = 0; // In_Num - Out_Num - Back_Num
    QString inDate;
    qint64 listNo = 0;
    QString storeId;
};

class EqualiseLedger {
  public:
    explicit EqualiseLedger(QString unitId) : unitId_(std::move(unitId)) {}

    // False with error() set when the read failed; nothing is shown.
    bool model(const QString& code, EqualiseSource& model);
    // The goods' open lots in P_Back_Num_U's order; null when the read failed.
    QList<EqualiseLot>* lots(const QString& code);
    // A surplus row written by the run: a lot of the goods from then on.
    void addStockIn(const QString& code, const EqualiseSource& source, double quantity,
                    const QString& storeId, const QString& inDate);
    // What P_Back_Num_U marks for a shortage: the store's lots of the batch
    // first, then any of the store's lots, oldest first, each up to its
    // remainder.
    void markReturned(const QString& code, const QString& storeId, const QString& batch, double quantity);

    const QString& error() const { return error_; }

  private:
    static void placeByDate(QList<EqualiseLot>& lots, const EqualiseLot& lot);

    QString unitId_;
    QHash<QString, EqualiseSource> models_;
    QHash<QString, QList<EqualiseLot>> lots_;
    // Rows added for goods whose lots are not read yet.
    QHash<QString, QList<EqualiseLot>> added_;
    // List_No of the rows the run adds: after every stored one.
    qint64 addedListNo_ = std::numeric_limits<qint64>::max() / 2;
    QString error_;
};

} // namespace inventory
