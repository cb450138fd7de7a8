// The sales delivery note, the sales price list and the outbound styles 19
// and 20 on their installed layout files, filled by a small filler that
// does what their print routines do: open the lines, page them, run the
// totals routine (and, for the delivery note, build its line) and prepare.

#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"
#include "printing/layouts/Rpt_OutNew/DeliveryLine.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <cmath>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace rptoutnewtest {

using installedlayouts::installedFolder;
namespace dl = printing::layouts::delivery;
namespace ol = printing::layouts::outlist;

// Each line rule should sit on the centre of its header rule, with its left edge half a unit
// before that centre. For width 3 at 200 the centre is 201.5, so the rule's left is 201. Each
// label spans the gap between two centres, inset by 2, or by 17 for the centred third column.
TEST(DeliveryLine, FollowsTheHeaderRules) {
    // Header rules of widths 1 and 3: each line rule's line falls on its
    // header rule's line whatever the width.
    const struct { double headerWidth; } cases[] = {{1}, {3}};
    // One pass for each header rule width. The same eight positions are used each time, so only
    // the half-width offset changes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headerWidth);
        std::vector<ol::HeaderRule> header;
        // Eight header rules, from the left border to the right border, bound seven columns.
        const std::vector<double> lefts = {0, 200, 340, 410, 480, 560, 655, 754};
        for (double left : lefts)
            header.push_back({left, c.headerWidth});
        const ol::OutListLine line = ol::BuildOutListLine(header);
        ASSERT_EQ(line.rules.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            // For width 1 at 340 the centre is 340.5, so the rule's left must be 340.
            EXPECT_DOUBLE_EQ(line.rules[i].left + 0.5, lefts[i] + c.headerWidth / 2) << i;
            EXPECT_EQ(line.rules[i].top, -2);
        }
        // x(i) is the centre of header rule i, which is where line rule i must fall.
        const auto x = [&](int i) { return lefts[std::size_t(i)] + c.headerWidth / 2; };
        // There is one label for each gap between neighbouring rules, numbered 1 to 7 from the
        // left. Labels 4 to 6 are right-aligned and label 3 is centred.
        ASSERT_EQ(line.labels.size(), 7u);
        const struct {
            int index;
            double left;
            double right;
            rpt::Alignment alignment;
        } labels[] = {
            {1, x(0) + 2, x(1) - 2, rpt::Alignment::Left},     {2, x(1) + 2, x(2) - 2, rpt::Alignment::Left},
            {3, x(2) + 17, x(3) - 17, rpt::Alignment::Center}, {4, x(3) + 2, x(4) - 2, rpt::Alignment::Right},
            {5, x(4) + 2, x(5) - 2, rpt::Alignment::Right},    {6, x(5) + 2, x(6) - 2, rpt::Alignment::Right},
            {7, x(6) + 2, x(7) - 2, rpt::Alignment::Left},
        };
        for (std::size_t i = 0; i < 7; ++i) {
            const ol::LineLabel& made = line.labels[i];
            EXPECT_EQ(made.index, labels[i].index);
            EXPECT_DOUBLE_EQ(made.left, labels[i].left) << made.index;
            // The label's right edge is its left plus its width, and it must end the inset short
            // of the next rule's centre.
            EXPECT_DOUBLE_EQ(made.left + made.width, labels[i].right) << made.index;
            EXPECT_EQ(made.alignment, labels[i].alignment) << made.index;
            // Every label shares top 6, while every rule shares top -2.
            EXPECT_EQ(made.top, 6);
        }
    }
    // A header short of its rules gives no line at all.
    EXPECT_TRUE(ol::BuildOutListLine({{0, 1}, {100, 1}}).labels.empty());
}

// One bill line as addBill writes it: the goods id, the quantity and the unit price.
struct Line {
    QString goods;
    double quantity;
    double price;
};

