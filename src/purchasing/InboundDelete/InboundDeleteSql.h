#pragma once

#include "documents/BillSave.h"
#include "purchasing/InboundDelete/InboundDelete.h"

#include <QList>
#include <QString>
#include <QStringList>

// The statements of a stock-in delete, in the dialect of the current
// database kind; every value is quoted.
namespace purchasing {

// A row the delete is about to remove, as read under the unit's lock.
struct InboundDeleteRow {
    QString Material_ID;
    QString StorePos_ID;
    QString Batch_No;
    double In_Num = 0;
    QString Indent_No;
    QString Receipt_No;
    QString Audit_State;
};

// The kinds a query window may delete, and those whose negative rows booked
// quantities back onto earlier lots.
bool IsDeletableInboundKind(const QString& kindName);
bool IsReturnInboundKind(const QString& kindName);

// The target's first row (a bill's line 1): kind name, In_Num, Unit_Price,
// Should_Amt, Real_Amt.
QString InboundTargetRowSql(const QString& unit, const InboundDeleteTarget& target);
// How many of the target's rows have been issued from.
QString InboundIssuedCountSql(const QString& unit, const InboundDeleteTarget& target);
// The paid amount of the bill, on its line 1.
QString InboundPaidAmountSql(const QString& unit, const QString& billNo);
// The target's rows, for the paper and the return reversals.
QString InboundRowsSql(const QString& unit, const InboundDeleteTarget& target);
// Outbound rows that name one of the target's lots: after the delete there
// must be none.
QString InboundLotsIssuedSql(const QString& unit, const InboundDeleteTarget& target);

// The delete: the linked order's or receipt's received quantities lowered
// by the rows (as the stock-in save counted them: with stock-in auditing only
// passed rows), the rows and their payable removed, a return's quantities
// taken back off the lots it was returned from, the paper's state set again.
// returnKind: the bill is a return or a stocktaking adjustment. rows: the
// target's rows (Firebird; a SQL Server batch reads them itself).
QStringList BuildInboundDeleteSql(const QString& unit, const InboundDeleteTarget& target,
                                  const QList<InboundDeleteRow>& rows, bool returnKind);

// The target's rows on the shared connection (empty on any failure).
QList<InboundDeleteRow> ReadInboundDeleteRows(const QString& unit, const InboundDeleteTarget& target);

// The request SaveBill runs: the bill's own number, the rows read under the
// lock, and the check that refuses with the issued message when an outbound
// row still names a deleted lot.
TDBVar::BillSaveRequest BuildInboundDeleteRequest(const QString& unit, const InboundDeleteTarget& target,
                                                  bool returnKind);

// "此<goods word>已出库，不能删除入库信息！" with its hint line.
QString InboundIssuedText();

} // namespace purchasing
