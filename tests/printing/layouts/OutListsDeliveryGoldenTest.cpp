// The sales delivery note as its routine prints it at once over the seeded
// 20-line stock-out bill, with the client's contact lines and the company's
// fax filled in: proven by its band texts and page images against the
// reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outlistsdeliverygolden {

class OutListsDeliveryGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutListsDeliveryGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        database.exec("update aClient set Post_Addr='杭州市文三路2号',Mobile='13900001111',"
                      "Receive_Man='孙收货',Fax='0571-4444'");
        database.exec("update cComUnit set Fax='0571-87654322'");
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '1';
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::outlists::RegisterOutLists();
        options.setText("eTitleOut", "销售送货单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "货物当面点清，过后概不负责");
    }
};

TEST_F(OutListsDeliveryGolden, TheSeededBill) {
    const auto pages = printAtOnce("TZwVar.PrintSaleDeliveryNote", printseed::outBill);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 3);
    printgolden::expectBandText(*pages, "OutLists/sale-delivery-note");
    printgolden::expectPageImages(*pages, "OutLists/sale-delivery-note");
}

} // namespace outlistsdeliverygolden
