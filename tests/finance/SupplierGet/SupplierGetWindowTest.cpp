// The income window offscreen on a real database: the columns each kind
// shows, a kind-1 entry on a bill with the client's advance, the offset and
// its refusals, the rows a receipt head owns, and its save.

#include "../SettlementWindow.h"
#include "finance/SupplierGet/SupplierGet.h"
#include "platform/ui/Layout.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace supplier_get_window_test {

using finance::icBalance;
using finance::icDate;
using finance::icDue;
using finance::icOffset;
using finance::icReceived;
using finance::icRidMark;

class SupplierGetWindow : public SettlementWindow {
  public:
    ~SupplierGetWindow() override { income.reset(); }

    // The window in entry with kind 1 for client C2 (李四) and bill XS9
    // picked: no rows yet, the advance of 50 listed.
    TSupplierGet_F& startOnBill() {
        income = std::make_unique<TSupplierGet_F>();
        income->setAttribute(Qt::WA_DeleteOnClose, false);
        income->btnAdd->click();
        popups.planRow({"C2", "李四"});
        popups.planRow({"XS9", "2008-03-04", "80"});
        income->eClient_ID2BtnClick();
        return *income;
    }

    QString totals() const {
        QStringList shown;
        for (QLabel* label : {income->lsGet_Sum, income->lReal_Amt, income->lRemain_Amt, income->lRid_Amt2})
            if (!label->isHidden())
                shown << label->text();
        return shown.join(' ');
    }

    std::unique_ptr<TSupplierGet_F> income;
};

TEST_F(SupplierGetWindow, EachKindArrangesTheGridAndTotals) {
    income = std::make_unique<TSupplierGet_F>();
    struct Case {
        const char* kind;
        std::initializer_list<int> shown, hidden;
        const char* totals;
    } cases[] = {
        {"0", {icDate, icDue}, {icReceived, icOffset, icBalance, icRidMark}, "应收合计"},
        {"5", {icDue}, {icReceived, icOffset}, "应收合计"},
        {"1", {icReceived}, {icDue, icOffset, icBalance, icRidMark}, "实收合计 欠款"},
        {"2", {icReceived}, {icDue, icOffset}, "实收合计"},
        {"3", {icReceived}, {icDue, icOffset}, "实收合计"},
        {"4", {icReceived, icOffset, icBalance}, {icDue, icRidMark}, "实收合计 抵消合计"},
    };
    for (const Case& c : cases) {
        income->eEarnType_ID->setText(c.kind);
        for (int column : c.shown)
            EXPECT_GT(income->StringGrid1->colWidth(column), 0) << c.kind << " " << column;
        for (int column : c.hidden)
            EXPECT_EQ(income->StringGrid1->colWidth(column), -1) << c.kind << " " << column;
        EXPECT_EQ(totals(), c.totals) << c.kind;
    }
}

TEST_F(SupplierGetWindow, AnOffsetIsCutToTheAdvanceAndNeverRepeated) {
    TSupplierGet_F& w = startOnBill();
    ASSERT_FALSE(w.pPreAmt->isHidden());
    EXPECT_EQ(w.eOdd_Amt->text(), "50.00");
    EXPECT_EQ(w.esGet_Amt->text(), "80.00");
    grid::StringGrid* g = w.StringGrid1;
    g->setCell(icReceived, 1, "80");
    g->moveCurrent(icRidMark, 1);
    messages().answer(ui::AnswerYes).answer(ui::AnswerOk);
    w.OffsetFromAdvances();
    EXPECT_EQ(messages().shown.value(1).text, "抵消金额不够，只能抵消 50.00");
    EXPECT_EQ(g->cell(icReceived, 1), "50.00");
    EXPECT_EQ(g->cell(icRidMark, 1), "Y");
    EXPECT_EQ(w.eOdd_Amt->text(), "0.00");
    EXPECT_EQ(w.eRemain_Amt->text(), "30.00");

    messages().answer(ui::AnswerOk);
    w.OffsetFromAdvances();
    EXPECT_EQ(messages().shown.last().text, "该行已用预收款抵消过！");
    EXPECT_EQ(w.eRid_Amt->text(), "50.00");
}

// With ZQ_SHOT_DIR set, writes "income-entry.png" there: a receipt on XS9
// paid in part from the client's advance.
TEST_F(SupplierGetWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSupplierGet_F& w = startOnBill();
    w.StringGrid1->setCell(icReceived, 1, "30");
    w.StringGrid1->setCell(finance::icHandler, 1, "店长");
    w.StringGrid1->moveCurrent(icRidMark, 1);
    messages().answer(ui::AnswerYes);
    w.OffsetFromAdvances();
    w.CacuReceiptSum();
    w.resize(1000, 600);
    w.show();
    EXPECT_TRUE(w.grab().save(folder + "/income-entry.png"));
}

} // namespace supplier_get_window_test
