// The inbound notice on its installed layout file: the line built under the
// header's column rules (alone and placed), then filled by a small filler
// that does what the notice's print routine does: open the stock-in rows,
// page them, build the line (which totals) and prepare.

#include "printing/layouts/Rpt_FH/InNoticeLine.h"
#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace rptfhinnoticetest {

using installedlayouts::installedFolder;
namespace nl = printing::layouts::innotice;

// Builds a header of 17 rules at fixed lefts and checks that BuildInNoticeLine places one line
// rule per header rule and one label between each pair, without loading any layout.
TEST(InNoticeLine, FollowsTheHeaderRulesInBothWidths) {
    const std::vector<double> lefts = {0,   72,  202, 298, 390, 452,  514,  578, 642,
                                       722, 774, 820, 872, 992, 1074, 1154, 1245};
    // Header rules of widths 1 and 3: each line rule's line falls on its
    // header rule's line whatever the width.
    const struct {
        bool wide;
        double headerWidth;
    } cases[] = {{false, 1}, {true, 1}, {false, 3}, {true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wide << " " << c.headerWidth);
        std::vector<nl::HeaderRule> header;
        std::vector<double> x;
        for (double left : lefts) {
            header.push_back({left, c.headerWidth});
            // x holds each header rule's centre line: a rule at left 72 with width 3 has its line
            // at 73.5, so the line rule is expected at left 73.0, since 73.0 + 0.5 = 73.5.
            x.push_back(left + c.headerWidth / 2);
        }
        // The wide notice adds one more boundary 33 pixels past the last rule: with width 1 the
        // last centre is 1245.5, so the extra boundary falls at 1278.5.
        if (c.wide)
            x.push_back(x.back() + 33);
        const nl::InNoticeLine line = nl::BuildInNoticeLine(header, c.wide);
        ASSERT_EQ(line.rules.size(), x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Line rules are checked through their own centre, left + 0.5, and every rule must
            // start at top -2.
            EXPECT_DOUBLE_EQ(line.rules[i].left + 0.5, x[i]) << i;
            EXPECT_EQ(line.rules[i].top, -2);
        }
        // 17 boundaries enclose 16 columns; the wide case's extra boundary adds the acceptance
        // column, making 17 labels.
        ASSERT_EQ(line.labels.size(), c.wide ? 17u : 16u);
        for (const nl::LineLabel& made : line.labels) {
            SCOPED_TRACE(made.index);
            // A label's index is 1-based: label n spans boundaries n-1 and n, so index 1 lies
            // between the first two rules.
            const double left = x[std::size_t(made.index - 1)];
            const double right = x[std::size_t(made.index)];
            // Quantity through Loose are treated as one contiguous run of indices, and each of
            // them is right-aligned.
            const bool number = made.index >= nl::Quantity && made.index <= nl::Loose;
            // The unit column is inset 17 on both sides and centred; every other column is inset 2
            // from its rules.
            const double gap = made.index == nl::Unit ? 17 : 2;
            EXPECT_DOUBLE_EQ(made.left, left + gap);
            EXPECT_DOUBLE_EQ(made.left + made.width, right - gap);
            EXPECT_EQ(made.top, 6);
            EXPECT_EQ(made.alignment, made.index == nl::Unit ? rpt::Alignment::Center
                                      : number               ? rpt::Alignment::Right
                                                             : rpt::Alignment::Left);
        }
    }
    // A header short of its rules gives no line at all.
    EXPECT_TRUE(nl::BuildInNoticeLine({{0, 1}, {100, 1}}, true).labels.empty());
}

// One bill line: goods id, quantity (negative for a return), and unit price.
struct InLine {
    QString goods;
    double quantity;
    double price;
};

