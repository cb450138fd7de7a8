// The outbound note with a line list on TRpt_C_F, printed with the program's
// own layout file by a small filler that does what its print routine does:
// open the bill's lines, page them, run the totals routine and prepare the
// layout.

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace rptcoutlinetest {

// Unit 01's bill LL1: 2 of G1 at 600 (ware position A-3), 3 of G2 at 8.50,
// 1 of G3 at 30; 6 pieces for 1,255.50.
class Rpt_COutLine : public ServicesFixture {
  protected:
    Rpt_COutLine() {
        goods("G1", "甲茶", "杭州", "A-3");
        goods("G2", "乙茶", "黄山", "B-1");
        goods("G3", "丙茶", "", "");
        line("LL1", 1, "G1", 2, 600);
        line("LL1", 2, "G2", 3, 8.5);
        line("LL1", 3, "G3", 1, 30);
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_C_F");
    }
    ~Rpt_COutLine() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    void goods(const QString& id, const QString& name, const QString& origin, const QString& ware) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Create_Addr,Ware_No,MidType_ID,"
                      "mtInput_Date,Use_Flag) values(" +
                      db::quote(id) + "," + db::quote(name) + "," + db::quote(origin) + "," +
                      db::quote(ware) + ",'-','2006-01-20','Y')");
    }
    void line(const QString& bill, int row, const QString& goodsId, double quantity, double price) {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                    "PerOut_Num,Out_UnitPrice,PerOut_Date) values('01',%1,%2,%3,%4,%5,%6,'2006-01-20')")
                .arg(++orderId)
                .arg(db::quote(bill))
                .arg(row)
                .arg(db::quote(goodsId))
                .arg(quantity)
                .arg(price));
    }

    rpt::Report& note() { return form->report("QuickRepOutLine"); }

    // The bill at `rows` lines a page.
    std::shared_ptr<const rpt::Document> lineNote(const QString& bill, int rows) {
        db::Dataset& lines = form->query("ADOQuery1");
        lines.close();
        lines.setSql("select * from V_aOutMemo where OutBase_No=" + db::quote(bill) + " order by RowNo");
        EXPECT_TRUE(lines.open()) << lines.lastError().toStdString();
        printing::FillerSteps::PageByRows(*form, lines.recordCount(), rows);
        form->runTotals("CacuOutLineTotals");
        lines.first();
        return rpt::prepare(note());
    }

    static QString texts(const rpt::Document& pages, const QString& item, int page = 1) {
        return shownpreviews::filledTexts(pages, page, item);
    }
    // The font sizes the item printed its texts in, page after page.
    static QList<double> sizes(const rpt::Document& pages, const QString& item) {
        QList<double> points;
        for (int page = 1; page <= pages.pageCount(); ++page)
            for (const rpt::TextRun& run : rpt::pageText(pages, page))
                if (run.tag.itemName == item && !run.text().isEmpty())
                    points << run.font.points;
        return points;
    }

    std::unique_ptr<printing::LayoutForm> form;
    int orderId = 0;
};

// Two lines a page: the page sums are each page's own, the totals and their
// caption count the whole bill, the blank row of the last page prints no
// zeros; without prices only the quantities print.
TEST_F(Rpt_COutLine, TotalsCaptionAndPageSumsByTheNoPriceFlag) {
    const QString capitals = "总   计：" + TMVars::AmountInChineseCapitals(1255.5);
    const struct {
        bool noPrice;
        const char *prices, *amounts, *pageAmounts1, *pageAmounts2, *total;
    } cases[] = {
        {false, "600.00|8.50", "1,200.00|25.50", "1,225.50", "30.00", "1,255.50"},
        {true, "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noPrice);
        TPrnInfor.NoPrice = c.noPrice;
        const auto pages = lineNote("LL1", 2);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 2);
        EXPECT_EQ(texts(*pages, "lPerOut_Num"), TMVars::FormatQuantity(2) + "|" + TMVars::FormatQuantity(3));
        EXPECT_EQ(texts(*pages, "lPerOut_Num", 2), TMVars::FormatQuantity(1));
        EXPECT_EQ(texts(*pages, "lOut_UnitPrice"), c.prices);
        EXPECT_EQ(texts(*pages, "lCurOut_Amt"), c.amounts);
        EXPECT_EQ(texts(*pages, "lPagePerOut_Num"), TMVars::FormatQuantity(5));
        EXPECT_EQ(texts(*pages, "lPagePerOut_Num", 2), TMVars::FormatQuantity(1));
        EXPECT_EQ(texts(*pages, "lPageCurOut_Amt"), c.pageAmounts1);
        EXPECT_EQ(texts(*pages, "lPageCurOut_Amt", 2), c.pageAmounts2);
        EXPECT_EQ(texts(*pages, "lSumPerOut_Num", 2), TMVars::FormatQuantity(6));
        EXPECT_EQ(texts(*pages, "lSumCurOut_Amt", 2), c.total);
        EXPECT_EQ(texts(*pages, "QRLabel39", 2), c.noPrice ? QString() : capitals);
        EXPECT_EQ(texts(*pages, "QRSysData1", 2), "第 2 页");
        for (const char* placeholder :
             {"QRLabelNullSpace", "QRLabelNullSpace1", "QRLabelNullSpace2", "QRLabelNullSpace3"})
            EXPECT_EQ(texts(*pages, placeholder, 2), "") << placeholder;
    }
}

