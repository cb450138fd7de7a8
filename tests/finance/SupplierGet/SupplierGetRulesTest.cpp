// The income window's rules without a window: the columns each kind shows,
// the receivable text of a row, the totals and the use of advances.

#include "finance/SupplierGet/SupplierGetSql.h"

#include <gtest/gtest.h>

namespace supplier_get_rules_test {

using finance::AdvanceRow;
using finance::IncomeRow;
using finance::OffsetOutcome;
using TMVars::Money;

Money m(const char* text) {
    return Money::fromText(text);
}

// Lists the indexes of the columns the layout marks shown, from 1 up to but not including
// icColumnCount, so column 0 is never reported. For kind 4 this gives "2 4 5 6 7 8 9"; trimmed()
// drops the trailing space.
QString shownColumns(const finance::IncomeLayout& layout) {
    QString shown;
    for (int column = 1; column < finance::icColumnCount; ++column)
        if (layout.column[column])
            shown += QString::number(column) + " ";
    return shown.trimmed();
}

// Names the total flags in a fixed order (due, received, owed, offset, bill panel), so each
// expected string must list them in that same order.
QString shownTotals(const finance::IncomeLayout& layout) {
    QStringList totals;
    if (layout.dueSum)
        totals << "应收";
    if (layout.receivedSum)
        totals << "实收";
    if (layout.owedSum)
        totals << "欠款";
    if (layout.offsetSum)
        totals << "抵消";
    if (layout.billPanel)
        totals << "bill";
    return totals.join(' ');
}

// Each case gives the kind id, its name, the mark flag, the expected shown columns and the
// expected totals. The mark adds column 10, and only for kind 1.
TEST(SupplierGetLayout, EachKindShowsItsColumnsAndTotals) {
    struct Case {
        const char* kind;
        const char* name;
        bool marked;
        const char* columns;
        const char* totals;
    } cases[] = {
        {"0", "期初应收款", false, "2 3 7 8 9", "应收"},
        {"5", "应收欠款", false, "2 3 7 8 9", "应收"},
        {"1", "经营收入", false, "2 4 7 8 9", "实收 欠款 bill"},
        {"1", "经营收入", true, "2 4 7 8 9 10", "实收 欠款 bill"},
        {"2", "借入款项", false, "2 4 7 8 9", "实收"},
        {"3", "收回欠款", false, "2 4 7 8 9", "实收"},
        {"4", "预收款项", false, "2 4 5 6 7 8 9", "实收 抵消"},
        // The mark shows on kind 1 only.
        {"3", "收回欠款", true, "2 4 7 8 9", "实收"},
    };
    for (const Case& c : cases) {
        const finance::IncomeLayout layout = finance::LayoutOfKind(c.kind, c.name, c.marked);
        // The kind is streamed into the message so a failure names the case that broke.
        EXPECT_EQ(shownColumns(layout), c.columns) << c.kind;
        EXPECT_EQ(shownTotals(layout), c.totals) << c.kind;
    }
    const finance::IncomeLayout advance = finance::LayoutOfKind("4", "预收款项");
    // A shown column reports a positive width and a hidden one reports -1. Kind 4 shows offset at
    // 70 and balance at 65, and hides the saved number and the due.
    EXPECT_EQ(finance::IncomeColumnWidth(advance, finance::icOffset), 70);
    EXPECT_EQ(finance::IncomeColumnWidth(advance, finance::icBalance), 65);
    EXPECT_EQ(finance::IncomeColumnWidth(advance, finance::icSavedNo), -1);
    EXPECT_EQ(finance::IncomeColumnWidth(advance, finance::icDue), -1);
}

// The third argument is the row number. For kind 1, only row 1 shows the bill's due and later rows
// show nothing. Kind 0 shows the row's own amount, and kind 3 shows nothing.
TEST(SupplierGetRules, ReceivableTextByKindAndRow) {
    const Money due = m("100");
    const Money own = m("35.5");
    EXPECT_EQ(finance::ReceivableOf("1", "经营收入", 1, due, own), due);
    EXPECT_EQ(finance::ReceivableOf("1", "经营收入", 2, due, own), Money());
    EXPECT_EQ(finance::ReceivableOf("0", "期初应收款", 3, due, own), own);
    EXPECT_EQ(finance::ReceivableOf("3", "收回欠款", 1, due, own), Money());
}

// The due is fixed at 1 on every row, so totals.due counts the dated rows that were summed.
IncomeRow row(const char* date, const char* received, const char* offset = "0") {
    IncomeRow r;
    r.date = date;
    r.received = m(received);
    r.offset = m(offset);
    r.due = m("1");
    return r;
}

// Worked trace: the dated rows give 40 + 25.5 = 65.5 received, and the undated 999 is skipped.
// Owed is 100 - 65.5 = 34.5. The offset is 5, the balance is 65.5 - 5 = 60.5, and due is two rows
// of 1, which makes 2.
TEST(SupplierGetRules, TotalsCountDatedRowsOnly) {
    const QList<IncomeRow> rows = {row("2024-06-01", "40"), row("", "999"), row("2024-06-02", "25.5", "5")};
    const finance::IncomeTotals totals = finance::IncomeTotalsOf(rows, m("100"));
    EXPECT_EQ(totals.received, m("65.5"));
    EXPECT_EQ(totals.owed, m("34.5"));
    EXPECT_EQ(totals.offset, m("5"));
    EXPECT_EQ(totals.balance, m("60.5"));
    EXPECT_EQ(totals.due, m("2"));
}

// Saved numbers start at 7 and rise by one per advance. The used amount and the amount read as
// used start equal.
QList<AdvanceRow> advances(std::initializer_list<std::pair<const char*, const char*>> receivedUsed) {
    QList<AdvanceRow> rows;
    for (const auto& [received, used] : receivedUsed) {
        AdvanceRow a;
        a.savedNo = int(rows.size()) + 7;
        a.received = m(received);
        a.used = a.usedLoaded = m(used);
        rows << a;
    }
    return rows;
}

// Joins each advance's used amount, in list order, as its SQL text.
QString used(const QList<AdvanceRow>& rows) {
    QStringList shown;
    for (const AdvanceRow& a : rows)
        shown << a.used.toSqlText();
    return shown.join(' ');
}

// Trace of the capped case: the advances hold (60 - 10) + 80 = 130. The row of 150 is cut to 130
// and both advances end fully used, "60 80". In the third case the first advance gives only its
// remaining 10, and the second gives 20.
TEST(SupplierGetRules, OffsetUsesAdvancesInOrderEachFully) {
    struct Case {
        const char* amount;
        std::initializer_list<std::pair<const char*, const char*>> advances;
        OffsetOutcome outcome;
        const char* received; // the row's amount afterwards
        const char* used;
    } cases[] = {
        {"70", {{"50", "0"}, {"50", "0"}}, OffsetOutcome::Offset, "70", "50 20"},
        {"100", {{"60", "0"}, {"80", "0"}}, OffsetOutcome::Offset, "100", "60 40"},
        // An advance partly used earlier gives only what is left of it.
        {"30", {{"50", "40"}, {"50", "0"}}, OffsetOutcome::Offset, "30", "50 20"},
        // More than the advances hold: the amount is cut to their balance.
        {"150", {{"60", "10"}, {"80", "0"}}, OffsetOutcome::Capped, "130", "60 80"},
    };
    for (const Case& c : cases) {
        IncomeRow r = row("2024-06-01", c.amount);
        QList<AdvanceRow> a = advances(c.advances);
        EXPECT_EQ(finance::OffsetFromAdvances(r, a), c.outcome) << c.amount;
        EXPECT_EQ(r.received, m(c.received)) << c.amount;
        // The row is marked Y for both the Offset and the Capped outcome.
        EXPECT_EQ(r.ridMark, "Y");
        EXPECT_EQ(used(a), c.used) << c.amount;
    }
}

// The advances' use follows the rows marked in this entry as they are now:
// rows read marked were paid before, undated rows are not saved.
TEST(SupplierGetRules, OffsetsRespreadFromTheRowsMarkedNow) {
    // Builds a row marked Y now. A given readMark is stored as the mark read from the database,
    // and an empty date makes the row undated.
    const auto marked = [](const char* received, const char* readMark = nullptr,
                           const char* date = "2024-06-01") {
        IncomeRow r = row(date, received);
        r.ridMark = "Y";
        if (readMark) {
            finance::IncomeLoaded loaded;
            loaded.ridMark = readMark;
            r.loaded = loaded;
        }
        return r;
    };
    struct Case {
        const char* name;
        QList<IncomeRow> rows;
        std::initializer_list<std::pair<const char*, const char*>> advances;
        const char* used;
        const char* left;
    } cases[] = {
        {"one row", {marked("70")}, {{"50", "0"}, {"50", "0"}}, "50 20", "0"},
        {"two rows",
         {marked("30"), row("2024-06-01", "99"), marked("40")},
         {{"50", "0"}, {"50", "0"}},
         "50 20",
         "0"},
        {"row gone", {row("2024-06-01", "20")}, {{"50", "0"}, {"50", "0"}}, "0 0", "0"},
        {"read marked", {marked("40", "Y"), marked("30", "")}, {{"50", "0"}, {"50", "0"}}, "30 0", "0"},
        {"undated", {marked("30", nullptr, "")}, {{"50", "0"}}, "0", "0"},
        {"used before", {marked("30")}, {{"50", "40"}, {"50", "0"}}, "50 20", "0"},
        {"raised after", {marked("120")}, {{"50", "0"}, {"50", "0"}}, "50 50", "20"},
    };
    // Trace: in "read marked", the row read as Y counts as paid before and is not spread again.
    // Only the 30 is spread, giving "30 0". In "raised after", 120 exceeds the 100 held, so 20 is
    // left over. In "two rows", 30 + 40 = 70 gives "50 20", and the unmarked 99 is ignored.
    for (const Case& c : cases) {
        QList<AdvanceRow> a = advances(c.advances);
        for (AdvanceRow& advance : a)
            advance.used += m("5"); // an earlier spread of this entry, taken back
        // The 5 added just before does not survive. The expected use starts again from the amount
        // read as used, so "one row" still gives "50 20".
        EXPECT_EQ(finance::RespreadOffsets(c.rows, a), m(c.left)) << c.name;
        EXPECT_EQ(used(a), c.used) << c.name;
    }
}

// Each refused case leaves the row's amount, its mark and the advance's use exactly as they were.
TEST(SupplierGetRules, OffsetRefusedRowsChangeNothing) {
    struct Case {
        IncomeRow row;
        OffsetOutcome outcome;
    };
    IncomeRow marked = row("2024-06-01", "30");
    marked.ridMark = "Y";
    const Case cases[] = {
        {row("", "30"), OffsetOutcome::NoDate},
        {row("2024-06-01", "0"), OffsetOutcome::NoAmount},
        // Offset once already: a second offset would use the advances twice.
        {marked, OffsetOutcome::AlreadyMarked},
    };
    for (const Case& c : cases) {
        IncomeRow r = c.row;
        QList<AdvanceRow> a = advances({{"50", "0"}});
        EXPECT_EQ(finance::OffsetFromAdvances(r, a), c.outcome);
        EXPECT_EQ(r.received, c.row.received);
        EXPECT_EQ(r.ridMark, c.row.ridMark);
        EXPECT_EQ(used(a), "0");
    }
}

TEST(SupplierGetRules, LoadedRowKeepsWhatWasReadAndShowsTheDefaultDateForAnOpenReceivable) {
    // GetOrder_ID, sGet_Date, sGet_Amt, sReal_Amt, Rid_Amt, RidMark, ComeNo.
    const QStringList open = {"12", "2024-05-01T00:00:00", "100.0000", "0", "0", "", "-1"};
    // The open receivable (nothing received, ComeNo -1) shows the default date passed in. The date
    // as read is kept in loaded, cut to the day.
    const IncomeRow r = finance::IncomeRowOfRead(open, "2024-06-01");
    EXPECT_EQ(r.savedNo, 12);
    EXPECT_FALSE(r.headLine());
    EXPECT_EQ(r.date, "2024-06-01");
    ASSERT_TRUE(r.loaded.has_value());
    EXPECT_EQ(r.loaded->date, "2024-05-01");

    QStringList received = open;
    received[3] = "40";
    received[6] = "3";
    // With 40 received and ComeNo 3, the row keeps its read date and counts as a receipt head's
    // line.
    const IncomeRow h = finance::IncomeRowOfRead(received, "2024-06-01");
    EXPECT_EQ(h.date, "2024-05-01");
    EXPECT_TRUE(h.headLine());
}

// Halves round away from zero: 10.005 becomes 10.01 and -10.005 becomes -10.01. 10.0049 falls to
// 10.
TEST(SupplierGetRules, AmountsRoundToTheCentAwayFromZero) {
    EXPECT_EQ(finance::ToCent(m("10.005")), m("10.01"));
    EXPECT_EQ(finance::ToCent(m("-10.005")), m("-10.01"));
    EXPECT_EQ(finance::ToCent(m("10.0049")), m("10"));
}

} // namespace supplier_get_rules_test
