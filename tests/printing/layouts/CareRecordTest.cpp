// The drug care record as its routine prints the seeded record: the
// statement, the three styles with their stock column, paging and totals,
// the title and the rows of the current unit only.

#include "printing/layouts/CareRecord/CareRecord.h"
#include "printing/layouts/CareRecord/CareRecordSql.h"

#include "core/records/DBVarState.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Register.h"
#include "printing/support/CareSeed.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace carerecordtest {

using shownpreviews::detailRows;
using shownpreviews::filledTexts;
using shownpreviews::Shown;
using shownpreviews::takePreviews;

TEST(CareRecordSql, TheRecordAndTheUnitAreQuotedAfterTheBaseSelection) {
    const struct {
        const char* name;
        QString careNo;
        QString unit;
        QString sql;
    } cases[] = {
        {"plain", "YH1", "01",
         " select * from V_gMediCare where 1=1  and Care_No='YH1' and ComUnit_ID='01'  order by RowNo "},
        {"quotes doubled", "YH'1", "0'1",
         " select * from V_gMediCare where 1=1  and Care_No='YH''1' and ComUnit_ID='0''1'  order by RowNo "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TZwVar::DrugCareRecordSql(" select * from V_gMediCare where 1=1 ", c.careNo, c.unit), c.sql)
            << c.name;
}

// "1|2|…|last" from `first`.
QString numbers(int first, int last) {
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list.join("|");
}

// The seeded record of 41 rows in unit "01", printed through the registry as
// the dispatch calls it.
class CareRecord : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    CareRecord() : ServicesFixture(testdb::Group::Drug) {
        EXPECT_EQ(careseed::seedCareRecord(database.copy.connection(), 41), QString());
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        printing::layouts::registerPrintLayouts();
        printing::RegisterCareRecord();
        options.setText("eTitleMediCare", "药品养护记录单");
    }
    ~CareRecord() override { takePreviews(); }

    // The one preview of the record's rows up to `lastRow` in `style`; none
    // when nothing was shown.
    std::optional<Shown> print(int style, int lastRow = 41, const QString& careNo = careseed::careNo) {
        takePreviews();
        const QString base = " select * from V_gMediCare where 1=1 and RowNo<=" + QString::number(lastRow);
        EXPECT_TRUE(printing::routines().run("TZwVar.PrintDrugCareRecord", {options, base, careNo, style}));
        std::vector<Shown> shown = takePreviews();
        EXPECT_LE(shown.size(), 1u);
        if (shown.empty())
            return std::nullopt;
        return shown.front();
    }
};

