// The invoice list as its routine prints it at once over two seeded bills,
// with the dialog values a real print has; proven by its band texts and page
// images against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outlistsinvoicegolden {

// Seeds the print bills, pins the server and login dates, the goods word and the current unit,
// passes every right check and registers the layouts, so the invoice list prints as a real one
// would.
class OutListsInvoiceGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutListsInvoiceGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        // A fixed login date keeps the list's print code and dates the same on every run.
        TMVars::SetLoginDate(QDate(2024, 5, 1));
        TSysPara.GoodsWord = "商品";
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        // Every right check passes, so the routine is never refused.
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::outlists::RegisterOutLists();
    }
};

TEST_F(OutListsInvoiceGolden, TwoSeededBillsOnOneList) {
    options.setText("eRptMan", "张三");
    options.setText("eTail", "发票随货同行，请核对");
    options.setText("eRowCount_Max", "10");
    // Direct printing collects the document in `printed` instead of previewing it, so exactly one
    // document must come back.
    const printing::DirectPrintScope direct;
    // The dispatcher's list form, each number quoted and followed by a comma, e.g. 'A1','A2',
    // naming both seeded bills.
    const QString list = "'" + printseed::outBill + "','" + printseed::settleBill + "',";
    ASSERT_TRUE(printing::routines().run("TZwVar.PrintInvoiceList", {options, {}, list, {}}));
    ASSERT_EQ(printed.size(), 1u);
    const rpt::Document& pages = *printed.front();
    EXPECT_EQ(pages.pageCount(), 2);
    // Band texts and page images are checked against the same reviewed name.
    printgolden::expectBandText(pages, "OutLists/invoice-list-two-bills");
    printgolden::expectPageImages(pages, "OutLists/invoice-list-two-bills");
}

} // namespace outlistsinvoicegolden
