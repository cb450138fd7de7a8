// The OTC note and the batch note over the seeded outbound bill, filled by
// the small filler that does what their print routines will, proven by their
// band texts and page images against the reviewed files.

#include "Rpt_FHOtcBatchFiller.h"

#include "printing/support/OtcBatchSeed.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptfhotcbatchgolden {

class Rpt_FHOtcBatchGolden : public printgolden::SeededLayouts {
  protected:
    Rpt_FHOtcBatchGolden() {
        EXPECT_EQ(printseed::seedOtcBatchDetails(database.copy.connection()), QString());
    }
};

TEST_F(Rpt_FHOtcBatchGolden, TheOtcNoteOfTwentyLinesAtFiveAPage) {
    otcbatchfiller::NoteForm form;
    const auto pages = otcbatchfiller::printNote(form, "QuickRep_ODC", printseed::outBill, 5);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 4);
    printgolden::expectBandText(*pages, "TRpt_FH_F/QuickRep_ODC-20lines");
    printgolden::expectPageImages(*pages, "TRpt_FH_F/QuickRep_ODC-20lines");
}

TEST_F(Rpt_FHOtcBatchGolden, TheBatchNoteOfTwentyLinesAtElevenAPage) {
    otcbatchfiller::NoteForm form;
    const auto pages = otcbatchfiller::printNote(form, "QuickRep_BatNo", printseed::outBill, 11);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_FH_F/QuickRep_BatNo-20lines");
    printgolden::expectPageImages(*pages, "TRpt_FH_F/QuickRep_BatNo-20lines");
}

} // namespace rptfhotcbatchgolden
