// Sixty rows of the sales detail on landscape A4: the page header on every
// page, the summary once after the last row, and the page count as the
// filler sets it once the pages are counted.

#include "core/records/Operator.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/ShownPreviews.h"
#include "reports/support/StatFixture.h"

#include <gtest/gtest.h>

namespace rptstat3pages {

using shownpreviews::filledTexts;

// Rows 1 to `count`: goods "YP000001"…, quantity i, amount 10 × i.
QString salesDetailRows(int count) {
    // A recursive query counts i from 1 to count, starting from Firebird's one-row rdb$database;
    // each row pads i to six digits for the goods ID (i = 7 gives "YP000007") and fixes every
    // other column except quantity and amount.
    return "with recursive n(i) as (select 1 from rdb$database union all select i + 1 from n where i < " +
           QString::number(count) +
           ") select cast('YP' || lpad(i, 6, '0') as varchar(20)) as Material_ID, "
           "cast('阿莫西林胶囊' as varchar(60)) as Material_Name, cast('西药' as varchar(20)) as "
           "MaterialBigType_Name, cast('盒' as varchar(10)) as MaterialUnit_Name, cast('0.25g*24粒' as "
           "varchar(40)) as Material_Pattern, cast('2026-12-01' as date) as PerOut_Date, cast('城东诊所' as "
           "varchar(60)) as Client_Name, cast('一号库' as varchar(20)) as StorePos_Name, cast(10 as "
           "numeric(18,4)) as Out_UnitPrice, cast(i as numeric(18,4)) as PerOut_Num, cast(10 * i as "
           "numeric(18,4)) as Out_Amt from n";
}

class SalesDetailPages : public statfixture::StatLayouts {
  protected:
    // P2, the sales-price right, lets the amount cells and their total print figures rather than
    // "*".
    SalesDetailPages() { TsOperator.P2 = true; }
};

TEST_F(SalesDetailPages, SixtyRowsGiveHeadersOnEveryPageAndOneSummaryAtTheEnd) {
    auto form = printing::layoutForms().create("TRptStat3_F");
    ASSERT_TRUE(form);
    db::Dataset& rows = form->query("QSellMemoDate");
    rows.setSql(salesDetailRows(60));
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    ASSERT_EQ(rows.recordCount(), 60);
    rpt::Report& layout = form->report("QuickRepSellMemoDate");

    // As the filler does: count the pages, then name their count.
    const int count = rpt::prepare(layout)->pageCount();
    // Sixty rows must spill past one page, or the header and summary checks below would prove
    // nothing.
    ASSERT_GT(count, 1);
    printing::layouts::setItemText(layout, "lTolPage2", " / 共 " + QString::number(count) + " 页");
    // Prepared again so that the filled page-count label prints; filling the label must not change
    // how many pages there are.
    const auto pages = rpt::prepare(layout);
    ASSERT_EQ(pages->pageCount(), count);

    int printed = 0;
    for (int page = 1; page <= count; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(filledTexts(*pages, page, "lTitle2"), "销售明细表");
        EXPECT_EQ(filledTexts(*pages, page, "QRLabel11"), "数量");
        EXPECT_EQ(filledTexts(*pages, page, "QRSysData2"), "第 " + QString::number(page) + " 页");
        // The summary caption is empty on every page but the last, where it prints once.
        EXPECT_EQ(filledTexts(*pages, page, "lSumCaption").isEmpty(), page < count);
        // Detail rows are summed across pages so that no row is lost or printed twice at a page
        // break.
        printed += shownpreviews::detailRows(*pages, page);
    }
    EXPECT_EQ(printed, 60);
    EXPECT_EQ(filledTexts(*pages, 1, "lTolPage2"), " / 共 " + QString::number(count) + " 页");
    // lNo numbers the rows: the first on page 1 is 1, and the last on the final page is 60.
    EXPECT_EQ(filledTexts(*pages, 1, "lNo").section('|', 0, 0), "1");
    EXPECT_EQ(filledTexts(*pages, count, "lNo").section('|', -1), "60");
    // Quantities 1 to 60 sum to 60 × 61 / 2 = 1830, and with amount 10 × i the amount total is
    // 18300.
    EXPECT_EQ(filledTexts(*pages, count, "QRExpr1"), TMVars::FormatQuantity(QString("1830")));
    EXPECT_EQ(filledTexts(*pages, count, "QRExpr2"), TMVars::FormatAmountGrouped(QString("18300")));
}

} // namespace rptstat3pages
