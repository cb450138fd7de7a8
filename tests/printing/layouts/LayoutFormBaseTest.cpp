// What every layout form shares, on a small test layout of 17 detail rows per
// page: line feeding with blank rows, the totals walk and page subtotals,
// page numbers, the no-price rule, the goods code and heads, and the preview
// hand-off.

#include "printing/layouts/LayoutFormBase.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"

#include <QApplication>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace layoutformbasetest {

using printing::layouts::LayoutFormBase;
using TMVars::Money;

// The test layout's page fits exactly this many detail rows, and PageByRows is called with the
// same number.
constexpr int rowsPerPage = 17;
const QString layoutName = QStringLiteral("QuickRepTest");

// Rows held in memory.
class MemoryRows final : public rpt::DataSource {
  public:
    // Each map is one row keyed by column name; hasColumn looks only at the first row, so with no
    // rows no column exists.
    std::vector<QVariantMap> rows;

    int rowCount() const override { return int(rows.size()); }
    int currentRow() const override { return current_; }
    void first() override { current_ = 0; }
    // Stops at rowCount, the position after the last row, where value() answers with an empty
    // QVariant.
    void next() override { current_ = std::min(current_ + 1, rowCount()); }
    bool hasColumn(const QString& column) const override { return !rows.empty() && rows[0].contains(column); }
    QVariant value(const QString& column) const override {
        return eof() ? QVariant() : rows[std::size_t(current_)].value(column);
    }
    QString text(const QString& column) const override { return value(column).toString(); }
    // Each column name is its own label, every column is visible and none is a blob.
    QString displayLabel(const QString& column) const override { return column; }
    bool visible(const QString&) const override { return true; }
    bool blob(const QString&) const override { return false; }

  private:
    int current_ = 0;
};

// Labels are 60 wide; callers place them by left edge only, 70 apart in the bands below.
rpt::Label label(const QString& name, double left, const QString& caption = {}) {
    rpt::Label made;
    made.name = name;
    made.left = left;
    made.width = 60;
    made.caption = caption;
    return made;
}

rpt::Band band(const QString& name, rpt::BandKind kind, double height) {
    rpt::Band made;
    made.name = name;
    made.kind = kind;
    made.height = height;
    return made;
}

// Header 40 px, 17 detail rows of 20 px, footer 40 px: the page holds exactly
// 17 rows.
rpt::Report testLayout() {
    rpt::Report report;
    report.name = layoutName;
    // The page is 2100 tenths of a millimetre wide; its height is 40 + 17 × 20 + 40 = 420 px plus
    // 5 px, which leaves no room for an 18th 20-px row.
    report.page.setCustom(2100, rpt::pixelsToTenths(40 + rowsPerPage * 20 + 40 + 5));

    rpt::Band header = band("PageHeaderBand1", rpt::BandKind::PageHeader, 40);
    rpt::SysData pageNo;
    pageNo.name = "QRSysData2";
    pageNo.kind = rpt::SysDataKind::PageNumber;
    header.items.push_back(pageNo);
    header.items.push_back(label("lPageCount", 70, "共"));
    header.items.push_back(label("lTitle", 140, "送  货  单"));
    header.items.push_back(label("lCodeHead", 210, "编号"));
    header.items.push_back(label("lNameHead", 280, "名称"));
    header.items.push_back(label("lTradeHead", 350, "商品名"));

    rpt::Band detail = band("DetailBand1", rpt::BandKind::Detail, 20);
    rpt::Shape rule;
    rule.name = "QRShapeRule";
    rule.kind = rpt::ShapeKind::HorizontalLine;
    rule.width = 600;
    rule.height = 1;
    detail.items.push_back(rule);
    // There are six columns at lefts 0 to 350; fillRow and clearRow set exactly these names.
    const QStringList columns = {"lxh", "lCode", "lName", "lNum", "lPrice", "lAmt"};
    for (int i = 0; i < columns.size(); ++i)
        detail.items.push_back(label(columns[i], 70.0 * i));

    rpt::Band footer = band("PageFooterBand1", rpt::BandKind::PageFooter, 40);
    // lSumNum and lSumAmt get page subtotals from printPageSum, lTotalNum, lTotalAmt and lBigAmt
    // are set by the totals walk, and lNullSpace is blanked by printNothing.
    footer.items.push_back(label("lPageSumCaption", 0, "本页小计"));
    footer.items.push_back(label("lSumNum", 70, "小计"));
    footer.items.push_back(label("lSumAmt", 140, "小计"));
    footer.items.push_back(label("lNullSpace", 210, "  ~  "));
    footer.items.push_back(label("lTotalNum", 280));
    footer.items.push_back(label("lTotalAmt", 350));
    rpt::Label capitals = label("lBigAmt", 420);
    capitals.width = 180;
    footer.items.push_back(capitals);

    report.bands = {header, detail, footer};
    return report;
}

