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
// The first field of the first row read (empty without rows); nullopt with
// the database's message, or the statement, in error when the read failed.
std::optional<QString> ReadOneValue(const SettlementReader& reader, const QString& sql, QString& error);
// A stored amount to the cent as a decimal, for comparing with the amount a
// window read: a double holding 0.1 + 0.2 still equals 0.30.
QString CentSql(const QString& column);

// The partner's open bills through OpenBillsSql, unmarked, in the order read;
// the invoice numbers are left to the caller. Empty on failure.
std::optional<QList<OpenBill>> ListOpenBills(const SettlementSide& side, const QString& unit,
                                             const QString& partner, const SettlementReader& reader = {});

struct SettlementHead {
    QString unit, partner, date, cheque, invoice, operatorName, entryDate, remark;
};

// A saved receipt opened for modify, as the opener loaded it. Its advance
// rows stand in the lines with the side's advance word as bill and their
// saved line number in savedLineNo; a modify writes them again as advance
// rows, keeping the part others have used of them since.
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
    // A modify: keeps number and kind (settlement.advanceMode follows the
    // kind), gives back what the old receipt paid and, for kind 'B', set off.
    std::optional<SavedSettlement> modified;
};

// What each bill owes now, by bill number.
QMap<QString, TMVars::Money> OwedAmounts(const SettlementSide& side, const QString& unit,
                                         const QStringList& bills, const SettlementReader& reader = {});

// One all-or-nothing save on the unit: a new receipt draws its number
// through the head's procedure (Firebird) or the numbering fragment (SQL
// Server); every statement is built for it, after reading what the save
// needs (the bills' dues, the advance rows) through the reader; the check
// then refuses a bill that does not owe what was listed less this save's
// part, and an advance row used beyond what it received.
TDBVar::BillSaveRequest BuildSettlementSaveRequest(const SettlementSave& save,
                                                   const SettlementReader& reader = {});
// Runs the save on the shared connection; false after a refusal or failure
// (the message is already shown by the save). A refusal is also handed back
// in refusal: BillChangedText(bill) when another save changed a settled bill
// since it was listed (the window lists the bills again), the side's
// advanceShort when the advance no longer covers the set-off.
bool SaveSettlement(const SettlementSave& save, TDBVar::BillSaveRefusal* refusal = nullptr);

} // namespace finance
