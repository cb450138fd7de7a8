// The operators' and salesmen's sales tables as their fillers and the
// operator's rights see them: the daily report's time column and profit
// line, the client names that print smaller, the ranking's freight column
// giving its place to the sales amount, and where each table is previewed.

#include "reports/RptStatSellerSupport.h"

#include "core/records/Operator.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/support/ShownPreviews.h"
#include "support/FakeMainWindow.h"

#include <QApplication>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace rptstatsellertest {

namespace {

using shownpreviews::filledTexts;

// The printed runs of an item on page 1 that carry text.
std::vector<rpt::TextRun> runsOf(const rpt::Document& pages, const QString& item) {
    std::vector<rpt::TextRun> runs;
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == item && !run.text().isEmpty())
            runs.push_back(run);
    return runs;
}

// The vertical lines an item drew on page 1, as their x.
std::vector<double> verticalsOf(const rpt::Document& pages, const QString& item) {
    std::vector<double> xs;
    for (const rpt::Entry& entry : pages.page(1).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry))
            if (line->tag.itemName == item && line->from.x() == line->to.x())
                xs.push_back(line->from.x());
    return xs;
}

} // namespace

class SellerTablesTest : public SellerTables {};

// The daily report's profit is sales less cost: it reveals both sides, so it
// prints only for an operator who may see both.
TEST_F(SellerTablesTest, TheProfitLineNeedsBothPriceRights) {
    struct Rights {
        bool p1;
        bool p2;
        QString profit;
    };
    // Sales 564 − 24 + 5 less cost 375 − 16.4 + 0.
    const Rights rights[] = {
        {true, true, "利润额：186.40"},
        {true, false, "利润额：*"},
        {false, true, "利润额：*"},
        {false, false, "利润额：*"},
    };
    for (const Rights& right : rights) {
        TsOperator.P1 = right.p1;
        TsOperator.P2 = right.p2;
        const auto pages = print("QuickRepSellerDay");
        ASSERT_TRUE(pages);
        EXPECT_EQ(filledTexts(*pages, 1, "lProfit"), right.profit)
            << "P1 " << right.p1 << ", P2 " << right.p2;
    }
}

TEST_F(SellerTablesTest, TheDailyReportShowsTheDayAndHourOfEntry) {
    const auto pages = print("QuickRepSellerDay");
    ASSERT_TRUE(pages);
    EXPECT_EQ(filledTexts(*pages, 1, "QRDBText8"), "2026-12-01 09时|2026-12-01 14时|2026-12-02 16时");
}

// "业务员销售明细表": a client name of 33 bytes or more prints at 7 points, of 29
// at 8, of 25 to 28 at 9, and up to 24 at the band's own size.
TEST_F(SellerTablesTest, LongClientNamesPrintSmaller) {
    const auto bytes = [](int chinese, int ascii) {
        return QString(chinese, QChar(0x836F)) + QString(ascii, 'A');
    };
    struct Sizes {
        QStringList names;
        std::vector<double> points;
    };
    const Sizes cases[] = {
        {{bytes(16, 1), bytes(14, 1), bytes(12, 1)}, {7, 8, 9}},
        {{bytes(12, 0), bytes(16, 0), bytes(14, 0)}, {10.5, 8, 9}},
    };
    for (const Sizes& one : cases) {
        QStringList values;
        for (const QString& name : one.names)
            values << "cast('" + name + "' as varchar(60))";
        const auto pages = print("QuickRepSell", {{"Client_Name", values}});
        ASSERT_TRUE(pages);
        std::vector<double> points;
        for (const rpt::TextRun& run : runsOf(*pages, "QRDBText15"))
            points.push_back(run.font.points);
        EXPECT_EQ(points, one.points) << one.names.join(", ").toStdString();
    }
}

