// The settlement list and the three settlement sheets as their routines
// print the seeded settlement on the installed layouts, proven by their band
// texts and page images against the reviewed files.

#include "printing/routines/SettlePrints/SettlePrints.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace settleprintsgolden {

// The seeded settlement with its settlement rows: the five lines of the
// bill and a repair-fee line of 120, signed, on the repair order of a car.
class SettlePrintsGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    SettlePrintsGolden() : ServicesFixture(testdb::Group::Repair) {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.Store_Fix = "Y";
        TDBVar::state().ReportMakerLabel = "东方软件";
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        printing::layouts::registerPrintLayouts();
        printing::RegisterSettlePrints();

        database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                      "values('FW900001','维修费','-','2024-05-01','Y')");
        database.exec("insert into bSettle(ComUnit_ID,Settle_No,RowNo,Material_ID,Settle_Num,UnitPrice,"
                      "Work_Time) select ComUnit_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,1 "
                      "from aOutMemo where OutBase_No='" +
                      printseed::settleBill + "'");
        database.exec("insert into bSettle(ComUnit_ID,Settle_No,RowNo,Material_ID,Settle_Num,UnitPrice,"
                      "Work_Time) values('01','" +
                      printseed::settleBill + "',6,'FW900001',1,120,0)");
        database.exec("update bSettle set Settle_SignMan='李会计',Input_Date='2024-05-01 16:20:00',"
                      "Settle_Remark='三个月内免费复检' where RowNo=1");
        database.exec("insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,Tel) values('01',1,'WX1','0571-3000')");
        database.exec(
            "update aOutMemo set Settle_Date='2024-05-01',Out_Tax=13,Fix_No='WX1',Car_Type='商务车',"
            "Car_No='浙A12345',Car_KM=56789 where OutBase_No='" +
            printseed::settleBill + "'");
        database.exec("update cComUnit set Mobile='13800000000' where ComUnit_ID='01'");
        options.setText("eTail", "请保管好本单，谢谢惠顾");
    }
};

// Two services and three parts as lines; the repair fee counts in the fee
// line and in the total, not among the lines.
TEST_F(SettlePrintsGolden, TheSettlementListOfTheSettlement) {
    const auto printedPages = printAtOnce("TDBVar.PrintSettlementList", printseed::settleBill);
    ASSERT_TRUE(printedPages);
    const rpt::Document& pages = *printedPages;
    EXPECT_EQ(pages.pageCount(), 1);
    const double total = printseed::settleTotal() + 120;
    EXPECT_EQ(rpt::itemText(pages, 1, "QRLabel58").join("|"),
              "总计（含维修费）：" + TMVars::AmountInChineseCapitals(total));
    EXPECT_EQ(rpt::itemText(pages, 1, "lFixFee").join("|"), "维修费：312.50");
    printgolden::expectBandText(pages, "TQROut_F/QuickRepBan-settlement");
    printgolden::expectPageImages(pages, "TQROut_F/QuickRepBan-settlement");
}

// The sheets' table: the service lines, the parts, the settlement block with
// the bill's tax rate and the remark, each row with its own rules.
TEST_F(SettlePrintsGolden, TheSettlementSheetsOfTheSettlement) {
    // A remark that wraps, and the bill's amounts: part of it still owed.
    database.exec(
        "update bSettle set Settle_Remark='三个月内免费复检，请按时回厂保养，更换机油机滤并检查刹车片' "
        "where Settle_No='" +
        printseed::settleBill + "'");
    database.exec("update aOutMemo set OShould_Amt=792.5,OReal_Amt=700 where RowNo=1 and OutBase_No='" +
                  printseed::settleBill + "'");
    const struct {
        const char* routine;
        const char* name;
        int pages;
    } sheets[] = {
        // The half sheet holds fourteen rows: the remark runs onto a second
        // sheet, which opens with the table's rule.
        {"TDBVar.PrintSettlementSheet", "TQRCarFix_F/QuickRepJS-settlement", 2},
        {"TDBVar.PrintSettlementSheetTruck", "TQRCarFix2_F/QuickRepJSBig-settlement", 1},
        {"TDBVar.PrintSettlementSheetGov", "TQRCarFix2_F/QuickRepJSGov-settlement", 1},
    };
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.routine);
        const auto printedPages = printAtOnce(sheet.routine, printseed::settleBill);
        ASSERT_TRUE(printedPages);
        EXPECT_EQ(printedPages->pageCount(), sheet.pages);
        printgolden::expectBandText(*printedPages, sheet.name);
        printgolden::expectPageImages(*printedPages, sheet.name);
    }
}

} // namespace settleprintsgolden
