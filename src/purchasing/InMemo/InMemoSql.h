#pragma once

#include "codes/QuickAdds/QuickAddsSql.h"
#include "purchasing/InMemo/InMemoBill.h"

#include <QString>
#include <QStringList>

// The stock-in bill's statements, in the dialect of the current database
// kind. They take a bill the checks have normalised (numbers without
// separators, dates completed) and quote every value.
namespace purchasing {

// What every row of a save carries besides the bill: the operator's name
// (10 characters), the server date read at login, the hour.
struct InMemoStamp {
    QString operatorName;
    QString serverDate;
    QString hour;
};
InMemoStamp CurrentInMemoStamp();

// The audit values a saved bill is written with.
struct InMemoAudit {
    QChar letter = 'I';
    QString man;
    QString date;
};

// The lines that are stored: code and name set.
QList<InMemoLine> StoredLines(const InMemoBill& bill);
// unit price x (1 + tax rate), money format, no separators.
QString UnitPriceTaxText(const InMemoLine& line);
// A bill gets a payable unless it is opening stock ("qch001") or, with
// stock-in auditing, is not saved as passed.
bool HasPayable(const InMemoBill& bill, QChar auditLetter);

// Firebird: the line through P_AAUDITOR_I, "select … into RltNo"; an empty
// number lets the procedure draw the bill's number.
QString BuildAuditorProcedureSql(const InMemoBill& bill, const InMemoLine& line, const QString& number,
                                 const InMemoStamp& stamp);
// SQL Server: the line as a row of bill @NewNo, with the bill's amounts
// (line 1 of a new bill) or "0" / empty texts.
QString BuildAuditorRowSql(const InMemoBill& bill, const InMemoLine& line, const QString& shouldAmt,
                           const QString& realAmt, const InMemoStamp& stamp);
// SQL Server: the payable of bill @NewNo made or corrected; empty when the
// bill has none (HasPayable) or no number.
QString BuildSupplierPaySql(const InMemoBill& bill, QChar auditLetter, const InMemoStamp& stamp);
// The received quantities of the linked order or receipt: one call (SQL
// Server: one statement) per goods and store with the summed quantity, and
// on SQL Server the paper's state. Nothing without a paper, or with
// stock-in auditing unless the bill is saved as passed. number: the bill's
// own (Firebird, or a saved bill); a new SQL Server bill's is @NewNo.
QStringList BuildLinkedPaperSql(const InMemoBill& bill, QChar auditLetter, const QString& number);
// Firebird: P_UPDATEPAPERNOSTATE for one goods and store of the order (or
// receipt) with the quantity in the procedure's mode, for bill number.
QString BuildPaperQuantitySql(bool order, QChar mode, const QString& unit, const QString& paper,
                              double quantity, const QString& store, const QString& goods,
                              const QString& number);
// SQL Server: the state of the order (or receipt) after its received
// quantities changed; one with nothing received is open again and the bill
// loses its link. paper and billNo are SQL: a literal or a variable.
QString BuildPaperStateSql(bool order, const QString& unit, const QString& paper, const QString& billNo);
// P_Back_Num_U: a positive quantity books more back onto the lots the
// return leaves, a negative one takes back.
QString BuildBackNumSql(const InMemoBill& bill, const InMemoLine& line, double quantity);
QString BuildBackNumSql(const QString& unit, const QString& goods, const QString& store, const QString& batch,
                        double quantity);
// A saved line rewritten in place, then the outbound lines issued from it
// following its cost, batch and dates.
QStringList BuildSavedLineSql(const InMemoBill& bill, const InMemoLine& line, const InMemoAudit& audit,
                              const QString& number);
// Firebird: the totals on line 1 with the payable (P_AAUDITOR_SUM) when the
// bill has one, else the totals alone; SQL Server: the totals alone.
QString BuildTotalsSql(const InMemoBill& bill, QChar auditLetter, const QString& number,
                       const InMemoStamp& stamp);
// The goods' empty cost, first and lowest prices and shelf life filled from
// the lines; a value already set is never overwritten.
QStringList BuildCatalogueFillSql(const InMemoBill& bill);
// Whole months from the production date to the valid-until date
// ("YYYYMMDD"): days / 30.4375, truncated; 0 when either is no date.
int ShelfLifeMonths(const QString& createDate, const QString& validDate);

// The concise interface's goods, the typed price standing for the cost.
using ConciseGoods = codes::TypedGoods;
QString BuildConciseGoodsLookupSql(const ConciseGoods& goods);
QString BuildConciseGoodsUpdateSql(const ConciseGoods& goods, const QString& goodsId);
QString BuildConciseGoodsInsertSql(const ConciseGoods& goods);

// A cell's number as typed, separators and all; 0 for no number.
double InMemoNumber(const QString& text);
// The goods as the messages name them: name and model (规格型号).
QString InMemoGoodsText(const InMemoLine& line);
// The refusals of a line that would leave its lot below what was issued
// from it, or return more than the store (or batch) holds; quantities in
// the quantity format.
QString IssuedBelowText(const InMemoLine& line, double quantity, const QString& issued);
QString ReturnBeyondStockText(const InMemoBill& bill, const InMemoLine& line, const QString& stock,
                              double extra);

// The focus of a refusal on a grid cell: "StringGrid1:<row>:<column field>".
QString InMemoCellFocus(int row, const QString& column);

} // namespace purchasing
