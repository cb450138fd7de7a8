// The stocktaking sheet as its routine prints it on the program's own
// layout, over the seeded sheet of 20 lines: two pages of 17 rows, the
// second padded with blank rows and closed by the summary, proven by its band
// texts and page images against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/DirectPrints/DirectPrints.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "support/ServicesFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace directprintsgolden {

// Fixture that seeds the print bills and sets the system parameters, print info, operator rights,
// current unit and the layout and routine registries to known values; the destructor clears the
// shared parts so later tests start clean.
class DirectPrintsGolden : public ServicesFixture {
  protected:
    DirectPrintsGolden() {
        // Seeding reports a failure as text, so any non-empty result fails here; because this is
        // EXPECT, the rest of the setup still runs.
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        // The whole record is reset before the four flags are set, so flags left by earlier tests
        // cannot change the compared pages.
        TSysPara = TSysParaRecord();
        TSysPara.ChkCostPrice = "Y";
        TSysPara.ChkRetailPrice = "Y";
        TSysPara.ListByBatNo = "Y";
        TSysPara.PF4 = "Y";
        TPrnInfor = TPrnInforRecord{};
        TsOperator.P1 = true;
        TsOperator.P2 = false;
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        // Layouts come only from the installed folder, so the sheet prints on the program's own
        // layout; this must come before the registrations below.
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        // Each registry is emptied before it is filled, so no forms or routines from an earlier
        // test remain.
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        printing::routines().clear();
        printing::directprints::RegisterDirectPrints();
    }
    ~DirectPrintsGolden() override {
        printing::routines().clear();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }
};

TEST_F(DirectPrintsGolden, TheStocktakingSheetOfTwentyLines) {
    printing::MemoryOptions options;
    ASSERT_TRUE(
        printing::routines().run("TDBVar.PrintStockCheckList", {options, {}, printseed::checkSheet, {}}));
    std::shared_ptr<const rpt::Document> pages;
    // The routine leaves its preview as a top-level window. The document is kept through the
    // shared pointer, and the window is deleted so it does not outlive the test.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TPreview_F*>(top)) {
            pages = preview->document();
            delete preview;
        }
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TQROut_F/QuickRepCheck-sheet-20lines");
    printgolden::expectPageImages(*pages, "TQROut_F/QuickRepCheck-sheet-20lines");
}

} // namespace directprintsgolden
