// The inbound notice over the seeded stock-in bill, five rows a page, filled
// by a small filler that does what its print routine will (the header, the
// paging, the line built under the header's rules), in its normal width and
// widened for the acceptance column; proven by its band texts and page
// images against the reviewed files.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace rptfhinnoticegolden {

namespace fb = printing::layouts;

class Rpt_FHInNoticeGolden : public printgolden::SeededLayouts {
  protected:
    // What the seeded goods lack for this notice: units, pack sizes (one
    // that divides no line's quantity evenly), generic names, approval
    // numbers and validity.
    Rpt_FHInNoticeGolden() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("update aMaterial set Material_Unit = '1'");
        database.exec("update aMaterial set Pack_Num = 12, Gen_Name = '红茶', "
                      "Authorize_No = '国药准字Z20240001' where Material_ID in ('G001', 'G002', 'G006')");
        database.exec("update aMaterial set Pack_Num = 7, Gen_Name = '绿茶' where Material_ID = 'G003'");
        database.exec("update aAuditor set Valid_Date = '2026-04-30' "
                      "where InWare_No = " +
                      db::quote(printseed::inBill));
    }

    std::shared_ptr<const rpt::Document> notice(int lines, bool wide) {
        form = printing::layoutForms().create("TRpt_FH_F");
        EXPECT_TRUE(form);
        db::Dataset& rows = form->query("ADOQueryIn");
        rows.setSql("select * from V_aAuditor where InWare_No = " + db::quote(printseed::inBill) +
                    " and List_No <= " + QString::number(lines) + " order by List_No");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& layout = form->report("QuickRep_RKD");
        fb::setItemText(layout, "lSupplier", "供货单位：" + printseed::supplierName);
        fb::setItemText(layout, "lSupplier_ID", "单位编号：" + printseed::supplierId);
        fb::setItemText(layout, "lIn_Date", "开单日期：" + printseed::billDate);
        fb::setItemText(layout, "lStorePos_Name", "仓库：总仓");
        fb::setItemText(layout, "lBuy_Man", "采购员：王采购");
        fb::setItemText(layout, "lInWare_No", "单据编号：" + printseed::inBill);
        fb::setItemText(layout, "lRptManIn", "制单员：张三");
        fb::setItemText(layout, "lIn_Name", "经办人：李四");
        fb::setItemText(layout, "lInRemark", "备注：到货验收");
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), 5);
        fb::setItemText(layout, "lInPageCount", QString("/ 共 %1 页").arg(form->PrnPageCount));
        if (wide)
            widenForAcceptance(layout);
        form->setField("WideNotice", wide);
        form->runTotals("BuildInNoticeLine");
        return rpt::prepare(layout);
    }

    // What the filler of the acceptance style does to the layout: the paper
    // grows by the acceptance column (33 pixels, under 9 mm), the table's
    // horizontal rules reach over it, and its head gets its title and its
    // closing rule.
    static void widenForAcceptance(rpt::Report& layout) {
        constexpr double wideTable = 1278;
        layout.page.width += 90;
        for (const char* name : {"QRShape18", "QRShape19", "QRShape20", "QRShape21"})
            if (rpt::ItemBase* rule = fb::itemOf(layout, name))
                rule->width = wideTable;
        const rpt::ItemBase* lastRule = fb::itemOf(layout, "QRShape17");
        ASSERT_TRUE(lastRule);
        rpt::Band& header = layout.bands.front();
        rpt::Shape closing;
        closing.name = "QRShapeAcceptance";
        closing.kind = rpt::ShapeKind::VerticalLine;
        closing.left = lastRule->left + 33;
        closing.top = lastRule->top;
        closing.width = 1;
        closing.height = lastRule->height;
        closing.pen.width = 1;
        header.items.emplace_back(std::move(closing));
        rpt::Label title;
        title.name = "lAcceptanceHead";
        title.caption = "验收";
        title.left = lastRule->left + 2;
        title.top = lastRule->top + 4;
        title.width = 31;
        title.height = 17;
        title.transparent = true;
        title.parentFont = false;
        title.font = header.font;
        title.font.bold = true;
        header.items.emplace_back(std::move(title));
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_FHInNoticeGolden, TheNoticeOfTwentyLinesAtFiveAPage) {
    const auto pages = notice(20, false);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 4);
    printgolden::expectBandText(*pages, "TRpt_FH_F/QuickRep_RKD-20lines");
    printgolden::expectPageImages(*pages, "TRpt_FH_F/QuickRep_RKD-20lines");
}

TEST_F(Rpt_FHInNoticeGolden, TheWideNoticeOfSevenLinesWithItsAcceptanceColumn) {
    const auto pages = notice(7, true);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_FH_F/QuickRep_RKD-wide-7lines");
    printgolden::expectPageImages(*pages, "TRpt_FH_F/QuickRep_RKD-wide-7lines");
}

} // namespace rptfhinnoticegolden
