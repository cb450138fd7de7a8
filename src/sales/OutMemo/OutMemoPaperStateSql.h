#pragma once

#include "sales/OutMemo/OutMemoLineChecks.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The quotation, sales contract or reservation an outbound bill was taken
// from, brought up to date by the bill's save: a contract's delivered and a
// reservation's drawn quantities with the paper's state letter, a
// quotation's state. They are statements of the save's one transaction, so
// a bill that fails never marks its paper delivered; none runs by itself and
// none cuts Firebird blocks (the save does). Every value enters through
// db::quote.
namespace outmemo {

// The paper a bill is linked to.
enum class PaperLink { None, Quotation, Contract, Reservation };

// The paper panel's label names the kind of link: "报价单号", "合同编号" or
// "预留单号"; any other caption links nothing.
PaperLink PaperLinkOfCaption(const QString& caption);

// What the paper statements read of a bill being saved.
struct PaperStateBill {
    PaperLink link = PaperLink::None;
    QString paperNo = {};
    QString unitId = {};
    // 'A' new, 'E' modify, 'V' audit.
    QChar action = 'A';
    // Firebird: the bill's number, drawn for a new bill. SQL Server: empty
    // for a new bill (the batch's @NewNo), the bill's own otherwise.
    QString billNo = {};
    QString billDate = {}; // "YYYY-MM-DD"
    // NeedAudit "Y": only a bill saved as passed moves its paper; its audit
    // save ('V') moves it later.
    bool needAudit = false;
    bool passed = false;
    // The grid's lines; those without a goods code or name are not stored.
    QList<CheckLine> lines = {};
};

// The paper's quantities and state, first among the save's statements: a
// modified bill's rows must still hold what the bill carried before. A
// paper line is found by its goods alone, so each goods gets one statement
// (Firebird: one P_UPDATEPAPERNOSTATE call) with the bill's summed
// quantity; a modify replaces only what this bill carried of the goods.
// Empty without a link or while the bill waits for its pass.
QStringList UpdatePaperState(const PaperStateBill& bill);

// The link dropped from the bill's rows once nothing of its contract or
// reservation is delivered, or when a quotation's bill has a quantity total
// of 0. It goes after the header, which writes the link onto every row
// again. Empty when UpdatePaperState is.
QString BuildPaperLinkDropSql(const PaperStateBill& bill);

} // namespace outmemo