// A form with the one test layout, its outbound query and a totals routine,
// feeding its lines from rows in memory.
class TestForm final : public LayoutFormBase {
  public:
    explicit TestForm(std::shared_ptr<MemoryRows> rows, bool lessPaper = false)
        : LayoutFormBase([](const QString& name) -> std::optional<rpt::Report> {
              if (name == layoutName)
                  return testLayout();
              return std::nullopt;
          }),
          rows_(std::move(rows)) {
        // The query is only declared and never opened here; the lines come from rows_, not from
        // this SQL.
        declareQuery("ADOQueryOut", "select * from V_aOutMemo where 1=1");
        declareField("SettleTotalAmt", 0.0);
        // runTotals finds the routine by this name; the walk reads the same rows_ the line feed
        // prints, so the totals cover the printed lines.
        addTotals("CacuOutTotals", [this](const QString&) {
            printing::layouts::TotalsPlan plan;
            plan.quantityColumn = "PerOut_Num";
            plan.amountColumn = "CurOut_Amt";
            plan.totalQuantityLabel = "lTotalNum";
            plan.totalAmountLabel = "lTotalAmt";
            plan.capitalsLabel = "lBigAmt";
            walkTotals(report(layoutName), *rows_, plan);
        });
        printing::layouts::PreviewPlan preview;
        preview.titleLabel = "lTitle";
        preview.paper = "A4";
        // preview() takes its window title from lTitle's caption, as the last test checks.
        addPreview(layoutName, preview);

        // Everything below installs print-time behaviour on the loaded layout, so all of it is in
        // place before any prepare.
        rpt::Report& layout = report(layoutName);
        namespace fb = printing::layouts;
        fb::LineFeed feed;
        feed.rows = rows_;
        feed.fillRow = [this] {
            rpt::Report& r = report(layoutName);
            // Line numbers follow the cursor from 1 and run on across pages: the first line of
            // page 2 prints 18.
            fb::setItemText(r, "lxh", QString::number(rows_->currentRow() + 1));
            // goodsCode chooses between Material_ID and SelfDef_No by TSysPara.PrnSelfDefNo; the
            // own code is stored with a trailing space and prints without it.
            fb::setItemText(r, "lCode", fb::goodsCode(*rows_));
            fb::setItemText(r, "lName", rows_->text("Material_Name").trimmed());
            fb::setItemText(r, "lNum", TMVars::FormatQuantity(rows_->value("PerOut_Num")));
            // Price and amount pass through priceText, and the no-price test expects both to print
            // empty.
            fb::setItemText(r, "lPrice", fb::priceText(TMVars::FormatAmount(rows_->value("Out_UnitPrice"))));
            fb::setItemText(r, "lAmt", fb::priceText(TMVars::FormatAmount(rows_->value("CurOut_Amt"))));
        };
        // Used on padding rows: every column is emptied, so a blank row has no lxh text and the
        // tests count blank rows as detail rows minus lxh texts.
        feed.clearRow = [this] {
            for (const char* name : {"lxh", "lCode", "lName", "lNum", "lPrice", "lAmt"})
                fb::setItemText(report(layoutName), name, {});
        };
        // Without this flag TPrnInfor.LessPaper has no effect, as the less-paper cases show.
        feed.lessPaperVariant = lessPaper;
        feed.footerBand = "PageFooterBand1";
        feedLines(layout, std::move(feed));
        // The page subtotals are kept under PageSumNum and PageSumAmt, the keys pageSums() is read
        // with.
        printPageSum(layout, "lSumNum", "PageSumNum", false);
        printPageSum(layout, "lSumAmt", "PageSumAmt", true);
        fb::printPageNumber(layout, "QRSysData2");
        fb::printPageCount(layout, "lPageCount");
        fb::printNothing(layout, {"lNullSpace"});
    }

