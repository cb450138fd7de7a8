// The style routines that fill the installed layouts, run over the seeded
// bills and printed at once, proven by their band texts and page images
// against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace styleprintsgolden {

// Each test starts from the seeded bills, with every right granted and the print form's options
// filled before any routine runs.
class StylePrintsGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    StylePrintsGolden() {
        // Seeding returns an empty string when it succeeds; any other text is reported as the
        // failure.
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '1';
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        // Every right check passes, so a refused right cannot hide a printed page.
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::RegisterStylePrints();
        options.setText("eTitleOut", "销售出库单");
        options.setText("eTitleIn", "入库单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "货物当面点清，过后概不负责");
        // The maximum of 10 printed rows applies only because `cbMaxPrnRow` is checked; the page
        // counts in the cases are expected under these options.
        options.setText("eRowCount_Max", "10");
        options.setChecked("cbMaxPrnRow", true);
    }
};

// Each case prints one routine at once over the out or in bill. It then checks the page count and
// compares band texts and page images with the golden files under its name.
TEST_F(StylePrintsGolden, EachRoutineOverTheSeededBill) {
    const struct {
        const char* routine;
        QString bill;
        const char* golden;
        int pages;
    } cases[] = {
        {"TDBVar.PrintOutDebtNote", printseed::outBill, "TRptStat6_F/QuickRepOut2-debt-note", 2},
        {"TDBVar.PrintOutPageSubtotalNote", printseed::outBill, "TRpt_FH2_F/QuickRep_ZhengHeOut-style", 2},
        {"TDBVar.PrintOutSalesList", printseed::outBill, "TRptStatRetire_F/QuickRepSaleList-style", 2},
        {"TDBVar.PrintInPageSubtotalNote", printseed::inBill, "TRpt_FH2_F/QuickRep_ZhengHeIn-style", 2},
        {"TDBVar.PrintInRetailPriceNote", printseed::inBill, "TRpt_FH2_F/QuickRep_A4-style", 1},
        {"TDBVar.PrintInPresetPriceNote", printseed::inBill, "TRpt_FH2_F/QuickRepPre_Price-style", 1},
        {"TDBVar.PrintSupplierSalesNote", printseed::inBill, "TRpt_FH2_F/QuickRepSupplierSale-style", 4},
    };
    for (const auto& c : cases) {
        const auto pages = printAtOnce(c.routine, c.bill);
        ASSERT_TRUE(pages) << c.routine;
        EXPECT_EQ(pages->pageCount(), c.pages) << c.routine;
        printgolden::expectBandText(*pages, c.golden);
        printgolden::expectPageImages(*pages, c.golden);
    }
}

} // namespace styleprintsgolden
