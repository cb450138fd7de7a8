// The counter receipt and the consumption receipt as their routines print the
// seeded bills on the installed layouts, proven by their band texts and page
// images against the reviewed files.

#include "printing/routines/Receipts/Receipts.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/FixedClock.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace receiptsgolden {

// Seeds the print bills, fixes the dates and the maker label, and registers the layouts and the
// receipt routines with dialog options shared by both prints.
class ReceiptsGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    ReceiptsGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        // The login date and the fixed clock fall on the same day, and the clock fixes the printed
        // time at 09:30:05, so the page images stay the same from run to run.
        TMVars::SetLoginDate(QDate(2024, 5, 1));
        TSysPara.GoodsWord = "商品";
        TsOperator.P2 = true;
        TDBVar::state().ReportMakerLabel = "东方软件";
        printing::layouts::registerPrintLayouts();
        printing::RegisterReceipts();
        options.setText("eRptMan", "张三");
        options.setText("eService_Tel", "400-800-1234");
        options.setText("eTail", "请保管好本单，谢谢惠顾");
    }
    FixedClock fixedClock{QDateTime(QDate(2024, 5, 1), QTime(9, 30, 5))};
};

TEST_F(ReceiptsGolden, TheCounterReceiptOfTheOutboundBill) {
    options.setText("eTitleOut", "销  售  小  票");
    const auto pages = printAtOnce("TDBVar.PrintOutReceipt", printseed::outBill);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStat6_F/QRaOutMemo-receipt");
    printgolden::expectPageImages(*pages, "TRptStat6_F/QRaOutMemo-receipt");
}

// Two service lines and three parts lines, paid 700.
TEST_F(ReceiptsGolden, TheConsumptionReceiptOfTheSettlement) {
    options.setText("eTitleOut", "消  费  单");
    // These margins are set only for this print.
    options.setText("eLeftMargin", "1");
    options.setText("eTopMargin", "8");
    // "700" goes in as the first text, which the routine reads as the paid amount.
    const auto pages = printAtOnce("TDBVar.PrintConsumptionReceipt", printseed::settleBill, "700");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStat6_F/QuickRepXFD-settlement");
    printgolden::expectPageImages(*pages, "TRptStat6_F/QuickRepXFD-settlement");
}

} // namespace receiptsgolden
