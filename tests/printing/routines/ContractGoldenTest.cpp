// The purchase and sale contract as its filler prints it on the program's own
// layout, over the seeded contract of 13 lines: two pages of twelve rows, the
// second padded with blank rows, the totals without the service line, both
// parties' blocks with their long names; proven by its band texts and page
// images against the reviewed files.

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/layouts/Contract/Contract.h"
#include "printing/layouts/Register.h"
#include "printing/support/ContractSeed.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace contractgolden {

class ContractGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    ContractGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        EXPECT_EQ(contractseed::seedContract(database.copy.connection()), QString());
        TSysPara.GoodsWord = "商品";
        TsOperator.P2 = true;
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        noteRights();
        printing::layouts::registerPrintLayouts();
    }
};

TEST_F(ContractGolden, TheContractOfThirteenLines) {
    printing::PrintSalesContract(" select * from V_aPact where 1=1 ", contractseed::pactNo);
    const std::vector<shownpreviews::Shown> shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown.front().pages);
    const rpt::Document& pages = *shown.front().pages;
    EXPECT_EQ(pages.pageCount(), 2);
    printgolden::expectBandText(pages, "TQRPact_F/QuickRepaPact-contract-13lines");
    printgolden::expectPageImages(pages, "TQRPact_F/QuickRepaPact-contract-13lines");
}

} // namespace contractgolden
