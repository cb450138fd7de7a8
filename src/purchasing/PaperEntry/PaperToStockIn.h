#pragma once

#include "documents/BillSave.h"
#include "purchasing/InMemo/InMemoSql.h"
#include "purchasing/PaperEntry/PaperBill.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// An order or a supplier receipt received straight into stock from its '1'
// face ("入库&S"): one unaudited stock-in bill per store with a quantity
// received now, each with its total and supplier payable, the paper's rows
// raised by what they received and its state recomputed. All bills are saved
// together or none, and the received quantities are checked again under the
// unit's lock, so two workstations cannot receive the same remainder twice.
namespace purchasing {

// The refusal of a quantity above what is still to come, before the save and
// again inside it.
inline const QString ReceivedBeyondRemainText = QStringLiteral("入库数量不能大于剩余数量！");

// What the rows carry besides the paper: the working date (the bills' date)
// and the operator, input date and hour.
struct PaperStockInStamp {
    QDate workingDate;
    InMemoStamp row;
};
PaperStockInStamp CurrentPaperStockInStamp();

// One stock-in bill of the run: a store and the lines received into it now,
// in grid order, with the bill's amount (price x quantity, without tax).
struct PaperStockInBill {
    QString StorePos_ID;
    QList<PaperLine> lines;
    QString amount;
};

// The paper's stores as the database lists them ("select distinct
// StorePos_ID").
QStringList PaperStores(const PaperBill& bill);
// The bills of the run over those stores, in their order; a store without a
// line received into it now has none.
QList<PaperStockInBill> PaperStockInBills(const PaperBill& bill, const QStringList& stores);

// The statements, in the current database kind's dialect, every value
// quoted. A stock-in row of the bill: Firebird through P_AAUDITOR_I under
// number (empty: the procedure draws it), SQL Server as a row of @NewNo.
QString BuildPaperStockInRowSql(const PaperBill& bill, const PaperLine& line, const QString& number,
                                const PaperStockInStamp& stamp);
// The received quantity added to the paper row the line was typed on (its
// List_No).
QString BuildPaperReceivedSql(const PaperBill& bill, const PaperLine& line);
// The paper's state after a stock-in: P_AINDENT_STATE / P_aReceipt_STATE 'I'
// on Firebird, the same rule inline on SQL Server.
QString BuildPaperStockInStateSql(const PaperBill& bill);
// SQL Server: the payable of bill @NewNo made, or corrected when it has one,
// dated with the paper's date.
QString BuildPayableSql(const PaperBill& bill, const QString& amount, const PaperStockInStamp& stamp);
// The bill's total on its first row and its payable: Firebird through
// P_AAUDITOR_SUM for number, SQL Server for @NewNo (BuildPayableSql).
QString BuildPaperStockInTotalSql(const PaperBill& bill, const QString& number, const QString& amount,
                                  const PaperStockInStamp& stamp);

// The save of the bills (stores as PaperStores gives them); its check
// refuses when a row it touched now holds more received than ordered, with
// the focus on that row's "本次入库" cell.
TDBVar::BillSaveRequest BuildPaperStockInRequest(const PaperBill& bill, const QStringList& stores,
                                                 const PaperStockInStamp& stamp);

// The run: the checks (a quantity, none above the remainder), the question,
// the save and "直接入库成功！". True when the bills are stored; otherwise
// a refusal, a No or a failure has been shown and refusal carries the focus
// of a refusal.
bool PaperToStockIn(const PaperBill& bill, TDBVar::BillSaveRefusal* refusal = nullptr);

} // namespace purchasing
