// The spreading rule: the amount goes to the bills in the order they are
// marked, each paid in full while the money lasts.

#include "finance/Settlement/SettlementRules.h"

#include <gtest/gtest.h>

namespace settlement_rules_test {

using finance::MarkContext;
using finance::Settlement;
using TMVars::Money;

Money m(const char* text) {
    return Money::fromText(text);
}

// Bills are numbered XS1, XS2 and so on in list order, and each gets an empty line slot.
Settlement receipt(const char* amount, std::initializer_list<const char*> open) {
    Settlement s;
    s.amount = m(amount);
    for (const char* o : open) {
        finance::OpenBill bill;
        bill.billNo = "XS" + QString::number(s.bills.size() + 1);
        bill.open = m(o);
        s.bills.append(bill);
    }
    s.lines.resize(s.bills.size());
    return s;
}

// By default this is the client side: the line keeps the seller and does not take its invoice from
// the head.
MarkContext markedBy(const QString& headInvoice = {}, bool supplier = false) {
    MarkContext c;
    c.workDate = "2024-06-01";
    c.operatorName = "op";
    c.headInvoice = headInvoice;
    c.invoiceFromHead = supplier;
    c.withSeller = !supplier;
    return c;
}

const MarkContext context = markedBy();

finance::SettlementLine dated(const QString& date, const char* paid) {
    finance::SettlementLine line;
    line.date = date;
    line.paid = m(paid);
    return line;
}

// Joins what each line paid, or "-" for a line that takes no part. For example: "60 40 -".
QString parts(const Settlement& s) {
    QStringList shown;
    for (const auto& line : s.lines)
        shown << (line.takesPart() ? line.paid.toSqlText() : QStringLiteral("-"));
    return shown.join(' ');
}

struct Case {
    const char* name;
    const char* amount;
    std::initializer_list<const char*> open;
    std::initializer_list<int> toggles; // list rows, in the order clicked
    const char* parts;                  // the lines that take part ("-": not saved)
    const char* setOff;
    const char* remain;
};

TEST(SettlementRules, SpreadsTheAmountInTheOrderMarked) {
    // For "marked out of order", 100 gives 30 to row 2, then 60 to row 0, then the 10 left to row
    // 1. For "a negative bill", -20 raises the 100 to 120, then row 0 takes 60, so 40 is set off
    // and 60 remains.
    const Case cases[] = {
        {"in full while it lasts", "100", {"60", "60", "30"}, {0, 1, 2}, "60 40 -", "100", "0"},
        {"unmarking gives back that part only",
         "100",
         {"60", "60", "30"},
         {0, 1, 2, 0},
         "- 40 -",
         "40",
         "60"},
        {"marked out of order", "100", {"60", "60", "30"}, {2, 0, 1}, "60 10 30", "100", "0"},
        {"a negative bill raises the remainder", "100", {"60", "-20"}, {1, 0}, "60 -20", "40", "60"},
        {"more money than bills", "100", {"30.5", "19.25"}, {0, 1}, "30.5 19.25", "49.75", "50.25"},
        {"a bill marked again is spread anew", "100", {"60", "60"}, {0, 1, 0, 0}, "60 40", "100", "0"},
    };
    for (const Case& c : cases) {
        Settlement s = receipt(c.amount, c.open);
        for (int row : c.toggles)
            finance::ToggleBillMark(s, row, context);
        EXPECT_EQ(parts(s), c.parts) << c.name;
        EXPECT_EQ(s.setOff, m(c.setOff)) << c.name;
        EXPECT_EQ(s.remain(), m(c.remain)) << c.name;
    }
}

// After the amount is lowered below the parts already given, a further bill
// takes nothing rather than a negative part that would hide the shortage.
TEST(SettlementRules, ALoweredAmountGivesAFurtherBillNothing) {
    // The first bill takes 80 of the 100.
    Settlement s = receipt("100", {"80", "50"});
    finance::ToggleBillMark(s, 0, context);
    s.amount = m("50");
    // The amount is now 50, which is 30 less than the 80 already given, so the second bill is
    // marked but takes no part. The remainder shows the shortage as -30.
    finance::ToggleBillMark(s, 1, context);
    EXPECT_EQ(parts(s), "80 -");
    EXPECT_TRUE(s.bills[1].marked);
    EXPECT_EQ(s.remain(), m("-30"));
}

TEST(SettlementRules, AMarkedLineCarriesTheBillAndTheSideWords) {
    Settlement s = receipt("100", {"60"});
    s.bills[0].seller = "张三";
    s.bills[0].invoices = "FP0001,FP0002,FP0003";
    finance::ToggleBillMark(s, 0, context);
    const auto& line = s.lines[0];
    EXPECT_EQ(line.billNo, "XS1");
    EXPECT_EQ(line.date, "2024-06-01");
    EXPECT_EQ(line.due, m("60"));
    EXPECT_EQ(line.handler, "op");
    EXPECT_EQ(line.seller, "张三");
    // The invoices are cut to their first 15 characters.
    EXPECT_EQ(line.invoice, "FP0001,FP0002,F");
    EXPECT_EQ(line.ridMark, "");
    EXPECT_TRUE(line.setOff.isZero());

    // The supplier side: the head's invoice, no salesperson; advance mode
    // marks the line as set off.
    Settlement p = receipt("100", {"60"});
    // In advance mode, marking sets the line's set-off to its full paid amount and sets ridMark to
    // "Y".
    p.advanceMode = true;
    p.bills[0].seller = "张三";
    finance::ToggleBillMark(p, 0, markedBy("NO7", true));
    EXPECT_EQ(p.lines[0].invoice, "NO7");
    EXPECT_EQ(p.lines[0].seller, "");
    EXPECT_EQ(p.lines[0].setOff, m("60"));
    EXPECT_EQ(p.lines[0].ridMark, "Y");
}

TEST(SettlementRules, InvoiceTextCutsOnACharacterBoundary) {
    const struct {
        QString invoices, cut;
    } cases[] = {
        {"", ""},
        {"123456789012345", "123456789012345"},
        {"1234567890123456", "123456789012345"},
        {"发票号码一二三四", "发票号码一二三"},
        {"1发票号码一二三四", "1发票号码一二三"},
    };
    // The expected cuts fit a limit of 15 in which each of these Chinese characters counts 2.
    // Eight of them make 16, so the last one is dropped, leaving 14; with a leading digit, 1 + 14
    // = 15 fits exactly.
    for (const auto& c : cases)
        EXPECT_EQ(finance::InvoiceText(c.invoices), c.cut) << c.invoices.toStdString();
}

TEST(SettlementRules, CacuHaveSumCountsTheLinesWithADate) {
    Settlement s = receipt("100", {"60", "30", "10"});
    s.advanceMode = true;
    s.lines[0] = dated("2024-06-01", "55.5");
    s.lines[1] = dated("", "30");
    s.lines[2] = dated("2024-06-01", "0.25");
    // Only the lines with a date count: 55.5 + 0.25 = 55.75. The undated line that paid 30 is set
    // off nothing.
    finance::CacuHaveSum(s);
    EXPECT_EQ(s.setOff, m("55.75"));
    EXPECT_EQ(s.lines[0].setOff, m("55.5"));
    EXPECT_TRUE(s.lines[1].setOff.isZero());
}

} // namespace settlement_rules_test