// Goods "G01" … of unit "盒", pack size 12 unless a test adds its own;
// stock-in bills added row by row in unit 01.
class InNoticeLayout : public ServicesFixture {
  protected:
    // The registry is cleared and re-registered after the folders point at the installed layouts,
    // so the form created at the end loads the installed file. The unit '1' added first is the one
    // addGoods always uses.
    InNoticeLayout() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "药品";
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_FH_F");
    }
    // The form is released before the registry is cleared, and the globals and folders are reset
    // so that later tests start from the same state.
    ~InNoticeLayout() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // Defaults for one goods record; tests override the id and pack size, and the font test also
    // overrides every text field.
    struct Goods {
        QString id;
        double pack = 12;
        QString name = "感冒灵颗粒";
        QString generic = "感冒灵";
        QString pattern = "10g*9袋";
        QString maker = "华南制药";
        QString approval = "国药准字Z1";
        double retail = 3.5;
    };
    // Every goods record gets unit '1', so each printed line shows 盒 in its unit column.
    void addGoods(const Goods& g) {
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Gen_Name,Material_Pattern,Create_Addr,"
            "Authorize_No,Pack_Num,Retail_Price,Material_Unit,MidType_ID,mtInput_Date,Use_Flag) values(" +
            db::quote(g.id) + "," + db::quote(g.name) + "," + db::quote(g.generic) + "," +
            db::quote(g.pattern) + "," + db::quote(g.maker) + "," + db::quote(g.approval) + "," +
            QString::number(g.pack) + "," + QString::number(g.retail) + ",'1','-','2006-01-20','Y')");
    }
    // row is shared by every bill in the fixture, so List_No and aOrder_ID stay unique across
    // bills. A bill's lines are numbered in insertion order, which is the order "order by List_No"
    // prints them in.
    void addBill(const QString& bill, const std::vector<InLine>& lines) {
        for (const InLine& line : lines) {
            ++row;
            database.exec("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                          "Unit_Price,In_Num,Batch_No,Valid_Date) values('01'," +
                          QString::number(row) + "," + QString::number(row) + "," + db::quote(bill) +
                          ",'2006-01-20'," + db::quote(line.goods) + "," + QString::number(line.price) + "," +
                          QString::number(line.quantity) + ",'B1','2008-12-31')");
        }
    }
    // Lines i = 1..n of goods G01, quantity i, price 2.5.
    void addPlainBill(const QString& bill, int lines) {
        // For 7 lines the quantities 1 to 7 total 28, and at 2.5 each the amounts total 70.00.
        std::vector<InLine> made;
        for (int i = 1; i <= lines; ++i)
            made.push_back({"G01", double(i), 2.5});
        addBill(bill, made);
    }

    // The dataset is closed before new SQL is set, so the same form can print another bill. Paging
    // comes before the totals run, and the paper width is set on every call so that a wide run
    // does not carry over into a narrow one.
    std::shared_ptr<const rpt::Document> notice(const QString& bill, int rowsPerPage, bool wide = false) {
        db::Dataset& rows = form->query("ADOQueryIn");
        rows.close();
        rows.setSql("select * from V_aAuditor where InWare_No = " + db::quote(bill) + " order by List_No");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), rowsPerPage);
        rpt::Report& layout = form->report("QuickRep_RKD");
        // The acceptance style's filler widens the paper for the further
        // column (33 pixels, under 9 mm).
        layout.page.width = wide ? 3481 + 90 : 3481;
        // The width flag is set before the totals run that builds the line.
        form->setField("WideNotice", wide);
        form->runTotals("BuildInNoticeLine");
        return rpt::prepare(layout);
    }

    int row = 0;
    std::unique_ptr<printing::LayoutForm> form;
};

// Collects the x of each vertical line (from.x equal to to.x) whose item name starts with the
// prefix, in the page's entry order.
std::vector<double> ruleLines(const rpt::Document& pages, int page, const QString& itemPrefix) {
    std::vector<double> xs;
    for (const rpt::Entry& entry : pages.page(page).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry);
            line && line->tag.itemName.startsWith(itemPrefix) && line->from.x() == line->to.x())
            xs.push_back(line->from.x());
    return xs;
}

// Counts detail bands on a page, including the blank rows that pad out a short last page.
int detailBands(const rpt::Document& pages, int page) {
    int count = 0;
    for (const rpt::BandText& band : rpt::bandTexts(pages, page))
        count += band.bandKind == "detail" ? 1 : 0;
    return count;
}

// Texts printed on a page by one line column, found through the label name nl gives for that
// column.
QStringList lineText(const rpt::Document& pages, int page, int column) {
    return rpt::itemText(pages, page, nl::inNoticeLabelName(column));
}

TEST_F(InNoticeLayout, TheLineStandsUnderTheHeaderRulesInBothWidthsAndIsBuiltOnce) {
    addGoods({"G01"});
    addPlainBill("RK7", 7);
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide);
        // A fresh form per width. notice runs twice on it, and the rule count below would double
        // if the second build placed the line's items again.
        form = printing::layoutForms().create("TRpt_FH_F");
        // The filler may build again (a second print of the same form):
        // the line's items are placed once.
        notice("RK7", 5, wide);
        const auto pages = notice("RK7", 5, wide);
        ASSERT_EQ(pages->pageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            SCOPED_TRACE(page);
            std::vector<double> heads = ruleLines(*pages, page, "QRShape");
            // 17 header rules, the same count the first test builds by hand.
            ASSERT_EQ(heads.size(), 17u);
            if (wide)
                heads.push_back(heads.back() + 33);
            // Every row, blank rows too, rules its columns under the head.
            const std::vector<double> lines = ruleLines(*pages, page, "InNoticeRule");
            // Five rows a page, each with one rule per head: 85 narrow and 90 wide. i modulo the
            // head count maps each rule to its column, and the 0.5 tolerance covers the half-pixel
            // between a rule's left and its centre.
            ASSERT_EQ(lines.size(), 5u * heads.size());
            for (std::size_t i = 0; i < lines.size(); ++i)
                EXPECT_NEAR(lines[i], heads[i % heads.size()], 0.5) << i;
        }
        EXPECT_EQ(lineText(*pages, 2, nl::Quantity), (QStringList{"6", "7"}));
        EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumNumIn"), QStringList{"28"});
    }
}

