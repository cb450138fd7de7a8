// The delivery note with tax: its block in both widths (alone), the figures
// of a line, and the note on its installed layout file, filled as its print
// routine fills it: the bill's lines opened, the form's options set, the
// block built, the report prepared.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"
#include "printing/layouts/Rpt_FH/TaxDeliveryBlock.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <algorithm>
#include <set>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace rptfhtaxdeliverytest {

namespace td = printing::layouts::taxdelivery;
namespace fb = printing::layouts;

// The vertical rules of a ruled row of the block, by the row's top.
std::vector<double> verticalsAt(const td::Block& block, double top) {
    // Compares tops exactly. The block's tops are whole numbers such as 85 and 106, so equality
    // holds.
    std::vector<double> xs;
    for (const td::BlockRule& rule : block.rules)
        if (rule.vertical && rule.top == top)
            xs.push_back(rule.left);
    return xs;
}

// A missing index fails the test with its index, but the function still returns a default label,
// so the checks that follow can run.
const td::BlockLabel& labelOf(const td::Block& block, int index) {
    const auto found = std::find_if(block.labels.begin(), block.labels.end(),
                                    [index](const td::BlockLabel& label) { return label.index == index; });
    EXPECT_NE(found, block.labels.end()) << index;
    static const td::BlockLabel none;
    return found == block.labels.end() ? none : *found;
}

// Labels 43 to 45 are never in block.labels. The first test expects every index from 1 to
// lastLabel except these.
bool isColumnTitle(int index) {
    return index >= 43 && index <= 45;
}

