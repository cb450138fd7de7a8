// The contract's layout on its installed file: the detail line built under
// the header's column rules, and the long texts of both parties' box that
// print smaller. What its filler puts in is proven with the filler.

#include "printing/layouts/QRPact/PactLine.h"
#include "printing/layouts/QRPact/QRPact.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <variant>
#include <vector>

#include <gtest/gtest.h>

namespace qrpactpacttest {

namespace pl = printing::layouts::pact;

TEST(PactLine, FollowsTheHeaderRules) {
    // Header rules of widths 1 and 3: each line rule's line falls on its
    // header rule's line whatever the width.
    for (const double headerWidth : {1.0, 3.0}) {
        SCOPED_TRACE(headerWidth);
        const std::vector<double> lefts = {0, 160, 280, 344, 414, 489, 579, 662, 702};
        std::vector<pl::HeaderRule> header;
        for (double left : lefts)
            header.push_back({left, headerWidth});
        const pl::PactLine line = pl::BuildPactLine(header);
        const auto x = [&](int i) { return lefts[std::size_t(i)] + headerWidth / 2; };
        ASSERT_EQ(line.rules.size(), 9u);
        for (std::size_t i = 0; i < 9; ++i) {
            EXPECT_DOUBLE_EQ(line.rules[i].left + 0.5, x(int(i))) << i;
            EXPECT_EQ(line.rules[i].top, -1);
        }
        const struct {
            double left;
            double right;
            rpt::Alignment alignment;
        } labels[] = {
            {x(0) + 2, x(1) - 2, rpt::Alignment::Left},     {x(1) + 2, x(2) - 2, rpt::Alignment::Left},
            {x(2) + 17, x(3) - 17, rpt::Alignment::Center}, {x(3) + 2, x(4) - 2, rpt::Alignment::Right},
            {x(4) + 2, x(5) - 2, rpt::Alignment::Right},    {x(5) + 2, x(6) - 2, rpt::Alignment::Right},
            {x(6) + 2, x(7) - 2, rpt::Alignment::Left},     {x(7) + 2, x(8) - 2, rpt::Alignment::Left},
        };
        ASSERT_EQ(line.labels.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i) {
            const pl::LineLabel& made = line.labels[i];
            EXPECT_EQ(made.index, int(i) + 1);
            EXPECT_DOUBLE_EQ(made.left, labels[i].left) << made.index;
            EXPECT_DOUBLE_EQ(made.left + made.width, labels[i].right) << made.index;
            EXPECT_EQ(made.alignment, labels[i].alignment) << made.index;
            EXPECT_EQ(made.top, 7);
        }
    }
    // A header short of its rules gives no line at all.
    EXPECT_TRUE(pl::BuildPactLine({{0, 1}, {100, 1}, {200, 1}}).labels.empty());
}

// Placed in the band: the label 6 pixels above the top it is given, the
// remark at 10 pt and the rest at 11; rules of pen width 1, 24 high or 731
// wide.
TEST(PactLine, PlacedInTheDetailBand) {
    rpt::Band detail;
    detail.font.points = 11;
    pl::AddPactLabel(detail, {1, 10, 7, 50, rpt::Alignment::Left});
    pl::AddPactLabel(detail, {8, 600, 7, 40, rpt::Alignment::Left});
    pl::AddPactRule(detail, pl::RuleKind::Vertical, 0, -1);
    pl::AddPactRule(detail, pl::RuleKind::Horizontal, 0, 23);
    ASSERT_EQ(detail.items.size(), 4u);
    const auto& name = std::get<rpt::Label>(detail.items[0]);
    const auto& remark = std::get<rpt::Label>(detail.items[1]);
    EXPECT_EQ(name.name, pl::pactLabelName(1));
    EXPECT_EQ(name.top, 1);
    EXPECT_TRUE(name.transparent);
    EXPECT_EQ(name.font.points, 11);
    EXPECT_EQ(remark.font.points, 10);
    const auto& vertical = std::get<rpt::Shape>(detail.items[2]);
    const auto& horizontal = std::get<rpt::Shape>(detail.items[3]);
    EXPECT_EQ(vertical.name, pl::pactRuleName(1));
    EXPECT_EQ(horizontal.name, pl::pactRuleName(2));
    EXPECT_EQ(vertical.kind, rpt::ShapeKind::VerticalLine);
    EXPECT_EQ(vertical.height, 24);
    EXPECT_EQ(horizontal.kind, rpt::ShapeKind::HorizontalLine);
    EXPECT_EQ(horizontal.width, 731);
    EXPECT_EQ(vertical.pen.width, 1);
}

class PactLayout : public ServicesFixture {
  protected:
    PactLayout() {
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TQRPact_F");
    }
    ~PactLayout() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
    }

    // The empty contract with these texts in the box: one page.
    std::shared_ptr<const rpt::Document> boxWith(const std::vector<std::pair<QString, QString>>& texts) {
        db::Dataset& rows = form->query("QaPact");
        rows.close();
        rows.setSql("select * from V_aPact where 1=0");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        printing::FillerSteps::PageByRows(*form, 0, 12);
        form->runTotals("BuildPactLine");
        rpt::Report& contract = form->report("QuickRepaPact");
        for (const auto& [item, text] : texts)
            printing::layouts::setItemText(contract, item, text);
        return rpt::prepare(contract);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

double printedPoints(const rpt::Document& pages, const QString& itemName) {
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == itemName && !run.lines.empty())
            return run.font.points;
    return 0;
}

// Each rule's bounds, by a text of that many bytes ("A" × n); the captions
// that share a rule follow it too.
TEST_F(PactLayout, LongTextsOfThePartiesPrintSmaller) {
    const struct {
        std::vector<const char*> items;
        std::vector<std::pair<int, double>> bytesToPoints;
    } rules[] = {
        {{"lComUnit_Name1", "QRLabel20", "QRLabel22"},
         {{32, 11}, {33, 10}, {36, 10}, {37, 9}, {40, 9}, {41, 8}}},
        {{"lPost_Addr1", "QRLabel3", "QRLabel24", "lClient_Bank1", "QRLabel21", "QRLabel33"},
         {{36, 11}, {37, 10}, {40, 10}, {41, 9}, {44, 9}, {45, 8}}},
        {{"lClient_Name2"}, {{24, 11}, {25, 10}, {28, 10}, {29, 9}, {32, 9}, {33, 8}}},
        {{"lPost_Addr2", "lClient_Bank2"}, {{26, 11}, {27, 10}, {30, 10}, {31, 9}, {34, 9}, {35, 8}}},
    };
    for (const auto& rule : rules)
        for (const auto& [bytes, points] : rule.bytesToPoints) {
            std::vector<std::pair<QString, QString>> texts;
            for (const char* item : rule.items)
                texts.push_back({item, QString(bytes, QChar('A'))});
            const auto pages = boxWith(texts);
            ASSERT_TRUE(pages);
            for (const char* item : rule.items)
                EXPECT_EQ(printedPoints(*pages, item), points) << item << " " << bytes << " bytes";
        }
    // A Chinese character counts two bytes: 19 of them print at 9 pt.
    const auto pages = boxWith({{"lComUnit_Name1", QString(19, QChar(0x8336))}});
    EXPECT_EQ(printedPoints(*pages, "lComUnit_Name1"), 9);
}

} // namespace qrpactpacttest
