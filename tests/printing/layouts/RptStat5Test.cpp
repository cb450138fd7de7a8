// The stock quantity table over the program's own layout file, filled the
// way its filler fills it: the rows and empty lines of the last page, the code
// column by the own-code choice, the smaller print of long texts, the total
// of every row, and the registration by class name.

#include "printing/layouts/RptStat5/RptStat5.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/layouts/LayoutFillers.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <variant>

#include <gtest/gtest.h>

namespace rptstat5test {

using installedlayouts::installedFolder;

// The stock of unit 01 by store and goods, as the filler asks for it.
const QString stockSql = QStringLiteral(
    "select a.ComUnit_ID, a.StorePos_ID, cast('总仓' as varchar(20)) as StorePos_Name, a.Material_ID, "
    "m.SelfDef_No, m.Material_Name, cast('1' as varchar(4)) as Material_BigType, "
    "cast('茶叶' as varchar(20)) as MaterialBigType_Name, cast('盒' as varchar(8)) as MaterialUnit_Name, "
    "m.Material_Pattern, m.Create_Addr, sum(a.In_Num - coalesce(a.Out_Num, 0)) as Remain_Num "
    "from aAuditor a join aMaterial m on m.Material_ID = a.Material_ID "
    "where a.ComUnit_ID = '01' and a.Material_ID starting with 'T' "
    "group by a.ComUnit_ID, a.StorePos_ID, a.Material_ID, m.SelfDef_No, m.Material_Name, "
    "m.Material_Pattern, m.Create_Addr order by a.Material_ID");

// Fixture for the stock table tests. Each test starts with default system parameters, with the
// layout folders set to the temporary workstation folder followed by the installed folder, and
// with a freshly registered set of layout forms. The destructor undoes these steps, so no global
// state carries over into the next test.
class StockTable : public ServicesFixture {
  protected:
    StockTable() {
        TSysPara = TSysParaRecord();
        // The workstation member is built before this body runs, so its folder already exists
        // here. A "/" is appended so the path can be used as a folder prefix.
        printing::layouts::setLayoutFolders(workstation.path() + "/", installedFolder());
        // The registry is cleared before registering, so the registration starts from an empty set
        // rather than adding to the forms of an earlier test.
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
    }
    // Clears the forms before the folders and resets the globals, so that a later fixture's
    // registration starts from nothing.
    ~StockTable() override {
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
    }

    // Goods T01.. with a stock of 1, 2, … each; `patterns` for the first ones.
    void seed(int goods, const QStringList& patterns = {}) {
        // Good i gets the id Ti, the own code ZTi and the name 茶i. Its pattern is patterns[i-1] if
        // there is one, otherwise "50g". Its stock-in line uses i as the list number, the order
        // and the quantity, with no Out_Num set, so stockSql's coalesce gives a remaining stock of
        // exactly i.
        for (int i = 1; i <= goods; ++i) {
            // Pads to two digits (1 → "T01", 18 → "T18"), so ordering by Material_ID matches
            // numeric order for up to 99 goods.
            const QString id = QString("T%1").arg(i, 2, 10, QChar('0'));
            database.exec(
                QString("insert into aMaterial(Material_ID,SelfDef_No,Material_Name,Material_Pattern,"
                        "Create_Addr,MidType_ID,mtInput_Date,Use_Flag) values('%1','Z%1','茶%2','%3',"
                        "'杭州','-','2006-01-20','Y')")
                    .arg(id)
                    .arg(i)
                    .arg(i <= patterns.size() ? patterns[i - 1] : QString("50g")));
            database.exec(
                QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                        "Unit_Price,In_Num,Supplier_Com) values('01',%1,%1,'RK','2006-01-20','%2',1,%1,"
                        "'G1')")
                    .arg(i)
                    .arg(id));
        }
    }

    // Fills the layout as its filler does; the total is run, the pages not
    // yet made.
    std::unique_ptr<printing::LayoutForm> fill(const QString& sql, bool ownCode = false) {
        // Passing ownCode true makes the filler print SelfDef_No in the code column; see
        // TheOwnCodeReplacesTheGoodsIdAndItsHeading.
        return layoutfillers::stockTable(sql, ownCode);
    }
    // Joins every run of the item on that page with "|". An item with no run on the page yields
    // "", which is what the page 1 total check relies on.
    static QString texts(const rpt::Document& pages, int page, const QString& item) {
        return rpt::itemText(pages, page, item).join("|");
    }

    // A temporary folder that is deleted together with the fixture.
    QTemporaryDir workstation;
};

