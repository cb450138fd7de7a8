// The invoice list QuickRepOut_6 on its installed layout file, filled by a
// small filler that does what its print routine does: open the lines of the
// bills, page them, run CacuInvoiceListTotals, rewind and prepare.

#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"

#include "printing/support/InstalledLayouts.h"
#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"

#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace rptcinvoicetest {

namespace fb = printing::layouts;

std::optional<rpt::Report> installedLayout(const QString& name) {
    auto read = fb::readLayoutFile(installedlayouts::installedFolder() +
                                   fb::layoutFileName(QStringLiteral("TRpt_C_F"), name));
    if (auto* layout = std::get_if<rpt::Report>(&read))
        return *layout;
    return std::nullopt;
}

// One bill line. addBill pastes quantity, price and taxRate into the insert unquoted, so they must
// be numeric literals such as "-2" or "11.7". Only goods is quoted.
struct Line {
    QString goods;
    QString quantity;
    QString price; // with tax
    QString taxRate;
};

// Goods A1 and A2 of unit "盒"; further goods added by the tests. Lines are
// added to bills of unit 01 in the order they print.
class InvoiceList : public ServicesFixture {
  protected:
    // Unit '1' named 盒 is the unit every addGoods row refers to through Material_Unit '1'.
    // GoodsWord heads the goods columns, so HeadsAndLongTextFonts expects 药品名称. Resetting
    // TPrnInfor starts each test with NoPrice off.
    InvoiceList() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        addGoods("A1", "阿莫西林胶囊", "0.25g*24粒", "华北制药");
        addGoods("A2", "板蓝根颗粒", "10g*20袋", "白云山");
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "药品";
        TPrnInfor = TPrnInforRecord{};
    }
    // TSysPara and TPrnInfor are globals, so they are reset here. Otherwise GoodsWord or a NoPrice
    // left on by one test would carry into the next.
    ~InvoiceList() override {
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    void addGoods(const QString& id, const QString& name, const QString& pattern, const QString& maker) {
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Material_Unit,"
            "MidType_ID,mtInput_Date,Use_Flag) values(" +
            db::quote(id) + "," + db::quote(name) + "," + db::quote(pattern) + "," + db::quote(maker) +
            ",'1','-','2006-01-20','Y')");
    }
    // order is shared by every bill and serves as both Order_ID and RowNo. In
    // SubtotalsPerPageAndTheNoPriceFlag, XS1's three lines get 1–3 and XS2's four get 4–7. list()
    // orders by Order_ID, so lines print in the order they were added, whatever the bill.
    void addBill(const QString& bill, const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            ++order;
            database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                          "Out_UnitPrice,Out_Tax,PerOut_Date,Batch_No,Valid_Date) values('01'," +
                          QString::number(order) + "," + db::quote(bill) + "," + QString::number(order) +
                          "," + db::quote(line.goods) + "," + line.quantity + "," + line.price + "," +
                          line.taxRate + ",'2006-01-20','B1','2008-01-31')");
        }
    }

    // Every line added, rowsPerPage a page: the design page holds five.
    std::shared_ptr<const rpt::Document> list(int rowsPerPage = 5) {
        // The dataset is closed first because list() can run several times on the same form, as in
        // the NoPrice loop. The rest follows the routine's order: query, page, totals, rewind,
        // prepare.
        db::Dataset& rows = form.query("ADOQuery1");
        rows.close();
        rows.setSql("select * from V_aOutMemo where ComUnit_ID = '01' order by Order_ID");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        printing::FillerSteps::PageByRows(form, rows.recordCount(), rowsPerPage);
        form.runTotals("CacuInvoiceListTotals");
        // Rewinds the cursor so the detail band starts at the first line, whatever position the
        // totals left.
        rows.first();
        return rpt::prepare(form.report("QuickRepOut_6"));
    }

    // Running line number shared by all bills; see addBill.
    int order = 0;
    // The form is given installedLayout, so its reports come from the installed layout files.
    TRpt_C_F form{installedLayout};
};

// Joins every text the item printed on that page with '|'. Two lines give "0.88|2.00", and an item
// with no texts gives "".
QString onPage(const rpt::Document& pages, int page, const QString& itemName) {
    return rpt::itemText(pages, page, itemName).join('|');
}

