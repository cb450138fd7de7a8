#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"
#include "finance/Settlement/SettlementSql.h"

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
    // The supplier payment the row is a line of; 0 or below for none.
    int headNo = -1;
    // A saved row's amounts, set-off and date as the window read them: a
    // save that changes or deletes the row is refused when another one
    // changed or deleted it since.
    struct AsRead {
        TMVars::Money payable, paid, setOff;
        QString date, setOffMark;
    };
    std::optional<AsRead> asRead;

    bool ofStockInBill() const;
    // A line of a supplier payment keeps the amount its head was saved with.
    bool headLine() const { return headNo > 0; }
};

inline const QString HeadLineText = QStringLiteral("请在来款录入/付款录入中修改");
inline const QString PaymentChangedText = QStringLiteral("数据已被其他操作修改，请重新读取！");

QString SupplierPayInsertSql(const SupplierPayRow& row);
QString SupplierPayDeleteSql(const SupplierPayRow& row);
// The row's update; for a bill payment row also the bill's paid amount, the
// sum of all its payment rows, and its pay state from that sum, so a
// correction keeps the bill's other payments.
QStringList SupplierPayModifySql(const SupplierPayRow& row);

// Rows of the supplier with the cheque number, in any unit.
QString DuplicateChequeSql(const SupplierPayRow& row);
// 1 while the saved row is still as read (compared to the cent), else 0.
QString UnchangedPaymentSql(const SupplierPayRow& row);

// mode 'A', 'E' or 'D'. A new row with a cheque number is refused when the
// supplier then has that cheque twice: checked after the insert, under the
// lock, so two saves of one unit at once cannot both pass. A saved row
// changed or deleted is first compared with what was read, under the lock
// and before the writes (Firebird: while the statements are built; SQL
// Server: at the head of the batch), and the check refuses it with
// PaymentChangedText when it differs. The reads go through the reader,
// which must see the save's own transaction (the shared connection by
// default).
TDBVar::BillSaveRequest BuildSupplierPaySaveRequest(char mode, const SupplierPayRow& row,
                                                    const SettlementReader& reader = {});

QString PayTypeNameSql(const QString& kind);
// The saved row of the unit as the window shows it; nullopt when there is no
// such row or the read failed.
QString PaymentRowSql(const QString& unit, const QString& listNo);
std::optional<SupplierPayRow> ReadPaymentRow(const QString& unit, const QString& listNo,
                                             const SettlementReader& reader = {});
QString StockInDateSql(const QString& unit, const QString& billNo);

// Money lent makes the borrower a client of the unit (client type "03",
// named as the supplier, its card the supplier's code), so the repayment can
// be entered as income. Firebird: the client procedure numbers it.
QString BorrowerCountSql(const QString& borrowerName, const QString& unit);
QString BorrowerClientSql(const QString& unit, const QString& supplierCode, const QString& borrowerName,
                          const QString& entryDate);

} // namespace finance
