// The stock quantity table as its routine prints the seeded stock from the
// stock-on-hand query on the installed layout, proven by its band texts and
// page images against the reviewed files.

#include "printing/routines/StockTables/StockTables.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/ServicesFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace stocktablesgolden {

class StockTablesGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    StockTablesGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::SetLoginDate(QDate(2024, 5, 1));
        TSysPara.GoodsWord = "商品";
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        // The seeded stock-in lies in two stores; the glass cups are sold
        // out and a line of quantity zero stays zero, so both leave the
        // table and 17 lines remain.
        const QString unit = db::quote(printseed::unit);
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values(" + unit +
                      ",1,'总仓')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values(" + unit +
                      ",2,'西湖门市部')");
        database.exec("update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) "
                      "values('T9','茶叶')");
        database.exec("update aMaterial set Material_BigType='T9' where Material_ID starting with 'G'");
        database.exec("update aAuditor set Out_Num=0, StorePos_ID=case when aOrder_ID > 16 then 2 else 1 end "
                      "where ComUnit_ID=" +
                      unit);
        database.exec("update aAuditor set Out_Num=In_Num where Material_ID='G010'");
        printing::layouts::registerPrintLayouts();
        printing::RegisterStockTables();
    }
};

TEST_F(StockTablesGolden, TheStockTableOfTheStockOnHandQuery) {
    const TDBVar::StockRemainTableRequest request{
        {},   "张三", printseed::billDate, " and a.ComUnit_ID = '01' ", " having sum(a.In_Num-a.Out_Num)<>0 ",
        true, false};
    ASSERT_TRUE(printing::routines().run("TDBVar.PrintStockRemainTable",
                                         {options, {}, {}, QVariant::fromValue(request)}));
    std::shared_ptr<const rpt::Document> pages;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TPreview_F*>(top)) {
            pages = preview->document();
            delete preview;
        }
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1) << "17 lines fill the page";
    printgolden::expectBandText(*pages, "TRptStat5_F/QuickRepSaveMemoNum-stock-query");
    printgolden::expectPageImages(*pages, "TRptStat5_F/QuickRepSaveMemoNum-stock-query");
}

} // namespace stocktablesgolden