  private:
    std::shared_ptr<MemoryRows> rows_;
};

// Line i (from 1): quantity i, price 0.1 × i, amount 0.1 × i × i.
std::shared_ptr<MemoryRows> linesOf(int count) {
    // Material_ID and SelfDef_No differ on every line, so the code column shows which of them
    // printed.
    auto rows = std::make_shared<MemoryRows>();
    for (int i = 1; i <= count; ++i)
        rows->rows.push_back({{"Material_ID", QString("M%1").arg(i)},
                              {"SelfDef_No", QString("S%1 ").arg(i)},
                              {"Material_Name", QString("商品%1").arg(i)},
                              {"PerOut_Num", double(i)},
                              {"Out_UnitPrice", 0.1 * i},
                              {"CurOut_Amt", 0.1 * i * i}});
    return rows;
}

struct Printed {
    std::shared_ptr<const rpt::Document> pages;
    // Counts every detail band on the page, padded blank rows included.
    int detailRows(int page) const {
        int count = 0;
        for (const rpt::BandText& band : rpt::bandTexts(*pages, page))
            count += band.bandKind == "detail" ? 1 : 0;
        return count;
    }
    QStringList texts(int page, const QString& item) const { return rpt::itemText(*pages, page, item); }
    // Joins a page's texts with '|' so a whole column compares as one string, for example
    // "1.01|1.01|2.68".
    QString text(int page, const QString& item) const { return texts(page, item).join('|'); }
};

// The filler's part: paging by rows, the totals, then preparing the layout.
Printed print(TestForm& form, int lines) {
    // Order matters: PageByRows sets the rows per page and page count the totals walk divides its
    // page sums by (with zero rows per page it counts nothing), and the totals must be in their
    // labels before prepare prints them.
    printing::FillerSteps::PageByRows(form, lines, rowsPerPage);
    form.runTotals("CacuOutTotals");
    return {rpt::prepare(form.report(layoutName))};
}

class LayoutFormBaseTest : public testing::Test {
  protected:
    void SetUp() override {
        // TPrnInfor and TSysPara are globals read at print time; tests set NoPrice, LessPaper,
        // PrnSelfDefNo, GoodsWord and ProductKind, so they are reset around each test.
        TPrnInfor = {};
        TSysPara.PrnSelfDefNo.clear();
        TSysPara.ZeroNumToNull.clear();
        TSysPara.ZeroAmtToNull.clear();
    }
    void TearDown() override {
        TPrnInfor = {};
        TSysPara.PrnSelfDefNo.clear();
        TSysPara.GoodsWord.clear();
        TSysPara.ProductKind = QChar('0');
        // preview() leaves top-level preview windows behind; deleting them means later scans of
        // top-level widgets find none from an earlier test.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<TPreview_F*>(top))
                delete top;
    }
};

// The sum of the texts as exact money.
Money sumOf(const QStringList& texts) {
    // Money adds exactly, so sums of printed texts compare without double rounding error.
    Money sum;
    for (const QString& text : texts)
        sum += Money::fromText(text);
    return sum;
}

