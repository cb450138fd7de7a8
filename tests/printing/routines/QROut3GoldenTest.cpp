// The four prints on TQROut3_F as their routines make them on the installed
// layouts, printed at once: the ruled stock-out note and the parts supply
// note over the seeded stock-out bill, the quotation's price list and the
// purchase order over a few lines of the seeded goods; proven by their band
// texts and page images against the reviewed files.

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Register.h"
#include "printing/routines/DirectPrints/DirectPrints.h"
#include "printing/routines/OutPrints/OutListPrints.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace qrout3golden {

// A quotation and a purchase order of three lines each, the longest goods
// names of the seed among them.
const char* const quotationAndOrder[] = {
    "insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,Client_ID2,RowNo,Material_ID,Price_Num,"
    "UnitPrice,Row_Remark) values('01',1,'BJ240501','2024-05-01','C01',1,'G001',2,350,'含礼袋')",
    "insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,Client_ID2,RowNo,Material_ID,Price_Num,"
    "UnitPrice) values('01',2,'BJ240501','2024-05-01','C01',2,'G004',1,950)",
    "insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,Client_ID2,RowNo,Material_ID,Price_Num,"
    "UnitPrice) values('01',3,'BJ240501','2024-05-01','C01',3,'G010',12,26.5)",
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Deliver_Date,SupplierCom_ID,RowNo,Material_ID,In_Num,"
    "Unit_Price,Input_Man,Handle_Man,Row_Remark) values('01',1,'DD240501','2024-05-10','G01',1,'G001',20,260,"
    "'店长','老王','五月到货')",
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Deliver_Date,SupplierCom_ID,RowNo,Material_ID,In_Num,"
    "Unit_Price,Input_Man,Handle_Man) "
    "values('01',2,'DD240501','2024-05-10','G01',2,'G007',10,420,'店长','老王')",
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Deliver_Date,SupplierCom_ID,RowNo,Material_ID,In_Num,"
    "Unit_Price,Input_Man,Handle_Man) "
    "values('01',3,'DD240501','2024-05-10','G01',3,'G002',50,30,'店长','老王')",
};

// Seeds the print bills and the quotation and order rows, fixes the state the routines read, and
// registers the layouts and the four routines before each test.
class QROut3Golden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    QROut3Golden() {
        // The seeding returns an empty text when it went through; any other text fails the test
        // here and is shown.
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        for (const char* row : quotationAndOrder)
            database.exec(QString::fromUtf8(row));
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '1';
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TDBVar::state().ReportMakerLabel = "[众商]";
        // Every right check is granted, so no routine stops at a rights question.
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::RegisterOutListPrints();
        printing::RegisterOutNotePrints();
        printing::directprints::RegisterDirectPrints();
        // Options the routines read from the print dialog, set once for all four prints.
        options.setText("eTitleOut", "销售出库单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "货物当面点清，过后概不负责");
        options.setText("eRowCount_Max", "10");
    }
};

TEST_F(QROut3Golden, EachRoutineOverItsSeededDocument) {
    // Each case names a registered routine, its bill number, a base query (empty for the two
    // stock-out prints over the seeded bill), the golden files' stem and the page count.
    const struct {
        const char* routine;
        QString number;
        QString baseSql;
        const char* golden;
        int pages;
    } cases[] = {
        {"TDBVar.PrintOutRuledList", printseed::outBill, {}, "TQROut3_F/QuickRepOutLine-ruled-note", 2},
        {"TDBVar.PrintOutSupplyNote", printseed::outBill, {}, "TQROut3_F/QuickRepOut2-supply-note", 1},
        {"TDBVar.PrintQuotationPriceList", "BJ240501", " select * from V_aOutPrice where 1=1 ",
         "TQROut3_F/QuickRepOutPrice-quotation", 1},
        {"TDBVar.PrintPurchaseOrder", "DD240501", " select * from V_aIndent where 1=1 ",
         "TQROut3_F/QuickRepaIndent-purchase-order", 1},
    };
    for (const auto& c : cases) {
        // printAtOnce runs the routine and returns its pages; the ASSERT ends the test when none
        // were made, before the page count is read.
        const auto pages = printAtOnce(c.routine, c.number, c.baseSql);
        ASSERT_TRUE(pages) << c.routine;
        EXPECT_EQ(pages->pageCount(), c.pages) << c.routine;
        // The band text and the page images are both compared with the files under the case's
        // stem.
        printgolden::expectBandText(*pages, c.golden);
        printgolden::expectPageImages(*pages, c.golden);
    }
}

} // namespace qrout3golden
