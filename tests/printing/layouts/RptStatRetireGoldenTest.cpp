// The sales list over the seeded client's 25 outbound lines, ten a page,
// proven by its band texts and page images against the reviewed files.

#include "printing/layouts/RptStatRetire/RptStatRetire.h"

#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFillers.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptstatretiregolden {

using RptStatRetireGolden = printgolden::SeededLayouts;

TEST_F(RptStatRetireGolden, TheSalesListOfTwentyFiveLinesAtTenAPage) {
    auto form = layoutfillers::pagedSaleList("select * from V_aOutMemo where Client_Name = " +
                                                 db::quote(printseed::clientName) + " order by Order_ID",
                                             10);
    ASSERT_TRUE(form);
    const auto pages = rpt::prepare(form->report("QuickRepSaleList"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 3);
    printgolden::expectBandText(*pages, "TRptStatRetire_F/QuickRepSaleList-25lines");
    printgolden::expectPageImages(*pages, "TRptStatRetire_F/QuickRepSaleList-25lines");
}

} // namespace rptstatretiregolden
