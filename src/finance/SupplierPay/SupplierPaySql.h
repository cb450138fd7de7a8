#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"

#include <QString>
#include <QStringList>

// The expense window's statements: one payables or payments row at a time,
// each save whole under the unit's lock.
namespace finance {

inline const QString DuplicateChequeText = QStringLiteral("已给此供应商用此支票号付过款！");

// One row of aSupplierPay as the window edits it.
struct SupplierPayRow {
    QString unit;
    QString listNo; // the row modified or deleted; empty for a new one
    QString supplier;
    QString cheque;
    QString date; // "YYYY-MM-DD"
    QString kind;
    TMVars::Money payable;
    TMVars::Money paid;
    QString remark;
    QString handler;
    QString operatorName;
    QString entryDate;
    // The stock-in bill of a bill payment row; empty or "-1" for others.
    QString inListNo;

    bool ofStockInBill() const;
};

QString SupplierPayInsertSql(const SupplierPayRow& row);
QString SupplierPayDeleteSql(const SupplierPayRow& row);
// The row's update; for a bill payment row also the bill's paid amount, the
// sum of all its payment rows, and its pay state from that sum, so a
// correction keeps the bill's other payments.
QStringList SupplierPayModifySql(const SupplierPayRow& row);

// Rows of the supplier with the cheque number, in any unit.
QString DuplicateChequeSql(const SupplierPayRow& row);

// mode 'A', 'E' or 'D'. A new row with a cheque number is refused when the
// supplier then has that cheque twice: checked after the insert, under the
// lock, so two saves of one unit at once cannot both pass.
TDBVar::BillSaveRequest BuildSupplierPaySaveRequest(char mode, const SupplierPayRow& row);

} // namespace finance
