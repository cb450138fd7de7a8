#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"
#include "finance/Settlement/SettlementRules.h"
#include "finance/Settlement/SettlementSide.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Every statement of a receipt's or payment's listing and save, in the
// dialect of the current database kind, every value quoted; and the save
// itself: head, lines, the bills' totals and states and the advance in one
// TDBVar::SaveBill, with a check under the unit's lock that no bill was paid
// and no advance spent by another workstation meanwhile.
namespace finance {

// The partner's advance balance: one value.
QString AdvanceBalanceSql(const SettlementSide& side, const QString& unit, const QString& partner);
// The partner's open bills: bill, date, due, paid, Owe_Amt, Input_Man (and
// Co_Seller on the client side), compared at four decimals.
QString OpenBillsSql(const SettlementSide& side, const QString& unit, const QString& partner);

// Rows read for the save: on Firebird inside its transaction, under the
// unit's lock. Empty on failure, with the database's message in error when
// given.
using SettlementReader = std::function<std::optional<QList<QStringList>>(const QString& sql, QString* error)>;
// Reads through the given connection (the shared one by default).
SettlementReader ConnectionReader(const QString& connectionName = {});

// The partner's open bills through OpenBillsSql, unmarked, in the order read;
// the invoice numbers are left to the caller. Empty on failure.
std::optional<QList<OpenBill>> ListOpenBills(const SettlementSide& side, const QString& unit,
                                             const QString& partner, const SettlementReader& reader = {});

struct SettlementHead {
    QString unit, partner, date, cheque, invoice, operatorName, entryDate, remark;
};

// A saved receipt opened for modify, as the opener loaded it.
struct SavedSettlement {
    QString number;
    QChar kind = 'A';
    QList<SettlementLine> lines; // the saved rows: bill (or the advance word), paid, set-off
    QString reverseSql;          // the port's ReverseSql
};

struct SettlementSave {
    const SettlementSide* side = nullptr;
    SettlementHead head;
    Settlement settlement; // amount, set-off, mode, lines
    // Bill -> what it owed when listed; in a modify, what each bill of the
    // old receipt owed when the receipt was loaded (OwedAmounts). The check
    // compares against it; a bill missing here is taken as it stands when the
    // save's statements are built.
    QMap<QString, TMVars::Money> listedOpen;
    std::optional<SavedSettlement> modified; // a modify: keeps number and kind
};

// What each bill owes now, by bill number.
QMap<QString, TMVars::Money> OwedAmounts(const SettlementSide& side, const QString& unit,
                                         const QStringList& bills, const SettlementReader& reader = {});

TDBVar::BillSaveRequest BuildSettlementSaveRequest(const SettlementSave& save,
                                                   const SettlementReader& reader = {});
// Runs the save; false after a refusal or failure (the message is already
// shown by the save).
bool SaveSettlement(const SettlementSave& save);

} // namespace finance
