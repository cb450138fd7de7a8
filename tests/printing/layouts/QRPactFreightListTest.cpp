// The freight list on its installed layout file, filled by a small filler
// that does what its print routine does: open the lines, size the bands and
// page them, build the line (with the totals) and prepare.

#include "printing/layouts/QRPact/QRPact.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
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
#include "support/ServicesFixture.h"

#include <functional>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace qrpactfreightlisttest {

using installedlayouts::installedFolder;

// Names the labels of the built line by column: as the tests below read them, 1 carries the goods
// name, 2 the pattern, 3 the unit, 4 the quantity, 5 the price, 6 the amount and 7 the row remark.
QString lineLabel(int index) {
    return QStringLiteral("OutListLabel") + QString::number(index);
}

// One bill line as addBill writes it: a goods id from the goods the fixture and the tests add, and
// the quantity and unit price stored as PerOut_Num and Out_UnitPrice.
struct Line {
    QString goods;
    double quantity;
    double price;
};

// Goods G01… "茶叶n" of unit "盒", pattern "250g"; further goods added by the
// tests. Bills are added line by line in unit 01.
class FreightListLayout : public ServicesFixture {
  protected:
    // Each test gets fresh goods and freshly reset print globals. The registry is rebuilt from the
    // installed layout folder, so the layouts under test are the installed files.
    FreightListLayout() {
        // Unit id '1' is the Material_Unit that every added goods row points at, so the unit
        // column prints "盒".
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        // Sixty goods cover the longest plain bill, HY60. The id is zero-padded to two digits, so
        // i = 7 gives "G07", which matches addPlainBill's ids.
        for (int i = 1; i <= 60; ++i)
            addGoods(QString("G%1").arg(i, 2, 10, QChar('0')), QString("茶叶%1").arg(i), "250g");
        TSysPara = TSysParaRecord();
        // The goods word heads the name column: with "药品" the list prints "药品名称" in lNameOut2.
        TSysPara.GoodsWord = "药品";
        // The print flags start from their defaults until a test sets NoPrice or PrintingA4
        // itself.
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
    }
    // The form is released before the registry that made it is cleared. The folders and globals
    // are then reset, so the next test starts from defaults.
    ~FreightListLayout() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // All goods share unit '1', the type '-' and one input date, and are marked with Use_Flag 'Y'.
    void addGoods(const QString& id, const QString& name, const QString& pattern) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Material_Unit,"
                      "MidType_ID,mtInput_Date,Use_Flag) values(" +
                      db::quote(id) + "," + db::quote(name) + "," + db::quote(pattern) +
                      ",'1','-','2006-01-20','Y')");
    }
    // The running order numbers every line across all bills of a test, as both Order_ID and RowNo.
    // Adding HY7 and then HY60 gives HY60 the rows 8 to 67. Each line's Row_Remark is "r" plus
    // that number, so the first bill's lines print r1, r2, and so on.
    void addBill(const QString& bill, const std::vector<Line>& lines) {
        for (const Line& line : lines) {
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
        // Example for 8 lines: the quantities 1 to 8 total 36, and at 2.5 each the amount is
        // 90.00.
        std::vector<Line> made;
        for (int i = 1; i <= lines; ++i)
            made.push_back({QString("G%1").arg(i, 2, 10, QChar('0')), double(i), 2.5});
        addBill(bill, made);
    }

    // The form is made here, so that it sees the print job's A4 flag as the
    // routine's form does; `header` fills header labels. The dialog's print
    // has the page footer at 173 pixels, the A4 re-print at 190.
    std::shared_ptr<const rpt::Document> freightList(const QString& bill, int rowsPerPage,
                                                     const std::function<void(rpt::Report&)>& header = {}) {
        // A new form is made on every call, which drops the previous one. A flag changed between
        // calls, such as NoPrice or PrintingA4, therefore reaches the form.
        form = printing::layoutForms().create("TQRPact_F");
        db::Dataset& rows = form->query("ADOQOut");
        // All of the bill's lines in row order; the paging below takes its row count from this
        // query.
        rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(bill) + " order by RowNo");
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        rpt::Report& list = form->report("QuickRepHYFS");
        // The header callback sets item texts before the bands are sized and the line is built, so
        // its texts are the ones prepare measures.
        if (header)
            header(list);
        for (rpt::Band& band : list.bands)
            if (band.name == "PageFooterBandOut")
                band.height = TPrnInfor.PrintingA4 ? 190 : 173;
        // Pages the records rowsPerPage at a time and pads the last page with blank rows. For
        // example, 8 records at 6 a page give 2 pages, the second with 2 lines and 4 blank rows.
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), rowsPerPage);
        // Builds the line under the header rules, together with the totals, after the paging, in
        // the same order as the print routine.
        form->runTotals("BuildOutListLine");
        return rpt::prepare(list);
    }

    // The running line number across addBill calls within one test; it is never reset.
    int order = 0;
    // Kept after freightList returns, so a test can read the report's page setup.
    std::unique_ptr<printing::LayoutForm> form;
};