// Goods G01… "茶叶n" of unit "盒" made in "杭州", pack size 12; further goods
// added by the tests. Bills are added line by line in unit 01.
class OutNewLayouts : public ServicesFixture {
  protected:
    // The layout folders are set and the layouts registered before the form is created, so the
    // form loads the installed layout files.
    OutNewLayouts() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        // arg(i, 2, 10, '0') pads to two digits, so 1 gives "G01" and 13 gives "G13".
        for (int i = 1; i <= 13; ++i)
            addGoods(QString("G%1").arg(i, 2, 10, QChar('0')), QString("茶叶%1").arg(i), "250g", 12);
        // GoodsWord "商品" is what the style 20 test expects in the heading "商品名称/产地/生产厂家".
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        // A fresh TPrnInfor leaves NoPrice at its default. Tests that want it set it themselves.
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_OutNew_F");
    }
    // The form is released before the registry is cleared, and the folders and both global records
    // are reset, so no test inherits another's state.
    ~OutNewLayouts() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // pack becomes Pack_Num. Style 19 divides quantities by it, and 0 means the goods get no piece
    // count. Every goods gets unit '1', "盒".
    void addGoods(const QString& id, const QString& name, const QString& pattern, double pack,
                  const QString& origin = "杭州") {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Pack_Num,"
                      "Material_Unit,MidType_ID,mtInput_Date,Use_Flag) values(" +
                      db::quote(id) + "," + db::quote(name) + "," + db::quote(pattern) + "," +
                      db::quote(origin) + "," + QString::number(pack) + ",'1','-','2006-01-20','Y')");
    }
    // order is shared by every bill in a test and is used for both Order_ID and RowNo. Rows
    // therefore stay in insertion order, and a second bill's row numbers continue after the
    // first's.
    void addBill(const QString& bill, const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            // The remark is "r" plus the running number, so the 13th line written gets "r13".
            ++order;
            database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                          "Out_UnitPrice,PerOut_Date,Batch_No,Row_Remark) values('01'," +
                          QString::number(order) + "," + db::quote(bill) + "," + QString::number(order) +
                          "," + db::quote(line.goods) + "," + QString::number(line.quantity) + "," +
                          QString::number(line.price) + ",'2006-01-20','B1','r" + QString::number(order) +
                          "')");
        }
    }
    // Lines i = 1..n of goods Gi, quantity i, price 2.5.
    void addPlainBill(const QString& bill, int lines) {
        std::vector<Line> made;
        for (int i = 1; i <= lines; ++i)
            made.push_back({QString("G%1").arg(i, 2, 10, QChar('0')), double(i), 2.5});
        addBill(bill, made);
    }

    // The query is closed first because the same form query is reopened with new SQL, for example
    // on the second NoPrice pass.
    db::Dataset& openLines(const QString& query, const QString& bill) {
        db::Dataset& rows = form->query(query);
        rows.close();
        rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(bill) + " order by RowNo");
        // EXPECT rather than ASSERT, because the helper must still return the dataset reference.
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return rows;
    }
    // Follows the delivery note's routine: open ADOQOut, page it, build the line under the header
    // rules, then prepare QuickRepXSSHD.
    std::shared_ptr<const rpt::Document> deliveryNote(const QString& bill, int rowsPerPage) {
        db::Dataset& rows = openLines("ADOQOut", bill);
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), rowsPerPage);
        form->runTotals("BuildDeliveryLine");
        return rpt::prepare(form->report("QuickRepXSSHD"));
    }
    // The style layouts read ADOQuery1. The totals routine gets the style tag, "19" or "20", to
    // pick which layout's totals it fills.
    std::shared_ptr<const rpt::Document> styleNote(const QString& layout, const QString& tag,
                                                   const QString& bill, int rowsPerPage) {
        db::Dataset& rows = openLines("ADOQuery1", bill);
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), rowsPerPage);
        form->runTotals("CacuOutStyleTotals", tag);
        // Puts the dataset back on its first record before the report walks the rows.
        rows.first();
        return rpt::prepare(form->report(layout));
    }
    // The price list prepares straight from the open lines, with no paging or totals step.
    std::shared_ptr<const rpt::Document> priceList(const QString& bill) {
        openLines("ADOQOut", bill);
        return rpt::prepare(form->report("QuickRepOutPrice"));
    }

    // A running line number across every addBill call in the fixture.
    int order = 0;
    std::unique_ptr<printing::LayoutForm> form;
};

