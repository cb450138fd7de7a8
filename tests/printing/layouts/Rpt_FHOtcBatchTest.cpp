// The OTC note (QuickRep_ODC) and the batch note (QuickRep_BatNo) on their
// installed layout files, filled by the small filler that does what their
// print routines will.

#include "Rpt_FHOtcBatchFiller.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "printing/layouts/LayoutFiles.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <vector>

#include <gtest/gtest.h>

namespace rptfhotcbatchtest {

struct Goods {
    QString id;
    QString name;
    QString genericName = "茶";
    QString pattern = "250g";
    QString maker = "杭州";
    QString approval = "Z1";
    QString otc = {}; // IsODC; empty: none set
};

// Bills of unit 01 line by line (price 2.5 unless given), goods added by the
// tests, the goods word "药品".
class OtcBatchNotes : public ServicesFixture {
  protected:
    // The unit row '1' is what every goods row's Material_Unit points at. TSysPara and TPrnInfor
    // are reset to default records before the goods word is set. The layout lookup is pointed at
    // the installed layout folder, so the notes print from their installed files.
    OtcBatchNotes() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "药品";
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
    }
    // Restores empty layout folders and default TSysPara and TPrnInfor records. Without this, a
    // flag a test sets, such as NoPrice or ProductKind, would carry over into the next test.
    ~OtcBatchNotes() override {
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // Writes one aMaterial row with pack size 12, unit '1' and Use_Flag 'Y'. Each text goes
    // through db::quote, so an id such as "O'1" inserts as written. An empty otc writes SQL null
    // into IsODC rather than a quoted empty string.
    void addGoods(const Goods& g) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Gen_Name,Material_Pattern,Create_Addr,"
                      "Authorize_No,IsODC,Pack_Num,Material_Unit,MidType_ID,mtInput_Date,Use_Flag) values(" +
                      db::quote(g.id) + "," + db::quote(g.name) + "," + db::quote(g.genericName) + "," +
                      db::quote(g.pattern) + "," + db::quote(g.maker) + "," + db::quote(g.approval) + "," +
                      (g.otc.isEmpty() ? QString("null") : db::quote(g.otc)) +
                      ",12,'1','-','2006-01-20','Y')");
    }
    // The one counter `order` serves as both Order_ID and RowNo and keeps counting across bills,
    // so lines print in the order they were added. Retail_Price is fixed at 9.9, which is why the
    // OTC note's ODCRefPrice reads "9.90" whatever the unit price.
    void addLine(const QString& bill, const QString& goods, double quantity, double price = 2.5) {
        ++order;
        database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                      "Out_UnitPrice,Retail_Price,PerOut_Date) values('01'," +
                      QString::number(order) + "," + db::quote(bill) + "," + QString::number(order) + "," +
                      db::quote(goods) + "," + QString::number(quantity) + "," + QString::number(price) +
                      ",9.9,'2006-01-20')");
    }
    // Lines i = 1..n of goods Ti, quantity i.
    void addPlainBill(const QString& bill, int lines) {
        // Ids are padded to two digits: i = 3 gives "T03" named "茶叶3" with quantity 3. For 13
        // lines the quantities sum to 1 + … + 13 = 91.
        for (int i = 1; i <= lines; ++i) {
            const QString id = QString("T%1").arg(i, 2, 10, QChar('0'));
            addGoods({id, "茶叶" + QString::number(i)});
            addLine(bill, id, i);
        }
    }

    // Every print through this helper reuses the fixture's one NoteForm.
    std::shared_ptr<const rpt::Document> print(const QString& layout, const QString& bill, int rowsPerPage) {
        return otcbatchfiller::printNote(form, layout, bill, rowsPerPage);
    }

    int order = 0;
    otcbatchfiller::NoteForm form;
};

// Counts the band texts of kind "detail" on one page. Blank fill rows count too, so a full page
// and a filled last page both give the rows-per-page figure.
int detailBands(const rpt::Document& pages, int page) {
    int count = 0;
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        count += band.bandKind == "detail" ? 1 : 0;
    return count;
}

