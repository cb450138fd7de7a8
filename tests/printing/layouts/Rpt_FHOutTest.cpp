// The outbound notices QuickRepOut and QuickRepOut_6 on their installed
// layout files and the totals of every outbound style tag, filled by a small
// filler that does what their print routine does: open the lines, page
// them, run the totals of the style tag, rewind and prepare.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <map>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace rptfhouttest {

namespace fb = printing::layouts;

// The installed layout, as the program reads it without a workstation copy.
std::optional<rpt::Report> installedLayout(const QString& name) {
    // Builds the path from the installed folder and the file name for form "TRpt_FH_F" and the
    // given layout. readLayoutFile returns a variant, and only its rpt::Report alternative is
    // used.
    auto read = fb::readLayoutFile(installedlayouts::installedFolder() +
                                   fb::layoutFileName(QStringLiteral("TRpt_FH_F"), name));
    // Any other alternative of the variant gives nullopt, so the form gets no layout for that
    // name.
    if (auto* layout = std::get_if<rpt::Report>(&read))
        return *layout;
    return std::nullopt;
}

// One bill line as addBill inserts it. Lines that leave out the quality get "合格".
struct Line {
    QString goods;
    double quantity;
    double price;
    QString quality = QStringLiteral("合格");
};

// Goods P12 (pack size 12) and P0 (no pack size) of unit "盒"; further goods
// added by the tests. Bills are added line by line in unit 01, store "一号库".
class OutNotes : public ServicesFixture {
  protected:
    // Seeds unit '1', dosage form '1' and store 1 of unit '01', which goods and bill lines refer
    // to by id, and then the two standard goods. It also resets the shared globals and makes the
    // in-memory dialog current, so every test starts from the same state.
    OutNotes() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("insert into cReagentType(ReagentType_ID,ReagentType_Name) values('1','胶囊剂')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')");
        addGoods("P12", "阿莫西林胶囊", "0.25g", "华北制药", 12);
        addGoods("P0", "板蓝根颗粒", "10g", "白云山", 0);
        // TSysPara and TPrnInfor are globals that the print code reads. They are reset here and
        // again in the destructor, so a setting made by one test does not reach the next.
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "药品";
        TSysPara.ProductKind = QChar('1');
        TPrnInfor = TPrnInforRecord{};
        // Options that the filler reads by name come from this MemoryOptions. The destructor
        // clears the same pointer.
        printing::setCurrentDialog(&dialog);
    }
    ~OutNotes() override {
        printing::clearCurrentDialog(&dialog);
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // Pack goes in through QString::number, so 12 is stored as 12 and 0 as 0. Every goods gets the
    // same approval number, dosage form '1' and unit '1'.
    void addGoods(const QString& id, const QString& name, const QString& pattern, const QString& maker,
                  double pack, const QString& genericName = "阿莫西林") {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Gen_Name,Material_Pattern,Create_Addr,"
                      "Pack_Num,Authorize_No,ReagentType_ID,Material_Unit,MidType_ID,mtInput_Date,Use_Flag) "
                      "values(" +
                      db::quote(id) + "," + db::quote(name) + "," + db::quote(genericName) + "," +
                      db::quote(pattern) + "," + db::quote(maker) + "," + QString::number(pack) +
                      ",'国药准字H13023964','1','1','-','2006-01-20','Y')");
    }
    // order keeps counting across all bills of a test, so both Order_ID and RowNo keep rising from
    // bill to bill. Within a bill, lines still print in insertion order, because note() sorts by
    // RowNo.
    void addBill(const QString& bill, const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            ++order;
            database.exec(
                "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                "Out_UnitPrice,Retail_Price,PerOut_Date,Batch_No,Valid_Date,Face_Quali,OStorePos_ID) "
                "values('01'," +
                QString::number(order) + "," + db::quote(bill) + "," + QString::number(order) + "," +
                db::quote(line.goods) + "," + QString::number(line.quantity) + "," +
                QString::number(line.price) + ",3,'2006-01-20','B1','2008-01-31'," + db::quote(line.quality) +
                ",1)");
        }
    }

    // The bill on the layout of the tag, rowsPerPage lines a page. The wide
    // notice's routine prints it on a page footer of 81, so that five lines
    // fill its page; the narrow notice's design page holds five lines.
    std::shared_ptr<const rpt::Document> note(const QString& layout, const QString& tag, const QString& bill,
                                              int rowsPerPage = 5) {
        // The form's totals and its report both read this dataset. Closing it first lets a test
        // call note() again in a loop with a new statement.
        db::Dataset& rows = form.query("ADOQueryOut");
        rows.close();
        rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(bill) + " order by RowNo");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& report = form.report(layout);
        if (layout == "QuickRepOut")
            printing::FillerSteps::BandNamed(report, "PageFooterBandOut")->height = 81;
        // Pages the open rows at rowsPerPage a page. For example, seven lines at the default of
        // five give the two pages that PageSubtotalsPageNumbersAndPlaceholders expects.
        printing::FillerSteps::PageByRows(form, rows.recordCount(), rowsPerPage);
        // The totals of the style tag are written into captions of the tag's layout. This reads
        // through the rows and can leave them at eof (see the last test), so the rewind below must
        // come before prepare.
        form.runTotals("CacuOutTotals", tag);
        rows.first();
        // Lays the report out over the rewound rows and returns the pages as a shared document.
        return rpt::prepare(report);
    }

    // The running counter that addBill uses for both Order_ID and RowNo.
    int order = 0;
    printing::MemoryOptions dialog;
    // The form reads each layout it needs through installedLayout, so every report comes from the
    // installed folder and not from a workstation copy.
    TRpt_FH_F form{installedLayout};
};