// The detail bands that printed something on the page.
int detailBands(const rpt::Document& pages, int page) {
    // Counts only bands of kind "detail", blank padding rows included, when they print text.
    int count = 0;
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        count += band.bandKind == "detail" ? 1 : 0;
    return count;
}

// The place of the page footer among the bands placed on the page.
int footerOrdinal(const rpt::Document& pages, int page) {
    // Returns -1 when the page has no page footer.
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        if (band.bandKind == "pageFooter")
            return band.bandOrdinal;
    return -1;
}

// Only lines whose two ends share an x count as vertical; horizontal rules in the same band are
// skipped.
std::vector<double> verticalLines(const rpt::Document& pages, int page, const QString& bandKind) {
    std::vector<double> xs;
    for (const rpt::Entry& entry : pages.page(page).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry);
            line && line->tag.bandKind == bandKind && line->from.x() == line->to.x())
            xs.push_back(line->from.x());
    return xs;
}

// Matches by item-name prefix, so one call with "DeliveryRule" collects every generated line rule
// on the page, in entry order.
std::vector<double> ruleLines(const rpt::Document& pages, int page, const QString& itemPrefix) {
    std::vector<double> xs;
    for (const rpt::Entry& entry : pages.page(page).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry);
            line && line->tag.itemName.startsWith(itemPrefix))
            xs.push_back(line->from.x());
    return xs;
}

// Returns the font size of the item's first run whose first line equals the text, or 0 when no
// such run printed.
double printedPoints(const rpt::Document& pages, int page, const QString& itemName, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, page))
        if (run.tag.itemName == itemName && !run.lines.empty() && run.lines.front().text == text)
            return run.font.points;
    return 0;
}

// XS13 takes rows 1 to 13 and XS6 rows 14 to 19. The quantities are 1 to 13 (sum 91) and 1 to 6
// (sum 21).
TEST_F(OutNewLayouts, DeliveryNoteCarriesItsGrandTotalsOnTheLastPageOnly) {
    addPlainBill("XS13", 13);
    addPlainBill("XS6", 6);
    // 2.5 × (1 + … + 13) = 227.50; 2.5 × (1 + … + 6) = 52.50.
    const struct {
        const char* bill;
        int pages;
        const char* caption;
        const char* quantity;
        const char* amount;
        // The caption differs by page count: one space between 合 and 计 on the three-page note,
        // four on the single page.
        double capitalsOf;
    } cases[] = {{"XS13", 3, "合 计", "91", "227.50", 227.5}, {"XS6", 1, "合    计", "21", "52.50", 52.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        const auto pages = deliveryNote(c.bill, 6);
        ASSERT_EQ(pages->pageCount(), c.pages);
        // Every page before the last is full, with six detail bands, and shows none of the grand
        // total items.
        for (int page = 1; page < c.pages; ++page) {
            for (const char* item : {"QRLabel30", "lTotalSumNumOut", "lTotalSumAmtOut", "lOutBigAmt"})
                EXPECT_EQ(rpt::itemText(*pages, page, item), QStringList()) << item << " page " << page;
            EXPECT_EQ(detailBands(*pages, page), 6);
        }
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "QRLabel30"), QStringList{c.caption});
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "lTotalSumNumOut"), QStringList{c.quantity});
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "lTotalSumAmtOut"), QStringList{c.amount});
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "lOutBigAmt"),
                  QStringList{TMVars::AmountInChineseCapitals(c.capitalsOf)});
        // The page number on the last page equals the page count.
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "QRSysData2"),
                  QStringList{QString("第 %1 页").arg(c.pages)});
    }
}

