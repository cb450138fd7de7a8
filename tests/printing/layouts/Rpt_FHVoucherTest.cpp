// The shipping voucher on its installed layout file: the block's places
// against the voucher's table, then bills of a few lines filled as the
// voucher's print routine does it (open the grouped lines, set the form's
// fields, build the block, prepare).

#include "printing/layouts/Rpt_FH/ShipVoucherBlock.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintGolden.h"
#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace rptfhvouchertest {

namespace sv = printing::layouts::shipvoucher;
using installedlayouts::installedFolder;

// The voucher's table: each label's x, the y of its row (a line of text)
// or the top line of its ruled row, and where its box must end: at the
// next label of its row or the right border, so no text prints over
// another.
struct TablePlace {
    int index;
    double x;
    double y;
    bool ruledRow;
    double right;
};

TEST(ShipVoucherBlock, LabelsStandWhereTheVoucherTableHasThem) {
    const TablePlace table[] = {
        {2, 10, 48, false, 400},    {4, 400, 48, false, 710},   {3, 10, 63, false, 400},
        {5, 400, 63, false, 710},   {6, 15, 85, true, 180},     {7, 180, 85, true, 520},
        {8, 520, 85, true, 710},    {9, 15, 115, true, 180},    {10, 180, 115, true, 300},
        {11, 300, 115, true, 710},  {12, 15, 145, true, 170},   {13, 170, 145, true, 300},
        {14, 300, 145, true, 710},  {33, 15, 175, true, 710},   {15, 15, 205, true, 85},
        {16, 85, 205, true, 125},   {17, 125, 205, true, 190},  {18, 190, 205, true, 290},
        {19, 290, 205, true, 360},  {20, 360, 205, true, 480},  {21, 480, 205, true, 610},
        {22, 610, 205, true, 710},  {23, 15, 235, true, 450},   {24, 450, 235, true, 560},
        {25, 560, 235, true, 710},  {31, 15, 273, false, 450},  {32, 450, 273, false, 710},
        {26, 15, 288, false, 200},  {27, 200, 288, false, 350}, {28, 350, 288, false, 480},
        {29, 480, 288, false, 600}, {30, 600, 288, false, 710},
    };
    const std::vector<sv::LabelPlace>& labels = sv::blockLabels();
    ASSERT_EQ(labels.size(), std::size_t(sv::labelCount));
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i].index, int(i) + 1);
    for (const TablePlace& row : table) {
        SCOPED_TRACE(row.index);
        const sv::LabelPlace& label = labels[std::size_t(row.index - 1)];
        EXPECT_EQ(label.left, row.x);
        EXPECT_EQ(label.alignment, rpt::Alignment::Left);
        EXPECT_LT(label.left + label.width, row.right);
        // Wide enough for a short text.
        EXPECT_GE(label.width, 25);
        if (row.ruledRow) {
            // Inside its 30 pixel row, clear of the rules above and below.
            EXPECT_GT(label.top, row.y);
            EXPECT_LT(label.top + sv::labelHeight, row.y + sv::ruleHeight);
        } else {
            EXPECT_EQ(label.top, row.y);
        }
    }
    const sv::LabelPlace& title = labels[sv::Title - 1];
    EXPECT_EQ(title.top, 8);
    EXPECT_EQ(title.alignment, rpt::Alignment::Center);
    EXPECT_EQ(title.left + title.width / 2, 360);
}

