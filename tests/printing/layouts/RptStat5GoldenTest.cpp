// The stock quantity table of 18 rows (the seeded stock-in lines as stock
// rows: long names and patterns (pack sizes), a row of quantity zero, a fractional
// quantity), proven by its band texts and page images against the reviewed
// files.

#include "printing/layouts/RptStat5/RptStat5.h"

#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFillers.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptstat5golden {

using RptStat5Golden = printgolden::SeededLayouts;

TEST_F(RptStat5Golden, TheStockTableOfEighteenRows) {
    const QString sql =
        "select a.ComUnit_ID, a.StorePos_ID, cast('总仓' as varchar(20)) as StorePos_Name, a.Material_ID, "
        "m.SelfDef_No, m.Material_Name, cast('1' as varchar(4)) as Material_BigType, "
        "cast('茶叶' as varchar(20)) as MaterialBigType_Name, cast('盒' as varchar(8)) as MaterialUnit_Name, "
        "m.Material_Pattern, m.Create_Addr, a.In_Num as Remain_Num "
        "from aAuditor a join aMaterial m on m.Material_ID = a.Material_ID "
        "where a.ComUnit_ID = " +
        db::quote(printseed::unit) + " and a.InWare_No = " + db::quote(printseed::inBill) +
        " and a.aOrder_ID <= 18 order by a.aOrder_ID";
    auto form = layoutfillers::stockTable(sql);
    ASSERT_TRUE(form);
    const auto pages = rpt::prepare(form->report("QuickRepSaveMemoNum"));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRptStat5_F/QuickRepSaveMemoNum-18rows");
    printgolden::expectPageImages(*pages, "TRptStat5_F/QuickRepSaveMemoNum-18rows");
}

} // namespace rptstat5golden
