// The outbound styles 21 to 27 of TRpt_FH_F on their installed layout files,
// filled by the small filler the styles' print routines will replace: line
// values, row numbers across pages, page subtotals of pieces and amounts,
// style 26's footer, the goods word in the heads, font rules, the no-price
// flag and wrapped cells that never grow their row.

#include "Rpt_FHOutStylesFiller.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "platform/rpt/Output.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace rpt_fhoutstylestest {

using outstylesfiller::outStyleNote;

// One bill line; a negative quantity stands for a return.
struct Line {
    QString goods;
    double quantity;
    double price;
};

// Goods G01… "茶叶n" of unit "盒" in dosage form "片剂", pack size 12, at
// place "A-n" with permit "国药准字n"; further goods added by the tests.
class OutStyles : public ServicesFixture {
  protected:
    // The unit and dosage-form rows are what addGoods' fixed '1','1' point at. The registry is
    // cleared and the layouts registered again after the installed folder is set, then the form is
    // created from them in that order.
    OutStyles() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("insert into cReagentType(ReagentType_ID,ReagentType_Name) values('1','片剂')");
        for (int i = 1; i <= 9; ++i)
            addGoods(QString("G%1").arg(i, 2, 10, QChar('0')), QString("茶叶%1").arg(i), 12);
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_FH_F");
    }
    // The form is released before the registry that created it is cleared; then folders and
    // globals return to their defaults.
    ~OutStyles() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // `n` drops the id's first character: "G01" gives place "A-01" and permit "国药准字01", and "K0"
    // gives "A-0". A pack size of 0 makes the pieces column print nothing.
    void addGoods(const QString& id, const QString& name, double pack, const QString& pattern = "250g",
                  const QString& maker = "杭州") {
        const QString n = id.mid(1);
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Pack_Num,"
                      "Material_Unit,ReagentType_ID,Ware_No,Authorize_No,MidType_ID,mtInput_Date,Use_Flag) "
                      "values(" +
                      db::quote(id) + "," + db::quote(name) + "," + db::quote(pattern) + "," +
                      db::quote(maker) + "," + QString::number(pack) + ",'1','1'," + db::quote("A-" + n) +
                      "," + db::quote("国药准字" + n) + ",'-','2006-01-20','Y')");
    }
    // `row` restarts at 1 for each bill and becomes RowNo, while `order` keeps counting across all
    // bills for Order_ID. Batch and valid date are the same on every line.
    void addBill(const QString& bill, const std::vector<Line>& lines) {
        int row = 0;
        for (const Line& line : lines) {
            ++order;
            ++row;
            database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                          "Out_UnitPrice,PerOut_Date,Batch_No,Valid_Date) values('01'," +
                          QString::number(order) + "," + db::quote(bill) + "," + QString::number(row) + "," +
                          db::quote(line.goods) + "," + QString::number(line.quantity) + "," +
                          QString::number(line.price) + ",'2024-05-01','B1','2026-12-31')");
        }
    }
    // One form prints every note of a test; outStyleNote closes and reopens ADOQueryOut each time.
    std::shared_ptr<const rpt::Document> note(const QString& style, const QString& bill, int rowsPerPage) {
        return outStyleNote(*form, style, bill, rowsPerPage);
    }

    int order = 0;
    std::unique_ptr<printing::LayoutForm> form;
};

// Every text an item printed over all pages, page by page.
std::vector<QStringList> pagesOf(const rpt::Document& pages, const QString& item) {
    // Pages are numbered from 1.
    std::vector<QStringList> texts;
    for (int page = 1; page <= pages.pageCount(); ++page)
        texts.push_back(rpt::itemText(pages, page, item));
    return texts;
}

using Pages = std::vector<QStringList>;