// The summary copy: the heads 41 pixels below the purchase date (y 48), the
// remark word 61 below the heads, the client, the sums and the count on y
// 120, each inside its cell of the summary grid.
TEST(ShipVoucherBlock, TheSummaryCopysLabelsStandInItsGrid) {
    const struct {
        int index;
        double top;
        double cellLeft;
        double cellRight;
        rpt::Alignment alignment;
    } table[] = {
        {sv::SummaryHeads, 89, 0, 714, rpt::Alignment::Left},
        {sv::RemarkWord, 150, 0, 60, rpt::Alignment::Left},
        {sv::SummaryClient, 120, 14, 252, rpt::Alignment::Left},
        {sv::SumAmount, 120, 252, 362, rpt::Alignment::Right},
        {sv::SumJob, 120, 362, 472, rpt::Alignment::Right},
        {sv::SumRetail, 120, 472, 582, rpt::Alignment::Right},
        {sv::LineCount, 120, 582, 714, rpt::Alignment::Center},
    };
    const std::vector<sv::LabelPlace>& labels = sv::summaryLabels();
    ASSERT_EQ(labels.size(), std::size(table));
    for (const auto& row : table) {
        SCOPED_TRACE(row.index);
        const auto label = std::find_if(labels.begin(), labels.end(), [&row](const sv::LabelPlace& place) {
            return place.index == row.index;
        });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ(label->top, row.top);
        EXPECT_EQ(label->alignment, row.alignment);
        EXPECT_GT(label->left, row.cellLeft);
        EXPECT_LT(label->left + label->width, row.cellRight);
    }
    // The client from x 20, the count centred on 650; the sums take their
    // whole cells.
    EXPECT_EQ(labels[3].left, 20);
    EXPECT_EQ(labels[2].left + labels[2].width / 2, 650);
}

using Rule = std::tuple<bool, double, double>; // vertical, x, y

std::multiset<Rule> rulesOf(const std::vector<sv::RulePlace>& places) {
    std::multiset<Rule> rules;
    for (const sv::RulePlace& place : places)
        rules.insert({place.kind == sv::RuleKind::Vertical, place.x, place.y});
    return rules;
}

// Seven horizontal rules and the verticals of six rows make the 53 of the
// block; the summary copy's grid takes rules 1 to 19 without turning any,
// so the block's first 19 must be of the grid's kinds in the grid's order.
TEST(ShipVoucherBlock, RulesAreTheTablesAndTheSummaryTakesTheFirstNineteen) {
    std::multiset<Rule> table;
    for (double y : {85, 115, 145, 175, 205, 235, 265})
        table.insert({false, 10, y});
    const std::pair<double, std::vector<double>> rows[] = {
        {85, {10, 80, 177, 232, 512, 552, 710}},
        {115, {10, 80, 177, 232, 292, 372, 710}},
        {145, {10, 80, 162, 222, 292, 372, 710}},
        {175, {10, 80, 117, 182, 282, 352, 472, 602, 710}},
        {205, {10, 80, 117, 182, 282, 352, 472, 602, 710}},
        {235, {10, 112, 442, 492, 552, 632, 710}},
    };
    for (const auto& [top, xs] : rows)
        for (double x : xs)
            table.insert({true, x, top});
    ASSERT_EQ(table.size(), std::size_t(sv::ruleCount));
    EXPECT_EQ(rulesOf(sv::blockRules()), table);

    std::multiset<Rule> grid;
    for (double y : {82, 112, 142, 172})
        grid.insert({false, 15, y});
    for (double top : {83, 112})
        for (double x : {14, 252, 362, 472, 582, 714})
            grid.insert({true, x, top});
    for (double x : {14, 60, 714})
        grid.insert({true, x, 142});
    ASSERT_EQ(grid.size(), std::size_t(sv::summaryRuleCount));
    EXPECT_EQ(rulesOf(sv::summaryRules()), grid);
    for (int i = 0; i < sv::summaryRuleCount; ++i)
        EXPECT_EQ(sv::blockRules()[std::size_t(i)].kind, sv::summaryRules()[std::size_t(i)].kind) << i + 1;
}

struct Line {
    QString goods;
    double quantity;
    double price;
    double retail;
    double agio;
    QString batch;
};

