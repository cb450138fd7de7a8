#include "finance/Settlement/SettlementRules.h"

#include "platform/text/Gbk.h"

#include <algorithm>

namespace finance {

using TMVars::Money;

namespace {

// The width of the line's invoice column in both ledgers.
constexpr int invoiceBytes = 15;

void mark(Settlement& s, const OpenBill& bill, SettlementLine& line, const MarkContext& context) {
    const Money open = bill.open;
    Money part = open;
    // The bill marked when the money runs short gets what is left, and
    // every bill after it nothing. What is left is never below 0: after the
    // amount was lowered under the parts already given, a further bill would
    // otherwise take a negative part that hides the shortage from the check
    // and lowers the bill's received total.
    if (open > Money() && s.amount - (s.setOff + open) < Money())
        part = std::clamp(s.amount - s.setOff, Money(), open);
    s.setOff += part;
    line.billNo = bill.billNo;
    line.date = context.workDate;
    line.due = open;
    line.paid = part;
    line.handler = context.operatorName;
    line.seller = context.withSeller ? bill.seller : QString();
    line.invoice = InvoiceText(context.invoiceFromHead ? context.headInvoice : bill.invoices);
    if (s.advanceMode) {
        line.setOff = part;
        line.ridMark = QStringLiteral("Y");
    }
}

// Column 1 (the saved line in a modify) and the remark stay.
void unmark(Settlement& s, SettlementLine& line) {
    s.setOff -= line.paid;
    SettlementLine kept;
    kept.savedLineNo = line.savedLineNo;
    kept.remark = line.remark;
    line = kept;
}

} // namespace

bool SettlementLine::takesPart() const {
    return !date.trimmed().isEmpty() && !paid.isZero();
}

Money Settlement::remain() const {
    return amount - setOff;
}

void ToggleBillMark(Settlement& settlement, int row, const MarkContext& context) {
    if (row < 0 || row >= settlement.bills.size())
        return;
    while (settlement.lines.size() < settlement.bills.size())
        settlement.lines.append(SettlementLine());
    OpenBill& bill = settlement.bills[row];
    bill.marked = !bill.marked;
    if (bill.marked)
        mark(settlement, bill, settlement.lines[row], context);
    else
        unmark(settlement, settlement.lines[row]);
}

void CacuHaveSum(Settlement& settlement) {
    Money sum;
    for (SettlementLine& line : settlement.lines) {
        if (line.date.trimmed().isEmpty())
            continue;
        sum += line.paid;
        if (settlement.advanceMode)
            line.setOff = line.paid;
    }
    settlement.setOff = sum;
}

QString InvoiceText(const QString& invoices) {
    return text::gbkLeft(invoices, invoiceBytes);
}

} // namespace finance
