// The outbound note with a line list and the sales summary on TRpt_C_F as
// their routines print them at once over the seeded stock-out bill: the note
// ten lines a page, the note with the ware column and without prices
// seventeen lines a page, and the one-page sales summary; proven by their
// band texts and page images against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/Register.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/routines/Receipts/Receipts.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace rptcoutlinegolden {

class Rpt_COutLineGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    Rpt_COutLineGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        // Ware positions for the ware column, a remark on one line.
        database.exec("update aMaterial set Ware_No='A-' || substring(Material_ID from 3 for 2)");
        database.exec("update aOutMemo set Row_Remark='赠品' where RowNo=3 and OutBase_No=" +
                      db::quote(printseed::outBill));
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '1';
        TsOperator.P2 = true;
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::RegisterOutNotePrints();
        printing::RegisterReceipts();
        options.setText("eTitleOut", "出　库　单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "货物当面点清，过后概不负责");
    }
};

TEST_F(Rpt_COutLineGolden, EachPrintOverTheSeededBill) {
    const struct {
        const char* routine;
        const char* rows;
        bool wareColumn;
        bool noPrice;
        const char* golden;
        int pages;
    } cases[] = {
        {"TDBVar.PrintOutSubtotalList", "10", false, false, "TRpt_C_F/QuickRepOutLine-20lines", 2},
        {"TDBVar.PrintOutSubtotalList", "17", true, true, "TRpt_C_F/QuickRepOutLine-ware-no-price", 1},
        {"TDBVar.PrintSalesSummary", "10", false, false, "TRpt_C_F/QuickRepOut_SaleSum-sales-summary", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        options.setText("eRowCount_Max", c.rows);
        options.setChecked("cbViewWareNo", c.wareColumn);
        TPrnInfor.NoPrice = c.noPrice;
        const auto pages = printAtOnce(c.routine, printseed::outBill);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), c.pages);
        printgolden::expectBandText(*pages, c.golden);
        printgolden::expectPageImages(*pages, c.golden);
    }
}

} // namespace rptcoutlinegolden
