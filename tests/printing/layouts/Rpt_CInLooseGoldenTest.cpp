// The stock-in note with loose quantities and the price-adjustment note over
// the first seven lines of the seeded stock-in bill, five rows a page, filled
// by a small filler that does what their print routines will (the header,
// the signers, the tail, the paging and the totals); proven by their band
// texts and page images against the reviewed files.

#include "printing/layouts/Rpt_C/Rpt_C.h"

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

namespace rptcinloosegolden {

namespace fb = printing::layouts;

class Rpt_CInLooseGolden : public printgolden::SeededLayouts {
  protected:
    // What the seeded bill lacks for these notes: units, generic names,
    // dosage forms, approval numbers, validity, production dates and the
    // prices before the adjustment (one of a tenth, to show the exact old
    // amount).
    Rpt_CInLooseGolden() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("insert into cReagentType(ReagentType_ID,ReagentType_Name) values(90,'颗粒剂')");
        database.exec("update aMaterial set Material_Unit = '1', ReagentType_ID = 90");
        database.exec("update aMaterial set Gen_Name = '红茶', Authorize_No = '国药准字Z20240001' "
                      "where Material_ID in ('G001', 'G002', 'G006')");
        const QString bill = db::quote(printseed::inBill);
        database.exec("update aAuditor set Valid_Date = '2026-04-30', Create_Date = '2024-03-01', "
                      "OldIn_Price = Unit_Price - 0.1, Head_No = 'TJ' || InWare_No where InWare_No = " +
                      bill);
        form = printing::layoutForms().create("TRpt_C_F");
    }

    std::shared_ptr<const rpt::Document> print(const QString& layoutName, const QString& suffix,
                                               const QString& tag) {
        EXPECT_TRUE(form);
        db::Dataset& rows = form->query("ADOQuery1");
        rows.setSql("select * from V_aAuditor where InWare_No = " + db::quote(printseed::inBill) +
                    " and List_No <= 7 order by Material_ID, List_No");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& layout = form->report(layoutName);
        const auto set = [&layout, &suffix](const QString& item, const QString& text) {
            fb::setItemText(layout, item + suffix, text);
        };
        set("lSupplier", "供货单位：" + printseed::supplierName);
        set("lSupplier_ID", "供货单位编号：" + printseed::supplierId);
        set("lStorePos_Name", "仓库：总仓");
        set("lBuy_Man", "采购员：王采购");
        set("lIn_Name", "经办人：李四");
        set("lRptManIn", "制单员：张三");
        set("lInRemark", "备注：到货验收");
        set("lMateID", "商品编号");
        set("lTailSHD", "第一联：仓库留存\n第二联：财务记账");
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), 5);
        set("lInPageCount", QString("/ 共 %1 页").arg(form->PrnPageCount));
        form->runTotals("CacuInTotals", tag);
        return rpt::prepare(layout);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_CInLooseGolden, TheLooseNoteOfSevenLines) {
    rpt::Report& layout = form->report("QuickRepIn_11");
    fb::setItemText(layout, "lIn_Date_11", "开单日期：" + printseed::billDate);
    fb::setItemText(layout, "lInWare_No_11", "单据编号：" + printseed::inBill);
    fb::setItemText(layout, "lSignMan_11",
                    "验收员：               保管员：               业务员：               财务：");
    fb::setItemText(layout, "lVerify_Date", "验收日期：" + printseed::billDate);
    fb::setItemText(layout, "QRLabel90", "生产日期");
    const auto pages = print("QuickRepIn_11", "_11", "11");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepIn_11-7lines");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepIn_11-7lines");
}

TEST_F(Rpt_CInLooseGolden, TheAdjustmentNoteOfSevenLines) {
    rpt::Report& layout = form->report("QuickRepIn_TJ");
    fb::setItemText(layout, "lIn_Date_TJ", "调单日期：" + printseed::billDate);
    fb::setItemText(layout, "lHead_No_TJ", "原单据编号：" + printseed::inBill);
    fb::setItemText(layout, "lInWare_No_TJ", "单据编号：TJ" + printseed::inBill);
    fb::setItemText(layout, "lTitleIn_TJ", "入库调价单");
    const auto pages = print("QuickRepIn_TJ", "_TJ", "TJ");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_C_F/QuickRepIn_TJ-7lines");
    printgolden::expectPageImages(*pages, "TRpt_C_F/QuickRepIn_TJ-7lines");
}

} // namespace rptcinloosegolden