// Goods G01… of unit "盒" at wholesale price 13, made in "杭州"; the company
// unit's phone and address; bills added line by line in unit 01.
class Rpt_FHVoucher : public ServicesFixture {
  protected:
    Rpt_FHVoucher() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        for (int i = 1; i <= 4; ++i)
            database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,"
                          "Authorize_No,Job_Price,Pack_Num,Material_Unit,MidType_ID,mtInput_Date,Use_Flag) "
                          "values('G0" +
                          QString::number(i) + "','茶叶" + QString::number(i) +
                          "','250g','杭州','国药准字Z1',13,12,'1','-','2006-01-20','Y')");
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Unit,MidType_ID,mtInput_Date,"
                      "Use_Flag) values('FW01','上门安装','1','-','2006-01-20','Y')");
        database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name,Post_Addr,Tel) "
                      "values('01','杭州茶行','杭州市解放路1号','0571-1')");
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.SellerTitle = "业务员";
        TPrnInfor = TPrnInforRecord{};
        TDBVar::state().CurComUnit_Name = "杭州茶行";
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_FH_F");
    }
    ~Rpt_FHVoucher() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::state().CurComUnit_Name.clear();
    }

    void addBill(const QString& bill, const std::vector<Line>& lines) {
        for (const Line& line : lines) {
            ++order;
            database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                          "Out_UnitPrice,Retail_Price,Out_Agio,PerOut_Date,Client_ID2,Client_Name,"
                          "Batch_No,Co_Seller) values('01'," +
                          QString::number(order) + "," + db::quote(bill) + "," + QString::number(order) +
                          "," + db::quote(line.goods) + "," + QString::number(line.quantity) + "," +
                          QString::number(line.price) + "," + QString::number(line.retail) + "," +
                          QString::number(line.agio) + ",'2006-01-20','K01','西湖茶楼'," +
                          db::quote(line.batch) + ",'王五')");
        }
    }

    // The voucher's lines as its print routine opens them, in row order.
    std::shared_ptr<const rpt::Document> voucher(const QString& bill, bool bigFont = false) {
        db::Dataset& rows = form->query("ADOQueryOut");
        rows.close();
        rows.setSql(printing::ShipVoucherSql({bill, QStringLiteral("01"), {}}) + " order by 1");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        form->setField("VoucherRptMan", "张三");
        form->setField("BigFont", bigFont);
        form->runTotals("BuildShipVoucherGrid");
        return rpt::prepare(form->report("QuickRep_FHPZ"));
    }

    // Lines of 10 at 11.70 with discount 0.9, 5 at 20 and 2 at 3.35, and a
    // service line the voucher leaves out.
    void addThreeLineBill(const QString& bill) {
        addBill(bill, {{"G01", 10, 11.7, 15.5, 0.9, "B2401"},
                       {"G02", 5, 20, 22, 1, ""},
                       {"FW01", 1, 80, 80, 1, ""},
                       {"G03", 2, 3.35, 4, 1, "B2402-LONG"}});
    }

    int order = 0;
    std::unique_ptr<printing::LayoutForm> form;
};

// The texts of one label in printing order, over every page.
QStringList labelTexts(const rpt::Document& pages, int index) {
    QStringList texts;
    for (int page = 1; page <= pages.pageCount(); ++page)
        texts += rpt::itemText(pages, page, QStringLiteral("VoucherLabel") + QString::number(index));
    return texts;
}

struct PrintedBand {
    int page;
    int ordinal;
    bool operator<(const PrintedBand& other) const {
        return std::tie(page, ordinal) < std::tie(other.page, other.ordinal);
    }
};

// Per printed band: the top of each label's box below the title's, and
// the number of rules drawn.
struct BandLayout {
    std::map<QString, double> belowTitle;
    std::map<QString, double> points;
    int rules = 0;
};

