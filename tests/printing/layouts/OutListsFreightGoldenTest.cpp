// The freight list as its routine prints it at once over the seeded 20-line
// stock-out bill with the client's contact lines, the transport and the
// company's fax filled in: on its own paper six lines a page, and again as
// the preview's A4 re-print on one A4 page; proven by their band texts and
// page images against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outlistsfreightgolden {

class OutListsFreightGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutListsFreightGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        database.exec("update aClient set Post_Addr='杭州市文三路2号',Mobile='13900001111',"
                      "Receive_Man='孙收货',Aim_Addr='杭州东站',Fax='0571-4444'");
        database.exec("update cComUnit set Fax='0571-87654322'");
        database.exec("insert into cTrafficMode(TrafficMode_ID,TrafficMode_Name) values(71,'汽运')");
        database.exec("update aOutMemo set OutRemark='轻拿轻放',Co_Seller='李四',Pact_No='HT2405001',"
                      "TrafficMode_ID=71");
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '1';
        TSysPara.ViewSeller = "Y";
        TSysPara.SellerTitle = "业务员";
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::outlists::RegisterOutLists();
        options.setText("eTitleOut", "出库清单");
        options.setText("eRptMan", "张三");
    }
    ~OutListsFreightGolden() override {
        TPrnInfor.PrintingA4 = false;
        TPreview_F::setA4Reprint({});
    }
};

TEST_F(OutListsFreightGolden, TheSeededBillOnItsPaperAndOnA4) {
    const struct {
        bool a4;
        const char* golden;
        int pages;
    } cases[] = {{false, "OutLists/freight-list", 3}, {true, "OutLists/freight-list-A4", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        TPrnInfor.PrintingA4 = c.a4;
        const auto pages = printAtOnce("TZwVar.PrintOutTrafficList", printseed::outBill);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), c.pages);
        printgolden::expectBandText(*pages, c.golden);
        printgolden::expectPageImages(*pages, c.golden);
    }
}

} // namespace outlistsfreightgolden
