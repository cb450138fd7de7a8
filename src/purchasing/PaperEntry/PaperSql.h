#pragma once

#include "purchasing/PaperEntry/PaperBill.h"

#include <QString>

// The statements of purchase orders (aIndent) and supplier receipts
// (aReceipt), in the dialect of the current database kind. They take a
// paper the checks have normalised and quote every value.
namespace purchasing {

// What every row a save inserts carries besides the paper: the operator's
// name and the input date fixed at login.
struct PaperStamp {
    QString operatorName;
    QString inputDate;
};
PaperStamp CurrentPaperStamp();

// The lines that are stored: code and name set.
QList<PaperLine> StoredPaperLines(const PaperBill& bill);
// unit price x (1 + tax rate), money format, no separators.
QString PaperUnitPriceTaxText(const PaperLine& line);
// "金额合计" without separators.
QString PaperTotalText(const PaperBill& bill);

// Firebird: one row through P_AINDENT or P_aReceipt, "select … into
// RltNo"; an empty number lets the procedure number the paper. The
// procedure counts the row's RowNo after the paper's highest. amount: the
// total on the first row, "0" on the others.
QString BuildPaperProcedureSql(const PaperBill& bill, const PaperLine& line, const QString& number,
                               const QString& amount, const PaperStamp& stamp);
// SQL Server: one row with the unit's next List_No; rowNo and number are
// expressions ("3", "@RowNo"; "@NewNo", a quoted number).
QString BuildPaperInsertSql(const PaperBill& bill, const PaperLine& line, const QString& rowNo,
                            const QString& number, const QString& amount, const PaperStamp& stamp);
// SQL Server: @RowNo := the paper's highest RowNo + 1.
QString BuildPaperNextRowNoSql(const PaperBill& bill, const QString& number);
// A saved row rewritten in place under the paper's (new) number; its goods,
// order link, operator, total and received quantity are kept.
QString BuildPaperUpdateSql(const PaperBill& bill, const PaperLine& line, const QString& number);
// A saved row deleted unless something has been received into it.
QString BuildPaperRowDeleteSql(const PaperBill& bill, const QString& listNo);

// After an edit of the paper: its state from the stock-in rows naming it
// and its received quantities ('N', 'G', 'L', 'E'), and its total on the
// row with RowNo 1. Firebird: the state procedure with 'E'.
QString BuildInDentStateSql(const QString& unitId, const QString& number, const QString& total);
QString BuildReceiptStateSql(const QString& unitId, const QString& number, const QString& total);
QString BuildPaperStateSql(const PaperBill& bill, const QString& number, const QString& total);
// The order a receipt answers marked 'R' ("已回执").
QString MarkOrderAnsweredSql(const QString& unitId, const QString& orderNo);
// An order no receipt answers any more: its state again as after an edit
// of the order, its total kept.
QString BuildFreedOrderStateSql(const QString& unitId, const QString& orderNo);

} // namespace purchasing