// Without freight on show a filler moves the freight column off the page and
// the sales-amount column to 540, 600 and 502: heading, figures, sum and
// frames then stand exactly where the freight column's stood.
TEST_F(SellerTablesTest, TheSalesAmountTakesTheFreightColumnsPlace) {
    const auto before = print("QuickRepsellSum");
    ASSERT_TRUE(before);
    rpt::Report& ranking = form->report("QuickRepsellSum");
    for (const char* freight :
         {"QRDBText21", "QRExpr17", "QRLabel44", "QRShape81", "QRShape108", "QRShape43"}) {
        rpt::ItemBase* item = printing::layouts::itemOf(ranking, freight);
        ASSERT_TRUE(item) << freight;
        item->left = -5000;
    }
    const std::map<QString, double> salesPlaces = {
        {"QRLabel45", 540}, {"QRDBText27", 600}, {"QRExpr15", 502}};
    for (const auto& [sales, left] : salesPlaces) {
        rpt::ItemBase* item = printing::layouts::itemOf(ranking, sales);
        ASSERT_TRUE(item) << sales.toStdString();
        item->left = left;
    }
    const auto after = rpt::prepare(ranking);
    ASSERT_TRUE(after);

    for (const char* freight : {"QRLabel44", "QRDBText21", "QRExpr17", "lTrafficHeadCell", "lTrafficCell"})
        EXPECT_TRUE(rpt::itemText(*after, 1, freight).join("").isEmpty()) << freight;
    for (const char* rule : {"QRShape81", "QRShape108", "QRShape43", "lTrafficHeadCell", "lTrafficCell"})
        EXPECT_TRUE(verticalsOf(*after, rule).empty()) << rule;

    const std::vector<double> freightFrames = verticalsOf(*before, "lTrafficCell");
    ASSERT_FALSE(freightFrames.empty());
    const double columnLeft = *std::min_element(freightFrames.begin(), freightFrames.end());
    const double columnRight = *std::max_element(freightFrames.begin(), freightFrames.end());
    const std::pair<QString, QString> moved[] = {
        {"QRLabel44", "QRLabel45"}, {"QRDBText21", "QRDBText27"}, {"QRExpr17", "QRExpr15"}};
    for (const auto& [freight, sales] : moved) {
        const auto was = runsOf(*before, freight);
        const auto now = runsOf(*after, sales);
        ASSERT_EQ(was.size(), now.size()) << sales.toStdString();
        for (std::size_t i = 0; i < was.size(); ++i) {
            EXPECT_NEAR(now[i].rect.right(), was[i].rect.right(), 0.5) << sales.toStdString();
            EXPECT_GE(now[i].rect.left(), columnLeft) << sales.toStdString();
            EXPECT_LE(now[i].rect.right(), columnRight) << sales.toStdString();
        }
    }
    EXPECT_EQ(verticalsOf(*after, "lSellHeadCell"), verticalsOf(*before, "lTrafficHeadCell"));
    EXPECT_EQ(verticalsOf(*after, "lSellCell"), verticalsOf(*before, "lTrafficCell"));
}

// The daily report and the salesman detail open in windows of their own,
// the two operators' tables in a maximised child of the main window.
TEST_F(SellerTablesTest, EachTableOpensInItsPreviewWindow) {
    struct Window {
        QString layout;
        QString title;
        bool child;
    };
    const Window windows[] = {
        {"QuickRepSeller", "登录人员销售统计表", true},
        {"QuickRepSellerDay", "登录人员销售日报", false},
        {"QuickRepSell", "业务员销售明细表", false},
        {"QuickRepsellSum", "业务员销售排行榜", true},
    };
    FakeMainWindow main;
    for (const Window& window : windows) {
        print(window.layout);
        form->preview(window.layout);
        std::vector<TPreview_F*> shown;
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* preview = qobject_cast<TPreview_F*>(widget))
                shown.push_back(preview);
        ASSERT_EQ(shown.size(), 1u) << window.layout.toStdString();
        TPreview_F* preview = shown.front();
        EXPECT_EQ(preview->windowTitle(), window.title);
        EXPECT_EQ(qobject_cast<QMdiSubWindow*>(preview->parentWidget()) != nullptr, window.child)
            << window.layout.toStdString();
        EXPECT_EQ(preview->isWindow(), !window.child) << window.layout.toStdString();
        if (QWidget* frame = qobject_cast<QMdiSubWindow*>(preview->parentWidget()))
            delete frame;
        else
            delete preview;
    }
}

} // namespace rptstatsellertest