// The texts of an item on a page by detail row (1 = the first row printed
// on the page); a row that printed nothing in it is absent.
std::map<int, QString> byRow(const rpt::Document& pages, int page, const QString& itemName) {
    // Collects the band ordinals of the page's detail bands in print order. A band's position in
    // this list plus one is its row number.
    std::vector<int> ordinals;
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        if (band.bandKind == "detail")
            ordinals.push_back(band.bandOrdinal);
    // Only the first line of a run counts. If two runs of the item fall in the same detail band,
    // the later run overwrites the earlier one.
    std::map<int, QString> texts;
    for (const rpt::TextRun& run : rpt::pageText(pages, page))
        if (run.tag.itemName == itemName)
            for (std::size_t row = 0; row < ordinals.size(); ++row)
                if (ordinals[row] == run.tag.bandOrdinal && !run.lines.empty())
                    texts[int(row) + 1] = run.lines.front().text;
    return texts;
}

// Returns the point size of the first run on page 1 whose item and first line match. It returns 0
// when nothing matches, which fails any expected size.
double printedPoints(const rpt::Document& pages, const QString& itemName, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == itemName && !run.lines.empty() && run.lines.front().text == text)
            return run.font.points;
    return 0;
}

TEST_F(OutNotes, LineValuesOfTheWideNotice) {
    // Pack size 12: 30 is 2 pieces and 6 loose, and so is a return of 30;
    // without a pack size (0) there are neither.
    addBill("XS1", {{"P12", 30, 2.5}, {"P12", -30, 2.5}, {"P0", 5, 4}});
    using Row = std::map<int, QString>;
    // Each case turns on at most one of the three switches and lists the expected text per row. A
    // row that is missing from a map printed nothing; for example, P0 has no pack, so row 3 has no
    // pieces and no loose count.
    const struct {
        const char* name;
        bool storeInPack;
        bool noPrice;
        bool dosageForm;
        Row packing, pieces, loose, price, retail, amount, approval;
    } cases[] = {
        {"plain", false, false, false, Row{{1, "12"}, {2, "12"}, {3, "0"}}, Row{{1, "2"}, {2, "2"}},
         Row{{1, "6"}, {2, "6"}}, Row{{1, "2.50"}, {2, "2.50"}, {3, "4.00"}},
         Row{{1, "3.00"}, {2, "3.00"}, {3, "3.00"}}, Row{{1, "75.00"}, {2, "-75.00"}, {3, "20.00"}},
         Row{{1, "国药准字H13023964"}, {2, "国药准字H13023964"}, {3, "国药准字H13023964"}}},
        {"store in the packing column", true, false, false, Row{{1, "一号库"}, {2, "一号库"}, {3, "一号库"}},
         Row{}, Row{}, Row{{1, "2.50"}, {2, "2.50"}, {3, "4.00"}}, Row{{1, "3.00"}, {2, "3.00"}, {3, "3.00"}},
         Row{{1, "75.00"}, {2, "-75.00"}, {3, "20.00"}},
         Row{{1, "国药准字H13023964"}, {2, "国药准字H13023964"}, {3, "国药准字H13023964"}}},
        {"no price", false, true, false, Row{{1, "12"}, {2, "12"}, {3, "0"}}, Row{{1, "2"}, {2, "2"}},
         Row{{1, "6"}, {2, "6"}}, Row{}, Row{}, Row{},
         Row{{1, "国药准字H13023964"}, {2, "国药准字H13023964"}, {3, "国药准字H13023964"}}},
        {"dosage form", false, false, true, Row{{1, "12"}, {2, "12"}, {3, "0"}}, Row{{1, "2"}, {2, "2"}},
         Row{{1, "6"}, {2, "6"}}, Row{{1, "2.50"}, {2, "2.50"}, {3, "4.00"}},
         Row{{1, "3.00"}, {2, "3.00"}, {3, "3.00"}}, Row{{1, "75.00"}, {2, "-75.00"}, {3, "20.00"}},
         Row{{1, "胶囊剂"}, {2, "胶囊剂"}, {3, "胶囊剂"}}},
    };
    // All cases share one form and the same globals. Each case therefore sets all three switches,
    // so nothing carries over from the case before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With this field set, the packing column shows the store name, and pieces and loose print
        // nothing.
        form.setField("StoreInPackColumn", c.storeInPack);
        // NoPrice blanks the price, retail and amount columns, while the approval number still
        // prints.
        TPrnInfor.NoPrice = c.noPrice;
        // With this tick, the approval column shows the dosage form name instead of the approval
        // number.
        dialog.setChecked("cbViewOutReagentType", c.dosageForm);
        const auto pages = note("QuickRepOut", "6-1", "XS1");
        // Three lines fit the single five-row page.
        ASSERT_EQ(pages->pageCount(), 1);
        EXPECT_EQ(byRow(*pages, 1, "lMaterial_ID6"), (Row{{1, "P12"}, {2, "P12"}, {3, "P0"}}));
        // A return prints its quantity negative. Its pieces and loose are still 2 and 6, from 30 =
        // 2 × 12 + 6.
        EXPECT_EQ(byRow(*pages, 1, "lPerOut_Num6"), (Row{{1, "30"}, {2, "-30"}, {3, "5"}}));
        EXPECT_EQ(byRow(*pages, 1, "lPack_Num6"), c.packing);
        EXPECT_EQ(byRow(*pages, 1, "lJian_Num6"), c.pieces);
        EXPECT_EQ(byRow(*pages, 1, "lOdd_Num6"), c.loose);
        EXPECT_EQ(byRow(*pages, 1, "lOut_UnitPrice6"), c.price);
        EXPECT_EQ(byRow(*pages, 1, "lRefPrice6"), c.retail);
        // Each amount is quantity times price: 30 × 2.5 = 75.00, −30 × 2.5 = −75.00, 5 × 4 =
        // 20.00.
        EXPECT_EQ(byRow(*pages, 1, "lCurOut_Amt6"), c.amount);
        EXPECT_EQ(byRow(*pages, 1, "lAuthorize_No6"), c.approval);
        // Only the count is checked here: all three lines print a quality.
        EXPECT_EQ(byRow(*pages, 1, "lFace_Quali6").size(), 3u);
        // Two blank rows print no text at all.
        EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_Name6").size(), 3);
        EXPECT_EQ(rpt::itemText(*pages, 1, "lCreate_Addr6").size(), 3);
    }
}

