#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"
#include "finance/Settlement/SettlementSql.h"

#include <QList>
#include <QString>

#include <optional>

// The income window's rules and statements as plain values: which columns a
// kind shows, the totals, the receivable text of a row, the use of the
// client's advances, and the save of the whole grid as one all-or-nothing
// TDBVar::SaveBill without a number. No widgets here, so the tests need no
// window.
namespace finance {

using TMVars::Money;

// StringGrid1's columns.
enum IncomeColumn {
    icNo = 0,
    icSavedNo = 1, // GetOrder_ID of a saved row, never shown
    icDate = 2,
    icDue = 3,      // receivable kinds
    icReceived = 4, // every other kind
    icOffset = 5,   // kind 4
    icBalance = 6,  // kind 4, computed
    icInvoice = 7,
    icHandler = 8,
    icRemark = 9,
    icRidMark = 10, // kind 1, once a loaded row is marked
    icColumnCount = 11,
};

// A kind whose name holds "应收" records money owed, not money received.
bool IsReceivableKind(const QString& kindName);

struct IncomeLayout {
    bool column[icColumnCount] = {};
    bool dueSum = false;      // 应收合计
    bool receivedSum = false; // 实收合计
    bool owedSum = false;     // 欠款
    bool offsetSum = false;   // 抵消合计 and 余额合计
    bool billPanel = false;
};

// The grid and totals a kind shows; markShown once a loaded kind-1 row
// carries the set-off mark.
IncomeLayout LayoutOfKind(const QString& kindId, const QString& kindName, bool markShown = false);
// The width of a column: -1 hidden.
int IncomeColumnWidth(const IncomeLayout& layout, int column);

// A saved row as it was read, compared under the lock before it is
// changed: the save refuses when another workstation changed it since.
struct IncomeLoaded {
    QString date; // as read, not as shown
    Money due, received, offset;
    QString ridMark;
};

struct IncomeRow {
    int savedNo = 0; // GetOrder_ID; 0 for a new row
    int headNo = 0;  // ComeNo above 0: a line of a receipt head
    QString date;
    Money due, received, offset;
    QString invoice, handler, remark, ridMark;
    std::optional<IncomeLoaded> loaded;

    bool saved() const { return savedNo > 0; }
    // The receipt window owns the amounts of its lines.
    bool headLine() const { return headNo > 0; }
    // Only dated rows are totalled and saved.
    bool takesPart() const { return !date.trimmed().isEmpty(); }
    Money balance() const { return received - offset; }
};

// A kind-4 row of the client not used up, in the advance panel.
struct AdvanceRow {
    int savedNo = 0;
    QString date, invoice, handler, remark;
    Money received;
    Money used;       // as shown, with this entry's offsets
    Money usedLoaded; // as read
    Money balance() const { return received - used; }
};

struct IncomeTotals {
    Money due, received, owed, offset, balance;
};
// Over the dated rows; owed = the bill's amount due less what was received.
IncomeTotals IncomeTotalsOf(const QList<IncomeRow>& rows, Money billDue);

struct AdvanceTotals {
    Money received, used, balance;
};
AdvanceTotals AdvanceTotalsOf(const QList<AdvanceRow>& rows);

// sGet_Amt of a row: kind 1 the bill's amount due on the grid's first row
// and 0 on the others; a receivable kind its own column 3; any other 0.
Money ReceivableOf(const QString& kindId, const QString& kindName, int gridRow, Money billDue, Money rowDue);

// Spreads `amount` over the advances in their order, each used up before
// the next; gives what found no advance.
Money SpreadOffset(QList<AdvanceRow>& advances, Money amount);

enum class OffsetOutcome { NoDate, NoAmount, AlreadyMarked, Offset, Capped };
// The checks of an offset before the question is asked.
OffsetOutcome OffsetRefusal(const IncomeRow& row);
// Pays the row out of the advances: marks it, caps its amount at the
// advances' balance (Capped) and spreads it. A marked row is never offset
// again, so no advance is used twice for one receipt.
OffsetOutcome OffsetFromAdvances(IncomeRow& row, QList<AdvanceRow>& advances);
// The advances' use by this entry worked out afresh from the rows: what
// the rows marked in this entry (not those read marked) received is spread
// over the advances as read. A row removed, or its amount changed, after its
// offset thus gives back what it took. Gives what found no advance.
Money RespreadOffsets(const QList<IncomeRow>& rows, QList<AdvanceRow>& advances);

// A money value rounded half away from zero to the cent.
Money ToCent(Money amount);

// The look-ups.
QString EarnTypeNameSql(const QString& kindId);
QString IncomeClientNameSql(const QString& clientId, const QString& unit);
QString IncomeSellerSql(const QString& billNo, const QString& unit);
QString LoadReceiptRowsSql(const QString& unit, const QString& clientId, const QString& kindId,
                           const QString& extra = {});
QString LoadAdvanceRowsSql(const QString& unit, const QString& clientId);
QString BillOfIncomeCondition(const QString& billNo);
// Kind 2: the lender as a supplier of the unit, unless one of that name is
// there already.
QString LenderCountSql(const QString& clientName, const QString& unit);
QString LenderSupplierSql(const QString& unit, const QString& clientId, const QString& clientName,
                          const QString& entryDate);

// A row as LoadReceiptRowsSql reads it; a receivable row with nothing
// received shows the default date.
IncomeRow IncomeRowOfRead(const QStringList& values, const QString& defaultDate);
// The rows through the reader (the shared connection by default); empty on
// failure.
std::optional<QList<IncomeRow>> ReadIncomeRows(const QString& sql, const QString& defaultDate,
                                               const SettlementReader& reader = {});
std::optional<QList<AdvanceRow>> ReadAdvanceRows(const QString& unit, const QString& clientId,
                                                 const SettlementReader& reader = {});

// The refusals of the save.
inline const QString IncomeChangedText = QStringLiteral("数据已被其他操作修改，请重新读取！");
inline const QString IncomeAdvanceShortText = QStringLiteral("预收款余额不足，请重新读取！");

struct IncomeSave {
    QString unit, clientId, kindId, kindName;
    QString billNo; // kind 1; empty for none
    Money billDue;
    QString seller, operatorName, entryDate;
    QList<IncomeRow> rows;
    QList<AdvanceRow> advances; // the advance panel's rows while it is shown
};

// The statements of the save in the current dialect. On Firebird `stale`
// says whether the builder found a saved row changed (then nothing is
// written); on SQL Server the batch's head finds out itself.
QStringList IncomeSaveStatements(const IncomeSave& save, bool stale = false);
// The comparison of the saved rows with what the window read: the count of
// the rows still as read. Empty when the save updates no saved row.
QString UnchangedRowsSql(const IncomeSave& save, int* expected = nullptr);

TDBVar::BillSaveRequest BuildIncomeSaveRequest(const IncomeSave& save, const SettlementReader& reader = {});
bool SaveIncome(const IncomeSave& save, TDBVar::BillSaveRefusal* refusal = nullptr);

} // namespace finance