TEST_F(LayoutFormBaseTest, LinesFillPagesOfSeventeenAndBlankRowsFillTheLast) {
    struct Case {
        int lines;
        int pages;
        int lastPageLines;
        int lastPageBlankRows;
    };
    const Case cases[] = {
        {17, 1, 17, 0},
        {18, 2, 1, 16},
        {0, 1, 0, 17},
        {34, 2, 17, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        TestForm form(linesOf(c.lines));
        const Printed printed = print(form, c.lines);
        ASSERT_EQ(printed.pages->pageCount(), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            // Every page, the last included, has 17 detail bands because blank rows pad it.
            EXPECT_EQ(printed.detailRows(page), rowsPerPage) << "page " << page;
            EXPECT_EQ(printed.text(page, "QRSysData2"), QString("第 %1 页").arg(page));
            EXPECT_EQ(printed.text(page, "lPageCount"), QString("/ 共 %1 页").arg(c.pages));
            EXPECT_TRUE(printed.texts(page, "lNullSpace").isEmpty());
        }
        EXPECT_EQ(printed.texts(c.pages, "lxh").size(), c.lastPageLines);
        // Blank rows are the detail bands that have no lxh text.
        EXPECT_EQ(printed.detailRows(c.pages) - printed.texts(c.pages, "lxh").size(), c.lastPageBlankRows);
    }
}

TEST_F(LayoutFormBaseTest, EachFooterPrintsTheSumsOfItsOwnPageAndTheTotalsEqualThePrintedLines) {
    TestForm form(linesOf(18));
    const Printed printed = print(form, 18);
    ASSERT_EQ(printed.pages->pageCount(), 2);

    // Page 1: quantities 1..17, amounts 0.1 × i²; page 2: line 18.
    EXPECT_EQ(printed.text(1, "lSumNum"), "153");
    // 0.1 × (1² + … + 17²) = 0.1 × 1785 = 178.50; page 2 holds only 0.1 × 18² = 32.40.
    EXPECT_EQ(printed.text(1, "lSumAmt"), "178.50");
    EXPECT_EQ(printed.text(2, "lSumNum"), "18");
    EXPECT_EQ(printed.text(2, "lSumAmt"), "32.40");
    EXPECT_EQ(printed.text(2, "lxh"), "18");
    EXPECT_EQ(printed.text(2, "lName"), "商品18");

    // The grand totals appear on the last page: 153 + 18 = 171 and 178.50 + 32.40 = 210.90, and
    // lBigAmt shows 210.90 in capital figures.
    EXPECT_EQ(printed.text(2, "lTotalNum"), "171");
    EXPECT_EQ(printed.text(2, "lTotalAmt"), "210.90");
    EXPECT_EQ(printed.text(2, "lBigAmt"), "贰佰壹拾元玖角整");
    for (int page = 1; page <= 2; ++page)
        EXPECT_EQ(Money::fromText(printed.text(page, "lSumAmt")), sumOf(printed.texts(page, "lAmt")));
    EXPECT_EQ(Money::fromText(printed.text(2, "lTotalAmt")),
              sumOf(printed.texts(1, "lAmt")) + sumOf(printed.texts(2, "lAmt")));
}

TEST_F(LayoutFormBaseTest, AmountsAreSummedAsTheyPrint) {
    // Half-cent amounts: the lines print rounded, and so must their total.
    auto rows = linesOf(3);
    for (QVariantMap& row : rows->rows)
        row["CurOut_Amt"] = "1.005";
    rows->rows[2]["CurOut_Amt"] = 2.675; // no exact double
    TestForm form(rows);
    const Printed printed = print(form, 3);
    // Summing the unrounded amounts gives 1.005 + 1.005 + 2.675 = 4.685, printed as 4.69; summing
    // the printed 1.01 + 1.01 + 2.68 gives the expected 4.70.
    EXPECT_EQ(printed.text(1, "lAmt"), "1.01|1.01|2.68");
    EXPECT_EQ(printed.text(1, "lSumAmt"), "4.70");
    EXPECT_EQ(printed.text(1, "lTotalAmt"), "4.70");

    struct Case {
        const char* value;
        const char* rounded;
    };
    // Half cents round away from zero at two decimals (-0.005 to -0.01), 0.0049 drops to 0, and
    // the SQL text carries no trailing zeros.
    for (const Case& c :
         {Case{"0.005", "0.01"}, Case{"-0.005", "-0.01"}, Case{"0.0049", "0"}, Case{"12.345", "12.35"}})
        EXPECT_EQ(printing::layouts::toMoneyDecimals(Money::fromText(c.value)).toSqlText(), c.rounded)
            << c.value;
}

TEST_F(LayoutFormBaseTest, NoRowsPerPageCountsNoRows) {
    TestForm form(linesOf(5));
    // Zero rows per page with one page means the totals walk counts no rows, so the page sums and
    // lTotalNum come out zero although five rows exist.
    form.PrnPageRows = 0;
    form.PrnPageCount = 1;
    form.runTotals("CacuOutTotals");
    EXPECT_TRUE(form.pageSums("PageSumNum").total().isZero());
    EXPECT_EQ(printing::layouts::itemCaption(form.report(layoutName), "lTotalNum"), "0");
}

TEST_F(LayoutFormBaseTest, AnEmptyDocumentPrintsZeroTotals) {
    TestForm form(linesOf(0));
    const Printed printed = print(form, 0);
    ASSERT_EQ(printed.pages->pageCount(), 1);
    // An empty bill prints zeros in figures, amounts with two decimals, but leaves the capitals
    // empty.
    EXPECT_EQ(printed.text(1, "lSumNum"), "0");
    EXPECT_EQ(printed.text(1, "lSumAmt"), "0.00");
    EXPECT_EQ(printed.text(1, "lTotalNum"), "0");
    EXPECT_EQ(printed.text(1, "lTotalAmt"), "0.00");
    EXPECT_TRUE(printed.texts(1, "lBigAmt").isEmpty());
}

TEST_F(LayoutFormBaseTest, UnderTheNoPriceFlagOnlyQuantitiesPrint) {
    // NoPrice empties every money item on lines, page sums and totals alike, while quantities and
    // their sums still print.
    TPrnInfor.NoPrice = true;
    TestForm form(linesOf(18));
    const Printed printed = print(form, 18);
    ASSERT_EQ(printed.pages->pageCount(), 2);
    for (int page = 1; page <= 2; ++page)
        for (const char* item : {"lPrice", "lAmt", "lSumAmt", "lTotalAmt", "lBigAmt"})
            EXPECT_TRUE(printed.texts(page, item).isEmpty()) << item << " page " << page;
    EXPECT_EQ(printed.texts(1, "lNum").size(), 17);
    EXPECT_EQ(printed.text(1, "lSumNum"), "153");
    EXPECT_EQ(printed.text(2, "lTotalNum"), "171");
}

TEST_F(LayoutFormBaseTest, TheCodeColumnPrintsTheOwnCodeWhenAsked) {
    // An empty PrnSelfDefNo prints Material_ID; "Y" prints SelfDef_No without its trailing space.
    for (const auto& [flag, expected] : {std::pair{"", "M1|M2"}, std::pair{"Y", "S1|S2"}}) {
        SCOPED_TRACE(flag);
        TSysPara.PrnSelfDefNo = flag;
        TestForm form(linesOf(2));
        EXPECT_EQ(print(form, 2).text(1, "lCode"), expected);
    }
}

TEST_F(LayoutFormBaseTest, TheGrandTotalCountsEveryRowPastTwoThousandPages) {
    // A page of one row: 2,001 pages.
    constexpr int lines = 2001;
    TestForm form(linesOf(lines));
    // Shrinks the page to header, one row and footer (40 + 20 + 40 + 5 px), so each line takes a
    // page.
    form.report(layoutName).page.setCustom(2100, rpt::pixelsToTenths(40 + 20 + 40 + 5));
    printing::FillerSteps::PageByRows(form, lines, 1);
    form.runTotals("CacuOutTotals");
    // 1 + … + 2001 = 2001 × 2002 / 2 = 2,003,001, which still fits in an int.
    EXPECT_EQ(form.pageSums("PageSumNum").total(), Money::fromText(QString::number(lines * (lines + 1) / 2)));

    const Printed printed{rpt::prepare(form.report(layoutName))};
    ASSERT_EQ(printed.pages->pageCount(), lines);
    EXPECT_EQ(printed.text(2001, "lSumNum"), "2001");
    EXPECT_EQ(printed.text(2001, "lSumAmt"), "400,400.10");
    EXPECT_EQ(printed.text(2001, "lTotalNum"), "2003001");
    EXPECT_EQ(printed.text(2001, "QRSysData2"), "第 2001 页");
}

TEST_F(LayoutFormBaseTest, TheSameLayoutPreparedTwicePrintsTheSamePages) {
    TestForm form(linesOf(40));
    const Printed first = print(form, 40);
    // A second prepare, with no new totals run, must give the same band texts on each of the three
    // pages (17, 17 and 6 lines).
    const Printed second{rpt::prepare(form.report(layoutName))};
    ASSERT_EQ(first.pages->pageCount(), 3);
    ASSERT_EQ(second.pages->pageCount(), 3);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(rpt::bandTexts(*second.pages, page), rpt::bandTexts(*first.pages, page));
        EXPECT_EQ(second.detailRows(page), rowsPerPage);
    }
    EXPECT_EQ(second.text(3, "lSumNum"), "225"); // 35 + … + 40
}