// Counts the detail bands of one page. Blank padding rows count too, so a page with 2 lines at 6 a
// page still gives 6.
int detailBands(const rpt::Document& pages, int page) {
    int count = 0;
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        count += band.bandKind == "detail" ? 1 : 0;
    return count;
}

// Collects the start x of every line entry on the page whose item name begins with itemPrefix, in
// the page's entry order. The first test relies on that order running row by row and, within each
// row, column by column.
std::vector<double> ruleLines(const rpt::Document& pages, int page, const QString& itemPrefix) {
    std::vector<double> xs;
    for (const rpt::Entry& entry : pages.page(page).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry);
            line && line->tag.itemName.startsWith(itemPrefix))
            xs.push_back(line->from.x());
    return xs;
}

// Returns the font size of the first run of that item whose first line reads exactly text. It
// returns 0 when no run matches, which fails against any expected size.
double printedPoints(const rpt::Document& pages, int page, const QString& itemName, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, page))
        if (run.tag.itemName == itemName && !run.lines.empty() && run.lines.front().text == text)
            return run.font.points;
    return 0;
}

TEST_F(FreightListLayout, EightLinesAtSixRowsFillPageTwoWithBlankRowsUnderTheTopRule) {
    addPlainBill("HY8", 8);
    const auto pages = freightList("HY8", 6);
    ASSERT_EQ(pages->pageCount(), 2);
    // The eight header rule shapes in column order; each row rule is checked against their x.
    const QStringList headNames = {"QRShape89", "QRShape90", "QRShape116", "QRShape91",
                                   "QRShape94", "QRShape95", "QRShape96",  "QRShape97"};
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(detailBands(*pages, page), 6);
        // Every row, blank rows too, rules its eight columns under the head.
        std::vector<double> heads;
        for (const QString& name : headNames) {
            const std::vector<double> xs = ruleLines(*pages, page, name);
            ASSERT_EQ(xs.size(), 1u) << name.toStdString();
            heads.push_back(xs.front());
        }
        const std::vector<double> lines = ruleLines(*pages, page, "OutListRule");
        // Six rows of eight column rules each. Rule i belongs to column i mod 8, so rule 10 must
        // sit within half a pixel of the third head rule.
        ASSERT_EQ(lines.size(), 6u * 8u);
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_NEAR(lines[i], heads[i % 8], 0.5) << i;
        // The extra top rule appears only on the continuation page.
        EXPECT_EQ(ruleLines(*pages, page, "QRShapeTop").size(), page > 1 ? 1u : 0u);
        EXPECT_EQ(rpt::itemText(*pages, page, "QRSysData2"), QStringList{QString("第 %1 页").arg(page)});
    }
    // Page 1 prints six names, while page 2 prints only two, because its blank rows carry no text.
    EXPECT_EQ(rpt::itemText(*pages, 1, lineLabel(1)).size(), 6);
    EXPECT_EQ(rpt::itemText(*pages, 2, lineLabel(1)), (QStringList{"茶叶7", "茶叶8"}));
    // The remarks are r7 and r8 because the only bill's running row numbers start at 1.
    EXPECT_EQ(rpt::itemText(*pages, 2, lineLabel(7)), (QStringList{"r7", "r8"}));
    EXPECT_EQ(rpt::itemText(*pages, 2, "lNameOut2"), QStringList{"药品名称"});
    // 1 + … + 8 = 36 at 2.5: 90.00.
    EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumNumOut"), QStringList{"36"});
    EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumAmtOut"), QStringList{"90.00"});
    // The capitals are compared with the same routine's output for 90, so this checks the amount
    // passed in rather than the wording.
    EXPECT_EQ(rpt::itemText(*pages, 2, "lOutBigAmt"), QStringList{TMVars::AmountInChineseCapitals(90)});
}