TEST_F(OutNewLayouts, DeliveryNoteLinesUnderTheHeaderRulesAndTheTopRuleFromPageTwo) {
    addPlainBill("XS13", 13);
    const auto pages = deliveryNote("XS13", 6);
    ASSERT_EQ(pages->pageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const std::vector<double> header = ruleLines(*pages, page, "QRShape89");
        std::vector<double> heads;
        // The eight header rules, listed in column order from left to right.
        for (const char* name : {"QRShape89", "QRShape90", "QRShape116", "QRShape91", "QRShape94",
                                 "QRShape95", "QRShape96", "QRShape97"}) {
            const std::vector<double> xs = ruleLines(*pages, page, name);
            ASSERT_EQ(xs.size(), 1u) << name;
            heads.push_back(xs.front());
        }
        // Every row, blank rows too, rules its eight columns under the head.
        const std::vector<double> lines = ruleLines(*pages, page, "DeliveryRule");
        // Six rows of eight rules on every page, including page 3, which has one real line.
        ASSERT_EQ(lines.size(), 6u * 8u);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NEAR(lines[i], heads[i % 8], 0.5) << i;
        // The top rule appears only on continuation pages.
        EXPECT_EQ(ruleLines(*pages, page, "QRShapeTop").size(), page > 1 ? 1u : 0u);
    }
    // The last page: one line, five blank rows.
    EXPECT_EQ(rpt::itemText(*pages, 3, dl::deliveryLabelName(1)), QStringList{"茶叶13"});
    EXPECT_EQ(rpt::itemText(*pages, 3, dl::deliveryLabelName(7)), QStringList{"r13"});
    EXPECT_EQ(detailBands(*pages, 3), 6);
}

