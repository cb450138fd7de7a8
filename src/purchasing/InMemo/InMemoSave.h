#pragma once

#include "documents/BillSave.h"
#include "purchasing/InMemo/InMemoBill.h"

#include <QStringList>

// The save of a checked stock-in bill: every line, the back quantities, the
// linked paper, the catalogue fill, the totals and the payable in one
// transaction under the unit's lock, or nothing. The caller runs CheckBill
// first. True when the bill was stored; its number is then in
// TCodeResult.crNewNo, and a modified bill's changes are in the operation
// log. A refusal found under the lock (a lot or a store the save would leave
// short) is shown after the rollback and handed back in refusal for the
// focus. closeForm is set when the user declined to change an audited bill:
// nothing is written and the form closes with BillSaved set.
bool SaveInMemo(const InMemoBill& bill, TDBVar::BillSaveRefusal* refusal = nullptr,
                bool* closeForm = nullptr);

namespace purchasing {

// The save's statements, without a window: the request SaveInMemo hands to
// TDBVar::SaveBill once its questions are answered. letter is the audit
// state the bill is saved with ('I' for a new bill).
TDBVar::BillSaveRequest BuildInMemoSaveRequest(const InMemoBill& bill, QChar letter,
                                               const QString& auditMan = {}, const QString& auditDate = {});

// What the save must not do, read under the lock on the rows as saved:
// leave a saved line below what was issued from its lot, or return more
// than a store (or batch) holds. Nothing with PermitOut "Y". A store
// already below zero that this save does not lower refuses nothing.
TDBVar::BillSaveRefusal CheckInMemoStock(const InMemoBill& bill, const QString& number);

// The operation log of a modified bill: the in-date and every line whose
// quantity or price changed.
QStringList InMemoLogLines(const InMemoBill& bill);

} // namespace purchasing
