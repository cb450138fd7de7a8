// Price labels on the installed label layouts: the sheets' paging by labels to a row, the
// single label's cells, the generic name, the member price moved out, the
// checker and the right. The SQL Server texts of the label statements and of
// the list window's statements as golden files.

#include "printing/routines/PriceLabels/PriceLabels.h"

#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/PriceLabels/PriceLabelsSql.h"
#include "printing/routines/PrintLblSel/PrintLblSelSql.h"

#include "TestLayoutForm.h"
#include "printing/support/RoutinePrints.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

namespace pricelabelstest {

const char* const routine = "TDBVar.PrintPriceLabels";
const QString form = "TRptPos_F";

// 22 goods L01..L22 with own codes, L'Q (a quote in its id) without one.
class PriceLabelsTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    PriceLabelsTest() {
        noteRights();
        // Ids are zero-padded to two digits (L01..L22), so the string range in firstGoods orders
        // them as numbers. Own codes stay unpadded (S1..S22), which is why the single label of L02
        // expects S2.
        for (int i = 1; i <= 22; ++i)
            addGoods(QString("L%1").arg(i, 2, 10, QChar('0')), QString("货品%1").arg(i),
                     QString("S%1").arg(i));
        // This own code is two spaces, the blank one the single label replaces with the id. The
        // quote in the id checks how the statements and the label quote it.
        addGoods("L'Q", "无自编码", "  ");
        // Forms of class TRptPos_F are recorded into log. The ShowGenName field is captured so
        // that the generic-name test can read it from fields.
        testlayouts::registerRecordedForms({"TRptPos_F"}, log, {"ShowGenName"});
        printing::RegisterPriceLabels();
        // This title text is what each sheet layout's title labels are checked against.
        options.setText("eTitlePrice", "百佳超市");
    }

    void addGoods(const QString& id, const QString& name, const QString& selfDef) {
        // Only id, name and own code vary; every row shares pattern 500g, origin 杭州, retail price
        // 12.5 and job price 11. The cells of a single label can therefore be checked against
        // constants.
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,SelfDef_No,MidType_ID,mtInput_Date,Use_Flag,"
            "Material_Pattern,Create_Addr,Retail_Price,Job_Price,Gen_Name) values(" +
            db::quote(id) + "," + db::quote(name) + "," + db::quote(selfDef) +
            ",'-','2006-01-20','Y','500g','杭州',12.5,11,'通用')");
    }

    // The form the routine left; none when it created none.
    const testlayouts::FormRecord* run(const QString& style, const QString& sql,
                                       const QString& goodsId = {}) {
        // The form count is taken before the call, so a form left by an earlier case in the same
        // log is told apart from a new one. When the routine leaves no form the count stays the
        // same and nullptr is returned.
        const std::size_t before = log.forms.size();
        printing::PrintCall call{options, sql, goodsId, style};
        EXPECT_TRUE(printing::routines().run(routine, call));
        return log.forms.size() > before ? &log.last() : nullptr;
    }
    // A missing layout is reported as a failure, and an empty static Report is returned instead of
    // dereferencing end(). Later caption lookups then fail softly.
    static const rpt::Report& layout(const testlayouts::FormRecord& f, const QString& name) {
        const auto found = f.reports.find(name);
        if (found == f.reports.end()) {
            ADD_FAILURE() << "no layout " << name.toStdString();
            static const rpt::Report none;
            return none;
        }
        return found->second;
    }
    // Bands are searched in order through the common base of every item kind, so any kind matches.
    // caption, in contrast, looks only at labels.
    static const rpt::ItemBase* item(const rpt::Report& report, const QString& name) {
        for (const rpt::Band& band : report.bands)
            for (const rpt::Item& i : band.items)
                if (rpt::common(i).name == name)
                    return &rpt::common(i);
        ADD_FAILURE() << "no item " << name.toStdString();
        return nullptr;
    }
    static QString caption(const rpt::Report& report, const QString& name) {
        for (const rpt::Band& band : report.bands)
            for (const rpt::Item& i : band.items)
                if (const auto* label = std::get_if<rpt::Label>(&i); label && label->name == name)
                    return label->caption;
        ADD_FAILURE() << "no label " << name.toStdString();
        return {};
    }
    // The first n goods of L01..L22 (none for 0).
    static QString firstGoods(int n) {
        // The bound is compared as a string. For n=3 it is 'L03', which takes L01..L03. For n=0 it
        // is 'L00', which sorts before 'L01', so no row matches. 'L'Q' falls outside every bound.
        return QString(
                   "select * from V_aMaterial where Material_ID between 'L01' and 'L%1' order by Material_ID")
            .arg(n, 2, 10, QChar('0'));
    }

    testlayouts::Log log;
};