// 50 at 12 a pack: 4 pieces; a return of 30: 2; no pack size: none. Three
// lines at two a page: the second page has one line and one blank row.
TEST_F(OutStyles, LineValuesPiecesAndRowNumbersAcrossPages) {
    addGoods("K0", "散茶", 0);
    addBill("XS1", {{"G01", 50, 2}, {"K0", 5, 1}, {"G02", -30, 2}});
    // Page 2 continues the row numbers at 3, and the piece subtotals are per page, 4 then 2. Style
    // 26's name cell joins the goods name and the dosage form with a space.
    const struct {
        const char* style;
        const char* item;
        Pages texts;
    } cases[] = {
        {"25", "lJian_Num_25", {{"4"}, {"2"}}},
        {"25", "lSumJianNum_25", {{"4"}, {"2"}}},
        {"25", "lReagentType_Name_25", {{"片剂", "片剂"}, {"片剂"}}},
        {"25", "lWare_No_25", {{"A-01", "A-0"}, {"A-02"}}},
        {"25", "lHeGe_25", {{"合格", "合格"}, {"合格"}}},
        {"27", "lJian_Num_27", {{"4"}, {"2"}}},
        {"27", "lSumJianNum_27", {{"4"}, {"2"}}},
        {"27", "lMaterial_ID_27", {{"G01", "K0"}, {"G02"}}},
        {"26", "lMaterial_Name_26", {{"茶叶1 片剂", "散茶 片剂"}, {"茶叶2 片剂"}}},
        {"26", "lHeGe_26", {{"合格", "合格"}, {"合格"}}},
        {"26", "lRowNo_26", {{"1", "2"}, {"3"}}},
        {"22", "lNo_22", {{"1", "2"}, {"3"}}},
        {"23", "lNo_23", {{"1", "2"}, {"3"}}},
        {"24", "lMaterial_ID_24", {{"G01", "K0"}, {"G02"}}},
        {"22", "lPerOut_Num_22", {{"50", "5"}, {"-30"}}},
        {"21", "lMaterial_ID6_21", {{"G01", "K0"}, {"G02"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.style) + " " + c.item);
        // Each case prints the bill again on the fixture's form.
        const auto pages = note(c.style, "XS1", 2);
        ASSERT_EQ(pages->pageCount(), 2);
        EXPECT_EQ(pagesOf(*pages, c.item), c.texts);
    }
    // Style 24 prints no pieces, dosage form or place at all.
    const auto plain = note("24", "XS1", 2);
    // Checks every run on both pages for the dosage form and the first line's place.
    for (int page = 1; page <= 2; ++page)
        for (const rpt::TextRun& run : rpt::pageText(*plain, page))
            for (const char* absent : {"片剂", "A-01"})
                EXPECT_FALSE(run.text().contains(absent)) << run.tag.itemName.toStdString();
}

// The constructor's goods word "商品" leads each head, and style 27's title as well. One line at one
// a page gives a single page.
TEST_F(OutStyles, GoodsWordInTheHeads) {
    addBill("XS1", {{"G01", 1, 1}});
    const struct {
        const char* style;
        const char* item;
        const char* text;
    } cases[] = {
        {"21", "QRLabel152_21", "商品名称"},      {"21", "QRLabel153_21", "商品规格"},
        {"22", "QRLabel152_22", "商品名称"},      {"23", "QRLabel152_23", "商品名称"},
        {"24", "QRLabel36_24", "商品编号"},       {"24", "QRLabel152_24", "商品名称"},
        {"25", "QRLabel152_25", "商品名称"},      {"27", "lMateID_27", "商品编码"},
        {"27", "lTitleOut_27", "商品配送出库单"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(rpt::itemText(*note(c.style, "XS1", 1), 1, c.item), QStringList{c.text});
    }
}

// Five lines at two a page: each footer carries its own page's amount.
TEST_F(OutStyles, StoreNoteFootersOnThreePages) {
    // Page 1 holds 1 × 10 + 2 × 10 = 30, page 2 holds 1.5 + 100 = 101.5, and page 3 holds 3 × 1 =
    // 3. Style 26 prints "第n/3页" from its own page count.
    addBill("XS5", {{"G01", 1, 10}, {"G02", 2, 10}, {"G03", 1, 1.5}, {"G04", 1, 100}, {"G05", 3, 1}});
    const auto pages = note("26", "XS5", 2);
    ASSERT_EQ(pages->pageCount(), 3);
    const double amounts[] = {30, 101.5, 3};
    const char* figures[] = {"￥：30.00", "￥：101.50", "￥：3.00"};
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(rpt::itemText(*pages, page, "QRSysData2_26"), QStringList{QString("第%1/3页").arg(page)});
        EXPECT_EQ(rpt::itemText(*pages, page, "lSumAmtOut_26"), QStringList{figures[page - 1]});
        EXPECT_EQ(rpt::itemText(*pages, page, "lOutBigAmt_26"),
                  QStringList{TMVars::AmountInChineseCapitals(amounts[page - 1])});
    }
}

TEST_F(OutStyles, NoPriceFlagEmptiesPricesAmountsAndSubtotalsInEveryStyle) {
    addBill("XS2", {{"G01", 50, 2}, {"G02", 24, 3}});
    // Set after the bill is added and left on for all seven styles.
    TPrnInfor.NoPrice = true;
    for (const QString style : {"21", "22", "23", "24", "25", "26", "27"}) {
        SCOPED_TRACE(style.toStdString());
        const auto pages = note(style, "XS2", 2);
        ASSERT_EQ(pages->pageCount(), 1);
        const QString s = "_" + style;
        for (const QString& item : {"lOut_UnitPrice" + s, "lCurOut_Amt" + s, "lSumAmtOut" + s,
                                    "lTotalSumAmtOut" + s, "lOutBigAmt" + s})
            EXPECT_EQ(rpt::itemText(*pages, 1, item), QStringList()) << item.toStdString();
        // Quantities print whatever the flag.
        EXPECT_EQ(rpt::itemText(*pages, 1, "lPerOut_Num" + s), (QStringList{"50", "24"}));
        // Only styles 25 and 27 are checked for pieces: 50 / 12 = 4 and 24 / 12 = 2 make 6.
        if (style == "25" || style == "27") {
            EXPECT_EQ(rpt::itemText(*pages, 1, "lSumJianNum" + s), QStringList{"6"});
        }
    }
}

// Reads page 1 only. Newlines are removed before comparing, so a wrapped text matches as a whole.
// It returns 0 when no run matches.
double printedPoints(const rpt::Document& pages, const QString& item, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == item && QString(run.text()).remove('\n') == text)
            return run.font.points;
    return 0;
}

