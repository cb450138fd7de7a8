// The delivery note with tax and the shipping voucher as their routines print them at once over the
// seeded stock-out bill (its lines at discount 0.9), with the dialog values a
// real print has; proven by its band texts and page images against the
// reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outlistsblockgolden {

class OutListsBlockGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutListsBlockGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        database.exec("update aOutMemo set Out_Agio = 0.9 where OutBase_No = " +
                      db::quote(printseed::outBill));
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.SellerTitle = "业务员";
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::outlists::RegisterOutLists();
        options.setText("eRptMan", "张三");
        options.setText("eTitleOut", "发货单");
        options.setText("eTail", "货物当面点清，过后概不负责");
    }
};

TEST_F(OutListsBlockGolden, DeliveryNoteWithTaxAndShipVoucherOverTheSeededBill) {
    const struct {
        const char* routine;
        const char* golden;
    } cases[] = {
        {"TZwVar.PrintTaxDeliveryNote", "OutLists/tax-delivery-note"},
        {"TZwVar.PrintShipVoucher", "OutLists/ship-voucher"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        printed.clear();
        const printing::DirectPrintScope direct;
        // The block reads the title and tail from the open dialog.
        const printing::CurrentDialogScope dialog(options);
        ASSERT_TRUE(printing::routines().run(c.routine, {options, {}, printseed::outBill, {}}));
        ASSERT_EQ(printed.size(), 1u);
        printgolden::expectBandText(*printed.front(), c.golden);
        printgolden::expectPageImages(*printed.front(), c.golden);
    }
}

} // namespace outlistsblockgolden