std::map<PrintedBand, BandLayout> bandLayouts(const rpt::Document& pages) {
    std::map<PrintedBand, BandLayout> bands;
    std::map<PrintedBand, double> titleTop;
    for (int page = 1; page <= pages.pageCount(); ++page) {
        for (const rpt::TextRun& run : rpt::pageText(pages, page))
            if (run.tag.itemName == QLatin1String("VoucherLabel1"))
                titleTop[{page, run.tag.bandOrdinal}] = run.rect.top();
        for (const rpt::TextRun& run : rpt::pageText(pages, page)) {
            BandLayout& band = bands[{page, run.tag.bandOrdinal}];
            band.belowTitle[run.tag.itemName] = run.rect.top() - titleTop[{page, run.tag.bandOrdinal}];
            band.points[run.tag.itemName] = run.font.points;
        }
        for (const rpt::Entry& entry : pages.page(page).entries)
            if (const auto* line = std::get_if<rpt::LineEntry>(&entry))
                ++bands[{page, line->tag.bandOrdinal}].rules;
    }
    return bands;
}

TEST_F(Rpt_FHVoucher, ThreeLinesPrintThreeVouchersThenTheSummaryCopy) {
    addThreeLineBill("XS1");
    const auto pages = voucher("XS1");
    ASSERT_TRUE(pages);
    // Three blocks a page.
    EXPECT_EQ(pages->pageCount(), 2);

    EXPECT_EQ(labelTexts(*pages, sv::Title),
              (QStringList{"杭州茶行发货凭证", "杭州茶行发货凭证", "杭州茶行发货凭证", "杭州茶行汇总联"}));
    EXPECT_EQ(labelTexts(*pages, sv::DateAndNumber),
              (QStringList{"开单日期：2006-01-20     凭证号：1", "开单日期：2006-01-20     凭证号：2",
                           "开单日期：2006-01-20     凭证号：3", "   备注"}));
    EXPECT_EQ(labelTexts(*pages, sv::Code).first(), "商品编号  G01");
    EXPECT_EQ(labelTexts(*pages, sv::Quantity), (QStringList{"10", "5", "2"}));
    EXPECT_EQ(labelTexts(*pages, sv::UnitPrice), (QStringList{"11.70", "20.00", "3.35"}));
    EXPECT_EQ(labelTexts(*pages, sv::Amount), (QStringList{"117.00", "100.00", "6.70"}));
    // Wholesale 13 and retail price × quantity; retail total less the amount.
    EXPECT_EQ(labelTexts(*pages, sv::JobTotal), (QStringList{"130.00", "65.00", "26.00"}));
    EXPECT_EQ(labelTexts(*pages, sv::RetailTotal), (QStringList{"155.00", "110.00", "8.00"}));
    EXPECT_EQ(labelTexts(*pages, sv::Difference), (QStringList{"38.00", "10.00", "1.30"}));
    EXPECT_EQ(labelTexts(*pages, sv::Discount).first(), "扣率    90%");
    EXPECT_EQ(labelTexts(*pages, sv::ReportMaker).first(), "制单：张三");
    EXPECT_EQ(labelTexts(*pages, sv::Seller).first(), "业务员：王五");
    EXPECT_EQ(labelTexts(*pages, sv::CompanyAddress).first(), "地址：杭州市解放路1号");
    EXPECT_EQ(labelTexts(*pages, sv::CompanyTel).first(), "联系电话：0571-1");

    // The summary copy: the date, the client, the three sums and the count.
    EXPECT_EQ(labelTexts(*pages, sv::PurchaseDate).last(), "   购货日期：2006-01-20");
    EXPECT_EQ(labelTexts(*pages, sv::SummaryClient).last(), "西湖茶楼");
    EXPECT_EQ(labelTexts(*pages, sv::SumAmount).last(), "223.70");
    EXPECT_EQ(labelTexts(*pages, sv::SumJob).last(), "221.00");
    EXPECT_EQ(labelTexts(*pages, sv::SumRetail).last(), "273.00");
    EXPECT_EQ(labelTexts(*pages, sv::LineCount).last(), "3");

    // Each block prints as built, the summary copy as rearranged.
    const std::map<PrintedBand, BandLayout> bands = bandLayouts(*pages);
    ASSERT_EQ(bands.size(), 4u);
    const BandLayout& first = bands.begin()->second;
    const BandLayout& summary = bands.rbegin()->second;
    for (const auto& [at, band] : bands) {
        const bool last = &band == &summary;
        SCOPED_TRACE(at.page * 10 + at.ordinal);
        EXPECT_EQ(band.rules, last ? sv::summaryRuleCount : sv::ruleCount);
        EXPECT_NEAR(band.belowTitle.at("VoucherLabel3"), last ? 89 - 8 : 63 - 8, 1e-9);
    }
    EXPECT_NEAR(summary.belowTitle.at("VoucherLabel4"), 150 - 8, 1e-9);
    EXPECT_NEAR(summary.belowTitle.at("VoucherLabel7"), 120 - 8, 1e-9);
    // The long batch prints smaller; the summary's retail sum in its row's size.
    EXPECT_EQ(first.points.at("VoucherLabel9"), 10);
    EXPECT_EQ(summary.points.at("VoucherLabel9"), 11);
}

