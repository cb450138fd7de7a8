// The repair order, the commissions, the outside work order and the vehicle
// order as their routines print the seeded orders on the installed layouts,
// proven by their band texts and page images against the reviewed files.

#include "printing/routines/DirectPrints/DirectPrints.h"
#include "printing/routines/RepairPrints/RepairPrints.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "platform/rpt/Document.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RepairSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace repairprintsgolden {

// Fixture for the golden prints: it seeds the print bills and repair orders into the database copy
// of the repair group, then sets the shared state and the dialog options that the printed bands
// read.
class RepairPrintsGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    RepairPrintsGolden() : ServicesFixture(testdb::Group::Repair) {
        // Each seeding call is expected to return an empty text; any other text fails the check
        // and is shown in the failure message.
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        EXPECT_EQ(repairseed::seedRepairOrders(database.copy.connection()), QString());
        // The server date, the maker label and the unit name all appear in the printed bands, so
        // they must be fixed before any print for the texts and images to match the reviewed
        // files.
        TMVars::state().ServerDateText = printseed::billDate;
        TDBVar::state().ReportMakerLabel = "东方软件";
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        // The layouts, the repair routines and the direct routines are all registered, so that
        // printAtOnce can find each routine of the cases below by its name.
        printing::layouts::registerPrintLayouts();
        printing::RegisterRepairPrints();
        printing::directprints::RegisterDirectPrints();
        // The work fee box is both shown and ticked, so the fee totals are printed; with either
        // one off, the repair routines move those cells off the page.
        options.setShown("cbPrnWorkFee", true);
        options.setChecked("cbPrnWorkFee", true);
        // The dialog's title and tail texts are carried into the title and closing cells of the
        // layouts.
        options.setText("eTitleCarFix", "维修委托书");
        options.setText("eTail", "本单一式四联，客户签字后生效，请妥善保管");
    }
};

TEST_F(RepairPrintsGolden, EachRepairLayoutOnTheSeededOrders) {
    // All repair cases query the repair order view. Only the car pre-order case uses its own view.
    const QString orders = " select * from V_bCarFix where 1=1 ";
    const struct {
        const char* golden;
        const char* routine;
        QString number;
        QString baseSql;
    } cases[] = {
        {"TQRCarFix_F/QuickRepFix-order", "TDBVar.PrintRepairOrder", repairseed::carOrder, orders},
        {"TQRCarFix_F/QuickRepWTS-order", "TDBVar.PrintRepairCommission", repairseed::carOrder, orders},
        {"TQRCarFix_F/QuickRepWTS-empty", "TDBVar.PrintRepairCommission", repairseed::emptyOrder, orders},
        {"TQRCarFix1_F/QuickRepWTS_X-car", "TDBVar.PrintVehicleRepairCommission", repairseed::carOrder,
         orders},
        {"TQRCarFix1_F/QuickRepWTS_D-truck", "TDBVar.PrintVehicleRepairCommission", repairseed::truckOrder,
         orders},
        {"TQRCarFix1_F/QuickRepSGD-order", "TDBVar.PrintOutsideWorkOrder", repairseed::carOrder, orders},
        {"TQRCarFix_F/QuickRepCarPre-order", "TDBVar.PrintCarPreOrder", repairseed::carPreOrder,
         " select * from V_bCarPre where 1=1 "},
    };
    // The texts of every case first: the image comparison skips the rest of
    // the test where the fonts are missing.
    std::vector<std::pair<QString, std::shared_ptr<const rpt::Document>>> printedCases;
    // Each case names its golden file, the routine that prints it, the order number and the base
    // query.
    for (const auto& c : cases) {
        // The golden name tags every failure inside the loop, so a failing case can be found.
        SCOPED_TRACE(c.golden);
        const auto pages = printAtOnce(c.routine, c.number, c.baseSql);
        // A null document stops the whole test, because the loops below dereference it.
        ASSERT_TRUE(pages);
        // Each seeded order is expected to fit on a single page.
        EXPECT_EQ(pages->pageCount(), 1);
        printgolden::expectBandText(*pages, c.golden);
        // The shared pointer keeps each printed document alive until the image pass below.
        printedCases.emplace_back(c.golden, pages);
    }
    // The image pass only starts once every band text has been checked.
    for (const auto& [golden, pages] : printedCases)
        printgolden::expectPageImages(*pages, golden);
}

} // namespace repairprintsgolden