// Counting two bytes per Chinese character, as the comment's figures do, 11 甲 are 22 bytes and 11
// 甲 plus "A" are 23. Each S1/L1 pair therefore sits one byte apart across a size change.
TEST_F(OutNotes, WideNoticeFontsAtTheirByteBoundaries) {
    // Name 22 / 23 bytes, generic name 10 / 11, pack size 15 / 16, maker
    // 16 / 17; a short line after the long one prints at the design sizes.
    addGoods("S1", "甲甲甲甲甲甲甲甲甲甲甲", "丙丙丙丙丙丙丙C", "丁丁丁丁丁丁丁丁", 0, "乙乙乙乙乙");
    // L1 carries the one-byte-longer texts. Its pattern of 8 丙 is 16 bytes, against S1's 7 丙 plus
    // "C" at 15.
    addGoods("L1", "甲甲甲甲甲甲甲甲甲甲甲A", "丙丙丙丙丙丙丙丙", "丁丁丁丁丁丁丁丁D", 0, "乙乙乙乙乙B");
    // P12 is printed last so that its short texts, following a long line, show the sizes are not
    // carried over from one line to the next.
    addBill("XS2", {{"S1", 1, 1}, {"L1", 1, 1}, {"P12", 1, 1}});
    const auto pages = note("QuickRepOut", "6-1", "XS2");
    const struct {
        const char* item;
        const char* text;
        double points;
    } fonts[] = {
        {"lMaterial_Name6", "甲甲甲甲甲甲甲甲甲甲甲", 11},
        {"lMaterial_Name6", "甲甲甲甲甲甲甲甲甲甲甲A", 10},
        {"lMaterial_Name6", "阿莫西林胶囊", 11},
        {"lGen_Name6", "乙乙乙乙乙", 11},
        {"lGen_Name6", "乙乙乙乙乙B", 10},
        {"lGen_Name6", "阿莫西林", 11},
        {"lMaterial_Pattern6", "丙丙丙丙丙丙丙C", 11},
        {"lMaterial_Pattern6", "丙丙丙丙丙丙丙丙", 10},
        {"lMaterial_Pattern6", "0.25g", 11},
        {"lCreate_Addr6", "丁丁丁丁丁丁丁丁", 9},
        {"lCreate_Addr6", "丁丁丁丁丁丁丁丁D", 7},
        {"lCreate_Addr6", "华北制药", 9},
        {"lValid_Date6", "2008-01-31", 9},
    };
    // A text that did not print gives 0 points, and the failure message names both the item and
    // the text.
    for (const auto& f : fonts)
        EXPECT_EQ(printedPoints(*pages, f.item, f.text), f.points) << f.item << " " << f.text;
}