// With 18 rows, page 1 holds rows 1 to 17 and page 2 holds row 18. The detail band on page 2 is
// then repeated 16 more times as empty lines, giving 17 bands, so the last page is padded to a
// full page.
TEST_F(StockTable, EighteenRowsFillTwoPagesTheSecondWithSixteenEmptyLines) {
    seed(18);
    auto form = fill(stockSql);
    ASSERT_TRUE(form);
    rpt::Report& report = form->report("QuickRepSaveMemoNum");
    // On failure, the message lists the names the report reports as missing.
    EXPECT_TRUE(report.missingNames().isEmpty()) << report.missingNames().join(",").toStdString();
    const auto pages = rpt::prepare(report);
    ASSERT_EQ(pages->pageCount(), 2);

    QStringList numbers;
    for (int i = 1; i <= 17; ++i)
        numbers << QString::number(i);
    EXPECT_EQ(texts(*pages, 1, "lNo"), numbers.join("|"));
    EXPECT_EQ(texts(*pages, 2, "lNo"), "18");
    int lines = 0;
    for (const rpt::BandText& band : rpt::bandTexts(*pages, 2))
        lines += band.bandName == "DetailBand1";
    // One data row plus 16 empty lines.
    EXPECT_EQ(lines, 17);
    // The 18th good was seeded with a stock of 18.
    EXPECT_EQ(rpt::itemText(*pages, 2, "lRemain_Num").front(), TMVars::FormatQuantity(18));
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_IDM").front(), "T01");
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_NameM").front(), "茶1");
    EXPECT_EQ(rpt::itemText(*pages, 1, "lStorePos_NameM").front(), "总仓");
    // 1 + … + 18 = 171, in the summary of the last page only.
    EXPECT_EQ(texts(*pages, 1, "lSumRemainNum"), "");
    EXPECT_EQ(texts(*pages, 2, "lSumRemainNum"), TMVars::FormatQuantity(171));
    // The page header repeats on both pages: the page number, the page count of 2, and headings
    // built from TSysPara.GoodsWord.
    for (int page = 1; page <= 2; ++page) {
        EXPECT_EQ(texts(*pages, page, "QRSysData1"), QString("第 %1 页").arg(page));
        EXPECT_EQ(texts(*pages, page, "lTolPage1"), " / 共 2 页");
        EXPECT_EQ(texts(*pages, page, "lMaterial_ID"), TSysPara.GoodsWord + "号");
        EXPECT_EQ(texts(*pages, page, "lMaterial_Name"), TSysPara.GoodsWord + "名称");
    }
    // Printing from the preview makes the same pages again.
    EXPECT_EQ(rpt::bandTexts(*rpt::prepare(report), 2), rpt::bandTexts(*pages, 2));
}

// Seventeen rows exactly fill one page, so there is no second page. lNo prints 17 runs, which
// shows no padding row was added.
TEST_F(StockTable, SeventeenRowsFillOnePageWithNoEmptyLine) {
    seed(17);
    auto form = fill(stockSql);
    ASSERT_TRUE(form);
    const auto pages = rpt::prepare(form->report("QuickRepSaveMemoNum"));
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(rpt::itemText(*pages, 1, "lNo").size(), 17);
    EXPECT_EQ(rpt::itemText(*pages, 1, "lNo").back(), "17");
}

// Own codes are "Z" plus the id (T01 → ZT01). The heading becomes the fixed text "编  号" instead of
// GoodsWord + "号".
TEST_F(StockTable, TheOwnCodeReplacesTheGoodsIdAndItsHeading) {
    seed(2);
    auto form = fill(stockSql, true);
    ASSERT_TRUE(form);
    const auto pages = rpt::prepare(form->report("QuickRepSaveMemoNum"));
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_IDM").mid(0, 2), QStringList({"ZT01", "ZT02"}));
    EXPECT_EQ(texts(*pages, 1, "lMaterial_ID"), "编  号");
}

// Each pair of cases brackets one threshold. Patterns and origins print at 9 pt up to 18
// characters and at 7 pt from 19. Store names drop to 8 pt from 9 characters, and goods names drop
// to 8 pt from 21. The unit column has no rule, so it returns no size.
TEST_F(StockTable, LongTextsPrintSmaller) {
    struct Case {
        const char* cell;
        int length;
        double points;
    } cases[] = {
        {"lMaterial_Pattern", 19, 7}, {"lMaterial_Pattern", 18, 9}, {"lCreate_Addr", 19, 7},
        {"lCreate_Addr", 18, 9},      {"lStorePos_NameM", 9, 8},    {"lStorePos_NameM", 8, 9},
        {"lMaterial_NameM", 21, 8},   {"lMaterial_NameM", 20, 9},
    };
    // QString(length, '甲') builds a text of exactly that many characters.
    for (const Case& c : cases)
        EXPECT_EQ(printing::layouts::stockTablePoints(c.cell, QString(c.length, QChar(u'甲'))), c.points)
            << c.cell << " " << c.length;
    EXPECT_FALSE(printing::layouts::stockTablePoints("lMaterialUnit_Name", "盒"));

    // On the page, row by row: a 19-character pattern (规格) at 7 pt, an
    // 18-character one and the short ones after it at 9.
    seed(3, {QString(19, QChar('x')), QString(18, QChar(u'规')), "50g"});
    auto form = fill(stockSql);
    ASSERT_TRUE(form);
    const auto pages = rpt::prepare(form->report("QuickRepSaveMemoNum"));
    // Empty runs are skipped, so only the three seeded patterns count, in row order.
    std::vector<double> sizes;
    for (const rpt::TextRun& run : rpt::pageText(*pages, 1))
        if (run.tag.itemName == "lMaterial_Pattern" && !run.text().isEmpty())
            sizes.push_back(run.font.points);
    EXPECT_EQ(sizes, std::vector<double>({7, 9, 9}));
}

