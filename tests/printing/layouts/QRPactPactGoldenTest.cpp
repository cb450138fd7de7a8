// The contract's layout as designed: an empty contract, so every caption
// prints as the layout has it, over one page of twelve blank rows ruled under
// the header's columns; proven by its band texts and page image against the
// reviewed files. The contract as its filler prints it is proven with the
// filler.

#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace qrpactpactgolden {

using QRPactPactGolden = printgolden::SeededLayouts;

TEST_F(QRPactPactGolden, TheContractAsDesigned) {
    std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create("TQRPact_F");
    ASSERT_TRUE(form);
    db::Dataset& lines = form->query("QaPact");
    lines.setSql("select * from V_aPact where 1=0");
    ASSERT_TRUE(lines.open()) << lines.lastError().toStdString();
    printing::FillerSteps::PageByRows(*form, 0, 12);
    form->runTotals("BuildPactLine");

    const auto pages = rpt::prepare(form->report("QuickRepaPact"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TQRPact_F/QuickRepaPact-design");
    printgolden::expectPageImages(*pages, "TQRPact_F/QuickRepaPact-design");
}

} // namespace qrpactpactgolden