TEST_F(LayoutFormBaseTest, UnderLessPaperTheFooterFollowsTheLastLineWithoutBlankRows) {
    struct Case {
        bool variant;
        bool lessPaper;
        int detailRows;
        bool footerOnPage;
    };
    // Blank rows are dropped only when the form has the variant and LessPaper is set; then 5
    // detail rows print and the page ends with the summary band instead of the page footer.
    const Case cases[] = {
        {true, true, 5, false},
        {true, false, rowsPerPage, true},
        {false, true, rowsPerPage, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant << c.lessPaper);
        TPrnInfor.LessPaper = c.lessPaper;
        TestForm form(linesOf(5), c.variant);
        const Printed printed = print(form, 5);
        ASSERT_EQ(printed.pages->pageCount(), 1);
        EXPECT_EQ(printed.detailRows(1), c.detailRows);
        // Both sums are 1 + 2 + 3 + 4 + 5 = 15 whichever way the page is laid out.
        EXPECT_EQ(printed.text(1, "lSumNum"), "15");
        EXPECT_EQ(printed.text(1, "lTotalNum"), "15");
        const std::vector<rpt::BandText> bands = rpt::bandTexts(*printed.pages, 1);
        EXPECT_EQ(bands.back().bandKind, c.footerOnPage ? "pageFooter" : "summary");
    }
}

