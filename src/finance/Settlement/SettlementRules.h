#pragma once

#include "core/text/Money.h"

#include <QList>
#include <QString>

// The settlement of one receipt or payment as plain values: the open bills
// listed for the partner, the settlement grid's rows beside them, and the
// rules that spread the amount over the bills in the order they are marked.
// No widgets and no database here, so both windows and their tests share
// them.
namespace finance {

// A row of the open-bills list.
struct OpenBill {
    QString billNo, date, seller, inputMan, invoices;
    TMVars::Money open; // what the bill still owes; negative when the partner is owed
    bool marked = false;
};

// The settlement grid's row of a listed bill (grid row n+1 = list row n).
struct SettlementLine {
    QString savedLineNo;             // column 1: the saved line's number (modify)
    QString billNo;                  // column 2: the advance word for an advance row in modify
    QString date;                    // column 3, "YYYY-MM-DD"
    TMVars::Money due, paid, setOff; // columns 4, 5, 6
    QString invoice, handler, remark, ridMark, seller; // columns 8, 9, 10, 11, 12

    // Saved only with a date and an amount: a bill marked after the money
    // ran out keeps its mark but pays nothing.
    bool takesPart() const;
};

struct Settlement {
    TMVars::Money amount;     // R: eThisSum
    TMVars::Money setOff;     // H: eHaveSum
    bool advanceMode = false; // the partner's advance is set off (head kind 'B')
    QList<OpenBill> bills;
    QList<SettlementLine> lines; // same size as bills

    // 剩余金额: R - H.
    TMVars::Money remain() const;
};

struct MarkContext {
    QString workDate;             // the marked line's date
    QString operatorName;         // its handler
    QString headInvoice;          // the head's invoice number
    bool invoiceFromHead = false; // supplier side: the head's invoice, not the bill's
    bool withSeller = true;       // client side: the bill's salesperson
};

// Switches the mark of list row `row` and fills or empties its line: a
// marked bill gets its open amount, or what is left of the amount when that
// is less; unmarking gives back that bill's part only.
void ToggleBillMark(Settlement& settlement, int row, const MarkContext& context);

// H from the lines that hold a date; in advance mode each such line's
// amount is also its set-off.
void CacuHaveSum(Settlement& settlement);

// A bill's invoice numbers as they fit the line's invoice column: at most
// 15 bytes, cut on a character boundary.
QString InvoiceText(const QString& invoices);

} // namespace finance