// Returns the font size of the first run of `itemName` whose first line reads `text`. A text that
// wraps is found only by its first line. It returns 0 when no run matches, which fails any
// expected size.
double printedPoints(const rpt::Document& pages, int page, const QString& itemName, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, page))
        if (run.tag.itemName == itemName && !run.lines.empty() && run.lines.front().text == text)
            return run.font.points;
    return 0;
}

// A1 carries IsODC "Y" and prints "是", and A2 has null and prints "否". ZZ9 has no goods row, yet
// its id still prints from the bill line.
TEST_F(OtcBatchNotes, OtcCellFromTheGoodsViewAndEmptyForUnknownGoods) {
    addGoods({.id = "A1", .name = "感冒灵", .otc = "Y"});
    addGoods({.id = "A2", .name = "阿莫西林"});
    addGoods({.id = "O'1", .name = "板蓝根", .otc = "Y"}); // the look-up quotes the goods id
    for (const char* goods : {"A1", "A2", "O'1", "ZZ9"})
        addLine("XS1", goods, 1);
    const auto pages = print("QuickRep_ODC", "XS1", 5);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(rpt::itemText(*pages, 1, "ODCMaterial_ID"), (QStringList{"A1", "A2", "O'1", "ZZ9"}));
    // The unknown goods is the last line; its cell and the blank row's print
    // nothing.
    EXPECT_EQ(rpt::itemText(*pages, 1, "ODCIsODC"), (QStringList{"是", "否", "是"}));
    // Four lines at five a page leave one blank row: 4 + 1 = 5 detail bands.
    EXPECT_EQ(detailBands(*pages, 1), 5);
}

// Counting a Chinese character as two bytes, the approvals are 9, 10, 15 and 16 bytes long. The
// size drops from 11 to 9 above 9 bytes and to 8 above 15.
TEST_F(OtcBatchNotes, BatchNoteApprovalNumberSizeAsItPrints) {
    const struct {
        const char* approval;
        double points;
    } cases[] = {{"国药准字Z", 11}, {"国药准字Z1", 9}, {"Z1234567890ABCD", 9}, {"Z1234567890ABCDE", 8}};
    // Numbers the goods N1 to N4, one bill line each.
    int i = 0;
    for (const auto& c : cases) {
        const QString id = QString("N%1").arg(++i);
        addGoods({.id = id, .name = "茶", .approval = c.approval});
        addLine("XS2", id, 1);
    }
    const auto pages = print("QuickRep_BatNo", "XS2", 11);
    for (const auto& c : cases)
        EXPECT_EQ(printedPoints(*pages, 1, "lAuthorize_No", c.approval), c.points) << c.approval;
}

// ProductKind '5' heads the trade-name column "商品名", and '1' and '3' head it "通用名". The goods word
// "药品" from the constructor leads the name and pattern heads whatever the kind.
TEST_F(OtcBatchNotes, HeadsCarryTheGoodsWordAndTheTradeNameHeadByProductKind) {
    addPlainBill("XS3", 1);
    const struct {
        QChar kind;
        const char* tradeHead;
    } cases[] = {{'5', "商品名"}, {'1', "通用名"}, {'3', "通用名"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toLatin1());
        TSysPara.ProductKind = c.kind;
        const auto otc = print("QuickRep_ODC", "XS3", 5);
        EXPECT_EQ(rpt::itemText(*otc, 1, "QRLabel98"), QStringList{c.tradeHead});
        EXPECT_EQ(rpt::itemText(*otc, 1, "QRLabel81"), QStringList{"药品名称"});
        EXPECT_EQ(rpt::itemText(*otc, 1, "QRLabel82"), QStringList{"药品规格"});
        const auto batch = print("QuickRep_BatNo", "XS3", 11);
        EXPECT_EQ(rpt::itemText(*batch, 1, "QRLabel27"), QStringList{"药品名称"});
    }
}

