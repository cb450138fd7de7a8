// The sales and staff reports run from the report centre: each under its
// right on its layout with its rows, the rankings' titles, the salesman
// ranking's freight column, the salesman's detail handed to its routine,
// and hostile codes.

#include "core/controls/ComboSMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/services/ReportServices.h"
#include "platform/rpt/Document.h"
#include "printing/support/ShownPreviews.h"
#include "reports/SellerDetail/SellerDetail.h"
#include "reports/support/StockSalesFixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace salesreportstest {

using shownpreviews::detailRows;
using shownpreviews::filledTexts;

// The conditions left as a shop would: zero quantities not printed,
// services left out, transfers counted on the statistics tab and left out
// on the monthly tab, December 2026.
class SalesReports : public StockSalesFixture {
  protected:
    SalesReports() {
        // The constructor sets shop defaults before each test. Individual tests then override
        // single controls, such as cbKuNone in the salesman detail test or the sort radio in the
        // ranking test.
        form->cbPrintZero->setChecked(true);
        form->cbNotFW->setChecked(true);
        form->cbKuNone->setChecked(false);
        form->cbNotFW2->setChecked(true);
        form->cbKuNone2->setChecked(true);
        // The year control feeds the monthly statement; 2026 matches the seeded December lines.
        form->eYear->setValue(2026);
        form->rbSortNum->setChecked(true);
    }
    // Clears the salesman-detail binding. A handler installed by a test captures that test's
    // locals by reference and must not outlive it.
    ~SalesReports() override { bindings().sellerSalesDetail = {}; }

    // The one preview the run showed.
    std::shared_ptr<const rpt::Document> runShowingOne() {
        // Records a failure and returns nullptr unless exactly one preview was shown. Callers then
        // stop with ASSERT_TRUE.
        run();
        std::vector<shownpreviews::Shown> shown = shownpreviews::takePreviews();
        EXPECT_EQ(shown.size(), 1u);
        return shown.size() == 1 ? shown[0].pages : nullptr;
    }
};

// Returns the first text run on page 1 whose tag names the item, or nullptr when none does. The
// freight test compares these runs' rectangles.
const rpt::TextRun* firstRun(const rpt::Document& pages, const QString& item) {
    for (const rpt::Entry& entry : pages.page(1).entries)
        if (const auto* run = std::get_if<rpt::TextRun>(&entry); run && run->tag.itemName == item)
            return run;
    return nullptr;
}

TEST_F(SalesReports, EachReportShowsItsRowsUnderItsRight) {
    const struct {
        const char* report;
        const char* right;
        const char* periodLabel; // empty: the layout has none
        QString period;
        int rows;
        bool shift = false; // hours 9 to 10
    } cases[] = {
        {"药品销售排行榜", "D6", "lPerOut_Date1", "统计日期：2026-12-01 至 2026-12-31", 3},
        {"销售业绩表", "DM", "lPerOut_Date2", "统计日期：2026-12-01 至 2026-12-31", 7},
        {"销售明细表", "D4", "lPerOut_Date", "统计日期：2026-12-01 至 2026-12-31", 5},
        {"销售明细表", "D4", "lPerOut_Date", "统计日期：2026-12-01 至 2026-12-31  班次：从 9 时 至 10 时", 2,
         true},
        {"销售情况汇总表", "D8", "lPerOut_Date", "统计日期：2026-12-01 至 2026-12-31", 4},
        {"销售情况月份汇总表", "DO", "", "", 3},
        {"销售退货清单", "DK", "lStatDate1", "统计日期：2026-12-01 至 2026-12-31", 1},
        {"登录人员销售统计表", "DQ", "lDate1", "统计日期：2026-12-01 至 2026-12-31", 6},
        {"业务员销售排行榜", "DR", "lDate2", "统计日期：2026-12-01 至 2026-12-31", 2},
    };
    // Each case runs from a fresh choice of report, with only the shift switch changed. The hours
    // 9 and 10 are set every time but only take effect when the switch is checked. In that case
    // the detail shrinks from 5 rows to 2 and the period label gains the shift text.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.report);
        choose(QString::fromUtf8(one.report));
        form->cbWorkTime->setChecked(one.shift);
        form->eBeginHour->setValue(9);
        form->eEndHour->setValue(10);
        // The asked list is cleared so that each run must ask exactly one right, its own.
        asked.clear();
        const auto pages = runShowingOne();
        ASSERT_TRUE(pages);
        EXPECT_EQ(asked, QStringList{one.right});
        EXPECT_EQ(detailRows(*pages, 1), one.rows);
        // An empty period label marks a layout without a period line, which is the monthly
        // summary; the check is skipped.
        if (*one.periodLabel) {
            EXPECT_EQ(filledTexts(*pages, 1, one.periodLabel), one.period);
        }
    }
}

// The ledgers keep dates as timestamps: a day prints without its midnight.
TEST_F(SalesReports, ADatePrintsAsItsDay) {
    choose("销售退货清单");
    const auto pages = runShowingOne();
    ASSERT_TRUE(pages);
    // The ledger date prints as the bare day, with no time part.
    EXPECT_EQ(filledTexts(*pages, 1, "QRDBText1"), "2026-12-11");
}

