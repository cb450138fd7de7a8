// The drug care record in its three styles as its routine prints the seeded
// record of 25 rows, proven by band texts and page images against the
// reviewed files.

#include "printing/layouts/CareRecord/CareRecord.h"

#include "core/records/DBVarState.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Register.h"
#include "printing/support/CareSeed.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/ServicesFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace carerecordgolden {

// Each test starts on the drug group database with a seeded 25-row care record and the care
// layouts registered.
class CareRecordGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    CareRecordGolden() : ServicesFixture(testdb::Group::Drug) {
        // The seeder returns an empty string on success and an error text otherwise.
        EXPECT_EQ(careseed::seedCareRecord(database.copy.connection(), 25), QString());
        // The unit name is set so that the printed title carries it.
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        printing::layouts::registerPrintLayouts();
        printing::RegisterCareRecord();
        options.setText("eTitleMediCare", "药品养护记录单");
    }

    // The pages of the one preview the style opens; every preview is released.
    std::shared_ptr<const rpt::Document> print(int style) {
        // `run` reports whether a routine was found under the name; the arguments are the options,
        // the base selection, the record number and the style.
        EXPECT_TRUE(printing::routines().run(
            "TZwVar.PrintDrugCareRecord",
            {options, " select * from V_gMediCare where 1=1 ", careseed::careNo, style}));
        std::shared_ptr<const rpt::Document> pages;
        // A second preview fails the check. Each preview is deleted so none stays open for the
        // next style, while the shared pointer keeps its document alive after the deletion.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TPreview_F*>(top)) {
                EXPECT_FALSE(pages) << "one preview";
                pages = preview->document();
                delete preview;
            }
        return pages;
    }
};

TEST_F(CareRecordGolden, TheThreeStylesOfTheRecord) {
    const struct {
        int style;
        const char* golden;
        int pages;
    } cases[] = {
        {1, "TRpt_FH1_F/QuickRepCare-style1", 1},
        {2, "TRpt_FH1_F/QuickRepCare-style2", 1},
        {3, "TRpt_FH1_F/QuickRepCareC3-25rows", 2},
    };
    for (const auto& c : cases) {
        const auto pages = print(c.style);
        ASSERT_TRUE(pages) << c.golden;
        EXPECT_EQ(pages->pageCount(), c.pages) << c.golden;
        // Both the band texts and the rendered page images must match the reviewed files named by
        // the golden path.
        printgolden::expectBandText(*pages, c.golden);
        printgolden::expectPageImages(*pages, c.golden);
    }
}

} // namespace carerecordgolden
