/*
 * Keeps in memory the database rows an equalising run needs: a model stock-in row for each goods
 * and each goods' open lots, each read once and cached by trimmed code. Rows the run writes are
 * fed back through addStockIn and markReturned. Later rows of the same goods therefore see the
 * lots as the earlier statements will leave them. A read failure is kept in error() for the caller
 * to refuse with.
 */
#include "inventory/ChkIn/ChkInEqualiseRead.h"

#include "core/records/MVarsState.h"
#include "platform/db/Dataset.h"

#include <algorithm>
#include <cmath>

namespace inventory {

namespace {

// The reads run under the save's lock: a failure is kept for the save's
// check to refuse with, never shown here.
bool read(db::Dataset& rows, const QString& sql, QString& error) {
    rows.setConnection(TMVars::state().Connection);
    rows.setSql(sql);
    if (rows.open()) {
        rows.first();
        return true;
    }
    error = rows.lastError();
    return false;
}

EqualiseSource sourceOf(const db::Dataset& row) {
    const auto text = [&row](const char* column) { return row.text(column).trimmed(); };
    // The initialisation is positional, so the column order must follow the member order of
    // EqualiseSource.
    return {text("Unit_Price"),    text("Pre_RetailPrice"), text("Pre_JobPrice"),   text("Tax_Rate"),
            text("UnitPrice_Tax"), text("sPay_EndDays"),    text("ShouldPay_Date"), text("Supplier_Com"),
            text("In_Name"),       text("Batch_No"),        text("Valid_Date"),     text("AmtMode_ID"),
            text("Create_Date"),   text("Face_Quali"),      text("Chk_Conclu"),     text("Chk_Man"),
            text("Keep_Man"),      text("Acc_Man"),         text("Buy_Man"),        text("Audit_Man"),
            text("Audit_Date")};
}

} // namespace

bool EqualiseLedger::model(const QString& code, EqualiseSource& model) {
    const QString key = code.trimmed();
    if (const auto found = models_.constFind(key); found != models_.constEnd()) {
        model = *found;
        return true;
    }
    db::Dataset rows;
    if (!read(rows, BuildModelRowSql(key), error_))
        return false;
    // Goods without any stock-in row get an empty model, which is cached like a found one, and the
    // call still returns true.
    model = rows.recordCount() > 0 ? sourceOf(rows) : EqualiseSource{};
    models_.insert(key, model);
    return true;
}

QList<EqualiseLot>* EqualiseLedger::lots(const QString& code) {
    const QString key = code.trimmed();
    if (const auto found = lots_.find(key); found != lots_.end())
        return &*found;
    db::Dataset rows;
    if (!read(rows, BuildReturnLotsSql(unitId_, key), error_))
        return nullptr;
    QList<EqualiseLot> lots;
    for (rows.first(); !rows.eof(); rows.next())
        lots << EqualiseLot{sourceOf(rows), rows.value("Remain_Num").toDouble(),
                            rows.text("In_Date").left(10), rows.value("List_No").toLongLong(),
                            rows.text("StorePos_ID").trimmed()};
    // take removes the queued rows, so they are merged into the read lots exactly once.
    for (const EqualiseLot& lot : added_.take(key))
        placeByDate(lots, lot);
    return &*lots_.insert(key, lots);
}

void EqualiseLedger::addStockIn(const QString& code, const EqualiseSource& source, double quantity,
                                const QString& storeId, const QString& inDate) {
    const QString key = code.trimmed();
    // Each added lot draws the next List_No from a counter that starts at half the qint64 maximum.
    const EqualiseLot lot{source, quantity, inDate.left(10), ++addedListNo_, storeId.trimmed()};
    // The goods' lots are read only once a shortage of the goods needs them.
    if (const auto found = lots_.find(key); found != lots_.end())
        placeByDate(*found, lot);
    else
        added_[key] << lot;
}

void EqualiseLedger::placeByDate(QList<EqualiseLot>& lots, const EqualiseLot& lot) {
    // Oldest first: after the lots of its day and before any dated later.
    const auto at = std::find_if(lots.begin(), lots.end(),
                                 [&lot](const EqualiseLot& held) { return held.inDate > lot.inDate; });
    lots.insert(at, lot);
}

void EqualiseLedger::markReturned(const QString& code, const QString& storeId, const QString& batch,
                                  double quantity) {
    QList<EqualiseLot>* held = lots(code);
    if (!held)
        return;
    const QString store = storeId.trimmed();
    const QString wanted = batch.trimmed();
    // The sign of the quantity is dropped. The break leaves only the inner loop, and rest > 0 then
    // ends the passes.
    double rest = std::abs(quantity);
    // A blank batch skips straight to pass 2. For batch B and 5 to mark, lots B:2 and C:4 in the
    // store become B:0 after pass 1 and C:1 after pass 2. Lots of other stores are never touched.
    for (int pass = wanted.isEmpty() ? 2 : 1; pass <= 2 && rest > 0; ++pass) {
        for (EqualiseLot& lot : *held) {
            if (lot.storeId != store || lot.remain <= 0 || (pass == 1 && lot.source.batchNo != wanted))
                continue;
            const double take = std::min(lot.remain, rest);
            lot.remain -= take;
            rest -= take;
            if (rest <= 0)
                break;
        }
    }
}

} // namespace inventory
