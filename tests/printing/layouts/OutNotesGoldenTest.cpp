// The outbound notes as their routines print them at once over the seeded
// 20-line stock-out bill, with the dialog values a real print has: the sales
// note on strip and on 241 mm paper, its finance style, the batch, validity,
// retail-price (on its own paper and on A4) and OTC notes; proven by their
// band texts and page images against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutNotes/OutNotes.h"
#include "printing/layouts/Register.h"
#include "printing/support/OtcBatchSeed.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace outnotesgolden {

class OutNotesGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutNotesGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        EXPECT_EQ(printseed::seedOtcBatchDetails(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '1';
        TSysPara.ViewSeller = "Y";
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::outnotes::RegisterOutNotes();
    }

    // The dialog as the clerk leaves it for every note.
    void setDialog() {
        options = printing::MemoryOptions();
        options.setText("eTitleOut", "销售出库单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "货物当面点清，过后概不负责");
        options.setChecked("cbMaxPrnRow", true);
        options.setText("eRowCount_Max", "10");
    }
};

TEST_F(OutNotesGolden, EachStyleOverTheSeededBill) {
    using Options = std::function<void(printing::MemoryOptions&)>;
    const Options none = [](printing::MemoryOptions&) {};
    const struct {
        const char* routine;
        QChar style;
        Options dialog;
        const char* golden;
        int pages;
    } cases[] = {
        {"TZwVar.PrintSaleOutNote", QChar('X'), none, "OutNotes/style6-strip", 4},
        {"TZwVar.PrintSaleOutNote", QChar('X'), [](auto& o) { o.setChecked("cbPrn279", true); },
         "OutNotes/style6-241mm", 2},
        {"TZwVar.PrintSaleOutNote", QChar('C'), none, "OutNotes/style16-finance", 4},
        {"TZwVar.PrintOutBatchNote", QChar(), none, "OutNotes/style8-batch", 2},
        {"TZwVar.PrintOutValidDateNote", QChar(), [](auto& o) { o.setChecked("cbViewInvoice", true); },
         "OutNotes/style9-validity", 2},
        {"TZwVar.PrintOutBatchRetailNote", QChar(), none, "OutNotes/style10-retail", 2},
        {"TZwVar.PrintOutBatchRetailNote", QChar(), [](auto& o) { o.setChecked("cbPrnA4", true); },
         "OutNotes/style10-retail-A4", 2},
        {"TZwVar.PrintOutOtcNote", QChar(), none, "OutNotes/style11-otc", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        setDialog();
        c.dialog(options);
        printed.clear();
        const printing::DirectPrintScope direct;
        ASSERT_TRUE(printing::routines().run(c.routine, {options, {}, printseed::outBill, c.style}));
        ASSERT_EQ(printed.size(), 1u);
        const rpt::Document& pages = *printed.front();
        EXPECT_EQ(pages.pageCount(), c.pages);
        printgolden::expectBandText(pages, c.golden);
        printgolden::expectPageImages(pages, c.golden);
    }
}

} // namespace outnotesgolden