// Three lines, two of them with long texts, printed once with prices and once without. The form is
// rebuilt each round, so the flag takes effect.
TEST_F(FreightListLayout, LineTextsLongTextsAndTheNoPriceFlag) {
    addGoods("L1", "特级西湖龙井明前茶叶礼盒装", "250g×2罐装礼盒"); // name 26 bytes, pattern 15
    addGoods("L2", "龙井", "250g×2罐装木质礼盒装");                 // pattern 20 bytes
    // Amounts traced: 2 × 1234.5 = 2469.00, 1 × 10 = 10.00 and 3 × 2 = 6.00, together 2485.00 over
    // a total quantity of 6.
    addBill("HY3", {{"L1", 2, 1234.5}, {"L2", 1, 10}, {"G01", 3, 2}});
    for (const bool noPrice : {false, true}) {
        SCOPED_TRACE(noPrice);
        TPrnInfor.NoPrice = noPrice;
        const auto pages = freightList("HY3", 6);
        ASSERT_EQ(pages->pageCount(), 1);
        EXPECT_EQ(rpt::itemText(*pages, 1, lineLabel(3)), (QStringList{"盒", "盒", "盒"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, lineLabel(4)), (QStringList{"2", "1", "3"}));
        // With NoPrice, the price, amount, total amount and capitals print nothing, while the
        // quantity total stays.
        EXPECT_EQ(rpt::itemText(*pages, 1, lineLabel(5)),
                  (noPrice ? QStringList() : QStringList{"1,234.50", "10.00", "2.00"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, lineLabel(6)),
                  (noPrice ? QStringList() : QStringList{"2,469.00", "10.00", "6.00"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, "lTotalSumNumOut"), QStringList{"6"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "lTotalSumAmtOut"),
                  (noPrice ? QStringList() : QStringList{"2,485.00"}));
        EXPECT_EQ(rpt::itemText(*pages, 1, "lOutBigAmt"),
                  (noPrice ? QStringList() : QStringList{TMVars::AmountInChineseCapitals(2485)}));
        // A long name or pattern shrinks its own column on its own line.
        const struct {
            int label;
            const char* text;
            double points;
        } fonts[] = {{1, "特级西湖龙井明前茶叶礼盒装", 10},
                     {1, "龙井", 11},
                     {2, "250g×2罐装礼盒", 11},
                     {2, "250g×2罐装木质礼盒装", 10},
                     {7, "r1", 10}};
        for (const auto& f : fonts)
            EXPECT_EQ(printedPoints(*pages, 1, lineLabel(f.label), f.text), f.points) << f.text;
    }
}

// Both items step down by the byte length of their text: up to 28 bytes print at 11 pt, 30 and 32
// bytes at 10 pt, 34 and 36 bytes at 9 pt, and 37 bytes or more at 8 pt. Each 港 counts two bytes
// and the digit one.
TEST_F(FreightListLayout, DestinationAndFaxPrintSmallerByTheirLength) {
    addPlainBill("HY1", 1);
    const struct {
        QString text;
        double points;
    } cases[] = {
        {QString(14, QChar(u'港')), 11},                      // 28 bytes
        {QString(15, QChar(u'港')), 10},                      // 30 bytes
        {QString(16, QChar(u'港')), 10},                      // 32 bytes
        {QString(17, QChar(u'港')), 9},                       // 34 bytes
        {QString(18, QChar(u'港')), 9},                       // 36 bytes
        {QString(18, QChar(u'港')) + QStringLiteral("1"), 8}, // 37 bytes
        {QString(20, QChar(u'港')), 8},                       // 40 bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The texts go in through the header callback, before prepare measures them, on a fresh
        // form for each case.
        const auto pages = freightList("HY1", 6, [&c](rpt::Report& list) {
            for (const char* item : {"lAim_Addr", "lClientFax"})
                printing::layouts::setItemText(list, item, c.text);
        });
        for (const char* item : {"lAim_Addr", "lClientFax"})
            EXPECT_EQ(printedPoints(*pages, 1, item, c.text), c.points) << item;
    }
}

// The first bill, at six a page, checks the strip paper without the flag. The flag then turns the
// same list to A4 at 30 rows a page.
TEST_F(FreightListLayout, TheAReprintTurnsTheListToAFourAndFillsThirtyRows) {
    addPlainBill("HY7", 7);
    addPlainBill("HY60", 60);
    {
        // Seven lines at six a page need a second page.
        const auto strip = freightList("HY7", 6);
        const rpt::PageSetup& page = form->report("QuickRepHYFS").page;
        EXPECT_EQ(page.paper, QPageSize::Custom);
        EXPECT_EQ(std::vector<double>({page.width, page.length, page.leftMargin, page.rightMargin}),
                  (std::vector<double>{2100, 1400, 50, 50}));
        EXPECT_EQ(strip->pageCount(), 2);
    }
    // Set before the freightList calls below, because each form reads the flag when it is made;
    // the flag also gives the page footer a height of 190.
    TPrnInfor.PrintingA4 = true;
    const struct {
        const char* bill;
        int pages;
        int lastPageLines;
    } cases[] = {{"HY7", 1, 7}, {"HY60", 2, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        const auto pages = freightList(c.bill, 30);
        const rpt::PageSetup& page = form->report("QuickRepHYFS").page;
        EXPECT_EQ(page.paper, QPageSize::A4);
        EXPECT_EQ(std::vector<double>({page.width, page.length, page.topMargin, page.bottomMargin,
                                       page.leftMargin, page.rightMargin}),
                  (std::vector<double>{2100, 2970, 50, 100, 10, 20}));
        ASSERT_EQ(pages->pageCount(), c.pages);
        for (int p = 1; p <= c.pages; ++p)
            EXPECT_EQ(detailBands(*pages, p), 30) << p;
        // The quantity column counts the printed lines of the last page.
        EXPECT_EQ(rpt::itemText(*pages, c.pages, lineLabel(4)).size(), c.lastPageLines);
    }
}

} // namespace qrpactfreightlisttest
