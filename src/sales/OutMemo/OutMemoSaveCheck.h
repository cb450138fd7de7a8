#pragma once

#include "documents/BillSave.h"
#include "sales/OutMemo/OutMemoStockChecks.h"

#include <QList>
#include <QString>

// The check an outbound bill's save runs inside its transaction, after the
// bill's rows are written and under the unit's lock: the stock and the card
// money the checks before the save compared are read again there, so two
// tills cannot both sell a store's last unit nor spend the same card money.
namespace outmemo {

// One (goods, store, batch) whose stock the save lowers.
struct SaveStockKey {
    QString goods = {}, store = {}, batch = {};
    // The refusal when it falls short: the stock pass's, for the first line
    // of the key that takes more.
    QString shortText = {};
    // A modification is refused only where the stock before the change was
    // 0 or more: a stock already below 0 was allowed when the bill was saved.
    bool refusable = true;
};

// The keys of RaisedStockQuantities for the lines as the checks left them
// (action A new, E modify). On a modification the stock before the change is
// read through lookups: the checks' own, whose reads are kept, so a key is
// judged on the stock the user was shown.
QList<SaveStockKey> SaveStockKeys(const QList<CheckLine>& rows, QChar action, StockLookups& lookups);

struct OutMemoSaveCheckInput {
    QList<SaveStockKey> stock = {};
    // The quotation, contract or reservation the bill was drawn from, and its
    // label's caption: the bill's own reservation does not hold stock from it.
    QString paperNo = {}, paperCaption = {};
    // The card and what this save takes off it (a modification: the new card
    // part less the old); nothing is checked unless it is above 0.
    QString clientId = {}, leaguerCard = {};
    double cardDebit = 0;
};

// Reads through the save's runner: each key's stock (less what reservations
// hold, under ViewHold) must not be below 0, and a card paid from must be
// neither disabled nor below 0 after the debit. The first failure is the
// refusal (a read that fails refuses with the database's message), so the
// save keeps nothing; empty when the save may commit.
TDBVar::BillSaveRefusal CheckOutMemoSave(const OutMemoSaveCheckInput& input, TDBVar::BillSaveRunner& runner);

} // namespace outmemo
