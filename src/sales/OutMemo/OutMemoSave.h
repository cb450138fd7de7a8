#pragma once

#include "documents/BillSave.h"
#include "sales/OutMemo/OutMemoHeadSql.h"
#include "sales/OutMemo/OutMemoReceiveSql.h"
#include "sales/OutMemo/OutMemoSaveCheck.h"
#include "sales/OutMemo/OutMemoSaveSql.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// An outbound bill's save as one request of TDBVar::SaveBill: the lines, the
// repair links, the further payment modes, the card, the header and
// receivable, the fees, the receiving side of a transfer or distribution, the
// record links and the log, all in one transaction, with the stock and card
// money checked inside it. The form fills the input; the tests and the
// benchmark build the same request without it.
namespace outmemo {

// The bill a return was drawn from and the clinic record it came from,
// written onto every row of the bill.
struct OutRecordLinks {
    QString headNo = {};
    QString recMediNo = {};
    bool empty() const { return headNo.trimmed().isEmpty() && recMediNo.trimmed().isEmpty(); }
};

struct OutMemoSaveInput {
    SaveLinesBill bill = {};
    // The header as UpdateOutHead reads it; its billNo is set per attempt.
    OutHeadValues head = {};
    // A transfer or distribution: the outbound bill as its receiving side
    // reads it, and who receives (ReadReceivingSide, read before the save).
    std::optional<ReceivingBill> receiving = {};
    ReceivingSide receivingSide = {};
    // The state of a linked quotation, contract or reservation by the bill's
    // number of the attempt (empty for a new bill on SQL Server): first;
    // the link's drop after the header, which names the paper again.
    std::function<QStringList(const QString& number)> paperStatements = {};
    std::function<QString(const QString& number)> paperLinkDrop = {};
    // The catalogue prices the lines fill in.
    QStringList catalogueStatements = {};
    // The repair order's links of the lines (car repair).
    QStringList repairStatements = {};
    OutRecordLinks recordLinks = {};
    // The modification log's rows of the checks.
    QStringList logStatements = {};
    // What the check inside the transaction reads again; its cardDebit is
    // filled from the bill.
    OutMemoSaveCheckInput check = {};
};

// The record links onto the bill's rows (SQL Server: a new bill is @NewNo);
// empty without a link.
QString BuildRecordLinksSql(const QString& unit, const QString& number, const OutRecordLinks& links);

// What this save takes off the client's card beyond what the bill took when
// loaded (for another client than the loaded one: the whole new part).
double CardDebitOfSave(const SaveLinesBill& bill);

// The request, its check reading through runner (the runner SaveBill is
// given). Empty when an allocation look-up failed (it has been reported).
std::optional<TDBVar::BillSaveRequest> BuildOutMemoSaveRequest(const OutMemoSaveInput& input,
                                                               TDBVar::BillSaveRunner& runner);

} // namespace outmemo
