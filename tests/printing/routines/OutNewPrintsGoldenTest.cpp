// The sales price list, the sales note with pieces (style 19) and the
// validity note (style 20) printed at once by their routines over the
// seeded outbound bill, proven by their band texts and page images against
// the reviewed files.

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
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/routines/StylePrints/StylePrints.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outnewprintsgolden {

class OutNewPrintsGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Seeds the bills into the copied database and expects an empty error text back. It then sets
    // the global date, goods word, product kind, unit and maker label that the bands read, so all
    // three routines print against the same state.
    OutNewPrintsGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '1';
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        // Every right is granted, so no routine stops at its right check.
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::RegisterStylePrints();
        printing::RegisterOutNotePrints();
        options.setText("eTitleOut", "销售出库单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "货物当面点清，过后概不负责");
        options.setChecked("cbMaxPrnRow", true);
    }
};

TEST_F(OutNewPrintsGolden, EachRoutineOverTheSeededBill) {
    // Each case gives a routine, the rows per page it prints with, the base name of its reviewed
    // band-text and image files, and the page count it must come to.
    const struct {
        const char* routine;
        const char* rows;
        const char* golden;
        int pages;
    } cases[] = {
        {"TDBVar.PrintOutPriceListNote", "10", "TRpt_OutNew_F/QuickRepOutPrice-style", 1},
        {"TDBVar.PrintOutPiecesList", "5", "TRpt_OutNew_F/QuickRepOut_19-style", 4},
        {"TDBVar.PrintOutExpiryNote", "8", "TRpt_OutNew_F/QuickRepOut_20-style", 3},
    };
    for (const auto& c : cases) {
        // The cases share one options object, so the rows per page are reset before each print.
        // For example, the pieces list at 5 rows must fill 4 pages.
        options.setText("eRowCount_Max", c.rows);
        const auto pages = printAtOnce(c.routine, printseed::outBill);
        // ASSERT ends the test before pages is dereferenced if the routine yields no document.
        ASSERT_TRUE(pages) << c.routine;
        EXPECT_EQ(pages->pageCount(), c.pages) << c.routine;
        printgolden::expectBandText(*pages, c.golden);
        printgolden::expectPageImages(*pages, c.golden);
    }
}

} // namespace outnewprintsgolden