TEST(TaxDeliveryBlock, RulesAndLabelsStandWhereTheFormSaysInBothWidths) {
    using V = std::vector<double>;
    // rowA holds the rules at tops 85 and 106, rowsAB those at 126 and 146, rowsC those at 166 and
    // 186, and rowD those at 206. When the goods code is hidden, only row A loses the rule at 82.
    const struct {
        const char* name;
        td::Geometry geometry;
        V rowsAB; // rows B titles and values; row A too unless the code is hidden
        V rowA;
        V rowsC;
        V rowD;
        double right;
        double points;
        double nameLeft;
        double signersTop;
    } cases[] = {
        {"normal",
         {false, false, false},
         {10, 82, 282, 356, 395, 427, 480, 510, 570, 640, 710},
         {10, 82, 282, 356, 395, 427, 480, 510, 570, 640, 710},
         {10, 182, 332, 395, 460, 516, 570, 640, 710},
         {10, 102, 442, 482, 710},
         710,
         9,
         86,
         251},
        {"wide",
         {true, false, false},
         {10, 82, 282, 356, 395, 428, 488, 520, 586, 660, 750},
         {10, 82, 282, 356, 395, 428, 488, 520, 586, 660, 750},
         {10, 182, 332, 395, 460, 520, 586, 660, 750},
         {10, 102, 442, 482, 750},
         750,
         10,
         86,
         251},
        {"no goods code, no company lines",
         {false, true, true},
         {10, 82, 282, 356, 395, 427, 480, 510, 570, 640, 710},
         {10, 282, 356, 395, 427, 480, 510, 570, 640, 710},
         {10, 182, 332, 395, 460, 516, 570, 640, 710},
         {10, 102, 442, 482, 710},
         710,
         9,
         14,
         231},
        {"wide without the goods code",
         {true, true, false},
         {10, 82, 282, 356, 395, 428, 488, 520, 586, 660, 750},
         {10, 282, 356, 395, 428, 488, 520, 586, 660, 750},
         {10, 182, 332, 395, 460, 520, 586, 660, 750},
         {10, 102, 442, 482, 750},
         750,
         10,
         14,
         251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // "商品编号" is the caption given for the code column.
        const td::Block block = td::BuildTaxDeliveryBlock(c.geometry, "商品编号");
        // When the goods code is hidden, row A starts 10, 282 instead of 10, 82, 282, while rows B
        // keep the rule at 82.
        EXPECT_EQ(verticalsAt(block, 85), c.rowA);
        EXPECT_EQ(verticalsAt(block, 106), c.rowA);
        EXPECT_EQ(verticalsAt(block, 126), c.rowsAB);
        EXPECT_EQ(verticalsAt(block, 146), c.rowsAB);
        EXPECT_EQ(verticalsAt(block, 166), c.rowsC);
        EXPECT_EQ(verticalsAt(block, 186), c.rowsC);
        EXPECT_EQ(verticalsAt(block, 206), c.rowD);
        // Each column rule spans its row, so the grid closes.
        for (const td::BlockRule& rule : block.rules)
            if (rule.vertical) {
                // Row A's rules are 21 long, running from 85 to 106. Every other row is 20 long,
                // for example 106 to 126, so each vertical meets the next horizontal.
                EXPECT_EQ(rule.length, rule.top == 85 ? 21 : 20) << rule.left << " " << rule.top;
            }
        // There are eight horizontals, from 85 to 226 in steps of 20 after the first 21. Each runs
        // from x 10 to the right border: 710 in the normal width and 750 in the wide one.
        std::vector<double> horizontals;
        for (const td::BlockRule& rule : block.rules)
            if (!rule.vertical) {
                horizontals.push_back(rule.top);
                EXPECT_EQ(rule.left, 10);
                EXPECT_EQ(rule.left + rule.length, c.right);
            }
        EXPECT_EQ(horizontals, (V{85, 106, 126, 146, 166, 186, 206, 226}));

        std::vector<int> numbers;
        for (const td::BlockLabel& label : block.labels) {
            numbers.push_back(label.index);
            // The title prints at 15 points. Every other label prints at 9 points normal or 10
            // points wide.
            EXPECT_EQ(label.points, label.index == td::Title ? 15 : c.points) << label.index;
        }
        // Labels come in index order with no gaps other than 43 to 45.
        std::vector<int> expectedNumbers;
        for (int index = 1; index <= td::lastLabel; ++index)
            if (!isColumnTitle(index))
                expectedNumbers.push_back(index);
        EXPECT_EQ(numbers, expectedNumbers);
        const td::BlockLabel& title = labelOf(block, td::Title);
        // The title's centre stays at x 360 in both widths.
        EXPECT_EQ(title.left + title.width / 2, 360);
        EXPECT_EQ(title.alignment, rpt::Alignment::Center);
        // Name starts at 86, which is 82 + 4, when the code column shows, and at 14 when it is
        // hidden. This is why the column check below skips Name's left edge.
        EXPECT_EQ(labelOf(block, td::Name).left, c.nameLeft);
        // Fixed places: header, row D, company lines, signers, tail.
        const struct {
            int index;
            double left;
            double top;
        } fixed[] = {{td::Client, 10, 51},
                     {td::BillDate, 400, 51},
                     {td::ClientId, 10, 66},
                     {td::BillNo, 200, 66},
                     {td::Capitals, 9, 209},
                     {td::Remark, 450, 209},
                     {td::CompanyAddress, 15, 231},
                     {td::CompanyTel, 450, 231},
                     {td::WarePosition, 15, c.signersTop},
                     {td::FieldMan, 200, c.signersTop},
                     {td::RptMan, 350, c.signersTop},
                     {td::Sender, 480, c.signersTop},
                     {td::Checker, 600, c.signersTop},
                     {td::Tail, 15, 271}};
        // The signers sit at 251, except that they move up to 231 when both company lines are
        // hidden, as in case 3. Case 4 hides only the code and keeps 251.
        for (const auto& f : fixed) {
            EXPECT_EQ(labelOf(block, f.index).left, f.left) << f.index;
            EXPECT_EQ(labelOf(block, f.index).top, f.top) << f.index;
        }
        // Values 3 below their row's top, 4 right of their column's rule,
        // the first column from x 15, and none reaching the next rule.
        const struct {
            int first;
            double top;
            const V* columns;
        } valueRows[] = {{td::Code, 109, &c.rowsAB}, {td::Batch, 149, &c.rowsAB}, {td::Maker, 189, &c.rowsC}};
        // For a row with n rules there are n − 1 value labels. The first has its left edge at 15
        // and the others at their rule plus 4; in row B normal, for example, the second label is
        // at 86.
        for (const auto& row : valueRows)
            for (std::size_t i = 0; i + 1 < row.columns->size(); ++i) {
                // This assumes that the labels of one value row have consecutive indices starting
                // at first.
                const td::BlockLabel& label = labelOf(block, row.first + int(i));
                SCOPED_TRACE(label.index);
                EXPECT_EQ(label.top, row.top);
                if (label.index != td::Name) {
                    EXPECT_EQ(label.left, i == 0 ? 15 : (*row.columns)[i] + 4);
                }
                // No value reaches the next rule, so no text is drawn over the grid.
                EXPECT_LT(label.left + label.width, (*row.columns)[i + 1]);
            }
    }
}

TEST(TaxDeliveryBlock, EachColumnTitleKeepsToItsColumn) {
    const struct {
        td::Geometry geometry;
        QStringList rowA;
        std::vector<double> rowARules;
    } cases[] = {
        {{false, false, false},
         {"商品编号", "品名", "规格", "单位", "数量", "批价", "扣率", "实价", "金额", "零售价"},
         {10, 82, 282, 356, 395, 427, 480, 510, 570, 640, 710}},
        {{false, true, false},
         {"品名", "规格", "单位", "数量", "批价", "扣率", "实价", "金额", "零售价"},
         {10, 282, 356, 395, 427, 480, 510, 570, 640, 710}},
        {{true, false, false},
         {"商品编号", "品名", "规格", "单位", "数量", "批价", "扣率", "实价", "金额", "零售价"},
         {10, 82, 282, 356, 395, 428, 488, 520, 586, 660, 750}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.geometry.wide << " " << c.geometry.hideGoodsCode);
        const td::Block block = td::BuildTaxDeliveryBlock(c.geometry, "商品编号");
        QStringList rowA;
        // The titles of row A sit at top 88, which is 3 below the row's rule at 85.
        for (const td::TitleCell& cell : block.titles)
            if (cell.top == 88)
                rowA << cell.caption;
        EXPECT_EQ(rowA, c.rowA);
        // Rows B and C have 11 and 9 rules, which gives 10 and 8 title cells after those of row A.
        // Row B's first title is "生产批号", and the last title overall is "零售总额".
        ASSERT_EQ(block.titles.size(), std::size_t(c.rowA.size() + 10 + 8));
        EXPECT_EQ(block.titles[std::size_t(c.rowA.size())].caption, "生产批号");
        EXPECT_EQ(block.titles.back().caption, "零售总额");
        // Each cell lies 1 pixel inside its column's rules.
        for (std::size_t i = 0; i < std::size_t(c.rowA.size()); ++i) {
            // Each cell lies one pixel inside its rules. In the normal width, for example, the
            // first cell runs from 11 to 81.
            EXPECT_EQ(block.titles[i].left, c.rowARules[i] + 1);
            EXPECT_EQ(block.titles[i].left + block.titles[i].width, c.rowARules[i + 1] - 1);
        }
        for (const td::TitleCell& cell : block.titles)
            EXPECT_EQ(cell.points, c.geometry.wide ? 10 : 9);
    }
}

TEST(TaxDeliveryBlock, TheFiguresOfALineComeFromItsPrintedTexts) {
    // TSysPara is reset so that no earlier test's settings enter the figures.
    TSysPara = TSysParaRecord();
    // The line texts are quantity, actual price, discount and retail price. For the sample line:
    // 11.70 / 0.9 = 13.00, 10 × 11.70 = 117.00, 10 × 13 = 130.00, 10 × 15 = 150.00, 11.70 / 1.17 =
    // 10, and the tax per unit is 11.70 − 10 = 1.70, so the amount without tax is 100.00.
    const struct {
        const char* name;
        td::LineTexts line;
        // wholesale price, amount, wholesale amount, retail amount, price
        // without tax, tax, amount without tax
        QStringList figures;
    } cases[] = {
        {"the sample line",
         {"10", "11.70", "0.9", "15.00"},
         {"13.00", "117.00", "130.00", "150.00", "10", "1.70", "100.00"}},
        // 1 / 0.3 = 3.33…; 1 / 1.17 = 0.854700 8… to six places; its tax
        // and the amount without it are worked from those six places.
        {"a price that does not divide evenly",
         {"3", "1.00", "0.3", "0.00"},
         {"3.33", "3.00", "9.99", "0.00", "0.854701", "0.15", "2.56"}},
        // 3 × 3.335 is 10.005: a half, rounded away from zero in decimal.
        {"a half cent",
         {"3", "3.335", "1", "3.335"},
         {"3.34", "10.01", "10.02", "10.01", "2.850427", "0.48", "8.55"}},
        {"a return line",
         {"-2", "11.70", "0.9", "15.00"},
         {"13.00", "-23.40", "-26.00", "-30.00", "10", "1.70", "-20.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // FigureLine returns no figures for a line it cannot price.
        const std::optional<td::LineFigures> f = td::FigureLine(c.line);
        ASSERT_TRUE(f);
        EXPECT_EQ((QStringList{f->wholesalePrice, f->amount, f->wholesaleAmount, f->retailAmount,
                               f->priceWithoutTax, f->tax, f->amountWithoutTax}),
                  c.figures);
        EXPECT_EQ(f->taxRate, "0.17");
    }
    // A line whose discount is not above 0 cannot be priced.
    for (const char* discount : {"", "0", "-0.5", "abc"}) {
        SCOPED_TRACE(discount);
        EXPECT_FALSE(td::FigureLine({"10", "11.70", discount, "15.00"}));
        // The refusal embeds the discount text as given. An empty discount therefore leaves only a
        // space before the closing "]".
        EXPECT_EQ(td::discountRefusal(discount), QString("扣率值必须大于0 [不能是：%1 ]").arg(discount));
    }
}

// The maker text is bytes / 2 copies of one character plus an "x" when bytes is odd. The size
// drops to 7 past 26 bytes in the normal width and past 24 bytes in the wide one.
TEST(TaxDeliveryBlock, ALongMakerOrPriceWithoutTaxPrintsSmaller) {
    const struct {
        bool wide;
        int bytes;
        double points;
    } makers[] = {{false, 26, 9}, {false, 27, 7}, {true, 24, 10}, {true, 25, 7}};
    for (const auto& c : makers) {
        SCOPED_TRACE(testing::Message() << c.wide << " " << c.bytes);
        const QString maker = QString(c.bytes / 2, QChar(0x5382)) + QString(c.bytes % 2, 'x');
        // makerFontRule picks the byte limit by width. ruleSize applies it to the text.
        EXPECT_EQ(fb::ruleSize(td::makerFontRule(c.wide), maker, 11), c.points);
    }
    const struct {
        bool wide;
        const char* price;
        double points;
    } prices[] = {{false, "82.051282", 9},
                  {false, "282.051282", 7},
                  {true, "82.051282", 10},
                  {true, "282.05", 10},
                  {true, "282.051282", 7}};
    // The drop to 7 follows the text's length: "82.051282" keeps the design size, while
    // "282.051282" drops to 7 in both widths. In the wide width, "282.05" stays at 10.
    for (const auto& c : prices) {
        SCOPED_TRACE(testing::Message() << c.wide << " " << c.price);
        EXPECT_EQ(fb::ruleSize(td::priceWithoutTaxFontRule(c.wide), c.price, 11), c.points);
    }
}

TEST(TaxDeliveryBlock, TheInvoicedCountQuotesEveryValue) {
    // Each single quote is doubled, so each value stays inside its own quoted literal.
    EXPECT_EQ(td::InvoicedCountSql("XS'1", "G'1", "0'1"),
              "select sum(InVoice_Num) from aSaleInvoice where OutBase_No='XS''1' and Material_ID='G''1' and "
              "ComUnit_ID='0''1' ");
}

// The defaults make up the sample line: 10 at 11.70 with a discount of 0.9.
struct OutLine {
    QString goods;
    double quantity = 10;
    double price = 11.70;
    double agio = 0.9;
};

// The form's options of the note, as its print routine sets them.
struct Options {
    // Tests fill this struct with positional braces such as {false, true, true}, so the order of
    // these fields is part of what the cases mean.
    bool hideGoodsCode = false;
    bool hideComTel = false;
    bool hideComAddr = false;
    bool bigFont = false;
};

// Goods G1 … with a maker and an approval number; a company unit with its
// address and phone; outbound bills of unit 01 added line by line.
class TaxDeliveryNote : public ServicesFixture {
  protected:
    // dialogScope makes options the current dialog for the fixture's lifetime. The layout folder
    // is pointed at the installed files, and the forms are registered again, so
    // create("TRpt_FH_F") builds from those files.
    TaxDeliveryNote() : dialogScope(options) {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TPrnInfor = TPrnInforRecord{};
        fb::setLayoutFolders(QString(), installedlayouts::installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr) "
                      "values('01','城东店','0571-1234','解放路1号') matching (ComUnit_ID)");
        options.setText("eTitleOut", "发货单");
        options.setText("eTail", "货物当面点清");
    }
    // The form is released before the registry that created it is cleared. The folders and globals
    // are then put back.
    ~TaxDeliveryNote() override {
        form.reset();
        printing::layoutForms().clear();
        fb::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    void addGoods(const QString& id, const QString& maker = "华南制药") {
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Authorize_No,"
            "MidType_ID,mtInput_Date,Use_Flag) values(" +
            db::quote(id) + ",'感冒灵颗粒','10g*9袋'," + db::quote(maker) +
            ",'国药准字Z1','-','2006-01-20','Y')");
    }
    // row starts again at 1 in each bill, while order keeps counting across bills. Every line gets
    // retail price 15 and customer C01.
    void addBill(const QString& bill, const std::vector<OutLine>& lines) {
        int row = 0;
        for (const OutLine& line : lines) {
            ++order;
            ++row;
            database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                          "Out_UnitPrice,Retail_Price,Out_Agio,Batch_No,PerOut_Date,Client_ID2,"
                          "Client_Name) values('01'," +
                          QString::number(order) + "," + db::quote(bill) + "," + QString::number(row) + "," +
                          db::quote(line.goods) + "," + QString::number(line.quantity) + "," +
                          QString::number(line.price) + ",15," + QString::number(line.agio) +
                          ",'B1','2006-01-20','C01','城西药房')");
        }
    }

    // The form with the bill's lines open and its options set.
    void open(const QString& bill, const Options& o = {}) {
        form = printing::layoutForms().create("TRpt_FH_F");
        ASSERT_TRUE(form);
        db::Dataset& rows = form->query("ADOQueryOut");
        // The lines come from TaxDeliveryNoteSql for the bill and unit '01', ordered by row.
        rows.setSql(printing::OrderedByRow(printing::TaxDeliveryNoteSql({bill, "01", {}})));
        ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
        form->setField("VoucherRptMan", "张三");
        form->setField("HideGoodsCode", o.hideGoodsCode);
        form->setField("HideComTel", o.hideComTel);
        form->setField("HideComAddr", o.hideComAddr);
        form->setField("BigFont", o.bigFont);
    }
    // The ASSERTs in open() only return from open() itself, so a failed create is caught here by
    // the null form.
    std::shared_ptr<const rpt::Document> note(const QString& bill, const Options& o = {}) {
        open(bill, o);
        if (!form)
            return nullptr;
        // This builds the block without CheckTaxDeliveryAgio. A line that cannot be priced is met
        // only while the note feeds.
        form->runTotals("BuildTaxDeliveryGrid");
        return rpt::prepare(form->report("QuickRep_FHD"));
    }

    // The texts label `index` printed on page 1, block by block.
    static QStringList printed(const rpt::Document& pages, int index) {
        // All texts of the label on page 1. first() gives an empty string when there are none.
        return rpt::itemText(pages, 1, td::taxDeliveryLabelName(index));
    }
    static QString first(const rpt::Document& pages, int index) { return printed(pages, index).value(0); }

    // Looks up the placed item in the report after the block is built. A missing item fails the
    // test and returns a default Label, so the test can continue.
    const rpt::ItemBase& placed(int index) {
        const rpt::ItemBase* item = fb::itemOf(form->report("QuickRep_FHD"), td::taxDeliveryLabelName(index));
        EXPECT_TRUE(item) << index;
        static const rpt::Label none;
        return item ? *item : none;
    }

    printing::MemoryOptions options;
    printing::CurrentDialogScope dialogScope;
    std::unique_ptr<printing::LayoutForm> form;
    int order = 0;
};

TEST_F(TaxDeliveryNote, TheSampleLinePrintsItsWholeValueChain) {
    addGoods("G1");
    addBill("XS1", {{"G1"}});
    // The two invoice rows of 4 and 6 give the invoiced count of 10.
    database.exec("insert into aSaleInvoice(ComUnit_ID,Order_ID,RowNo,OutBase_No,Material_ID,InVoice_Num) "
                  "values('01',1,1,'XS1','G1',4)");
    database.exec("insert into aSaleInvoice(ComUnit_ID,Order_ID,RowNo,OutBase_No,Material_ID,InVoice_Num) "
                  "values('01',1,2,'XS1','G1',6)");
    const auto pages = note("XS1");
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const struct {
        int index;
        QString text;
    } expected[] = {
        {td::Title, "发货单"},
        {td::Client, "购货单位：城西药房 购货单位地址："},
        {td::BillNo, "单据号：XS1    监管码："},
        {td::Code, "G1"},
        {td::Name, "感冒灵颗粒"},
        {td::Quantity, "10"},
        {td::WholesalePrice, "13.00"},
        {td::Discount, "0.9"},
        {td::ActualPrice, "11.70"},
        {td::Amount, "117.00"},
        {td::RetailPrice, "15.00"},
        {td::WholesaleAmount, "130.00"},
        {td::TaxRate, "0.17"},
        {td::PriceWithoutTax, "10"},
        {td::Tax, "1.70"},
        {td::RetailAmount, "150.00"},
        {td::Maker, "华南制药"},
        {td::AmountWithoutTax, "100.00"},
        {td::InvoicedCount, "10"},
        {td::AmountReceived, "117.00"},
        {td::RetailTotal, "150.00"},
        {td::Capitals, "  供应金额大写  壹佰壹拾柒元整"},
        {td::CompanyAddress, "地址：解放路1号"},
        {td::CompanyTel, "联系电话：0571-1234"},
        {td::WarePosition, "货位号："},
        {td::RptMan, "制单：张三"},
        {td::Tail, "货物当面点清"},
    };
    // Both sides are trimmed, so padding on printed texts does not count.
    for (const auto& e : expected)
        EXPECT_EQ(first(*pages, e.index).trimmed(), e.text.trimmed()) << e.index;
    EXPECT_EQ(rpt::itemText(*pages, 1, td::taxDeliveryTitleName(1)), QStringList{"商品编号"});
    // A line that can be priced shows no message.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(TaxDeliveryNote, TheOptionsMoveTheNameTheRulesAndTheSigners) {
    addGoods("G1");
    addBill("XS1", {{"G1"}});
    const struct {
        const char* name;
        Options options;
        double nameLeft;
        bool codeRule;
        double signersTop;
        QStringList company; // address, phone
        double points;
        double right;
    } cases[] = {
        {"all shown", {}, 86, true, 251, {"地址：解放路1号", "联系电话：0571-1234"}, 9, 710},
        {"no goods code", {true}, 14, false, 251, {"地址：解放路1号", "联系电话：0571-1234"}, 9, 710},
        {"no phone", {false, true}, 86, true, 251, {"地址：解放路1号", ""}, 9, 710},
        {"no company lines", {false, true, true}, 86, true, 231, {"", ""}, 9, 710},
        {"big font",
         {false, false, false, true},
         86,
         true,
         251,
         {"地址：解放路1号", "联系电话：0571-1234"},
         10,
         750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pages = note("XS1", c.options);
        ASSERT_TRUE(pages);
        EXPECT_EQ(placed(td::Name).left, c.nameLeft);
        EXPECT_EQ(first(*pages, td::Code), c.options.hideGoodsCode ? "" : "G1");
        EXPECT_EQ(placed(td::Checker).top, c.signersTop);
        EXPECT_EQ((QStringList{first(*pages, td::CompanyAddress), first(*pages, td::CompanyTel)}), c.company);
        EXPECT_EQ(placed(td::Quantity).font.points, c.points);

        // The code column's rule in row A, and the table's right border.
        std::set<std::pair<double, double>> rules;
        // The right border is the largest x reached by any of the block's rules.
        double right = 0;
        for (const rpt::Entry& entry : pages->page(1).entries)
            if (const auto* line = std::get_if<rpt::LineEntry>(&entry);
                line && line->tag.itemName.startsWith("TaxDeliveryRule")) {
                right = std::max({right, line->from.x(), line->to.x()});
                if (line->from.x() == line->to.x())
                    rules.insert({line->from.x(), std::min(line->from.y(), line->to.y())});
            }
        // The block's positions are offset by the page margin of 100 tenths, converted to pixels.
        // Matches allow 0.6 of slack.
        const double margin = rpt::tenthsToPixels(100);
        const auto codeRuleAt = [&](double top) {
            return std::any_of(rules.begin(), rules.end(), [&](const auto& r) {
                return std::abs(r.first - margin - 82.5) < 0.6 && std::abs(r.second - margin - top) < 0.6;
            });
        };
        // The code rule in row A, at tops 85 and 106, prints only when the code shows. The one at
        // 126 in row B always prints.
        EXPECT_EQ(codeRuleAt(85), c.codeRule);
        EXPECT_EQ(codeRuleAt(106), c.codeRule);
        EXPECT_TRUE(codeRuleAt(126));
        EXPECT_NEAR(right, margin + c.right, 0.6);
    }
}

TEST_F(TaxDeliveryNote, ADiscountNotAboveZeroIsFoundBeforeTheNoteAndStopsItsFeeding) {
    addGoods("G1");
    addGoods("G2");
    addGoods("G3");
    addGoods("G4");
    // XS1's third line has discount 0, XS2's second line has −0.5, and XS3 has no bad line.
    addBill("XS1", {{"G1"}, {"G2"}, {"G3", 10, 11.70, 0}, {"G4"}});
    addBill("XS2", {{"G1"}, {"G2", 10, 11.70, -0.5}});
    addBill("XS3", {{"G1"}, {"G2"}});
    const struct {
        const char* bill;
        bool refused;
        QString told;
    } cases[] = {
        {"XS1", true, "扣率值必须大于0 [不能是： ]"},
        {"XS2", true, "扣率值必须大于0 [不能是：-0.5 ]"},
        {"XS3", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        messages.port.shown.clear();
        open(c.bill);
        // The answer is queued before the check, because the check shows a message that takes an
        // OK.
        if (c.refused)
            messages.port.answer(ui::AnswerOk);
        form->runTotals("CheckTaxDeliveryAgio");
        EXPECT_EQ(form->field("TaxDeliveryAgioRefused").toBool(), c.refused);
        ASSERT_EQ(messages.port.shown.size(), c.refused ? 1 : 0);
        if (c.refused) {
            // XS1's zero discount appears in the message as an empty text.
            EXPECT_EQ(messages.port.shown.front().text, c.told);
        }
        // The check leaves the lines at their first row for the print.
        EXPECT_EQ(form->query("ADOQueryOut").value("Material_ID").toString(), "G1");
    }

    // Printed regardless, the note still ends before the line it cannot
    // price, having said why.
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerOk);
    // The note is prepared without the check. Feeding stops at G3, so only G1 and G2 print, and
    // one message explains why.
    const auto pages = note("XS1");
    ASSERT_TRUE(pages);
    EXPECT_EQ(printed(*pages, td::Code), (QStringList{"G1", "G2"}));
    EXPECT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(messages.port.shown.size(), 1);
}

TEST_F(TaxDeliveryNote, NoPricesAndNoReceivedAmountBlankTheirFigures) {
    addGoods("G1");
    addBill("XS1", {{"G1"}});
    const struct {
        const char* name;
        bool noPrice;
        bool noRealAmount;
        QStringList figures; // amount, tax, amount received, capitals
    } cases[] = {
        {"both printed", false, false, {"117.00", "1.70", "117.00", "供应金额大写  壹佰壹拾柒元整"}},
        {"no received amount", false, true, {"117.00", "1.70", "", "供应金额大写"}},
        {"no prices", true, false, {"", "", "", "供应金额大写"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set in every case, so none carries over from the case before.
        TPrnInfor.NoPrice = c.noPrice;
        TPrnInfor.NoRealAmount = c.noRealAmount;
        const auto pages = note("XS1");
        ASSERT_TRUE(pages);
        EXPECT_EQ((QStringList{first(*pages, td::Amount), first(*pages, td::Tax),
                               first(*pages, td::AmountReceived), first(*pages, td::Capitals).trimmed()}),
                  c.figures);
        EXPECT_EQ(first(*pages, td::Quantity), "10");
        EXPECT_EQ(first(*pages, td::TaxRate), "0.17");
    }
}

// G2's maker is 14 characters, which is 28 bytes at two bytes each and past the normal limit of
// 26, so it prints at 7. G3's maker is 12 characters, which is 24 bytes, so it keeps 9.
TEST_F(TaxDeliveryNote, ALongMakerPrintsSmallerOnItsOwnLine) {
    addGoods("G1", "华南制药");
    addGoods("G2", "广州白云山制药总厂股份有限公司");
    addGoods("G3", "白云山制药总厂股份有限公司");
    addBill("XS1", {{"G1"}, {"G2"}, {"G3"}});
    const auto pages = note("XS1");
    ASSERT_TRUE(pages);
    std::vector<double> points;
    for (const rpt::Entry& entry : pages->page(1).entries)
        if (const auto* run = std::get_if<rpt::TextRun>(&entry);
            run && run->tag.itemName == td::taxDeliveryLabelName(td::Maker))
            points.push_back(run->font.points);
    EXPECT_EQ(points, (std::vector<double>{9, 7, 9}));
}

// Seven lines at three blocks a page give three pages. The prices become 11.70 + RowNo, which
// makes page 1 show 12.70 to 14.70 and page 3 show 18.70.
TEST_F(TaxDeliveryNote, EachLineIsABlockThreeToAnA4Page) {
    addGoods("G1");
    addBill("XS1", std::vector<OutLine>(7, OutLine{"G1"}));
    // Seven rows of one goods at one price would group: vary the price.
    database.exec("update aOutMemo set Out_UnitPrice = 11.70 + RowNo");
    const auto pages = note("XS1");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 3);
    EXPECT_EQ(printed(*pages, td::ActualPrice), (QStringList{"12.70", "13.70", "14.70"}));
    EXPECT_EQ(rpt::itemText(*pages, 3, td::taxDeliveryLabelName(td::ActualPrice)), QStringList{"18.70"});
}

} // namespace rptfhtaxdeliverytest