// At 17 rows per page, 34,001 rows need 2001 pages (17 × 2000 = 34,000, plus one). The total is
// read from the caption the filler sets, so none of those pages are ever prepared.
TEST_F(StockTable, TheTotalCountsEveryRowBeyondTwoThousandPages) {
    // 34,001 goods with a stock of 1 each, in one statement.
    database.exec("execute block as declare i integer = 0; begin while (i < 34001) do begin "
                  "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                  "values('B' || lpad(:i, 6, '0'),'茶','-','2006-01-20','Y'); i = i + 1; end end");
    auto form =
        fill("select Material_ID, Material_ID as SelfDef_No, Material_Name, Material_Pattern, Create_Addr, "
             "cast(1 as numeric(18,4)) as Remain_Num from aMaterial where Material_ID starting with 'B'");
    ASSERT_TRUE(form);
    // The page count is known right after filling, before rpt::prepare.
    EXPECT_EQ(form->PrnPageCount, 2001);
    rpt::Report& report = form->report("QuickRepSaveMemoNum");
    EXPECT_EQ(printing::layouts::itemCaption(report, "lSumRemainNum"), TMVars::FormatQuantity(34001));
}

// Both stat forms are created by class name from the registry and share the LayoutFormBase base.
// The page sizes come from their layout files.
TEST_F(StockTable, TheFormsOpenByClassName) {
    for (const char* name : {"TRptStat5_F", "TRptStat7_F"}) {
        auto form = printing::layoutForms().create(name);
        ASSERT_TRUE(form) << name;
        EXPECT_TRUE(dynamic_cast<printing::layouts::LayoutFormBase*>(form.get())) << name;
    }
    auto stock = printing::layoutForms().create("TRptStat5_F");
    EXPECT_EQ(stock->report("QuickRepSaveMemoNum").page.width, 2100);
    auto in = printing::layoutForms().create("TRptStat7_F");
    EXPECT_EQ(in->report("QuickRepIn").page.length, 1400);
    // The files are as the engine writes them, so a save from the designer
    // changes only what was changed.
    for (const char* file : {"TRptStat5_F/QuickRepSaveMemoNum.json", "TRptStat7_F/QuickRepIn.json"}) {
        QFile layout(installedFolder() + "layouts/" + file);
        ASSERT_TRUE(layout.open(QIODevice::ReadOnly)) << file;
        const QByteArray bytes = layout.readAll();
        // Each file must parse into a Report, and writing that Report back must reproduce the file
        // byte for byte.
        const auto read = rpt::readLayout(bytes);
        ASSERT_TRUE(std::holds_alternative<rpt::Report>(read)) << file;
        EXPECT_EQ(rpt::writeLayout(std::get<rpt::Report>(read)), bytes) << file;
    }
}

// The preview window's title stays "库存数量表" even after lTitle2 is set to another text, and the
// window opens maximised.
TEST_F(StockTable, ThePreviewOpensMaximisedUnderTheReportTitle) {
    seed(2);
    auto form = fill(stockSql);
    ASSERT_TRUE(form);
    printing::layouts::setItemText(form->report("QuickRepSaveMemoNum"), "lTitle2", "本店库存");
    // Closes any preview left over from an earlier test, so only this one is counted below.
    shownpreviews::takeShownPreviews();
    form->preview("QuickRepSaveMemoNum");
    std::vector<TPreview_F*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TPreview_F*>(widget))
            windows.push_back(window);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->windowTitle(), "库存数量表");
    EXPECT_TRUE(windows[0]->windowState() & Qt::WindowMaximized);
    // Closes this preview so that no window outlives the test.
    shownpreviews::takeShownPreviews();
}

// With ZQ_SHOT_DIR set, the pages as images for a look.
TEST_F(StockTable, Shots) {
    // Skipped unless ZQ_SHOT_DIR is set. The first good gets a 19-character pattern and the second
    // a long one, so the smaller print shows in the images.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    seed(18, {QString(19, QChar(u'规')), "特级500g精装礼盒装"});
    auto form = fill(stockSql);
    ASSERT_TRUE(form);
    const auto pages = rpt::prepare(form->report("QuickRepSaveMemoNum"));
    QString error;
    EXPECT_TRUE(rpt::writeImages(*pages, folder + "/stock-table-%1.png", 96, 1, 2, &error))
        << error.toStdString();
}

} // namespace rptstat5test
