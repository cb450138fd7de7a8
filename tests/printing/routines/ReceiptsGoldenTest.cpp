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
#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"

#include "support/FixedClock.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace receiptsgolden {

class ReceiptsGolden : public ServicesFixture {
  protected:
    ReceiptsGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        TMVars::SetLoginDate(QDate(2024, 5, 1));
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TPrnInfor = TPrnInforRecord{};
        TsOperator.P2 = true;
        TDBVar::state().ReportMakerLabel = "东方软件";
        TDBVar::state().DirectPrint = true;
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        printing::routines().clear();
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        printing::RegisterReceipts();
        printing::FillerSteps::setDirectPrinter(
            [this](std::shared_ptr<const rpt::Document> pages) { printed.push_back(std::move(pages)); });
        options.setText("eRptMan", "张三");
        options.setText("eService_Tel", "400-800-1234");
        options.setText("eTail", "请保管好本单，谢谢惠顾");
    }
    ~ReceiptsGolden() override {
        printing::FillerSteps::setDirectPrinter({});
        printing::routines().clear();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }

    std::shared_ptr<const rpt::Document> print(const QString& routine, const QString& billNo,
                                               const QString& firstText = {}) {
        printed.clear();
        printing::routines().run(routine, {options, firstText, billNo, {}});
        EXPECT_EQ(printed.size(), 1u) << routine.toStdString();
        return printed.empty() ? nullptr : printed.back();
    }

    printing::MemoryOptions options;
    std::vector<std::shared_ptr<const rpt::Document>> printed;
    FixedClock fixedClock{QDateTime(QDate(2024, 5, 1), QTime(9, 30, 5))};
};

TEST_F(ReceiptsGolden, TheCounterReceiptOfTheOutboundBill) {
    options.setText("eTitleOut", "销  售  小  票");
    const auto pages = print("TDBVar.PrintOutReceipt", printseed::outBill);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStat6_F/QRaOutMemo-receipt");
    printgolden::expectPageImages(*pages, "TRptStat6_F/QRaOutMemo-receipt");
}

// Two service lines and three parts lines, paid 700.
TEST_F(ReceiptsGolden, TheConsumptionReceiptOfTheSettlement) {
    options.setText("eTitleOut", "消  费  单");
    options.setText("eLeftMargin", "1");
    options.setText("eTopMargin", "8");
    const auto pages = print("TDBVar.PrintConsumptionReceipt", printseed::settleBill, "700");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStat6_F/QuickRepXFD-settlement");
    printgolden::expectPageImages(*pages, "TRptStat6_F/QuickRepXFD-settlement");
}

} // namespace receiptsgolden