TEST_F(OutNewLayouts, DeliveryNoteLineTextsAndTheNoPriceFlag) {
    // The pack size of 0 keeps these goods out of any piece count.
    addGoods("L1", "特级西湖龙井明前茶叶礼盒装", "250g×2罐装礼盒", 0); // name 26 bytes, pattern 15
    addGoods("L2", "龙井", "250g×2罐装木质礼盒装", 0);                 // pattern 20 bytes
    // The amounts are 2 × 1234.5 = 2469, 1 × 10 = 10 and 3 × 2 = 6. The quantities sum to 6.
    addBill("XS3", {{"L1", 2, 1234.5}, {"L2", 1, 10}, {"G01", 3, 2}});
    for (const bool noPrice : {false, true}) {
        SCOPED_TRACE(noPrice);
        // NoPrice is read when the note is built, so each pass builds and prepares the note anew.
        TPrnInfor.NoPrice = noPrice;
        const auto pages = deliveryNote("XS3", 6);
        ASSERT_EQ(pages->pageCount(), 1);
        // Quantities print whether or not prices are hidden.
        EXPECT_EQ(rpt::itemText(*pages, 1, dl::deliveryLabelName(4)), (QStringList{"2", "1", "3"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, dl::deliveryLabelName(5)),
                  (noPrice ? QStringList() : QStringList{"1,234.50", "10.00", "2.00"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, dl::deliveryLabelName(6)),
                  (noPrice ? QStringList() : QStringList{"2,469.00", "10.00", "6.00"}));
        // The quantity total stays even when NoPrice hides the amount total and its capitals.
        EXPECT_EQ(rpt::itemText(*pages, 1, "lTotalSumNumOut"), QStringList{"6"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "lTotalSumAmtOut").size(), noPrice ? 0 : 1);
        EXPECT_EQ(rpt::itemText(*pages, 1, "lOutBigAmt").size(), noPrice ? 0 : 1);
        // A long text shrinks its own column on its own line.
        const struct {
            int label;
            const char* text;
            double points;
        } fonts[] = {{1, "特级西湖龙井明前茶叶礼盒装", 10},
                     {1, "龙井", 11},
                     {1, "茶叶1", 11},
                     {2, "250g×2罐装礼盒", 11},
                     {2, "250g×2罐装木质礼盒装", 10},
                     {2, "250g", 11}};
        // Only the 26-byte name and the 20-byte pattern drop to 10 pt. Their neighbours on the
        // same column keep 11 pt.
        for (const auto& f : fonts)
            EXPECT_EQ(printedPoints(*pages, 1, dl::deliveryLabelName(f.label), f.text), f.points) << f.text;
    }
}

TEST_F(OutNewLayouts, PriceListRowsSumsAndTheNoPriceFlag) {
    addGoods("P12345678", "长码茶", "1kg", 0);
    // The amounts are 20, 20.5 and 4, summing to 44.50. The quantities sum to 7.
    addBill("XS4", {{"G01", 2, 10}, {"P12345678", 1, 20.5}, {"G02", 4, 1}});
    for (const bool noPrice : {false, true}) {
        SCOPED_TRACE(noPrice);
        TPrnInfor.NoPrice = noPrice;
        const auto pages = priceList("XS4");
        ASSERT_EQ(pages->pageCount(), 1);
        // QRLabel29 numbers the rows from 1.
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel29"), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText5"), (QStringList{"2", "1", "4"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText6"),
                  (noPrice ? QStringList() : QStringList{"10.00", "20.50", "1.00"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText7"),
                  (noPrice ? QStringList() : QStringList{"20.00", "20.50", "4.00"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRExpr1"), QStringList{"7"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRExpr2"), (noPrice ? QStringList() : QStringList{"44.50"}));
        // The "大写合计：" prefix always prints; NoPrice empties only the capitals after it.
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel2"),
                  QStringList{"大写合计：" + (noPrice ? QString() : TMVars::AmountInChineseCapitals(44.5))});
        for (const char* placeholder : {"QRLabelNullSpace", "QRLabel56", "QRLabel57", "QRLabel58"})
            EXPECT_EQ(rpt::itemText(*pages, 1, placeholder), QStringList()) << placeholder;
        // The 9-byte code prints at 10 pt and the rows after it keep 10 pt.
        const struct {
            const char* code;
            double points;
        } codes[] = {{"G01", 11}, {"P12345678", 10}, {"G02", 10}};
        for (const auto& code : codes)
            EXPECT_EQ(printedPoints(*pages, 1, "QRDBText9", code.code), code.points) << code.code;
    }
}

TEST_F(OutNewLayouts, PiecesNotePiecesPageSubtotalsAndTotals) {
    addGoods("K0", "散茶", "500g", 0);
    // At five rows a page, page 1 holds the first five lines, with quantities summing to 62 and
    // amounts to 124. Page 2 holds 1 + 2 = 3 at price 1. The totals are 65 and 127.
    addBill("XS19", {{"G01", 25, 2},
                     {"K0", 25, 2},
                     {"G02", -25, 2},
                     {"G03", 24, 2},
                     {"G04", 13, 2},
                     {"G05", 1, 1},
                     {"G06", 2, 1}});
    const auto pages = styleNote("QuickRepOut_19", "19", "XS19", 5);
    ASSERT_EQ(pages->pageCount(), 2);
    // 25 of 12 a pack: 2; no pack size: nothing; the size of a return counts.
    EXPECT_EQ(rpt::itemText(*pages, 1, "lJian_Num_19"), (QStringList{"2", "2", "2", "1"}));
    // K0 still prints its name on row 2 though it has no piece count.
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_Name_19").at(1), "散茶");
    EXPECT_EQ(rpt::itemText(*pages, 1, "lSumNumOut_19"), QStringList{"62"});
    EXPECT_EQ(rpt::itemText(*pages, 1, "lSumAmtOut_19"), QStringList{"124.00"});
    EXPECT_EQ(rpt::itemText(*pages, 2, "lSumNumOut_19"), QStringList{"3"});
    EXPECT_EQ(rpt::itemText(*pages, 2, "lSumAmtOut_19"), QStringList{"3.00"});
    EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumNumOut_19"), QStringList{"65"});
    EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumAmtOut_19"), QStringList{"127.00"});
    EXPECT_EQ(rpt::itemText(*pages, 2, "lBigAmtOut_19"), QStringList{TMVars::AmountInChineseCapitals(127)});
    EXPECT_EQ(rpt::itemText(*pages, 2, "QRSysDataIn_19"), QStringList{"第 2 页"});
    // Page 2 pads its two lines with three blank detail rows to make five, yet only two quantities
    // print.
    EXPECT_EQ(detailBands(*pages, 2), 5);
    EXPECT_EQ(rpt::itemText(*pages, 2, "lPerOut_Num_19").size(), 2);

    // With NoPrice every price and amount item is empty, while the quantity subtotal still prints.
    TPrnInfor.NoPrice = true;
    const auto plain = styleNote("QuickRepOut_19", "19", "XS19", 5);
    for (const char* item : {"lOut_UnitPrice_19", "lRetail_Price_19", "lCurOut_Amt_19", "lSumAmtOut_19",
                             "lTotalSumAmtOut_19", "lBigAmtOut_19"})
        EXPECT_EQ(rpt::itemText(*plain, 2, item), QStringList()) << item;
    EXPECT_EQ(rpt::itemText(*plain, 2, "lSumNumOut_19"), QStringList{"3"});
}

TEST_F(OutNewLayouts, ValidityNoteUnruledBlankRowsPageNumberAndNameSize) {
    // The origin is joined to the name after a slash, so these give "龙井/杭" and "龙井/杭州市".
    addGoods("N1", "龙井", "250g", 0, "杭");     // "龙井/杭" + line break: 9 bytes
    addGoods("N2", "龙井", "250g", 0, "杭州市"); // 13 bytes
    addBill("XS20", {{"N1", 1, 5}, {"N2", 2, 5}, {"G01", 3, 5}});
    const auto pages = styleNote("QuickRepOut_20", "20", "XS20", 5);
    ASSERT_EQ(pages->pageCount(), 1);
    // The header, five rows (the blank ones print nothing at all), the footer.
    EXPECT_EQ(footerOrdinal(*pages, 1), 6);
    // Three ruled lines of nine column rules and a bottom rule each; the two
    // blank rows carry none.
    EXPECT_EQ(verticalLines(*pages, 1, "detail").size(), 3u * 9u);
    // QRShape59 is the bottom rule, one for each of the three real lines.
    EXPECT_EQ(ruleLines(*pages, 1, "QRShape59").size(), 3u);
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRSysData3"), QStringList{"页：1/1"});
    // The pattern prints joined to the unit name, "250g/盒".
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_Pattern").first(), "250g/盒");
    // 1 × 5 + 2 × 5 + 3 × 5 = 30.
    EXPECT_EQ(rpt::itemText(*pages, 1, "lTotalOutAmt_20"), QStringList{"30.00"});
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel19"), QStringList{"商品名称/产地/生产厂家"});
    const struct {
        const char* name;
        double points;
    } names[] = {{"龙井/杭", 11}, {"龙井/杭州市", 7}, {"茶叶1/杭州", 11}};
    for (const auto& n : names)
        EXPECT_EQ(printedPoints(*pages, 1, "lMaterial_Name", n.name), n.points) << n.name;

    // NoPrice on style 20 empties the unit price, the line amount and the total amount.
    TPrnInfor.NoPrice = true;
    const auto plain = styleNote("QuickRepOut_20", "20", "XS20", 5);
    for (const char* item : {"lOut_UnitPrice", "lCurOut_Amt", "lTotalOutAmt_20"})
        EXPECT_EQ(rpt::itemText(*plain, 1, item), QStringList()) << item;
}

} // namespace rptoutnewtest