// A QualityText of "合格" prints that word on every line. A QualityText of "-1" prints each line's
// own Face_Quali.
TEST_F(OutNotes, NarrowNoticeQualityColumn) {
    addBill("XS3", {{"P12", 1, 1, "合格"}, {"P0", 1, 1, "不合格"}});
    const struct {
        const char* qualityText;
        QStringList printed;
    } cases[] = {{"合格", {"合格", "合格"}}, {"-1", {"合格", "不合格"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.qualityText);
        // This field is set before each note, so the second case does not see the first case's
        // value.
        form.setField("QualityText", QString(c.qualityText));
        const auto pages = note("QuickRepOut_6", "6-0", "XS3");
        ASSERT_EQ(pages->pageCount(), 1);
        EXPECT_EQ(rpt::itemText(*pages, 1, "lFace_Quali6_6"), c.printed);
        // P12 at quantity 1 and pack 12 gives 0 pieces and 1 loose. P0 has no pack size and prints
        // neither, so each column has a single text.
        EXPECT_EQ(rpt::itemText(*pages, 1, "lJian_Num6_6"), QStringList{"0"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "lOdd_Num6_6"), QStringList{"1"});
    }
}

// Column heads on both notices depend on ProductKind and the generic-name tick. The "药品" in the
// heads comes from the GoodsWord that the fixture sets.
TEST_F(OutNotes, ColumnHeadsByGoodsWordProductKindAndGenericNameTick) {
    addBill("XS4", {{"P12", 1, 1}});
    const struct {
        const char* layout;
        const char* tag;
        QChar kind;
        bool genericTick;
        const char* nameHead;
        const char* specHead;
        const char* tradeHead;
        const char* trade;
    } cases[] = {
        {"QuickRepOut", "6-1", '5', false, "QRLabel37", "QRLabel38", "QRLabel5", "商品名"},
        {"QuickRepOut", "6-1", '1', true, "QRLabel37", "QRLabel38", "QRLabel5", "通用名"},
        {"QuickRepOut_6", "6-0", '5', true, "QRLabel127", "QRLabel128", "QRLabel137", "商品名"},
        {"QuickRepOut_6", "6-0", '0', false, "QRLabel127", "QRLabel128", "QRLabel137", "通用名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " kind " + QString(c.kind).toStdString());
        // Per the cases, kinds '1' and '0' print "通用名" in the trade head, while kind '5' prints
        // "商品名".
        TSysPara.ProductKind = c.kind;
        // The tick switches only the name head, to "药品通用名称". The spec head stays "药品规格".
        dialog.setChecked("cbViewOutGenName", c.genericTick);
        const auto pages = note(c.layout, c.tag, "XS4");
        EXPECT_EQ(rpt::itemText(*pages, 1, c.tradeHead), QStringList{c.trade});
        EXPECT_EQ(rpt::itemText(*pages, 1, c.nameHead),
                  QStringList{c.genericTick ? "药品通用名称" : "药品名称"});
        EXPECT_EQ(rpt::itemText(*pages, 1, c.specHead), QStringList{"药品规格"});
    }
}

// At five lines a page, page 1 holds 50, 7, −30, 1 and 2, so its quantity is 30 and its amount is
// 100 + 21 − 60 + 1 + 2 = 64. Page 2 holds 12 and 3, so its quantity is 15 and its amount is 12 +
// 6 = 18. The totals are 45 and 82.
TEST_F(OutNotes, PageSubtotalsPageNumbersAndPlaceholders) {
    addBill("XS5", {{"P12", 50, 2},
                    {"P0", 7, 3},
                    {"P12", -30, 2},
                    {"P0", 1, 1},
                    {"P0", 2, 1},
                    {"P12", 12, 1},
                    {"P0", 3, 2}});
    for (const bool noPrice : {false, true}) {
        SCOPED_TRACE(noPrice);
        TPrnInfor.NoPrice = noPrice;
        for (const char* layout : {"QuickRepOut", "QuickRepOut_6"}) {
            SCOPED_TRACE(layout);
            const bool wide = QString(layout) == "QuickRepOut";
            const QString suffix = wide ? "" : "_6";
            // The wide notice takes tag 6-1, and the narrow notice takes tag 6-0 with item names
            // ending in "_6".
            const auto pages = note(layout, wide ? "6-1" : "6-0", "XS5");
            ASSERT_EQ(pages->pageCount(), 2);
            const struct {
                int page;
                const char* quantity;
                const char* amount;
            } sums[] = {{1, "30", "64.00"}, {2, "15", "18.00"}};
            for (const auto& s : sums) {
                EXPECT_EQ(rpt::itemText(*pages, s.page, "lSumNumOut" + suffix), QStringList{s.quantity});
                EXPECT_EQ(rpt::itemText(*pages, s.page, "lSumAmtOut" + suffix),
                          noPrice ? QStringList() : QStringList{s.amount});
                EXPECT_EQ(rpt::itemText(*pages, s.page, "QRSysData2" + suffix),
                          QStringList{QString("第 %1 页").arg(s.page)});
            }
            // The grand totals and the amount in capitals print only on the last page.
            EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumNumOut" + suffix), QStringList{"45"});
            EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumAmtOut" + suffix),
                      noPrice ? QStringList() : QStringList{"82.00"});
            // The expected capitals come from the same function the program calls, so this checks
            // where the text is placed and whether it is blanked, not how 82 is converted.
            EXPECT_EQ(rpt::itemText(*pages, 2, "lOutBigAmt" + suffix),
                      noPrice ? QStringList() : QStringList{TMVars::AmountInChineseCapitals(82)});
            // The second page: its two lines and three blank rows.
            EXPECT_EQ(rpt::itemText(*pages, 2, "lPerOut_Num6" + suffix), (QStringList{"12", "3"}));
            // Page 2 has only two detail rows that print a goods id, which leaves the rest of its
            // five rows blank.
            EXPECT_EQ(byRow(*pages, 2, "lMaterial_ID6" + suffix).size(), 2u);
        }
        // The eleven QRLabelNull placeholders on the wide notice print nothing, whether or not
        // prices are shown.
        const auto wide = note("QuickRepOut", "6-1", "XS5");
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(rpt::itemText(*wide, 1, QString("QRLabelNull%1").arg(i)), QStringList()) << i;
    }
}

// Totals: 50 + 7 − 30 = 27 in quantity and 100 + 21 − 60 = 61 in amount. Pieces: 50 = 4 × 12 + 2
// gives 4 on page 1, and the return of 30 counts 2 on page 2, so the total is 6.
TEST_F(OutNotes, TotalsOfEveryStyleTag) {
    // Two lines a page: 50 at pack 12 is 4 pieces, 7 without a pack size
    // none; page 2 a return of 30 at pack 12, 2 pieces.
    addBill("XS6", {{"P12", 50, 2}, {"P0", 7, 3}, {"P12", -30, 2}});
    const QString capitals = TMVars::AmountInChineseCapitals(61);
    const struct {
        const char* tag;
        const char* layout;
        const char* quantityLabel;
        const char* amountLabel;
        const char* capitalsLabel;
        const char* piecesLabel;
    } cases[] = {
        {"6-0", "QuickRepOut_6", "lTotalSumNumOut_6", "lTotalSumAmtOut_6", "lOutBigAmt_6", nullptr},
        {"6-1", "QuickRepOut", "lTotalSumNumOut", "lTotalSumAmtOut", "lOutBigAmt", nullptr},
        {"8", "QuickRep_BatNo", "lTotalSumNumOut3", "lTotalSumAmtOut3", "lOutBigAmt3", nullptr},
        {"11", "QuickRep_ODC", "lTotalSumNumODC", "lTotalSumAmtODC", "lOutBigAmtODC", nullptr},
        {"21", "QuickRepOut_21", "lTotalSumNumOut_21", "lTotalSumAmtOut_21", "lOutBigAmt_21", nullptr},
        {"22", "QuickRepOut_22", "lTotalSumNumOut_22", "lTotalSumAmtOut_22", "lOutBigAmt_22", nullptr},
        {"23", "QuickRepOut_23", "lTotalSumNumOut_23", "lTotalSumAmtOut_23", "lOutBigAmt_23", nullptr},
        {"24", "QuickRepOut_24", "lTotalSumNumOut_24", "lTotalSumAmtOut_24", "lOutBigAmt_24", nullptr},
        {"25", "QuickRepOut_25", "lTotalSumNumOut_25", "lTotalSumAmtOut_25", "lOutBigAmt_25",
         "lTotalSumJianNum_25"},
        {"27", "QuickRepOut_27", "lTotalSumNumOut_27", "lTotalSumAmtOut_27", "lOutBigAmt_27",
         "lTotalSumJianNum_27"},
    };
    for (const bool noPrice : {false, true}) {
        TPrnInfor.NoPrice = noPrice;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.tag) + (noPrice ? " no price" : ""));
            // The document is discarded. The totals are read back as captions of the layout, where
            // runTotals wrote them.
            note(c.layout, c.tag, "XS6", 2);
            rpt::Report& layout = form.report(c.layout);
            EXPECT_EQ(fb::itemCaption(layout, c.quantityLabel), "27");
            EXPECT_EQ(fb::itemCaption(layout, c.amountLabel), noPrice ? "" : "61.00");
            EXPECT_EQ(fb::itemCaption(layout, c.capitalsLabel), noPrice ? "" : capitals);
            if (c.piecesLabel) {
                EXPECT_EQ(fb::itemCaption(layout, c.piecesLabel), "6");
                // PageSumPieces holds one piece sum per page, read back as SQL text.
                const fb::PageSums& pieces = form.pageSums("PageSumPieces");
                EXPECT_EQ(pieces.page(1).toSqlText(), "4");
                EXPECT_EQ(pieces.page(2).toSqlText(), "2");
            }
        }
        // Tag 26 has no quantity label, and its amount caption carries the "总计金额：" prefix and the
        // "元" suffix around the number.
        SCOPED_TRACE(noPrice ? "26 no price" : "26");
        note("QuickRepOut_26", "26", "XS6", 2);
        EXPECT_EQ(fb::itemCaption(form.report("QuickRepOut_26"), "lTotalSumAmtOut_26"),
                  noPrice ? "" : "总计金额：61.00元");
    }
}