TEST_F(LayoutFormBaseTest, ColumnHeadsCarryTheGoodsWord) {
    struct Case {
        QChar productKind;
        bool genericTick;
        QString nameHead;
        QString tradeHead;
    };
    const Case cases[] = {
        {'1', false, "药品名称", "通用名"},
        {'5', false, "药品名称", "商品名"},
        {'1', true, "药品通用名称", "通用名"},
    };
    TSysPara.GoodsWord = "药品";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.productKind.toLatin1() << c.genericTick);
        TSysPara.ProductKind = c.productKind;
        printing::MemoryOptions options;
        options.setChecked("cbViewOutGenName", c.genericTick);
        // The options are made the current dialog for this scope, so setGoodsHeads reads the
        // cbViewOutGenName tick from them.
        printing::CurrentDialogScope dialog(options);
        TestForm form(linesOf(0));
        rpt::Report& layout = form.report(layoutName);
        printing::layouts::GoodsHeads heads;
        heads.nameHead = "lNameHead";
        heads.codeHead = "lCodeHead";
        heads.codeWord = "号";
        heads.tradeNameHead = "lTradeHead";
        heads.genericNameTick = true;
        printing::layouts::setGoodsHeads(layout, heads);
        EXPECT_EQ(printing::layouts::itemCaption(layout, "lNameHead"), c.nameHead);
        // The code head is always the goods word followed by codeWord, whatever the kind or the
        // tick.
        EXPECT_EQ(printing::layouts::itemCaption(layout, "lCodeHead"), "药品号");
        EXPECT_EQ(printing::layouts::itemCaption(layout, "lTradeHead"), c.tradeHead);
        EXPECT_TRUE(layout.missingNames().isEmpty());
    }
}

