// The stock-in notice with storage columns and the purchase note over seven
// lines of the seeded stock-in bill, five rows a page, filled by a small
// filler that does what their print routines will (the heads, the paging,
// the totals of the style); proven by their band texts and page images
// against the reviewed files.

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptcinstoragegolden {

namespace fb = printing::layouts;

// Builds on the seeded layouts fixture and adds the fields these two notes print to its goods and
// its bill.
class Rpt_CInStorageGolden : public printgolden::SeededLayouts {
  protected:
    // What the seeded goods lack for these notes: units, pack sizes (one
    // that divides no line's quantity evenly), generic names, approval
    // numbers, retail prices and validity.
    Rpt_CInStorageGolden() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        // Every goods gets the unit 盒 and a retail price of 9.8, which the purchase note prints in
        // a column of its own.
        database.exec("update aMaterial set Material_Unit = '1', Retail_Price = 9.8");
        // Three goods get 12 a pack, a generic name and an approval number; the other seeded goods
        // keep whatever the seed gave them.
        database.exec("update aMaterial set Pack_Num = 12, Gen_Name = '红茶', "
                      "Authorize_No = '国药准字Z20240001' where Material_ID in ('G001', 'G002', 'G006')");
        database.exec("update aMaterial set Pack_Num = 7, Gen_Name = '绿茶' where Material_ID = 'G003'");
        // Validity is set only on the lines of the seeded bill.
        database.exec("update aAuditor set Valid_Date = '2026-04-30' where InWare_No = " +
                      db::quote(printseed::inBill));
    }

    std::shared_ptr<const rpt::Document> print(const QString& layoutName, const QString& tag,
                                               const std::vector<std::pair<QString, QString>>& heads) {
        form = printing::layoutForms().create("TRpt_C_F");
        EXPECT_TRUE(form);
        db::Dataset& rows = form->query("ADOQuery1");
        rows.setSql("select * from V_aAuditor where InWare_No = " + db::quote(printseed::inBill) +
                    " and List_No <= 7 order by List_No");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& layout = form->report(layoutName);
        // The heads each test gives are set on the layout after the rows open and before paging.
        for (const auto& [item, text] : heads)
            fb::setItemText(layout, item, text);
        // Seven lines at five a page make two pages, the count that the tests' "/ 共 2 页" head
        // states and pageCount checks.
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), 5);
        // The tag picks the totals style: "9" for the storage notice and "10" for the purchase
        // note.
        form->runTotals("CacuInTotals", tag);
        return rpt::prepare(layout);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_CInStorageGolden, TheStorageNoticeOfSevenLines) {
    const auto pages = print("QuickRep_RKD", "9",
                             {{"lTitleIn", printseed::unitName + "入库通知单"},
                              {"lSupplier", "供货单位：" + printseed::supplierName},
                              {"lSupplier_ID", "单位编号：" + printseed::supplierId},
                              {"lIn_Date", "开单日期：" + printseed::billDate},
                              {"lStorePos_Name", "仓库：总仓"},
                              {"lBuy_Man", "采购员：王采购"},
                              {"lInWare_No", "单据编号：" + printseed::inBill},
                              {"QRLabel10", "商品编号"},
                              {"lInPageCount", "/ 共 2 页"},
                              {"lRptManIn", "制单员：张三"},
                              {"lIn_Name", "经办人：李四"},
                              {"lInRemark", "备注：到货验收"},
                              {"lTailSHD", "本单一式三联：第一联存根，第二联仓库，第三联财务。"}});
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    // Band texts and page images are compared with reviewed files under one shared name for each
    // layout.
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRep_RKD-7lines");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRep_RKD-7lines");
}

TEST_F(Rpt_CInStorageGolden, ThePurchaseNoteOfSevenLines) {
    const auto pages = print("QuickRepIn_10", "10",
                             {{"lTitleIn_10", printseed::unitName + "进货单"},
                              {"lComName_10", "进货单位：" + printseed::unitName},
                              {"lDept_10", "部门：采购部"},
                              {"lRptManIn_10", "制单员：张三"},
                              {"lIn_Date_10", "开单日期：" + printseed::billDate},
                              {"lInWare_No_10", "单据编号：" + printseed::inBill},
                              {"lInPageCount_10", "/ 共 2 页"},
                              {"lIn_Name_10", "经办人：李四"},
                              {"lTailIn_10", "货物当面点清，过后概不负责。"}});
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepIn_10-7lines");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepIn_10-7lines");
}

} // namespace rptcinstoragegolden
