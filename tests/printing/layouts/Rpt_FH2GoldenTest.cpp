// The bills with page subtotals on their five layouts over the seeded bills,
// proven by their band texts and page images against the reviewed files.

#include "printing/layouts/Rpt_FH2/Rpt_FH2.h"

#include "platform/rpt/Document.h"
#include "printing/layouts/LayoutFillers.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptfh2golden {

using Rpt_FH2Golden = printgolden::SeededLayouts;

TEST_F(Rpt_FH2Golden, EachLayoutOverTheSeededBillOfTwentyLines) {
    struct Case {
        const char* layout;
        const char* routine;
        QString bill;
        int rowsPerPage; // as the print dialog's row count is set for the layout
        int pages;
    };
    const Case cases[] = {
        {"QuickRep_ZhengHeOut", "CacuZhengHeOutTotals", printseed::outBill, 10, 2},
        {"QuickRep_ZhengHeIn", "CacuZhengHeInTotals", printseed::inBill, 9, 3},
        {"QuickRep_A4", "CacuA4InTotals", printseed::inBill, 19, 2},
        {"QuickRepPre_Price", "CacuPrePriceTotals", printseed::inBill, 21, 1},
        {"QuickRepSupplierSale", "CacuSupplierSaleTotals", printseed::inBill, 6, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create("TRpt_FH2_F");
        ASSERT_TRUE(form);
        const auto pages =
            layoutfillers::pagedWithSubtotals(*form, c.layout, c.routine, c.bill, c.rowsPerPage);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), c.pages);
        const QString name = QStringLiteral("TRpt_FH2_F/%1-20lines").arg(c.layout);
        printgolden::expectBandText(*pages, name);
        printgolden::expectPageImages(*pages, name);
    }
}

} // namespace rptfh2golden
