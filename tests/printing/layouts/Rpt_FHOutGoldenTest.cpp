// The outbound notices over the first eight lines of the seeded outbound
// bill, five a page, filled by a small filler that does what their print
// routine will (the header from the bill, the paging, the totals of the
// style tag), proven by their band texts and page images against the
// reviewed files. The seeded goods are given pack sizes, generic names and
// approval numbers first, so that every column prints.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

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

#include <optional>

namespace rptfhoutgolden {

namespace fb = printing::layouts;

class Rpt_FHOutGolden : public printgolden::SeededLayouts {
  protected:
    Rpt_FHOutGolden() {
        const struct {
            const char* goods;
            int pack;
            const char* generic;
            const char* approval;
        } details[] = {
            {"G001", 12, "西湖龙井", "浙食证字330106"}, {"G002", 20, "祁门红茶", "皖食证字341024"},
            {"G003", 10, "绿茶", "赣食证字361130"},     {"G004", 6, "白毫银针", "闽食证字350982"},
            {"G005", 0, "普洱熟茶", "滇食证字532822"},
        };
        for (const auto& d : details)
            database.exec("update aMaterial set Pack_Num = " + QString::number(d.pack) + ", Gen_Name = " +
                          db::quote(d.generic) + ", Authorize_No = " + db::quote(d.approval) +
                          " where Material_ID = " + db::quote(d.goods));
        database.exec(
            "update aOutMemo set Face_Quali = '合格', Valid_Date = '2026-04-30' where OutBase_No = " +
            db::quote(printseed::outBill));
    }

    // The header labels as the filler sets them; `suffix` names QuickRepOut_6's.
    void fillHeader(rpt::Report& note, const QString& suffix, int pages) {
        const auto set = [&](const char* name, const QString& text) {
            fb::setItemText(note, name + suffix, text);
        };
        set("lTitleOut", printseed::unitName + "出库通知单");
        set("lClient_NameOut", "购货单位：" + printseed::clientName);
        set("lClient_ID2", "购货单位编号：" + printseed::clientId);
        set("lPerOut_DateOut", "开单日期：" + printseed::billDate);
        set("lPost_Addr_C", "地址：");
        set("lTel_C", "电话：0571-1234");
        set("lCo_Seller", "业 务 员：李四");
        set("lOutBase_NoOut", "单据编号：" + printseed::outBill);
        set("lMediFlow_Code", "");
        set("lStoreOne", "");
        set("lRptManOut", "开票员：张三");
        set("lOutRemark", "备注：");
        set("lPost_Addr", "地址：" + printseed::unitAddress);
        set("lTel", "电话：0571-87654321");
        set("lHandleMan", "经办人：王五");
        set("lOutPageCount", QString("/ 共 %1 页").arg(pages));
        set("lTailSHD", "货物当面点清，如有质量问题请于七日内联系");
    }

    // The notice's routine prints the wide notice on a page footer of 81.
    std::shared_ptr<const rpt::Document> notice(const QString& layout, const QString& tag,
                                                const QString& suffix,
                                                std::optional<double> footerHeight = std::nullopt) {
        form = printing::layoutForms().create("TRpt_FH_F");
        EXPECT_TRUE(form);
        db::Dataset& lines = form->query("ADOQueryOut");
        lines.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(printseed::outBill) +
                     " and RowNo <= 8 order by RowNo");
        EXPECT_TRUE(lines.open()) << lines.lastError().toStdString();
        rpt::Report& note = form->report(layout);
        if (footerHeight)
            printing::FillerSteps::BandNamed(note, "PageFooterBandOut" + suffix)->height = *footerHeight;
        printing::FillerSteps::PageByRows(*form, lines.recordCount(), 5);
        fillHeader(note, suffix, form->PrnPageCount);
        form->setField("QualityText", QStringLiteral("-1"));
        form->runTotals("CacuOutTotals", tag);
        lines.first();
        return rpt::prepare(note);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_FHOutGolden, TheWideNoticeOfEightLinesAtFiveAPage) {
    const auto document = notice("QuickRepOut", "6-1", "", 81);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->pageCount(), 2);
    printgolden::expectBandText(*document, "TRpt_FH_F/QuickRepOut-8lines");
    printgolden::expectPageImages(*document, "TRpt_FH_F/QuickRepOut-8lines");
}

TEST_F(Rpt_FHOutGolden, TheNarrowNoticeOfEightLinesAtFiveAPage) {
    const auto document = notice("QuickRepOut_6", "6-0", "_6");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->pageCount(), 2);
    printgolden::expectBandText(*document, "TRpt_FH_F/QuickRepOut_6-8lines");
    printgolden::expectPageImages(*document, "TRpt_FH_F/QuickRepOut_6-8lines");
}

} // namespace rptfhoutgolden