// Each case is one line of bill XS1, and all five fit the single default page of five. The price
// cell is the price with tax divided by 1 + rate/100, printed to six places. The amount is
// quantity times that price, and the tax comes from the printed amount. The with-tax cell is the
// printed amount plus the printed tax: 2.38 + 0.07 = 2.45. A negative quantity makes every money
// cell negative, and a rate of 0 leaves the price unchanged.
TEST_F(InvoiceList, EachMoneyCellFromTheTextsPrintedBeforeIt) {
    const struct {
        Line line;
        const char* price;
        const char* amount;
        const char* tax;
        const char* withTax;
        const char* rate;
    } cases[] = {
        // 11.7 / 1.17 is 10 exactly; no binary error may print 9.999999.
        {{"A1", "3", "11.7", "17"}, "10.000000", "30.00", "5.10", "35.10", "17"},
        // The amount is 8.849558 × 1, the tax 8.85 × 13 % = 1.1505.
        {{"A2", "1", "10", "13"}, "8.849558", "8.85", "1.15", "10.00", "13"},
        // 7 × 0.339806 = 2.378642; 2.38 × 3 % = 0.0714.
        {{"A1", "7", "0.35", "3"}, "0.339806", "2.38", "0.07", "2.45", "3"},
        {{"A2", "-2", "11.7", "17"}, "10.000000", "-20.00", "-3.40", "-23.40", "17"},
        {{"A1", "2", "5.5", "0"}, "5.500000", "11.00", "0.00", "11.00", "0"},
    };
    // The cases become lines in their own order, so row i of every column belongs to cases[i].
    std::vector<Line> lines;
    for (const auto& c : cases)
        lines.push_back(c.line);
    addBill("XS1", lines);

    const auto pages = list();
    ASSERT_EQ(pages->pageCount(), 1);
    const QStringList prices = rpt::itemText(*pages, 1, "lOut_UnitPrice6_6");
    const QStringList amounts = rpt::itemText(*pages, 1, "lCurOut_Amt6_6");
    const QStringList taxes = rpt::itemText(*pages, 1, "lTax");
    const QStringList withTax = rpt::itemText(*pages, 1, "lAmtTax");
    const QStringList rates = rpt::itemText(*pages, 1, "lTaxRate");
    // Only the price count is checked; the other columns are indexed on the assumption that they
    // hold as many texts.
    ASSERT_EQ(prices.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].line.price.toStdString() + " at " + cases[i].line.taxRate.toStdString() + "%");
        EXPECT_EQ(prices[qsizetype(i)], cases[i].price);
        EXPECT_EQ(amounts[qsizetype(i)], cases[i].amount);
        EXPECT_EQ(taxes[qsizetype(i)], cases[i].tax);
        EXPECT_EQ(withTax[qsizetype(i)], cases[i].withTax);
        EXPECT_EQ(rates[qsizetype(i)], cases[i].rate);
    }
}

TEST_F(InvoiceList, TotalsAddTheUnroundedLinesAndTheWithTaxTotalThePrintedTotals) {
    // Lines 0.88 + 2.00 and taxes 0.11 + 0.34 print; the unrounded amounts
    // 0.884956 + 2.004274 total 2.89 and the taxes 0.115044 + 0.340726 total
    // 0.46, so the total with tax is 3.35, though the lines' prices with tax
    // add up to 3.345 and their printed totals with tax to 3.33.
    addBill("XS1", {{"A1", "1", "1", "13"}, {"A2", "1", "2.345", "17"}});
    const auto pages = list();
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(onPage(*pages, 1, "lCurOut_Amt6_6"), "0.88|2.00");
    EXPECT_EQ(onPage(*pages, 1, "lTax"), "0.11|0.34");
    EXPECT_EQ(onPage(*pages, 1, "lAmtTax"), "0.99|2.34");
    // The quantity total is 1 + 1, printed without decimals.
    EXPECT_EQ(onPage(*pages, 1, "lTotalSumNumOut_6"), "2");
    EXPECT_EQ(onPage(*pages, 1, "lTotalSumAmtOut_6"), "2.89");
    EXPECT_EQ(onPage(*pages, 1, "lTotalSumTax_6"), "0.46");
    EXPECT_EQ(onPage(*pages, 1, "lTotalSumAmtTax_6"), "3.35");
    // The total with tax, 3.35, in Chinese capital numerals.
    EXPECT_EQ(onPage(*pages, 1, "lOutBigAmt_6"), "叁元叁角伍分整");
    // The page subtotals are the same unrounded sums.
    EXPECT_EQ(onPage(*pages, 1, "lSumAmtOut_6"), "2.89");
    EXPECT_EQ(onPage(*pages, 1, "lSumTax_6"), "0.46");
    EXPECT_EQ(onPage(*pages, 1, "lSumAmtTax_6"), "3.35");
}

