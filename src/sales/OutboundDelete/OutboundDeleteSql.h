#pragma once

#include "documents/BillSave.h"
#include "sales/OutboundDelete/OutboundDelete.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The statements of an outbound delete, in the dialect of the current
// database kind; every value is quoted.
namespace outbound {

// The refusals that money and settlements raise, in the order they are
// told: read before the question, and again under the unit's lock.
enum class MoneyRefusal { None = 0, FinanceSettled = 1, RepairSettled = 2, ReceiptLines = 3 };

// Which of the money refusals apply besides the receipt lines. finance:
// received amounts are entered by finance (AccDefAmt); repair: the repair
// product, whose bills a settlement closes.
struct MoneyRules {
    bool finance = false;
    bool repair = false;
};

// What the delete writes beyond the procedure: the log row's action and line.
struct DeleteLog {
    QString action;
    QString line;
};

// Kinds a query window may delete; rows saved without a kind are sales.
bool IsDeletableOutboundKind(const QString& kindName);

// The target's row the refusals and the log read (a bill: its first line):
// oBillType_Name, AmtMode_ID, Hold_No, Pact_No, OShould_Amt, OReal_Amt,
// PerOut_Num, Out_UnitPrice.
QString OutboundTargetRowSql(const QString& unit, const OutboundDeleteTarget& target);

// One value, the first MoneyRefusal that holds for the bill (0 for none).
QString OutboundMoneyRefusalSql(const QString& unit, const QString& billNo, MoneyRules rules);
QString MoneyRefusalText(MoneyRefusal refusal);

// The stored procedure's call: the whole bill ('A') or the one line ('L').
QString BuildOutboundDeleteCallSql(QChar productKind, const QString& unit,
                                   const OutboundDeleteTarget& target);

// The delete: the procedure's call and the log row. On SQL Server the
// batch first reads the money refusal into @OutDelRefusal under the lock and
// runs the two only while it is 0; Firebird reads it before building them.
QStringList BuildOutboundDeleteSql(QChar productKind, const QString& unit, const OutboundDeleteTarget& target,
                                   MoneyRules rules, const DeleteLog& log, const QString& logDateTime);

// The request SaveBill runs under the unit's lock with the bill's own
// number: it refuses, after the rollback, with the money refusal read on the
// delete's transaction before the delete. runner: the save's own (null: the
// shared connection's).
TDBVar::BillSaveRequest BuildOutboundDeleteRequest(QChar productKind, const QString& unit,
                                                   const OutboundDeleteTarget& target, MoneyRules rules,
                                                   const DeleteLog& log,
                                                   TDBVar::BillSaveRunner* runner = nullptr);

// The conversion's statements: the empty columns of the outbound lines from
// the first points row of their bill, as the schema upgrade fills them.
QStringList BuildPointsConversionSql();

} // namespace outbound
