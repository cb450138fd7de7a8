// The prescription with the fee row and the outpatient record of TRpt_C_F:
// the composed medicine lines, the lines as the layouts feed them with their
// blank rows, and the fee row's totals, over medicine rows shaped as the
// prescription query gives them.

#include "printing/layouts/Rpt_C/RecipeLines.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"

#include "Rpt_CRecipeRows.h"

#include "printing/support/InstalledLayouts.h"
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace rpt_crecipetest {

namespace fb = printing::layouts;
namespace lines = printing::layouts::recipelines;

TEST(RecipeLines, EachStyleComposesItsLineFromTheValues) {
    const lines::Medicine western{"阿莫西林胶囊", "0.25g*24粒", "盒", 2, 3.5, 7, "口服 一日三次", {}, {}};
    const lines::Medicine chinese{"当归", "", "克", 2.5, 0.8, 2, "水煎服", {}, {}};
    const lines::Medicine dear{"人参", "特级", "支", 1, 1234.5, 1234.5, "饭后'温水'送服", {}, {}};
    const struct {
        const char* name;
        int position;
        lines::Medicine medicine;
        QString priced;
        QString usage;
        QString pattern;
    } cases[] = {
        {"western", 1, western, "1、阿莫西林胶囊 2×3.50元/盒 7.00元", "用法：口服 一日三次",
         "阿莫西林胶囊 2盒 0.25g*24粒"},
        {"chinese, a fraction", 3, chinese, "3、当归 2.5×0.80元/克 2.00元", "用法：水煎服", "当归 2.5克 "},
        {"grouped money, a quote typed", 12, dear, "12、人参 1×1,234.50元/支 1,234.50元",
         "用法：饭后'温水'送服", "人参 1支 特级"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lines::pricedLine(c.position, c.medicine), c.priced) << c.name;
        EXPECT_EQ(lines::usageLine(c.medicine), c.usage) << c.name;
        EXPECT_EQ(lines::patternLine(c.medicine), c.pattern) << c.name;
    }
}

using rpt_creciperows::Line;
using rpt_creciperows::plainLines;

// The item's texts on every page, page after page; an empty text prints
// nothing.
QStringList printed(const rpt::Document& pages, const QString& item) {
    QStringList all;
    for (int page = 1; page <= pages.pageCount(); ++page)
        all << rpt::itemText(pages, page, item);
    return all;
}

// The detail rows of each page, and how many of them print any text. A
// blank row leaves no text behind, so the rows are counted by the page
// footer's place among the page's bands: after the page header and the rows.
struct Rows {
    int all = 0;
    int withText = 0;
    bool operator==(const Rows&) const = default;
};

std::vector<Rows> pageRows(const rpt::Document& pages) {
    std::vector<Rows> counted;
    for (int page = 1; page <= pages.pageCount(); ++page) {
        Rows rows;
        for (const rpt::BandText& band : rpt::bandTexts(pages, page)) {
            if (band.bandKind == QLatin1String("detail"))
                ++rows.withText;
            if (band.bandKind == QLatin1String("pageFooter"))
                rows.all = band.bandOrdinal - 1;
        }
        counted.push_back(rows);
    }
    return counted;
}

// The real form over the installed layouts, filled as the prescription's
// print routine fills it: ten lines a page, the last padded with blank rows.
class Recipe : public ServicesFixture {
  protected:
    Recipe() : ServicesFixture(testdb::Group::Drug) {
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord();
        fb::setLayoutFolders(ws.path(""), installedlayouts::installedFolder());
        printing::layoutForms().clear();
        fb::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_C_F");
    }
    ~Recipe() override {
        form.reset();
        shownpreviews::takeShownPreviews();
        printing::layoutForms().clear();
        fb::setLayoutFolders({}, {});
        TPrnInfor = TPrnInforRecord();
    }

    fb::LayoutFormBase& base() { return dynamic_cast<fb::LayoutFormBase&>(*form); }

    // The layout fed with the lines; on QuickRepReci_1 the five fee cells
    // take the texts given (bed, examination, injection, treatment,
    // registration) and the fee totals are run.
    std::shared_ptr<const rpt::Document> print(const QString& layoutName, const std::vector<Line>& rows,
                                               const QStringList& fees = {}) {
        db::Dataset& query = form->query("ADOQuery1");
        query.close();
        query.setSql(rpt_creciperows::linesSql(rows));
        EXPECT_TRUE(query.open()) << query.lastError().toStdString();
        rpt::Report& layout = form->report(layoutName);
        EXPECT_EQ(base().unloadedLayouts(), QStringList());
        const int count = int(rows.size());
        form->PrnPageRows = 10;
        form->PrnPageCount = std::max(1, (count + 9) / 10);
        form->PrnBlankRows = count > 0 && count % 10 == 0 ? 0 : 10 - count % 10;
        if (layoutName == "QuickRepReci_1") {
            const QStringList cells = {"lBedAmtR1", "lDiagnoAmtR1", "lInjectAmtR1", "lCureAmtR1",
                                       "lBookNoAmtR1"};
            for (int i = 0; i < cells.size(); ++i)
                fb::setItemText(layout, cells[i], fees.value(i));
            form->runTotals("CacuRecipeFeeTotals");
        }
        return rpt::prepare(layout);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

// Three lines print numbered from 1 with their directions under them; the
// seven blank rows of the page print neither; both layouts number the page.
TEST_F(Recipe, LinesFillTheirPageAndBlankRowsPrintEmpty) {
    const std::vector<Line> rows = {
        {"阿莫西林胶囊", 2, 3.5, 7}, {"当归", 2.5, 0.8, 2}, {"甘草片", 1, 12, 12}};
    const std::vector<Rows> threeOfTen = {{10, 3}};
    const auto withFees = print("QuickRepReci_1", rows);
    ASSERT_TRUE(withFees);
    ASSERT_EQ(withFees->pageCount(), 1);
    EXPECT_EQ(printed(*withFees, "lMateNameR1"),
              QStringList({"1、阿莫西林胶囊 2×3.50元/盒 7.00元", "2、当归 2.5×0.80元/盒 2.00元",
                           "3、甘草片 1×12.00元/盒 12.00元"}));
    EXPECT_EQ(printed(*withFees, "lUsageR1"), QStringList({"用法：口服", "用法：口服", "用法：口服"}));
    EXPECT_EQ(pageRows(*withFees), threeOfTen);
    EXPECT_EQ(printed(*withFees, "QRSysData2"), QStringList{"第 1 页"});

    const auto record = print("QuickRepReci_3", rows);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->pageCount(), 1);
    EXPECT_EQ(printed(*record, "lMateNameR3"),
              QStringList({"阿莫西林胶囊 2盒 0.5g", "当归 2.5盒 0.5g", "甘草片 1盒 0.5g"}));
    EXPECT_EQ(pageRows(*record), threeOfTen);
    EXPECT_EQ(printed(*record, "QRSysData3"), QStringList{"第 1 页"});
}

// The receivable adds the five fee cells to the medicine fee, an empty or
// unreadable cell counting 0 and a grouped one by its value; the received
// amount is the receivable. The no-price flag empties the three computed
// cells only: the lines keep their prices.
TEST_F(Recipe, TheFeeRowAddsTheFeeCellsToTheMedicineFee) {
    const std::vector<Line> rows = {{"阿莫西林胶囊", 2, 3.5, 7}, {"当归", 2.5, 0.8, 2}};
    const struct {
        const char* name;
        QStringList fees;
        bool noPrice;
        QString medicine;
        QString receivable;
    } cases[] = {
        {"all filled", {"10.00", "20.00", "5.50", "30.00", "1.00"}, false, "9.00", "75.50"},
        {"empty and unreadable cells", {"", "20.00", "", "无", ""}, false, "9.00", "29.00"},
        {"a grouped fee", {"1,200.00", "", "", "", ""}, false, "9.00", "1,209.00"},
        {"no price", {"10.00", "20.00", "", "", ""}, true, "", ""},
    };
    for (const auto& c : cases) {
        TPrnInfor.NoPrice = c.noPrice;
        const auto pages = print("QuickRepReci_1", rows, c.fees);
        ASSERT_TRUE(pages) << c.name;
        EXPECT_EQ(printed(*pages, "lMateAmtR1").join("|"), c.medicine) << c.name;
        EXPECT_EQ(printed(*pages, "lShouldAmtR1").join("|"), c.receivable) << c.name;
        EXPECT_EQ(printed(*pages, "lRealAmtR1").join("|"), c.receivable) << c.name;
        EXPECT_EQ(printed(*pages, "lMateNameR1").value(0), "1、阿莫西林胶囊 2×3.50元/盒 7.00元") << c.name;
    }
}

// Twelve lines take two pages; the fee row repeats the document's totals on
// both, and the second page goes on counting the lines.
TEST_F(Recipe, TheFeeRowRepeatsTheDocumentTotalsOnEveryPage) {
    const auto pages = print("QuickRepReci_1", plainLines(12), {"", "", "", "", "5.00"});
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 2);
    EXPECT_EQ(printed(*pages, "lMateAmtR1"), QStringList({"15.00", "15.00"}));
    EXPECT_EQ(printed(*pages, "lShouldAmtR1"), QStringList({"20.00", "20.00"}));
    EXPECT_EQ(printed(*pages, "QRSysData2"), QStringList({"第 1 页", "第 2 页"}));
    EXPECT_EQ(pageRows(*pages), std::vector<Rows>({{10, 10}, {10, 2}}));
    EXPECT_EQ(rpt::itemText(*pages, 2, "lMateNameR1"),
              QStringList({"11、药11 1×1.25元/盒 1.25元", "12、药12 1×1.25元/盒 1.25元"}));
}

// A record without lines prints one page of blank rows and no medicine fee
// beyond 0.
TEST_F(Recipe, ARecordWithoutLinesPrintsOnePageOfBlankRows) {
    const auto pages = print("QuickRepReci_1", {}, {"", "8.00", "", "", ""});
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(pageRows(*pages), std::vector<Rows>({{10, 0}}));
    EXPECT_EQ(printed(*pages, "lMateAmtR1"), QStringList{"0.00"});
    EXPECT_EQ(printed(*pages, "lShouldAmtR1"), QStringList{"8.00"});
}

TEST_F(Recipe, BothLayoutsPreviewAsThePrescription) {
    print("QuickRepReci_1", plainLines(2));
    form->preview("QuickRepReci_1");
    print("QuickRepReci_3", plainLines(2));
    form->preview("QuickRepReci_3");
    EXPECT_EQ(shownpreviews::takeShownPreviews(), QStringList({"处方", "处方"}));
}

} // namespace rpt_crecipetest