TEST_F(CareRecord, ARecordWithoutRowsPrintsNothingAndSaysNothing) {
    EXPECT_FALSE(print(2, 41, "YH999999"));
    // The other unit's record under the same number is not this unit's.
    TDBVar::state().CurComUnit_ID = "03";
    EXPECT_FALSE(print(3));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// Styles 1 and 2 print a row a line with its number; only style 2 prints the
// stock quantities and their sum. Any style but 1 and 2 wraps its lines, 20
// rows a page, the last page filled with blank rows (their numbers blank too)
// and the total stock in the summary.
TEST_F(CareRecord, EachStylePrintsItsColumnsPagesAndTotals) {
    const struct {
        const char* name;
        int style;
        int rows;
        int pages;
        QString stockHead;  // on page 1
        QString stock;      // the stock cells of page 1
        QString sum;        // on the last page
        int lastPageLines;  // numbered lines on the last page
        int lastPageDetail; // detail bands on the last page
    } cases[] = {
        {"style 1: no stock column", 1, 25, 1, "", "", "", 25, 25},
        {"style 2: the stock column and its sum", 2, 25, 1, "库存数量", numbers(1, 25), "325", 25, 25},
        {"style 3: 25 rows on two pages", 3, 25, 2, "库存数量", numbers(1, 20), "325", 5, 20},
        {"style 3: 41 rows on three pages", 3, 41, 3, "库存数量", numbers(1, 20), "861", 1, 20},
        {"any other style wraps", 7, 20, 1, "库存数量", numbers(1, 20), "210", 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Shown> shown = print(c.style, c.rows);
        ASSERT_TRUE(shown);
        const rpt::Document& pages = *shown->pages;
        ASSERT_EQ(pages.pageCount(), c.pages);
        const bool wrapped = c.style != 1 && c.style != 2;
        const QString suffix = wrapped ? "C3" : "";
        const QString stockCell = wrapped ? "lCare_NumC3" : "QRDBText16";
        const QString sum = wrapped ? "lSumRemainNumC3" : "QRExpr5";
        const QString head = wrapped ? "QRLabel307" : "QRLabel28";
        EXPECT_EQ(filledTexts(pages, 1, head), c.stockHead);
        EXPECT_EQ(filledTexts(pages, 1, stockCell), c.stock);
        EXPECT_EQ(filledTexts(pages, c.pages, sum), c.sum);
        const int firstOnLast = (c.pages - 1) * 20 + 1;
        EXPECT_EQ(filledTexts(pages, c.pages, "lxhCheck" + suffix),
                  numbers(firstOnLast, firstOnLast + c.lastPageLines - 1));
        EXPECT_EQ(detailRows(pages, c.pages), c.lastPageDetail);
    }
}

// The title is the unit's name followed by the dialog's title text, even
// when that text already starts with the name; the header texts come from
// the record's first row.
TEST_F(CareRecord, TheTitleAlwaysStartsWithTheUnitsName) {
    options.setText("eTitleMediCare", printseed::unitName + "药品养护记录单");
    const QString title = printseed::unitName + printseed::unitName + "药品养护记录单";
    for (int style : {1, 3}) {
        const QString suffix = style == 3 ? "C3" : "";
        const std::optional<Shown> shown = print(style, 3);
        ASSERT_TRUE(shown) << style;
        EXPECT_EQ(shown->title, title) << style;
        const rpt::Document& pages = *shown->pages;
        EXPECT_EQ(filledTexts(pages, 1, "lTitleCare" + suffix), title) << style;
        EXPECT_EQ(filledTexts(pages, 1, "lStorePos_Name" + suffix), "仓库：一号阴凉库") << style;
        EXPECT_EQ(filledTexts(pages, 1, "lCare_Date" + suffix), "检查日期：2024-05-01") << style;
        EXPECT_EQ(filledTexts(pages, 1, "lCare_No" + suffix), "养护单号：" + careseed::careNo) << style;
        EXPECT_EQ(filledTexts(pages, 1, "lRemark" + suffix), "说明：阴凉处存放，每月检查一次") << style;
    }
}

TEST_F(CareRecord, AnotherUnitsRecordOfTheSameNumberNeverPrints) {
    for (int style : {2, 3}) {
        const std::optional<Shown> shown = print(style);
        ASSERT_TRUE(shown) << style;
        for (int page = 1; page <= shown->pages->pageCount(); ++page)
            for (const rpt::BandText& band : rpt::bandTexts(*shown->pages, page))
                for (const QString& text : band.texts)
                    EXPECT_FALSE(text.contains(careseed::otherGoods)) << style << " page " << page;
    }
}

// The points each printing of the item on page 1 has, in reading order.
std::vector<double> pointsOf(const rpt::Document& pages, const QString& item) {
    std::vector<double> points;
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == item && !run.lines.empty())
            points.push_back(run.font.points);
    return points;
}

// Row 1 holds the texts just long enough to print small, row 2 those one
// byte shorter; the checker of row 1 is just short enough to keep its size.
TEST_F(CareRecord, TheWrappedLinesPrintLongTextsSmall) {
    const std::optional<Shown> shown = print(3, 2);
    ASSERT_TRUE(shown);
    const struct {
        const char* item;
        std::vector<double> points;
    } cases[] = {
        {"lMaterial_NameC3", {7, 9}}, {"lMaterial_PatternC3", {7, 9}}, {"lCreate_AddrC3", {7, 9}},
        {"lCare_ManC3", {7, 10}},     {"lCheck_ManC3", {10, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pointsOf(*shown->pages, c.item), c.points) << c.item;
}

} // namespace carerecordtest
