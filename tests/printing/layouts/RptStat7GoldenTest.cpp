// The stock-in list with the supplier's details, printed by its routine over
// the seeded 20-line stock-in bill, proven by its band texts and page images
// against the reviewed files.

#include "printing/layouts/RptStat7/RptStat7.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrints.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/ServicesFixture.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rptstat7golden {

// Fixture that joins the database services to the print registries; its constructor seeds the
// bills and sets the printer state before each test body runs.
class RptStat7Golden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    RptStat7Golden() {
        // Seeding must report no text; any text is its error and shows in the failure, though the
        // test still goes on.
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        // Fixes the server date to the seeded bill's date, so the printed date does not depend on
        // the day the test runs.
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        printing::RegisterInPrints();
        printing::layouts::registerPrintLayouts();
        options.setText("eRptMan", "张三");
        options.setText("eTitleIn", "入  库  单");
        options.setText("eRowCount_Max", "17");
    }
};

// Prints the seeded stock-in bill through the named routine over the audit view query, then
// compares band texts and page images with the reviewed files of that name.
TEST_F(RptStat7Golden, TheStockInSupplierListOfTwentyLines) {
    const auto pages =
        printAtOnce("TDBVar.PrintInSupplierList", printseed::inBill, " select * from V_aAuditor where 1=1 ");
    // A null document stops the test here, since both comparisons dereference it.
    ASSERT_TRUE(pages);
    printgolden::expectBandText(*pages, "TRptStat7_F/QuickRepIn-20lines");
    printgolden::expectPageImages(*pages, "TRptStat7_F/QuickRepIn-20lines");
}

} // namespace rptstat7golden