// The layout feeds a row of labels per detail band and then PrnBlankRows
// blank rows; the rows of one sheet page fill whole pages, the last one's
// free slots blank.
TEST_F(PriceLabelsTest, SheetsFillWholePages) {
    // Three a row gives 21 a page, which is 7 rows. For 22 labels that is 8 rows, plus 6 blank
    // rows making 14, which is 2 pages, with 8*3-22=2 free slots. Two a row gives 10 a page, which
    // is 5 rows. For 11 labels that is 6 rows, plus 4 blank making 10, which is 2 pages, with 1
    // free slot. With 0 labels a page is made of blank rows only.
    const struct {
        bool three;
        int labels;
        int blankRows;
        int pages;
        int blankSlots; // in the last row holding labels
    } cases[] = {
        {true, 21, 0, 1, 0},  {true, 22, 6, 2, 2},  {true, 4, 5, 1, 2},  {true, 0, 7, 1, 0},
        {false, 10, 0, 1, 0}, {false, 11, 4, 2, 1}, {false, 0, 5, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 labels, %2 a row").arg(c.labels).arg(c.three ? 3 : 2).toStdString());
        // Checked puts three labels a row on QuickRepPriceLblBat; unchecked puts two on
        // QuickRepPriceLbl2.
        options.setChecked("rbPrice_Three", c.three);
        const testlayouts::FormRecord* f = run("成批彩打", firstGoods(c.labels));
        ASSERT_NE(f, nullptr);
        const int perRow = c.three ? 3 : 2;
        const int perPage = c.three ? 21 : 10;
        const QString report = c.three ? "QuickRepPriceLblBat" : "QuickRepPriceLbl2";
        EXPECT_EQ(f->className, form);
        // The sheet's query holds exactly one row per label. With 0 labels it is empty yet a form
        // is still left.
        EXPECT_EQ(f->queryRows.at("ADOQuery1"), c.labels);
        EXPECT_EQ(f->PrnPageRows, perPage);
        EXPECT_EQ(f->PrnBlankRows, c.blankRows);
        EXPECT_EQ(f->previews, QStringList{report});
        // Ceiling division: 4 labels three a row take 2 rows.
        const int labelRows = (c.labels + perRow - 1) / perRow;
        const int rowsPerPage = perPage / perRow;
        // The remainder being zero is the check that label rows plus blank rows fill whole pages.
        EXPECT_EQ((labelRows + f->PrnBlankRows) % rowsPerPage, 0);
        EXPECT_EQ((labelRows + f->PrnBlankRows) / rowsPerPage, c.pages);
        EXPECT_EQ(labelRows * perRow - c.labels, c.blankSlots);
        // Each layout has its own title labels, three on the three-a-row sheet and two on the
        // other, and all carry the same title.
        for (const QString& title :
             c.three ? QStringList{"lTitle3", "lTitle4", "lTitle5"} : QStringList{"lTitle6", "lTitle7"})
            EXPECT_EQ(caption(layout(*f, report), title), "百佳超市");
    }
}

// The generic name by style; the checker's line from the workstation's file;
// the member price and its caption off the page only when asked, and only on
// two labels to a row.
TEST_F(PriceLabelsTest, SheetStyleGenericNameCheckerAndMemberPrice) {
    // The checker's name is written to the workstation file the routine reads. The caption then
    // shows it after the 审核员: prefix.
    ASSERT_TRUE(TMVars::WriteLineToFile("王审", TMVars::EmdPath("MatePriceMan")));
    const QStringList memberPrice{"lJob_Price60", "lJob_Price6", "lJob_Price70", "lJob_Price7"};
    const struct {
        const char* style;
        bool noMemberPrice;
        bool genericName;
    } cases[] = {{"成批彩打", false, false}, {"彩打(含通用名)", false, true}, {"成批彩打", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        // Two a row is forced because only QuickRepPriceLbl2 is inspected below.
        options.setChecked("rbPrice_Three", false);
        options.setChecked("cbNoneJobPrice", c.noMemberPrice);
        const testlayouts::FormRecord* f = run(c.style, firstGoods(3));
        ASSERT_NE(f, nullptr);
        // The recorded ShowGenName field follows the style: it is true only for the style named
        // with 通用名.
        EXPECT_EQ(f->fields.at("ShowGenName").toBool(), c.genericName);
        const rpt::Report& two = layout(*f, "QuickRepPriceLbl2");
        EXPECT_EQ(caption(two, "lMatePriceMan6"), "审核员:王审");
        EXPECT_EQ(caption(two, "lMatePriceMan7"), "审核员:王审");
        // For every member price item and caption, left equals FillerSteps::offPage exactly when
        // cbNoneJobPrice is checked.
        for (const QString& name : memberPrice)
            EXPECT_EQ(item(two, name)->left == printing::FillerSteps::offPage, c.noMemberPrice)
                << name.toStdString();
    }
}

// One label of one item, whatever the list holds: its cells from the goods
// record, the goods id standing in for a blank own code; without the
// checker's file the checker stays empty.
TEST_F(PriceLabelsTest, SingleLabelCells) {
    const struct {
        const char* style;
        const char* goodsId;
        const char* number;
        const char* name;
    } cases[] = {{"样式一", "L02", "S2", "货品2"}, {"", "L'Q", "L'Q", "无自编码"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goodsId);
        // No list statement is passed, only the goods id. The query still holds the one record,
        // even with an empty style.
        const testlayouts::FormRecord* f = run(c.style, {}, c.goodsId);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->queryRows.at("ADOQuery1"), 1);
        EXPECT_EQ(f->previews, QStringList{"QuickRepPriceLabel"});
        const rpt::Report& label = layout(*f, "QuickRepPriceLabel");
        EXPECT_EQ(caption(label, "lSelfDef_No"), c.number);
        EXPECT_EQ(caption(label, "lMaterial_Name2"), c.name);
        EXPECT_EQ(caption(label, "lMaterial_Pattern"), "500g");
        EXPECT_EQ(caption(label, "lCreate_Addr"), "杭州");
        // The expected value comes from the workstation's amount format of 12.5, so the check
        // holds under whatever display format is set.
        EXPECT_EQ(caption(label, "lRetail_Price"), TMVars::FormatAmount(12.5));
        EXPECT_EQ(caption(label, "lMatePriceMan"), "");
    }
}

TEST_F(PriceLabelsTest, WithoutTheRightNothingPrints) {
    // WL is the right that is refused. Both answers are queued because each refused run shows one
    // message that needs an OK.
    refused << "WL";
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    EXPECT_EQ(run("成批彩打", firstGoods(3)), nullptr);
    EXPECT_EQ(run("样式一", {}, "L01"), nullptr);
    // One WL is asked per run, for the sheet and the single label alike, and nothing prints in
    // either case.
    EXPECT_EQ(asked, QStringList({"WL", "WL"}));
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown.front().text, "权限不够，请与超级管理员联系！");
}