// The ware position prints only while the routine has left it on the page.
TEST_F(Rpt_COutLine, TheWarePositionOnlyWhereTheRoutinePutIt) {
    rpt::ItemBase* ware = printing::layouts::itemOf(note(), "lWare_No");
    ASSERT_TRUE(ware);
    const double designLeft = ware->left;
    const struct {
        double left;
        const char* printed;
    } cases[] = {{printing::FillerSteps::offPage, ""}, {designLeft - 82, "A-3|B-1"}, {designLeft, "A-3|B-1"}};
    for (const auto& c : cases) {
        ware->left = c.left;
        const auto pages = lineNote("LL1", 5);
        ASSERT_TRUE(pages);
        EXPECT_EQ(texts(*pages, "lWare_No"), c.printed) << c.left;
    }
}

// Long names, origins, sizes and remarks print smaller, each by its own steps
// counted in GBK bytes (a Chinese character counts 2); short ones print in
// the detail band's 11 points.
TEST_F(Rpt_COutLine, LongTextsPrintSmallerAtTheirByteBoundaries) {
    const struct {
        int bytes;
        double name, origin, pattern, remark;
    } cases[] = {
        {8, 11, 11, 11, 11}, {9, 11, 10, 11, 11}, {10, 11, 10, 11, 10}, {11, 11, 9, 11, 10},
        {13, 11, 9, 10, 10}, {14, 11, 9, 10, 10}, {15, 11, 7, 10, 9},   {17, 11, 7, 9, 9},
        {20, 11, 7, 9, 9},   {21, 8, 7, 9, 9},    {22, 8, 7, 9, 9},     {23, 8, 7, 8, 9},
        {26, 8, 7, 8, 9},    {27, 7, 7, 8, 9},    {32, 7, 7, 8, 9},     {33, 6, 7, 8, 9},
    };
    // A text of n bytes: Chinese characters, with one letter when n is odd.
    const auto ofBytes = [](int bytes) {
        return QString(bytes / 2, QChar(0x8336)) + QString(bytes % 2, 'A');
    };
    int row = 0;
    QList<double> names, origins, patterns, remarks;
    for (const auto& c : cases) {
        const QString id = QString("L%1").arg(c.bytes);
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Create_Addr,Material_Pattern,MidType_ID,"
            "mtInput_Date,Use_Flag) values(" +
            db::quote(id) + "," + db::quote(ofBytes(c.bytes)) + "," + db::quote(ofBytes(c.bytes)) + "," +
            db::quote(ofBytes(c.bytes)) + ",'-','2006-01-20','Y')");
        line("LONG", ++row, id, 1, 1);
        database.exec("update aOutMemo set Row_Remark=" + db::quote(ofBytes(c.bytes)) +
                      " where Order_ID=" + QString::number(orderId));
        names << c.name;
        origins << c.origin;
        patterns << c.pattern;
        remarks << c.remark;
    }
    const auto pages = lineNote("LONG", 8);
    ASSERT_TRUE(pages);
    EXPECT_EQ(sizes(*pages, "lMaterial_NameL"), names);
    EXPECT_EQ(sizes(*pages, "lCreate_AddrL"), origins);
    EXPECT_EQ(sizes(*pages, "lMaterial_PatternL"), patterns);
    EXPECT_EQ(sizes(*pages, "lRow_Remark"), remarks);
}

// The code cell prints the own code when asked to, as stored.
TEST_F(Rpt_COutLine, TheCodeCellFollowsTheOwnCodeSwitch) {
    database.exec("update aMaterial set SelfDef_No=' Z' || Material_ID");
    const struct {
        const char* selfDefNo;
        const char* codes;
    } cases[] = {{"N", "G1|G2|G3"}, {"Y", " ZG1| ZG2| ZG3"}};
    for (const auto& c : cases) {
        TSysPara.PrnSelfDefNo = c.selfDefNo;
        const auto pages = lineNote("LL1", 5);
        ASSERT_TRUE(pages);
        EXPECT_EQ(texts(*pages, "lMaterial_IDL"), c.codes) << c.selfDefNo;
    }
}

} // namespace rptcoutlinetest