TEST_F(OtcBatchNotes, NoPriceFlagEmptiesPricesSubtotalsAndTotals) {
    addGoods({"P1", "茶"});
    addLine("XS4", "P1", 2, 1234.5);
    addLine("XS4", "P1", 3, 10);
    const struct {
        const char* layout;
        QStringList prices;
        const char* sumNum;
        const char* sumAmt;
        const char* totalNum;
        const char* totalAmt;
        const char* capitals;
    } layouts[] = {
        {"QuickRep_ODC",
         {"ODCOut_UnitPrice", "ODCRefPrice", "ODCCurOut_Amt"},
         "lSumNumODC",
         "lSumAmtODC",
         "lTotalSumNumODC",
         "lTotalSumAmtODC",
         "lOutBigAmtODC"},
        {"QuickRep_BatNo",
         {"lOut_UnitPrice", "lCurOut_Amt"},
         "lSumNumOut3",
         "lSumAmtOut3",
         "lTotalSumNumOut3",
         "lTotalSumAmtOut3",
         "lOutBigAmt3"},
    };
    // Each layout prints twice, first with the flag off and then with it on.
    for (const auto& l : layouts)
        for (const bool noPrice : {false, true}) {
            SCOPED_TRACE(std::string(l.layout) + (noPrice ? " no price" : ""));
            TPrnInfor.NoPrice = noPrice;
            // Each pass fills its own NoteForm, so the two passes share no form.
            otcbatchfiller::NoteForm fresh;
            const auto pages = otcbatchfiller::printNote(fresh, l.layout, "XS4", 5);
            const QStringList none;
            // The last name in `prices` is the amount column.
            EXPECT_EQ(rpt::itemText(*pages, 1, l.prices.last()),
                      noPrice ? none : QStringList({"2,469.00", "30.00"}));
            for (const QString& price : l.prices)
                EXPECT_EQ(rpt::itemText(*pages, 1, price).size(), noPrice ? 0 : 2) << price.toStdString();
            EXPECT_EQ(rpt::itemText(*pages, 1, l.sumAmt), noPrice ? none : QStringList{"2,499.00"});
            EXPECT_EQ(rpt::itemText(*pages, 1, l.totalAmt), noPrice ? none : QStringList{"2,499.00"});
            EXPECT_EQ(rpt::itemText(*pages, 1, l.capitals),
                      noPrice ? none : QStringList{TMVars::AmountInChineseCapitals(2499)});
            // Quantities still print under the no-price flag.
            EXPECT_EQ(rpt::itemText(*pages, 1, l.sumNum), QStringList{"5"});
            EXPECT_EQ(rpt::itemText(*pages, 1, l.totalNum), QStringList{"5"});
        }
    // ODCRefPrice shows the fixed retail price 9.9 of addLine, not the unit prices 1234.5 and 10.
    TPrnInfor.NoPrice = false;
    const auto otc = print("QuickRep_ODC", "XS4", 5);
    EXPECT_EQ(rpt::itemText(*otc, 1, "ODCRefPrice"), (QStringList{"9.90", "9.90"}));
}