TEST(PriceLabelsSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    // The kind is switched to SQL and FillSqlLang is rerun so that every statement, FirstRowsWord
    // included, takes SQL Server wording.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    // Every filter field is set, so the search text holds all conditions at once. Ids carry quotes
    // and the abbreviation carries surrounding spaces, to show how each is written into the text.
    printing::PriceLabelSearch all{.top = "0'1",
                                   .middle = "0'2",
                                   .small = "0'3",
                                   .topNamed = true,
                                   .middleNamed = true,
                                   .smallNamed = true,
                                   .abbreviation = " A'B ",
                                   .stockAboveZero = true,
                                   .notInList = true,
                                   .inUseFilter = "  and ( (Use_Flag = 'Y') or (Use_Flag = '使用') ) "};
    std::map<QString, QString> texts;
    texts["single-label"] = printing::SinglePriceLabelSql("L'1");
    texts["search"] = printing::PriceLabelSearchSql(printing::PriceLabelSearchBaseSql(),
                                                    printing::PriceLabelSearchWhere(all));
    texts["first-top-class"] = printing::FirstTopClassSql(TSQLLang.FirstRowsWord);
    texts["top-class-name"] = printing::TopClassNameSql("0'1");
    texts["middle-class-name"] = printing::MiddleClassNameSql("0'1", "0'2");
    // The two-level form passes '-' as the middle class with false. The three-level form passes a
    // middle class with true.
    texts["small-class-name-two-levels"] = printing::SmallClassNameSql("0'1", "-", "0'3", false);
    texts["small-class-name-three-levels"] = printing::SmallClassNameSql("0'1", "0'2", "0'3", true);
    texts["list"] = printing::PriceLabelListSql();
    texts["print"] = printing::PriceLabelPrintSql();
    texts["listed-count"] = printing::ListedCountSql("L'1");
    texts["listed-goods"] = printing::ListedGoodsSql();
    texts["last-entry"] = printing::LastEntryOfSql("L'1");
    texts["add"] = printing::AddToPriceLabelListSql("L'1");
    texts["add-many"] = printing::AddManyToPriceLabelListSql({"L'1", "L2", "L3"});
    // The number 7 is passed through as is, so the golden text shows where it lands beside the
    // quoted id.
    texts["remove"] = printing::RemoveFromPriceLabelListSql(7, "L'1");
    texts["clear"] = printing::ClearPriceLabelListSql();
    texts["write-stock"] = printing::WriteGoodsStockSql("L'1", "-2.5");
    // The pickers' conditions and the price change's record, each after a
    // statement of its own.
    texts["picker-goods"] =
        "select Material_ID from V_aMaterial where 1=1" + printing::FindListedGoodsPickerWhere();
    texts["picker-middle"] =
        "select MidType_ID from V_cMidType where 1=1" + printing::MiddleClassPickerWhere("0'1");
    texts["picker-small-two-levels"] = "select MaterialTinyType_ID from V_cMaterialTinyType where 1=1" +
                                       printing::SmallClassPickerWhere("0'1", "-", false);
    texts["picker-small-three-levels"] = "select MaterialTinyType_ID from V_cMaterialTinyType where 1=1" +
                                         printing::SmallClassPickerWhere("0'1", "0'2", true);
    texts["picker-top"] =
        "select MaterialBigType_ID from cMaterialBigType where 1=1" + printing::TopClassPickerWhere();
    texts["goods-record"] = "select * from aMaterial where 1=1" + printing::GoodsRecordWhere("L'1");
    // The texts are all built by now. Restoring FB and refilling the words lets the tests that
    // follow see the FB wording again.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    // Each key names one golden file under printing/price-labels, and each text is compared with
    // its file.
    ExpectGoldenFiles("printing/price-labels", texts);
}

} // namespace pricelabelstest