// Pack sizes 12, 0 and 0.3 cover an even split, no pack size and a fractional pack size.
TEST_F(InNoticeLayout, PiecesLooseAndPricesOfALine) {
    addGoods({"P12", 12});
    addGoods({"P0", 0});
    addGoods({"P03", 0.3});
    const struct {
        const char* goods;
        double quantity;
        bool noPrice;
        QStringList packingPiecesLoose;
        QStringList prices; // unit price, retail price, amount
    } cases[] = {
        {"P12", 30, false, {"12", "2", "6"}, {"2.00", "3.50", "60.00"}},
        // A return line counts its pieces and loose from the quantity's size.
        {"P12", -30, false, {"12", "2", "6"}, {"2.00", "3.50", "-60.00"}},
        {"P0", 30, false, {"0", "", ""}, {"2.00", "3.50", "60.00"}},
        // Counted exactly: 1 = 3 × 0.3 + 0.1.
        {"P03", 1, false, {"0.3", "3", "0.1"}, {"2.00", "3.50", "2.00"}},
        {"P12", 30, true, {"12", "2", "6"}, {"", "", ""}},
    };
    // Each case prints its own bill, RK followed by the next row number, so earlier cases' lines
    // never show up. For P12 with quantity 30: 30 = 2 × 12 + 6 gives 2 pieces and 6 loose, and 30
    // × 2 = 60.00.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.goods << " " << c.quantity << " " << c.noPrice);
        const QString bill = QString("RK%1").arg(row + 1);
        addBill(bill, {{c.goods, c.quantity, 2}});
        // NoPrice is set before the form is created and printed, so this case's print sees it.
        TPrnInfor.NoPrice = c.noPrice;
        form = printing::layoutForms().create("TRpt_FH_F");
        const auto pages = notice(bill, 5);
        // A column that printed nothing yields an empty string, so blank cells compare as "".
        const auto first = [&](int column) {
            const QStringList texts = lineText(*pages, 1, column);
            return texts.isEmpty() ? QString() : texts.front();
        };
        EXPECT_EQ((QStringList{first(nl::Packing), first(nl::Pieces), first(nl::Loose)}),
                  c.packingPiecesLoose);
        EXPECT_EQ((QStringList{first(nl::UnitPrice), first(nl::RetailPrice), first(nl::Amount)}), c.prices);
        EXPECT_EQ(first(nl::Name), "感冒灵颗粒");
        EXPECT_EQ(first(nl::Unit), "盒");
    }
}

TEST_F(InNoticeLayout, TheWideNoticeAcceptsEveryLineUnlessTheConclusionIsLeftBlank) {
    addGoods({"G01"});
    addPlainBill("RK3", 3);
    const struct {
        bool wide;
        bool concludeNull;
        QStringList acceptance;
    } cases[] = {
        {true, false, {"合格", "合格", "合格"}},
        {true, true, {}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wide << " " << c.concludeNull);
        printing::MemoryOptions options;
        options.setChecked("cbConcludeNull", c.concludeNull);
        // The scope holds the options for the rest of this iteration, so the form created and
        // printed below reads this case's cbConcludeNull.
        printing::CurrentDialogScope dialog(options);
        form = printing::layoutForms().create("TRpt_FH_F");
        const auto pages = notice("RK3", 5, c.wide);
        // Three lines and two blank rows: the blank rows print nothing there.
        EXPECT_EQ(detailBands(*pages, 1), 5);
        // 合格 appears once per real line, and only when the notice is wide and the conclusion is
        // not left blank.
        EXPECT_EQ(lineText(*pages, 1, nl::Acceptance), c.acceptance);
        EXPECT_EQ(lineText(*pages, 1, nl::Quantity), (QStringList{"1", "2", "3"}));
    }
}

// Returns 0 when page 1 has no run of that column with that text, so a missing text fails the
// point comparison.
double printedPoints(const rpt::Document& pages, int column, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == nl::inNoticeLabelName(column) && run.text() == text)
            return run.font.points;
    return 0;
}