// At pack 12, the quantities 24, 36 and 13 give 2, 3 and 1 pieces, which is 6 pieces over a
// quantity of 73. Page 3 alone holds 1.
TEST_F(OutNotes, TotalsAndPiecesCountRowsPastTheReckonedPages) {
    addBill("XS7", {{"P12", 24, 1}, {"P12", 36, 1}, {"P12", 13, 1}});
    // The rows are opened directly, without note(), so the page count stays at the hand-set value
    // below rather than one that PageByRows reckons.
    db::Dataset& rows = form.query("ADOQueryOut");
    rows.setSql("select * from V_aOutMemo where OutBase_No = 'XS7' order by RowNo");
    ASSERT_TRUE(rows.open());
    // The filler reckoned one page of one row; the rows fill three.
    form.PrnPageRows = 1;
    form.PrnPageCount = 1;
    form.runTotals("CacuOutTotals", "25");
    rpt::Report& layout = form.report("QuickRepOut_25");
    EXPECT_EQ(fb::itemCaption(layout, "lTotalSumNumOut_25"), "73");
    EXPECT_EQ(fb::itemCaption(layout, "lTotalSumJianNum_25"), "6");
    EXPECT_EQ(form.pageSums("PageSumPieces").page(3).toSqlText(), "1");
    // The totals leave the rows at eof. This is why note() rewinds with first() before prepare.
    EXPECT_TRUE(rows.eof());
}

} // namespace rptfhouttest
