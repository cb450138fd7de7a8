// The sales list over the seeded client's 25 outbound lines, ten a page,
// proven by its band texts and page images against the reviewed files.

#include "printing/layouts/RptStatRetire/RptStatRetire.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFillers.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"

#include "support/ServicesFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace rptstatretiregolden {

using installedlayouts::installedFolder;

class RptStatRetireGolden : public ServicesFixture {
  protected:
    RptStatRetireGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
    }
    ~RptStatRetireGolden() override {
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }
};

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