// The strings are ASCII, so their byte length equals their character count: 22, 10, 15, 14 and 14
// print at 11 points, and one more character drops the font to 10.
TEST_F(InNoticeLayout, RowFontsAndLongTextsAtTheirBoundaries) {
    // Byte lengths at each limit, then one byte over it.
    addGoods(
        {"F1", 12, QString(22, 'N'), QString(10, 'G'), QString(15, 'S'), QString(14, 'M'), QString(14, 'A')});
    addGoods(
        {"F2", 12, QString(23, 'N'), QString(11, 'G'), QString(16, 'S'), QString(15, 'M'), QString(15, 'A')});
    addBill("RKF", {{"F1", 1, 3}, {"F2", 1, 4}});
    const auto pages = notice("RKF", 5);
    const struct {
        int column;
        QString atLimit;
        QString overLimit;
    } cases[] = {
        {nl::Name, QString(22, 'N'), QString(23, 'N')},
        {nl::GenericName, QString(10, 'G'), QString(11, 'G')},
        {nl::Pattern, QString(15, 'S'), QString(16, 'S')},
        {nl::Maker, QString(14, 'M'), QString(15, 'M')},
        {nl::Approval, QString(14, 'A'), QString(15, 'A')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(printedPoints(*pages, c.column, c.atLimit), 11);
        EXPECT_EQ(printedPoints(*pages, c.column, c.overLimit), 10);
    }
    // These columns print at fixed sizes. F1's price 3 gives "3.00", F2's amount 1 × 4 gives
    // "4.00", and quantity 1 of pack 12 gives loose "1".
    EXPECT_EQ(printedPoints(*pages, nl::UnitPrice, "3.00"), 9);
    EXPECT_EQ(printedPoints(*pages, nl::Amount, "4.00"), 10);
    EXPECT_EQ(printedPoints(*pages, nl::Validity, "2008-12-31"), 9);
    EXPECT_EQ(printedPoints(*pages, nl::Loose, "1"), 10);
}

TEST_F(InNoticeLayout, PagesCarryTheirOwnSubtotalsTheTotalsAndTheirNumber) {
    addGoods({"G01"});
    addPlainBill("RK7", 7);
    // 2.5 × (1 + … + 5) = 37.50 on page 1, 2.5 × (6 + 7) = 32.50 on page 2.
    const struct {
        bool noPrice;
        QStringList amounts;
        QString total;
    } cases[] = {{false, {"37.50", "32.50"}, "70.00"}, {true, {"", ""}, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.noPrice);
        TPrnInfor.NoPrice = c.noPrice;
        form = printing::layoutForms().create("TRpt_FH_F");
        const auto pages = notice("RK7", 5);
        ASSERT_EQ(pages->pageCount(), 2);
        for (int page = 1; page <= 2; ++page) {
            SCOPED_TRACE(page);
            // Page quantity subtotals: 1 + … + 5 = 15 and 6 + 7 = 13.
            EXPECT_EQ(rpt::itemText(*pages, page, "lSumNumIn"), QStringList{page == 1 ? "15" : "13"});
            const QStringList amount = rpt::itemText(*pages, page, "lSumAmtIn");
            EXPECT_EQ(amount.isEmpty() ? QString() : amount.front(), c.amounts[page - 1]);
            EXPECT_EQ(rpt::itemText(*pages, page, "QRSysDataIn"), QStringList{QString("第 %1 页").arg(page)});
        }
        const QStringList total = rpt::itemText(*pages, 2, "lTotalSumAmtIn");
        EXPECT_EQ(total.isEmpty() ? QString() : total.front(), c.total);
        // lInBigAmt prints nothing on the last page exactly when NoPrice is set.
        EXPECT_EQ(rpt::itemText(*pages, 2, "lInBigAmt").isEmpty(), c.noPrice);
    }
}

// The fixture's GoodsWord 药品 fills the name and pattern heads; only ProductKind '5' changes
// QRLabel4 from 通用名 to 商品名.
TEST_F(InNoticeLayout, HeadsCarryTheGoodsWordAndTheGenericNameExceptForKindFive) {
    addGoods({"G01"});
    addPlainBill("RK1", 1);
    const struct {
        QChar productKind;
        QString tradeHead;
    } cases[] = {{'5', "商品名"}, {'1', "通用名"}, {'3', "通用名"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productKind.toLatin1());
        // ProductKind is set before the form is created, so this print reads it.
        TSysPara.ProductKind = c.productKind;
        form = printing::layoutForms().create("TRpt_FH_F");
        const auto pages = notice("RK1", 5);
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel12"), QStringList{"药品名称"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel13"), QStringList{"药品规格"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel4"), QStringList{c.tradeHead});
    }
}

} // namespace rptfhinnoticetest
