// The stock warning, sales summary, sales results and validity warning
// tables as the reports fill them: the price heading follows the wholesale
// switch as the table prints, long texts print smaller by their columns'
// rules, the validity warning prints without its production date as its
// report asks, and the preview takes its title from the title label.

#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/ShownPreviews.h"
#include "reports/StatLayouts/StatLayoutItems.h"
#include "reports/support/StatFixture.h"

#include <QApplication>

#include <algorithm>
#include <variant>

#include <gtest/gtest.h>

namespace rptstattest {

const QStringList goodsColumns = {"Material_ID",       "Material_Name",    "MaterialBigType_Name",
                                  "MaterialUnit_Name", "Material_Pattern", "Create_Addr"};

// The columns each table binds.
QStringList columnsOf(const QString& layout) {
    if (layout == "QuickRepOwe")
        return goodsColumns +
               QStringList{"Cost_Price", "Retail_Price", "Lowest_Num", "Remain_Num", "Owe_Num"};
    if (layout == "QuickRepSellMemo")
        return goodsColumns + QStringList{"Out_UnitPrice", "PerOut_Num", "CurOut_Amt"};
    if (layout == "QuickRepSellEarn")
        return {"PerOut_Date", "OShould_Amt", "OReal_Amt", "Owe_Amt", "FitPrice"};
    return goodsColumns + QStringList{"Batch_No", "Create_Date", "Valid_Date", "Owe_Num"};
}

class RptStat : public statfixture::StatLayouts {
  protected:
    // The layout over the fixture rows, `values` replacing some columns.
    rpt::Report& filled(const QString& layout, const QHash<QString, QStringList>& values = {}) {
        form = printing::layoutForms().create("TRptStat_F");
        db::Dataset& rows = form->query(reports::statLayoutItemsOf("TRptStat_F", layout)->query);
        rows.setSql(statfixture::statRowsSql(columnsOf(layout), values));
        EXPECT_TRUE(rows.open());
        return form->report(layout);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(RptStat, ThePriceHeadingReadsWholesaleWhenWholesalePricesAreShown) {
    struct Case {
        const char* layout;
        const char* head;
    };
    for (const Case& c : {Case{"QuickRepOwe", "lRetail_Price"}, Case{"QuickRepSellMemo", "lOut_UnitPrice"}}) {
        rpt::Report& layout = filled(c.layout);
        // The switch is read as the table prints, not when the form is made.
        const std::pair<const char*, const char*> steps[] = {
            {"Y", "批发价"}, {"N", "零售价"}, {"Y", "批发价"}};
        for (const auto& [switchValue, heading] : steps) {
            TSysPara.JobPriceSale = switchValue;
            const auto pages = rpt::prepare(layout);
            EXPECT_EQ(shownpreviews::filledTexts(*pages, 1, c.head), heading)
                << c.layout << " " << switchValue;
        }
    }
}

// The size the item printed its first row's text in.
double firstRowPoints(const rpt::Document& pages, const QString& item) {
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == item && !run.text().isEmpty())
            return run.font.points;
    return 0;
}

TEST_F(RptStat, LongTextsPrintSmallerByTheirColumnsRules) {
    // A text of n GBK bytes: Chinese characters and, for an odd n, one "x".
    const auto bytes = [](int n) {
        return "cast('" + QString(n / 2, QChar(u'药')) + QString(n % 2, QChar('x')) + "' as varchar(60))";
    };
    struct Case {
        const char* layout;
        const char* column;
        const char* item;
        int bytes;
        double points;
    };
    // The bounds of the steps are the rules' own; these show each column
    // wired to its rule.
    const Case cases[] = {
        {"QuickRepOwe", "Material_Name", "QRDBText5", 45, 7},
        {"QuickRepOwe", "Material_Name", "QRDBText5", 38, 9},
        {"QuickRepOwe", "Material_Name", "QRDBText5", 32, 10.5},
        {"QuickRepOwe", "MaterialBigType_Name", "QRDBText6", 15, 8},
        {"QuickRepSellMemo", "Material_Name", "QRDBText16", 31, 7},
        {"QuickRepSellMemo", "Material_Pattern", "QRDBText19", 15, 8},
        {"QuickRepPeriodWarn", "Material_ID", "QRDBText28", 12, 9},
    };
    for (const Case& c : cases) {
        const QString text = bytes(c.bytes);
        rpt::Report& layout = filled(c.layout, {{c.column, {text, text, text}}});
        const auto pages = rpt::prepare(layout);
        EXPECT_EQ(firstRowPoints(*pages, c.item), c.points) << c.layout << " " << c.column << " " << c.bytes;
    }
}

// Vertical rules printed inside the box the two dates share on each line.
int rulesBetweenTheDates(const rpt::Document& pages) {
    double boxLeft = 1e9;
    double boxRight = -1e9;
    std::vector<double> rules;
    for (const rpt::Entry& entry : pages.page(1).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry)) {
            if (line->tag.itemName == "QRLabelDatesRow") {
                boxLeft = std::min({boxLeft, line->from.x(), line->to.x()});
                boxRight = std::max({boxRight, line->from.x(), line->to.x()});
            } else if (line->from.x() == line->to.x()) {
                rules.push_back(line->from.x());
            }
        }
    return int(std::count_if(rules.begin(), rules.end(),
                             [&](double x) { return x > boxLeft + 1 && x < boxRight - 1; }));
}

TEST_F(RptStat, WithoutTheProductionDateTheDatesPrintAsOneWideCell) {
    rpt::Report& layout = filled("QuickRepPeriodWarn");
    EXPECT_EQ(rulesBetweenTheDates(*rpt::prepare(layout)), 4); // the heading's and three lines'

    // As the validity warning takes the production date off the page.
    using printing::layouts::itemOf;
    for (const char* name :
         {"QRLabelCreate_Date", "QRDBTextCreate_Date", "QRShapeCreate_Date1", "QRShapeCreate_Date2"})
        ASSERT_TRUE(itemOf(layout, name)) << name;
    const double headLeft = itemOf(layout, "QRLabelCreate_Date")->left;
    const double textLeft = itemOf(layout, "QRDBTextCreate_Date")->left;
    for (const char* name :
         {"QRLabelCreate_Date", "QRDBTextCreate_Date", "QRShapeCreate_Date1", "QRShapeCreate_Date2"})
        itemOf(layout, name)->left = -5000;
    ASSERT_TRUE(itemOf(layout, "QRLabelValid_Date") && itemOf(layout, "QRDBTextValid_Date"));
    itemOf(layout, "QRLabelValid_Date")->left = headLeft + 30;
    itemOf(layout, "QRDBTextValid_Date")->left = textLeft;

    const auto pages = rpt::prepare(layout);
    EXPECT_EQ(rulesBetweenTheDates(*pages), 0);
    EXPECT_EQ(shownpreviews::filledTexts(*pages, 1, "QRDBTextValid_Date"),
              "2027-10-31|2027-05-01|2027-12-31");
}

// The window titles of the previews on screen (a statistics table's preview
// leaves its report title empty); every preview is released after.
QStringList previewTitles() {
    QStringList titles;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<TPreview_F*>(top); preview && preview->isVisible())
            titles << preview->windowTitle();
    shownpreviews::takePreviews();
    return titles;
}

TEST_F(RptStat, ThePreviewIsTitledByTheTitleLabelAsTheReportLeftIt) {
    struct Case {
        const char* layout;
        const char* titleLabel;
        const char* title; // as a report may set it; empty: as designed
        const char* shown;
    };
    const Case cases[] = {
        {"QuickRepOwe", "lTitle", "", "库存预警表"},
        {"QuickRepSellMemo", "lTitle1", "", "销售情况汇总表"},
        {"QuickRepSellEarn", "lTitle2", "门店销售业绩表", "门店销售业绩表"},
        {"QuickRepPeriodWarn", "lTitle3", "", "有效期预警表"},
    };
    for (const Case& c : cases) {
        rpt::Report& layout = filled(c.layout);
        if (*c.title)
            printing::layouts::setItemText(layout, c.titleLabel, c.title);
        form->preview(c.layout);
        EXPECT_EQ(previewTitles(), QStringList{c.shown}) << c.layout;
    }
}

} // namespace rptstattest
