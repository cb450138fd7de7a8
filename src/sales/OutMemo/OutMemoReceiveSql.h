#pragma once

#include "documents/BillSave.h"
#include "sales/OutMemo/OutMemoLineChecks.h"

#include <QList>
#include <QString>
#include <QStringList>

// The receiving side of a warehouse transfer or a branch distribution: the
// stock-in bill (rows of aAuditor) the goods arrive with, its payable and the
// partner records it names, all written by the outbound bill's save in its
// one transaction, so a refused or failed save leaves no partner, store or
// receiving row behind. A new receiving bill is the save's further bill, a
// modified one is brought up to date by statements of the outbound bill.
namespace outmemo {

// The outbound bill as its receiving side reads it.
struct ReceivingBill {
    QString billType = "2"; // "2" warehouse transfer, "5" branch distribution
    QString billNo = {};    // a saved bill's number; empty for a new bill
    QString unitId = {};    // the sending unit (the current one)
    QString unitName = {};  // its name, as the branch's supplier and client
    QString outDate = {};   // "YYYY-MM-DD"
    QString invoiceNo = {}; // the paper number
    QString outName = {};   // handled by
    QString remark = {};    // the header remark
    QString amtModeId = {}; // the payment mode
    QString shouldAmt = {}; // the receivable, as shown (thousands commas allowed)
    QString realAmt = {};   // the amount received, as shown
    QString chkMan = {}, keepMan = {}, accMan = {}, seller = {};
    QString storeId = {}, storeName = {};         // the source store
    QString destStoreId = {}, destStoreName = {}; // the transfer's destination store
    QString clientId = {}, clientName = {};       // the distribution's branch
    QString clientType = {};                      // the bill's client type
    bool auditing = false;                        // outbound auditing on, with the audit man field shown
    QString auditState = {};                      // "通过", "不通过" or "未审核"
    QString operatorName = {};                    // the operator's name
    QString entryDate = {};                       // the entry date login set, "YYYY-MM-DD"
    QString hour = {};                            // the current hour
    QList<CheckLine> lines = {};
};

// Who receives: the unit and store the goods arrive in, who supplies them,
// the stock-in bill type, and for a saved bill its receiving bill's number.
struct ReceivingSide {
    QString unit = {};
    QString supplier = {};
    QString store = {};
    QString billType = {}; // "3" transfer, "4" distribution
    // The receiving bill of a saved outbound bill (Firebird; SQL Server looks
    // it up in the batch); empty when it has none.
    QString number = {};
};

// Reads what the statements need from the database: the branch's first
// store (1 when it has none: the save makes it), the store and number of a
// saved bill's receiving bill.
ReceivingSide ReadReceivingSide(const ReceivingBill& bill);

// The receiving bill of a new transfer or distribution, numbered after the
// outbound bill in the same attempt: on Firebird its number comes from its
// first row, whose outbound number its statements fill in; on SQL Server it
// is drawn into @NewNoI (its numberVariable, so the save hands it back as
// the second number) and the rows name the outbound bill by @NewNo. The
// statements make the partner records (and the branch's store) first.
TDBVar::FurtherBill TransferReceivingSql(const ReceivingBill& bill, const ReceivingSide& side);
TDBVar::FurtherBill DistributionReceivingSql(const ReceivingBill& bill, const ReceivingSide& side);

// The statements of a modified transfer or distribution that bring its
// receiving bill up to date, for the outbound bill's own statements: saved
// rows take the quantity issued of their goods and batch, added rows join
// the receiving bill with amounts 0. Nothing when the receiving bill is
// missing (or, for a distribution, the client is no branch).
QStringList UpdateTransferReceivingSql(const ReceivingBill& bill, const ReceivingSide& side);
QStringList UpdateDistributionReceivingSql(const ReceivingBill& bill, const ReceivingSide& side);

} // namespace outmemo