// Fields run id, name, generic name, pattern, maker, approval. At their limits these are 22, 10,
// 15, 12 and 7 bytes (a Chinese character counts 2), and "OVER" adds one ASCII byte to each.
TEST_F(OtcBatchNotes, LongTextsPrintSmallerFromOneByteOverTheirLimit) {
    // Each text of "AT" is at its limit, each of "OVER" one byte over.
    addGoods({"AT", "一二三四五六七八九十甲", "二三四五六", "1234567890ABCDE", "浙江杭州西湖", "Z123456"});
    addGoods(
        {"OVER", "一二三四五六七八九十甲A", "二三四五六A", "1234567890ABCDEF", "浙江杭州西湖A", "Z1234567"});
    addLine("XS5", "AT", 1);
    addLine("XS5", "OVER", 1);
    const struct {
        const char* layout;
        const char* item;
        const char* atLimit;
        const char* over;
    } cases[] = {
        {"QuickRep_ODC", "ODCMaterial_Name", "一二三四五六七八九十甲", "一二三四五六七八九十甲A"},
        {"QuickRep_ODC", "ODCGen_Name", "二三四五六", "二三四五六A"},
        {"QuickRep_ODC", "ODCMaterial_Pattern", "1234567890ABCDE", "1234567890ABCDEF"},
        {"QuickRep_ODC", "ODCCreate_Addr", "浙江杭州西湖", "浙江杭州西湖A"},
        {"QuickRep_ODC", "ODCAuthorize_No", "Z123456", "Z1234567"},
        {"QuickRep_BatNo", "lMaterial_Name", "一二三四五六七八九十甲", "一二三四五六七八九十甲A"},
        {"QuickRep_BatNo", "lMaterial_Pattern", "1234567890ABCDE", "1234567890ABCDEF"},
        {"QuickRep_BatNo", "lCreate_Addr", "浙江杭州西湖", "浙江杭州西湖A"},
    };
    const auto otc = print("QuickRep_ODC", "XS5", 5);
    // Both notes print the same two lines: the OTC note at five a page, the batch note at eleven.
    const auto batch = print("QuickRep_BatNo", "XS5", 11);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const rpt::Document& pages = QString(c.layout) == "QuickRep_ODC" ? *otc : *batch;
        EXPECT_EQ(printedPoints(pages, 1, c.item, c.atLimit), 11);
        EXPECT_EQ(printedPoints(pages, 1, c.item, c.over), 10);
    }
}

// Thirteen lines with quantity i at 2.5 each make 91 pieces in all.
TEST_F(OtcBatchNotes, PagesCarryTheirOwnSubtotalsAndTheLastIsFilledWithBlankRows) {
    addPlainBill("XS6", 13);
    // Quantity i at 2.5 a line.
    const struct {
        const char* layout;
        int rows;
        int lastPageLines;
        const char* code;
        const char* lineCell; // prints on every line
        const char* pageNumber;
        const char* sumNum;
        const char* sumAmt;
        QStringList pageNums;
        QStringList pageAmts;
        const char* totalNum;
    } cases[] = {
        {"QuickRep_ODC",
         5,
         3,
         "ODCMaterial_ID",
         "ODCIsODC",
         "QRSysData2",
         "lSumNumODC",
         "lSumAmtODC",
         {"15", "40", "36"},
         {"37.50", "100.00", "90.00"},
         "lTotalSumNumODC"},
        {"QuickRep_BatNo",
         11,
         2,
         "lMaterial_ID",
         "lPerOut_Num",
         "QRSysData1",
         "lSumNumOut3",
         "lSumAmtOut3",
         {"66", "25"},
         {"165.00", "62.50"},
         "lTotalSumNumOut3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const auto pages = print(c.layout, "XS6", c.rows);
        const int count = int(c.pageNums.size());
        // The page count is taken as the length of the expected subtotals, 3 for the OTC note and
        // 2 for the batch note.
        ASSERT_EQ(pages->pageCount(), count);
        for (int page = 1; page <= count; ++page) {
            SCOPED_TRACE(page);
            // Blank rows fill the last page, so every page holds exactly `rows` detail bands.
            EXPECT_EQ(detailBands(*pages, page), c.rows);
            EXPECT_EQ(rpt::itemText(*pages, page, c.sumNum), QStringList{c.pageNums[page - 1]});
            EXPECT_EQ(rpt::itemText(*pages, page, c.sumAmt), QStringList{c.pageAmts[page - 1]});
            // The bill total 91 prints on every page, not only the last.
            EXPECT_EQ(rpt::itemText(*pages, page, c.totalNum), QStringList{"91"});
            EXPECT_EQ(rpt::itemText(*pages, page, c.pageNumber), QStringList{QString("第 %1 页").arg(page)});
        }
        // The blank rows print nothing in the cells every line fills.
        EXPECT_EQ(rpt::itemText(*pages, count, c.code).size(), c.lastPageLines);
        EXPECT_EQ(rpt::itemText(*pages, count, c.lineCell).size(), c.lastPageLines);
    }
}

} // namespace rptfhotcbatchtest
