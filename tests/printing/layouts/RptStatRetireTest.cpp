// The sales list on its installed layout file, fed row by row as its print
// routine will: pages of PrnPageRows lines, the last page filled with
// unruled blank lines, totals over every row, the page number and what the
// no-price flag keeps off the page.

#include "printing/layouts/RptStatRetire/RptStatRetire.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/layouts/LayoutFillers.h"
#include "support/ServicesFixture.h"

#include "printing/support/InstalledLayouts.h"
#include <QDir>

#include <variant>

#include <gtest/gtest.h>

namespace rptstatretiretest {

using installedlayouts::installedFolder;

constexpr int lines = 25;
constexpr int rowsPerPage = 10;

// Line i (from 1): quantity i, price 2.5, amount 2.5 × i.
class SaleListLayout : public ServicesFixture {
  protected:
    SaleListLayout() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        for (int i = 1; i <= lines; ++i) {
            database.exec(
                QString("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,"
                        "Material_Unit,MidType_ID,mtInput_Date,Use_Flag) values('P%1',' 茶叶%1 ',"
                        "'%1g ','杭州','1','-','2006-01-20','Y')")
                    .arg(i, 2, 10, QChar('0')));
            database.exec(
                QString(
                    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,PerOut_Date,Batch_No) values('01',%1,'XS9',%1,'P%2',%1,2.5,'2006-01-20',"
                    "'B%1')")
                    .arg(i)
                    .arg(i, 2, 10, QChar('0')));
        }
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
    }
    ~SaleListLayout() override {
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // The filler's part: open the rows, page them, total them.
    std::unique_ptr<printing::LayoutForm> filled() {
        return layoutfillers::pagedSaleList(
            "select * from V_aOutMemo where OutBase_No = " + db::quote("XS9") + " order by RowNo",
            rowsPerPage);
    }
};

// The place of the page footer among the bands printed on the page: the
// header, then one per line placed (blank lines print nothing at all, so
// they show only by the place of what follows them).
int footerOrdinal(const rpt::Document& pages, int page) {
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        if (band.bandKind == "pageFooter")
            return band.bandOrdinal;
    return -1;
}

// The vertical rules the detail lines of a page drew.
int detailRules(const rpt::Document& pages, int page) {
    int count = 0;
    for (const rpt::Entry& entry : pages.page(page).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry); line && line->tag.bandKind == "detail")
            ++count;
    return count;
}

TEST_F(SaleListLayout, TwentyFiveLinesFillThreePagesOfTenAndTheLastEndsInUnruledBlankLines) {
    auto form = filled();
    rpt::Report& list = form->report("QuickRepSaleList");
    const auto pages = rpt::prepare(list);
    ASSERT_EQ(pages->pageCount(), 3);
    int details = 0;
    for (const rpt::BandText& band : rpt::bandTexts(*pages, 1))
        details += band.bandKind == "detail" ? 1 : 0;
    ASSERT_EQ(details, rowsPerPage);
    struct PageCase {
        int page;
        int dataLines;
    };
    for (const PageCase c : {PageCase{1, 10}, PageCase{2, 10}, PageCase{3, 5}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(footerOrdinal(*pages, c.page), footerOrdinal(*pages, 1));
        EXPECT_EQ(rpt::itemText(*pages, c.page, "lMaterial_ID").size(), c.dataLines);
        EXPECT_EQ(rpt::itemText(*pages, c.page, "lPass"), QStringList(c.dataLines, "合格"));
        EXPECT_EQ(detailRules(*pages, c.page), 10 * c.dataLines);
        EXPECT_EQ(rpt::itemText(*pages, c.page, "lPageOut"), QStringList{QString("页：%1/3").arg(c.page)});
        // 2.5 × (1 + … + 25)
        EXPECT_EQ(rpt::itemText(*pages, c.page, "lTotalSumAmtOut"), QStringList{"812.50"});
    }
    EXPECT_EQ(rpt::itemText(*pages, 3, "lMaterial_ID").last(), "P25");
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_Name").first(), "茶叶01/杭州");
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_Pattern").first(), "01g/盒");
    EXPECT_EQ(rpt::itemText(*pages, 2, "lPerOut_Num").first(), "11");
    EXPECT_EQ(rpt::itemText(*pages, 2, "lOut_UnitPrice").first(), "2.50");
    EXPECT_EQ(rpt::itemText(*pages, 3, "lCurOut_Amt").last(), "62.50");
    EXPECT_EQ(rpt::itemText(*pages, 3, "lBatch_No").last(), "B25");
    auto* base = dynamic_cast<printing::layouts::LayoutFormBase*>(form.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->pageSums("PageSumNum").total().toDouble(), 325.0);
    EXPECT_TRUE(list.missingNames().isEmpty()) << list.missingNames().join(",").toStdString();

    // Prepared again (the preview, then the printer): the same pages, rules
    // back on the lines with data.
    const auto again = rpt::prepare(list);
    ASSERT_EQ(again->pageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        EXPECT_EQ(rpt::bandTexts(*again, page), rpt::bandTexts(*pages, page));
        EXPECT_EQ(detailRules(*again, page), detailRules(*pages, page));
    }
}

TEST_F(SaleListLayout, TheNoPriceFlagEmptiesPricesAndTheTotalWhileQuantitiesPrint) {
    TPrnInfor.NoPrice = true;
    auto form = filled();
    const auto pages = rpt::prepare(form->report("QuickRepSaleList"));
    ASSERT_EQ(pages->pageCount(), 3);
    for (const char* money : {"lOut_UnitPrice", "lCurOut_Amt", "lTotalSumAmtOut"})
        EXPECT_TRUE(rpt::itemText(*pages, 1, money).isEmpty()) << money;
    EXPECT_EQ(rpt::itemText(*pages, 1, "lPerOut_Num").size(), rowsPerPage);
    // rules follow the lines with data, not the prices on them
    EXPECT_EQ(detailRules(*pages, 3), 50);
}

// A filler that reckons fewer pages than the rows fill still gets a total
// over every row.
TEST_F(SaleListLayout, TheTotalCountsRowsPastThePagesTheFillerReckoned) {
    auto form = filled();
    form->PrnPageCount = 1;
    form->runTotals("CacuSaleListTotals");
    const auto pages = rpt::prepare(form->report("QuickRepSaleList"));
    ASSERT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(rpt::itemText(*pages, 3, "lTotalSumAmtOut"), QStringList{"812.50"});
}

TEST_F(SaleListLayout, HeadingsCarryTheGoodsWordAndTheFormOpensByClassName) {
    TSysPara.GoodsWord = "药品";
    auto form = filled();
    const auto pages = rpt::prepare(form->report("QuickRepSaleList"));
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel40"), QStringList{"药品编码"});
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel45"), QStringList{"药品名称/产地/生产厂家"});
    EXPECT_NE(dynamic_cast<TRptStatRetire_F*>(form.get()), nullptr);
}

// With ZQ_SHOT_DIR set, writes the pages of the list there for a look.
TEST_F(SaleListLayout, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    TSysPara.GoodsWord = "商品";
    auto form = filled();
    const auto pages = rpt::prepare(form->report("QuickRepSaleList"));
    EXPECT_TRUE(rpt::writeImages(*pages, folder + "/QuickRepSaleList.png", 96, 1, 3));
}

} // namespace rptstatretiretest