// Each rule of styles 21 and 22 at its boundary (bytes; a Chinese character
// counts 2).
TEST_F(OutStyles, FontRulesOfStyles21And22) {
    addGoods("F1", "一二三四五六七八九十一", 0, "规格规格规格1", "一二三四五六七八");    // 22, 13, 16 bytes
    addGoods("F2", "一二三四五六七八九十一2", 0, "规格规格规格12", "一二三四五六七八9"); // 23, 14, 17
    addGoods("F3", "一二三四五六1", 0, "规格规格1", "一二三四五六1");                    // 13, 9, 13
    addGoods("F4", "一二三四五六七", 0, "规格规格规", "一二三四五六七");                 // 14, 10, 14
    addBill("XS3", {{"F1", 1, 1}, {"F2", 1, 1}, {"F3", 1, 1}, {"F4", 1, 1}});
    // Four lines at four a page give one page in each style.
    const auto style21 = note("21", "XS3", 4);
    const auto style22 = note("22", "XS3", 4);
    const struct {
        const rpt::Document* pages;
        const char* item;
        const char* text;
        double points;
    } cases[] = {
        {style21.get(), "lMaterial_Name6_21", "一二三四五六七八九十一", 11},
        {style21.get(), "lMaterial_Name6_21", "一二三四五六七八九十一2", 10},
        {style21.get(), "lMaterial_Pattern_21", "规格规格规格1", 11},
        {style21.get(), "lMaterial_Pattern_21", "规格规格规格12", 10},
        {style21.get(), "lCreate_Addr_21", "一二三四五六七八", 9},
        {style21.get(), "lCreate_Addr_21", "一二三四五六七八9", 7},
        {style22.get(), "lMaterial_Name_22", "一二三四五六1", 9},
        {style22.get(), "lMaterial_Name_22", "一二三四五六七", 7},
        {style22.get(), "lMaterial_Pattern_22", "规格规格1", 9},
        {style22.get(), "lMaterial_Pattern_22", "规格规格规", 7},
        {style22.get(), "lCreate_Addr_22", "一二三四五六1", 9},
        {style22.get(), "lCreate_Addr_22", "一二三四五六七", 7},
        {style22.get(), "lValid_Date_22", "2026-12-31", 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printedPoints(*c.pages, c.item, c.text), c.points) << c.item << " " << c.text;
}

// A wrapped cell keeps its row's height: two lines fit; a text that needs
// more is cut at the cell's bottom and the next row stands where it would.
TEST_F(OutStyles, WrappedCellsNeverGrowTheirRow) {
    const QString twoLines = QString("一二三四五六七八九十").repeated(2);               // 40 bytes
    const QString tooLong = QString("一二三四五六七八九十").repeated(4) + "一二三四五"; // 90 bytes
    addGoods("W1", twoLines, 0);
    addGoods("W2", tooLong, 0);
    addBill("XS4", {{"W1", 1, 1}, {"W2", 1, 1}, {"G01", 1, 1}});
    // Three lines at three a page give one page of style 23.
    const auto pages = note("23", "XS4", 3);
    ASSERT_EQ(pages->pageCount(), 1);
    std::vector<rpt::TextRun> names;
    for (const rpt::TextRun& run : rpt::pageText(*pages, 1))
        if (run.tag.itemName == "lMaterial_Name_23")
            names.push_back(run);
    // One name run for each bill line.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].lines.size(), 2u);
    EXPECT_EQ(QString(names[0].text()).remove('\n'), twoLines);
    EXPECT_GT(names[1].lines.size(), 2u);
    EXPECT_EQ(QString(names[1].text()).remove('\n'), tooLong); // the band text keeps the whole name
    for (const rpt::TextRun& run : names) {
        // Every line that starts inside the cell, and the cell cut at its bottom.
        EXPECT_LE(run.clip.bottom(), run.rect.bottom() + 1e-6);
        EXPECT_LE(run.rect.bottom(), run.rect.top() + 37);
    }
    // The third line of the long name ends below the clip, so it is cut.
    EXPECT_GT(names[1].lines[2].pos.y() + names[1].lineHeight, names[1].clip.bottom());
    // Rows stand 37 apart, the overlong name included.
    EXPECT_NEAR(names[1].rect.top() - names[0].rect.top(), 37, 1e-6);
    EXPECT_NEAR(names[2].rect.top() - names[1].rect.top(), 37, 1e-6);
}

} // namespace rpt_fhoutstylestest