TEST_F(SalesReports, RankingTitlesNameTheOrder) {
    const struct {
        const char* report;
        bool byAmount;
        const char* titleLabel;
        const char* title;
    } cases[] = {
        {"药品销售排行榜", false, "lTitle", "药品销售数量排行榜"},
        {"药品销售排行榜", true, "lTitle", "药品销售金额排行榜"},
        {"业务员销售排行榜", false, "lTitle4", "业务员销售数量排行榜"},
        {"业务员销售排行榜", true, "lTitle4", "业务员销售金额排行榜"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.title);
        choose(QString::fromUtf8(one.report));
        (one.byAmount ? form->rbSortAmt : form->rbSortNum)->setChecked(true);
        const auto pages = runShowingOne();
        ASSERT_TRUE(pages);
        EXPECT_EQ(filledTexts(*pages, 1, one.titleLabel), one.title);
    }
}

// Without transport in use the freight column is off the page and the sales
// amount stands where the freight stood.
TEST_F(SalesReports, TheSalesmanRankingShowsFreightOnlyWithTransport) {
    choose("业务员销售排行榜");
    // Runs the same report twice, first with transport on and then off. Both previews are kept so
    // their layouts can be compared.
    TSysPara.ViewTraffic = "Y";
    const auto withFreight = runShowingOne();
    ASSERT_TRUE(withFreight);
    TSysPara.ViewTraffic = "N";
    const auto without = runShowingOne();
    ASSERT_TRUE(without);

    EXPECT_EQ(filledTexts(*withFreight, 1, "QRLabel44"), "运费");
    EXPECT_FALSE(filledTexts(*withFreight, 1, "QRDBText21").isEmpty());
    for (const char* freight : {"QRLabel44", "QRDBText21", "QRExpr17"})
        EXPECT_TRUE(filledTexts(*without, 1, freight).isEmpty()) << freight;
    EXPECT_EQ(filledTexts(*without, 1, "QRLabel45"), "销售额");
    // With the freight column gone, the sales label and field must end where the freight ones did.
    // Their right edges must match within 0.5.
    const std::pair<const char*, const char*> moved[] = {{"QRLabel44", "QRLabel45"},
                                                         {"QRDBText21", "QRDBText27"}};
    for (const auto& [freight, sales] : moved) {
        const rpt::TextRun* was = firstRun(*withFreight, freight);
        const rpt::TextRun* now = firstRun(*without, sales);
        ASSERT_TRUE(was && now) << sales;
        EXPECT_NEAR(now->rect.right(), was->rect.right(), 0.5) << sales;
    }
}

TEST_F(SalesReports, TheSalesmanDetailNeedsASalesmanAndHandsTheRunOver) {
    // The binding records the request it receives and counts calls. A call count of 0 after the
    // warning proves the routine was never reached.
    std::optional<TZwVar::SellerSalesDetailRequest> received;
    int calls = 0;
    bindings().sellerSalesDetail = [&](const TZwVar::SellerSalesDetailRequest& request) {
        ++calls;
        received = request;
    };
    choose("业务员销售明细表");
    // Checks the no-transfer box. That is why the handed-over extraWhere ends in the bill type 2
    // clause.
    form->cbKuNone->setChecked(true);

    // A salesman of spaces alone counts as none. The run warns, puts focus on the field and never
    // calls the routine.
    form->eCo_Seller->setText("  ");
    messages.port.answer(ui::AnswerOk);
    run();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, "请选择业务员！");
    EXPECT_EQ(form->focusWidget(), form->eCo_Seller);
    EXPECT_EQ(calls, 0);

    form->eCo_Seller->setText("王芳");
    run();
    // A real salesman hands the run over once, with the date text, maker, non-zero switch and
    // filter. The extraWhere holds the unit, the dates and the transfer clause, but no service
    // clause.
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(received->dateRangeText, "统计日期：2026-12-01 至 2026-12-31");
    EXPECT_EQ(received->reportMan, "王制表");
    EXPECT_TRUE(received->nonZeroOnly);
    EXPECT_EQ(received->salesman, "王芳");
    EXPECT_EQ(received->extraWhere, " and a.ComUnit_ID = '01'  and PerOut_Date between '2026-12-01' and "
                                    "'2026-12-31'  and a.oBillType_ID<>2 ");
    EXPECT_EQ(received->reportDate, "2026-12-16");
    // Still one message: the handed-over run adds none of its own.
    EXPECT_EQ(messages.port.shown.size(), 1);
}

// A code with a quote is a code no row holds: the run says so and fails
// nothing.
TEST_F(SalesReports, CodesWithAQuoteFindNothing) {
    // Binds the real salesman routine so its own statement meets the hostile code.
    bindings().sellerSalesDetail = reports::PrintSellerSalesDetail;
    const struct {
        const char* report;
        TComboSMEdit* field;
    } cases[] = {
        {"销售明细表", form->eClient_ID},
        {"销售情况汇总表", form->eClient_ID},
        {"业务员销售明细表", form->eCo_Seller},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.report);
        choose(QString::fromUtf8(one.report));
        // The code is quoted into the SQL as a literal, so it matches no row. Each run must end
        // with the one "no records" info message and no preview.
        one.field->setText("C1' or '1'='1");
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        run();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind, "Info");
        EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");
        EXPECT_TRUE(shownpreviews::takePreviews().empty());
        // The first two cases share eClient_ID, so the field is cleared before the next case.
        one.field->clear();
    }
}

} // namespace salesreportstest