TEST_F(LayoutFormBaseTest, ItemHandlersBlankZerosAndPricesAndChainAfterEachOther) {
    namespace fb = printing::layouts;
    struct Case {
        const char* installed; // "zeros", "noPrice"
        bool noPrice;
        QString text;
        QString printed;
    };
    // printBlankZeros empties a zero with any number of decimals but keeps 0.5; printNoPrice
    // empties the text only while TPrnInfor.NoPrice is set.
    const Case cases[] = {
        {"zeros", false, "0", ""},      {"zeros", false, "0.00", ""},   {"zeros", false, "0.000", ""},
        {"zeros", false, "0.5", "0.5"}, {"noPrice", true, "12.50", ""}, {"noPrice", false, "12.50", "12.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.installed << " " << c.text.toStdString());
        TPrnInfor.NoPrice = c.noPrice;
        rpt::Report layout = testLayout();
        if (QString(c.installed) == "zeros")
            fb::printBlankZeros(layout, {"lAmt"});
        else
            fb::printNoPrice(layout, {"lAmt"});
        QString text = c.text;
        // Calls the installed print handler directly, with a default item and page 1 of 1, to see
        // what it does to the text.
        layout.find<rpt::Label>("lAmt").onPrint(rpt::ItemBase(), 1, 1, text);
        EXPECT_EQ(text, c.printed);
    }

    // A second handler runs after the first: the subtotal text is made, then blanked.
    rpt::Report layout = testLayout();
    // printPageNumber's handler rewrites the text for page 2 of 3 first, then printNothing's runs
    // after it and empties it, so installing a second handler adds to the chain rather than
    // replacing the first.
    fb::printPageNumber(layout, "lAmt");
    fb::printNothing(layout, {"lAmt"});
    QString text = "1";
    layout.find<rpt::Label>("lAmt").onPrint(rpt::ItemBase(), 2, 3, text);
    EXPECT_EQ(text, "");
}

TEST_F(LayoutFormBaseTest, QueriesFieldsAndALayoutThatCannotBeLoaded) {
    TestForm form(linesOf(0));
    EXPECT_EQ(form.query("ADOQueryOut").sql(), "select * from V_aOutMemo where 1=1");
    // query() returns the same dataset every time for the same name.
    EXPECT_EQ(&form.query("ADOQueryOut"), &form.query("ADOQueryOut"));

    form.setField("SettleTotalAmt", 12.5);
    EXPECT_EQ(form.field("SettleTotalAmt").toDouble(), 12.5);
    // A field that was never declared ignores the write, and reading it back gives an invalid
    // QVariant.
    form.setField("NoSuchField", 1);
    EXPECT_FALSE(form.field("NoSuchField").isValid());

    // A layout the loader lacks still yields a report, an empty one, and its name is recorded only
    // once however often it is asked for.
    rpt::Report& missing = form.report("QuickRepGone");
    EXPECT_EQ(form.unloadedLayouts(), QStringList{"QuickRepGone"});
    EXPECT_EQ(&form.report("QuickRepGone"), &missing);
    EXPECT_EQ(form.unloadedLayouts().size(), 1);
    // That empty report prepares to zero pages, and previewing it opens no window.
    EXPECT_EQ(rpt::prepare(missing)->pageCount(), 0);
    form.preview("QuickRepGone");
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TPreview_F*>(top), nullptr);

    // A query not opened has no rows to feed or sum.
    std::shared_ptr<rpt::DataSource> rows = form.rowsOf("ADOQueryOut");
    EXPECT_TRUE(rows->eof());
}

TEST_F(LayoutFormBaseTest, ThePreviewIsTitledByTheTitleLabel) {
    TestForm form(linesOf(3));
    printing::FillerSteps::PageByRows(form, 3, rowsPerPage);
    form.runTotals("CacuOutTotals");
    // The preview runs after paging and totals, as a filler would call it; the window looked for
    // is the visible TPreview_F.
    form.preview(layoutName);
    TPreview_F* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TPreview_F*>(top); preview && preview->isVisible())
            shown = preview;
    ASSERT_NE(shown, nullptr);
    // The title is lTitle's caption exactly, inner spaces kept.
    EXPECT_EQ(shown->ReportTitle, "送  货  单");
}

} // namespace layoutformbasetest
