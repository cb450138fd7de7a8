/*
 * Checks an outbound bill's save from inside the transaction: the stock of the keys it raises, and
 * the client's card. SaveStockKeys turns the lines into one key per goods, store and batch whose
 * quantity rises, each with a refusal text naming a line and, for a modification, a flag for
 * whether its stock is checked. CheckOutMemoSave reads each such key's stock through the save's
 * runner, subtracts the held stock when ViewHold is Y, and refuses at the first negative result.
 * After that, a positive card debit has the card's status and balance read and checked.
 */
#include "sales/OutMemo/OutMemoSaveCheck.h"

#include "core/records/SysPara.h"
#include "core/text/NumberText.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoSaveCheckSql.h"

#include <cmath>

namespace outmemo {

namespace save_check {

double number(const QString& text) {
    return TMVars::TextToFloat(text);
}

// The line a key's refusal names: the first of the key that takes more.
int firstRaisingRow(const QList<CheckLine>& rows, QChar action, const RaisedQuantity& key) {
    // The batch counts only when OutArith is "B"; otherwise a line matches only a key whose batch
    // is empty.
    const bool byBatch = TSysPara.OutArith == "B";
    int first = 0;
    for (int index = 0; index < rows.size(); ++index) {
        const CheckLine& line = rows[index];
        if (line.iID.trimmed() != key.goods || line.iStorePos_ID != key.store ||
            (byBatch ? line.iBatch_No : QString()) != key.batch)
            continue;
        // For a modification, a line raises only what exceeds its previous quantity: 5 now against
        // 3 before gives 2, which raises. Rows are returned 1-based, and 0 means no line matched.
        if (number(line.iNum) - (action == 'E' ? number(line.iPreNum) : 0) > 0)
            return index + 1;
        // When no matching line raises, the first matching line is named.
        if (first == 0)
            first = index + 1;
    }
    return first;
}

// One value read through the runner; false with the refusal on failure.
bool read(TDBVar::BillSaveRunner& runner, const QString& sql, QString& value,
          TDBVar::BillSaveRefusal& refusal) {
    if (runner.exec(sql, &value))
        return true;
    // The runner's last error becomes an error box refusal.
    refusal = TDBVar::BillSaveRefusal(runner.lastError(), ui::BoxKind::Error);
    return false;
}

} // namespace save_check

QList<SaveStockKey> SaveStockKeys(const QList<CheckLine>& rows, QChar action, StockLookups& lookups) {
    const bool byBatch = TSysPara.OutArith == "B";
    QList<SaveStockKey> keys;
    for (const RaisedQuantity& raised : RaisedStockQuantities(rows, action)) {
        SaveStockKey key{raised.goods, raised.store, raised.batch};
        const int row = save_check::firstRaisingRow(rows, action, raised);
        // rows.value(row - 1) gives an empty line when row is 0.
        key.shortText = StockShortText(rows.value(row - 1), row);
        // For a modification, a key is checked only when its stock read now is not already
        // negative.
        if (action == 'E')
            key.refusable =
                save_check::number(byBatch ? lookups.batchStock(raised.goods, raised.store, raised.batch)
                                           : lookups.stock(raised.goods, raised.store)) >= 0;
        keys << key;
    }
    return keys;
}

TDBVar::BillSaveRefusal CheckOutMemoSave(const OutMemoSaveCheckInput& input, TDBVar::BillSaveRunner& runner) {
    TDBVar::BillSaveRefusal refusal;
    for (const SaveStockKey& key : input.stock) {
        if (!key.refusable)
            continue;
        QString stock, held;
        if (!save_check::read(runner, BuildSavedStockSql(key.goods, key.store, key.batch), stock, refusal))
            return refusal;
        // Held stock is read and subtracted only with ViewHold Y; a failed read returns the
        // runner's error.
        if (TSysPara.ViewHold == "Y" &&
            !save_check::read(runner,
                              BuildSavedHeldSql(key.goods, key.store, input.paperNo, input.paperCaption),
                              held, refusal))
            return refusal;
        // Stock 4 with 5 held gives -1, and the save is refused with the key's text.
        if (save_check::number(stock) - save_check::number(held) < 0)
            return TDBVar::BillSaveRefusal(key.shortText, ui::BoxKind::Info);
    }
    // A debit of 0 or less, as when the card part fell, skips the card reads.
    if (input.cardDebit <= 0)
        return {};
    QString status, balance;
    if (!save_check::read(runner, BuildSavedCardStatusSql(input.clientId, input.leaguerCard), status,
                          refusal) ||
        !save_check::read(runner, BuildSavedCardBalanceSql(input.clientId, input.leaguerCard), balance,
                          refusal))
        return refusal;
    // A card with status "N" refuses the save and names eClient_ID2 as the field to point at.
    if (status.trimmed() == QLatin1String("N"))
        return TDBVar::BillSaveRefusal(CardDisabledText, ui::BoxKind::Warning, "eClient_ID2");
    const double after = save_check::number(balance);
    if (after < 0) {
        // Told as the balance stood before this save, in cents: what the
        // cashier could still have taken.
        const double before = std::round((after + input.cardDebit) * 100) / 100;
        return TDBVar::BillSaveRefusal(CardShortText(before), ui::BoxKind::Warning, "eAmtMode_ID");
    }
    return {};
}

} // namespace outmemo