// At five a page, page 1 holds XS1's three lines and XS2's first two. Its quantities are 3+1+2+4+1
// = 11. Page 2 holds XS2's last two, 5 + 1 = 6, for a total of 17.
TEST_F(InvoiceList, SubtotalsPerPageAndTheNoPriceFlag) {
    // Seven lines over two bills at five a page.
    addBill("XS1", {{"A1", "3", "11.7", "17"}, {"A2", "1", "10", "13"}, {"A1", "2", "11.7", "17"}});
    addBill("XS2", {{"A2", "4", "11.7", "17"},
                    {"A1", "1", "11.7", "17"},
                    {"A2", "5", "11.7", "17"},
                    {"A1", "1", "1", "13"}});
    const struct {
        bool noPrice;
        QStringList amounts, taxes, withTax, totals;
        const char* capitals;
    } cases[] = {
        // Page 1: 10 × 10 + 8.849558 = 108.849558 and 17.00 + 1.150442;
        // page 2: 50 + 0.884956 and 8.50 + 0.115044.
        {false,
         {"108.85", "50.88"},
         {"18.15", "8.62"},
         {"127.00", "59.50"},
         {"159.73", "26.77", "186.50"},
         "壹佰捌拾陆元伍角整"},
        {true, {"", ""}, {"", ""}, {"", ""}, {"", "", ""}, ""},
    };
    // Both cases reuse the same seeded lines. Only the global NoPrice changes before list() runs
    // again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noPrice ? "no price" : "prices");
        TPrnInfor.NoPrice = c.noPrice;
        const auto pages = list();
        ASSERT_EQ(pages->pageCount(), 2);
        EXPECT_EQ(onPage(*pages, 1, "lPerOut_Num6_6"), "3|1|2|4|1");
        EXPECT_EQ(onPage(*pages, 2, "lTaxRate"), "17|13");
        EXPECT_EQ(onPage(*pages, 1, "lSumNumOut_6"), "11");
        EXPECT_EQ(onPage(*pages, 2, "lSumNumOut_6"), "6");
        EXPECT_EQ(onPage(*pages, 2, "lTotalSumNumOut_6"), "17");
        for (int page = 1; page <= 2; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(onPage(*pages, page, "lSumAmtOut_6"), c.amounts[page - 1]);
            EXPECT_EQ(onPage(*pages, page, "lSumTax_6"), c.taxes[page - 1]);
            EXPECT_EQ(onPage(*pages, page, "lSumAmtTax_6"), c.withTax[page - 1]);
        }
        EXPECT_EQ(onPage(*pages, 2, "lTotalSumAmtOut_6"), c.totals[0]);
        EXPECT_EQ(onPage(*pages, 2, "lTotalSumTax_6"), c.totals[1]);
        EXPECT_EQ(onPage(*pages, 2, "lTotalSumAmtTax_6"), c.totals[2]);
        EXPECT_EQ(onPage(*pages, 2, "lOutBigAmt_6"), c.capitals);
        // With NoPrice on, every money cell on both pages must be blank, so the two pages' texts
        // joined together are "".
        if (c.noPrice) {
            for (const char* cell : {"lOut_UnitPrice6_6", "lCurOut_Amt6_6", "lTax", "lAmtTax"})
                EXPECT_EQ(onPage(*pages, 1, cell) + onPage(*pages, 2, cell), "") << cell;
        }
    }
}

// The smaller font starts at 16 bytes for the pattern and at 21 for the origin. The seeded goods
// A1 has short texts, which stay at 9 points.
TEST_F(InvoiceList, HeadsAndLongTextFonts) {
    // Pattern 15 / 16 bytes, origin 20 / 21 bytes.
    addGoods("S1", "短", "丙丙丙丙丙丙丙C", "丁丁丁丁丁丁丁丁丁丁");
    addGoods("L1", "长", "丙丙丙丙丙丙丙丙", "丁丁丁丁丁丁丁丁丁丁D");
    addBill("XS1", {{"S1", "1", "1", "17"}, {"L1", "1", "1", "17"}, {"A1", "1", "1", "17"}});
    const auto pages = list();
    // Both heads take their word from TSysPara.GoodsWord, set in the constructor.
    EXPECT_EQ(onPage(*pages, 1, "QRLabel127"), "药品名称");
    EXPECT_EQ(onPage(*pages, 1, "QRLabel128"), "药品规格");
    // Returns the size of the first run of the item whose wrapped lines, joined, equal the text.
    // It returns 0.0 when no run matches, which fails every expected size.
    const auto points = [&](const QString& item, const QString& text) {
        // A rich text wraps: its lines together are the text.
        for (const rpt::TextRun& run : rpt::pageText(*pages, 1)) {
            QString printed;
            for (const rpt::TextLine& line : run.lines)
                printed += line.text;
            if (run.tag.itemName == item && printed == text)
                return run.font.points;
        }
        return 0.0;
    };
    const struct {
        const char* item;
        const char* text;
        double points;
    } fonts[] = {
        {"lMaterial_Pattern6_6", "丙丙丙丙丙丙丙C", 9},  {"lMaterial_Pattern6_6", "丙丙丙丙丙丙丙丙", 7},
        {"lMaterial_Pattern6_6", "0.25g*24粒", 9},       {"lCreate_Addr6_6", "丁丁丁丁丁丁丁丁丁丁", 9},
        {"lCreate_Addr6_6", "丁丁丁丁丁丁丁丁丁丁D", 7}, {"lCreate_Addr6_6", "华北制药", 9},
    };
    // Each pairs an item and a text with the point size it must print in.
    for (const auto& f : fonts)
        EXPECT_EQ(points(f.item, f.text), f.points) << f.item << " " << f.text;
}

} // namespace rptcinvoicetest
