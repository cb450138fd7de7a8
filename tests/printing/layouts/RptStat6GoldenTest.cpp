// The counter receipt, the consumption receipt and the outbound note with the
// amount owed over the seeded bills, proven by their band texts and page
// images against the reviewed files.

#include "printing/layouts/RptStat6/RptStat6.h"

#include "core/records/Operator.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptstat6golden {

class RptStat6Golden : public printgolden::SeededLayouts {
  protected:
    RptStat6Golden() {
        TsOperator.P2 = true;
        stat = printing::layoutForms().create("TRptStat6_F");
    }
    ~RptStat6Golden() override { stat.reset(); }

    // The layout over the rows `where` picks from the seeded outbound bill.
    std::shared_ptr<const rpt::Document> print(const QString& layout, const QString& query,
                                               const QString& where = {}) {
        db::Dataset& rows = stat->query(query);
        rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(printseed::outBill) + where +
                    " order by RowNo");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return rpt::prepare(stat->report(layout));
    }

    std::unique_ptr<printing::LayoutForm> stat;
};

TEST_F(RptStat6Golden, TheReceiptOfSixLines) {
    ASSERT_TRUE(stat);
    const auto pages = print("QRaOutMemo", "QOutMemo", " and RowNo <= 6");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStat6_F/QRaOutMemo-6lines");
    printgolden::expectPageImages(*pages, "TRptStat6_F/QRaOutMemo-6lines");
}

// The consumption receipt as laid out: its page header with the captions;
// the routine places the values.
TEST_F(RptStat6Golden, TheConsumptionReceipt) {
    ASSERT_TRUE(stat);
    const auto pages = rpt::prepare(stat->report("QuickRepXFD"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStat6_F/QuickRepXFD-blank");
    printgolden::expectPageImages(*pages, "TRptStat6_F/QuickRepXFD-blank");
}

TEST_F(RptStat6Golden, TheDebtNoteOfTwentyLines) {
    ASSERT_TRUE(stat);
    rpt::Report& note = stat->report("QuickRepOut2");
    printing::layouts::setItemText(note, "lClient_NameOut2", "客户名称：" + printseed::clientName);
    printing::layouts::setItemText(note, "lOutBase_NoOut2", "单号：" + printseed::outBill);
    printing::layouts::setItemText(note, "lPerOut_DateOut2", "日期：" + printseed::billDate);
    printing::layouts::setItemText(note, "lTailSHD", "本单一式三联，白联存根，红联客户，黄联结算。");
    const auto pages = print("QuickRepOut2", "ADOQOut2");
    ASSERT_TRUE(pages);
    printgolden::expectBandText(*pages, "TRptStat6_F/QuickRepOut2-20lines");
    printgolden::expectPageImages(*pages, "TRptStat6_F/QuickRepOut2-20lines");
}

} // namespace rptstat6golden