// A preview prepares the pages again: the same pages, blocks and sums.
TEST_F(Rpt_FHVoucher, ASecondPassPrintsTheSamePages) {
    addThreeLineBill("XS1");
    const auto once = voucher("XS1");
    const auto again = rpt::prepare(form->report("QuickRep_FHPZ"));
    ASSERT_TRUE(once && again);
    EXPECT_EQ(printgolden::bandTextDump(*again), printgolden::bandTextDump(*once));
    EXPECT_EQ(bandLayouts(*again).size(), 4u);
    EXPECT_EQ(bandLayouts(*again).begin()->second.rules, sv::ruleCount);
}

TEST_F(Rpt_FHVoucher, WithoutPricesTheFiguresAreEmptyAndTheSumsZero) {
    addThreeLineBill("XS1");
    TPrnInfor.NoPrice = true;
    const auto pages = voucher("XS1");
    ASSERT_TRUE(pages);
    for (int index : {sv::JobPrice, sv::RetailPrice, sv::UnitPrice, sv::Amount, sv::JobTotal, sv::RetailTotal,
                      sv::Difference, sv::Capitals})
        EXPECT_EQ(labelTexts(*pages, index).size(), 0) << index;
    EXPECT_EQ(labelTexts(*pages, sv::Quantity), (QStringList{"10", "5", "2"}));
    EXPECT_EQ(labelTexts(*pages, sv::SumAmount).last(), "0.00");
    EXPECT_EQ(labelTexts(*pages, sv::SumJob).last(), "0.00");
    EXPECT_EQ(labelTexts(*pages, sv::SumRetail).last(), "0.00");
    EXPECT_EQ(labelTexts(*pages, sv::LineCount).last(), "3");
}

TEST_F(Rpt_FHVoucher, TheBigFontTickPrintsTheLabelsAtTwelvePoints) {
    addBill("XS1", {{"G01", 1, 2, 3, 1, ""}});
    const struct {
        bool bigFont;
        double points;
    } cases[] = {{false, 11}, {true, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bigFont);
        const auto pages = voucher("XS1", c.bigFont);
        ASSERT_TRUE(pages);
        const BandLayout& block = bandLayouts(*pages).begin()->second;
        for (const char* name : {"VoucherLabel2", "VoucherLabel7", "VoucherLabel15", "VoucherLabel33"})
            EXPECT_EQ(block.points.at(name), c.points) << name;
        // A batch text of no more than 10 bytes keeps the size.
        EXPECT_EQ(block.points.at("VoucherLabel9"), c.points);
        EXPECT_EQ(block.points.at("VoucherLabel1"), 15);
        EXPECT_EQ(block.points.at("VoucherLabel10"), 10);
    }
}

TEST_F(Rpt_FHVoucher, ABillWithoutLinesPrintsTheSummaryCopyAlone) {
    const auto pages = voucher("NONE");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(labelTexts(*pages, sv::Title), (QStringList{"杭州茶行汇总联"}));
    EXPECT_EQ(labelTexts(*pages, sv::LineCount), (QStringList{"0"}));
}

} // namespace rptfhvouchertest
