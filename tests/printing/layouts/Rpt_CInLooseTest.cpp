// The stock-in note with loose quantities and the price-adjustment note on
// their installed layout files, filled by a small filler that does what
// their print routines do: open the stock-in rows, page them, total and
// prepare.

#include "printing/layouts/Rpt_C/Rpt_C.h"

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
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <vector>

#include <gtest/gtest.h>

namespace rptcinloosetest {

using installedlayouts::installedFolder;

// One stock-in line for addBill: the goods, the quantity, the price after the adjustment and the
// price before it. Lines given with only three values keep an old price of 0.
struct InLine {
    QString goods;
    double quantity;
    double price;
    double oldPrice = 0;
};

// Goods "G01" … of unit "盒" and dosage form "颗粒剂"; stock-in bills added
// row by row in unit 01, each line made on 2024-03-01.
class LooseAdjustNotes : public ServicesFixture {
  protected:
    // The dosage-form name is stored with spaces around it, and the cell test expects "颗粒剂"
    // without them, so the printed cell comes out trimmed. The global records are reset and given
    // the goods word and product kind 1. The layouts are pointed at the installed folder, and the
    // registry is cleared and filled again before the form is created from it.
    LooseAdjustNotes() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("insert into cReagentType(ReagentType_ID,ReagentType_Name) values(90,' 颗粒剂 ')");
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "药品";
        TSysPara.ProductKind = QChar('1');
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_C_F");
    }
    // The form is released before the registry that created it is cleared. The folders and both
    // global records are then set back, so the next test starts from defaults.
    ~LooseAdjustNotes() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // The name, generic name and pattern carry surrounding spaces, so the cell test can show that
    // they print trimmed. Every goods shares pack 12, unit 1 and dosage form 90; only the id and
    // the maker vary.
    void addGoods(const QString& id, const QString& maker = "华南制药") {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Gen_Name,Material_Pattern,Create_Addr,"
                      "Authorize_No,Pack_Num,Material_Unit,ReagentType_ID,MidType_ID,mtInput_Date,Use_Flag) "
                      "values(" +
                      db::quote(id) + ",' 感冒灵颗粒 ',' 感冒灵 ',' 10g*9袋 '," + db::quote(maker) +
                      ",'国药准字Z1',12,'1',90,'-','2006-01-20','Y')");
    }
    // row keeps counting across every bill of a test, so List_No and aOrder_ID stay unique. Each
    // line gets batch B1, is valid to 2026-12-31 and was made on 2024-03-01, which are the values
    // the cell test reads back. Numbers are written through QString::number, so 2.5 stays 2.5 and
    // -2 stays -2.
    void addBill(const QString& bill, const std::vector<InLine>& lines) {
        for (const InLine& line : lines) {
            ++row;
            database.exec("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                          "Unit_Price,OldIn_Price,In_Num,Batch_No,Valid_Date,Create_Date) values('01'," +
                          QString::number(row) + "," + QString::number(row) + "," + db::quote(bill) +
                          ",'2024-05-01'," + db::quote(line.goods) + "," + QString::number(line.price) + "," +
                          QString::number(line.oldPrice) + "," + QString::number(line.quantity) +
                          ",'B1','2026-12-31','2024-03-01')");
        }
    }

    // The layout over the bill, five rows a page, totalled by its tag.
    std::shared_ptr<const rpt::Document> note(const QString& layoutName, const QString& bill) {
        // One form and one dataset serve every call in a test, sometimes two calls in one
        // iteration. The query is therefore closed before its text is replaced and opened again.
        db::Dataset& rows = form->query("ADOQuery1");
        rows.close();
        rows.setSql("select * from V_aAuditor where InWare_No = " + db::quote(bill) + " order by List_No");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        // At five rows a page, two lines give one page padded with three blank rows, and seven
        // lines give one page of five and one of two.
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), 5);
        // The totals style follows the layout: "11" for the loose note, and "TJ" for any other
        // name passed here.
        form->runTotals("CacuInTotals", layoutName == "QuickRepIn_11" ? "11" : "TJ");
        return rpt::prepare(form->report(layoutName));
    }

    // The last List_No handed out, shared by all bills of one test.
    int row = 0;
    std::unique_ptr<printing::LayoutForm> form;
};

// Returns the first text the item printed on that page, or an empty string when it printed
// nothing. This lets cells that a flag empties be compared with QString().
QString firstText(const rpt::Document& pages, int page, const QString& item) {
    const QStringList texts = rpt::itemText(pages, page, item);
    return texts.isEmpty() ? QString() : texts.front();
}

// Two lines of one goods: 3 at 2.5 after an old 0.1, and -2 at 1.25 after an old 0.35. Amounts are
// quantity times price with two decimals, so 3 × 2.5 = 7.50 and -2 × 1.25 = -2.50. Quantities
// print without decimals and keep their sign.
TEST_F(LooseAdjustNotes, EveryCellOfALineAndOfTheBlankRowsAfterIt) {
    addGoods("G01");
    addBill("RK1", {{"G01", 3, 2.5, 0.1}, {"G01", -2, 1.25, 0.35}});
    const struct {
        const char* item;
        QStringList texts; // the two lines; the three blank rows print nothing
    } cases[] = {
        {"lMaterial_ID_11", {"G01", "G01"}},
        {"lMaterial_Name_11", {"感冒灵颗粒", "感冒灵颗粒"}},
        {"lGen_Name_11", {"感冒灵", "感冒灵"}},
        {"lReagentType_Name_11", {"颗粒剂", "颗粒剂"}},
        {"lMaterial_Pattern_11", {"10g*9袋", "10g*9袋"}},
        {"lMaterialUnit_Name_11", {"盒", "盒"}},
        {"lIn_Num_11", {"3", "-2"}},
        {"lUnit_Price_11", {"2.50", "1.25"}},
        {"lIn_Amt_11", {"7.50", "-2.50"}},
        {"lCreate_Addr_11", {"华南制药", "华南制药"}},
        {"lBatch_No_11", {"B1", "B1"}},
        {"lValid_Date_11", {"2026-12-31", "2026-12-31"}},
        {"lAuthorize_No_11", {"国药准字Z1", "国药准字Z1"}},
        {"lCreateDate_11", {"2024-03-01", "2024-03-01"}},
        {"lConclude_11", {"合格", "合格"}},
        {"lMaterial_ID_TJ", {"G01", "G01"}},
        {"lReagentType_Name_TJ", {"颗粒剂", "颗粒剂"}},
        {"lIn_Num_TJ", {"3", "-2"}},
        // Before the adjustment, the amount exact: 3 × 0.1 and -2 × 0.35.
        {"lOldIn_Price_TJ", {"0.10", "0.35"}},
        {"lOldInAmt_TJ", {"0.30", "-0.70"}},
        {"lUnit_Price_TJ", {"2.50", "1.25"}},
        {"lIn_Amt_TJ", {"7.50", "-2.50"}},
        {"lCreate_Addr_TJ", {"华南制药", "华南制药"}},
        {"lConclude_TJ", {"合格", "合格"}},
    };
    for (const char* layoutName : {"QuickRepIn_11", "QuickRepIn_TJ"}) {
        SCOPED_TRACE(layoutName);
        const auto pages = note(layoutName, "RK1");
        ASSERT_EQ(pages->pageCount(), 1);
        // The page is still padded to five detail rows, though only two of them print text.
        EXPECT_EQ(shownpreviews::detailRows(*pages, 1), 5);
        // The suffix runs from the first underscore: "_11" for QuickRepIn_11 and "_TJ" for
        // QuickRepIn_TJ. Table rows with the other suffix are skipped, so one table covers both
        // layouts.
        const QString suffix = QString(layoutName).mid(QString(layoutName).indexOf('_'));
        for (const auto& c : cases) {
            if (!QString(c.item).endsWith(suffix))
                continue;
            // itemText lists the item's texts on the page in row order, and blank rows add none,
            // so exactly the two lines' texts are expected.
            EXPECT_EQ(rpt::itemText(*pages, 1, c.item), c.texts) << c.item;
        }
    }
}

// NoPrice is set on the global record before printing. Every price, amount, page sum, grand total
// and amount in words then prints empty on both notes, while the quantity cell still shows 3.
TEST_F(LooseAdjustNotes, NoPriceEmptiesPricesAmountsAndTheirSums) {
    addGoods("G01");
    addBill("RK1", {{"G01", 3, 2.5, 0.1}});
    TPrnInfor.NoPrice = true;
    const struct {
        const char* layout;
        QStringList empty;
        QString quantityCell;
    } cases[] = {
        {"QuickRepIn_11",
         {"lUnit_Price_11", "lIn_Amt_11", "lSumAmtIn_11", "lTotalSumAmtIn_11", "lInBigAmt_11"},
         "lIn_Num_11"},
        {"QuickRepIn_TJ",
         {"lOldIn_Price_TJ", "lOldInAmt_TJ", "lUnit_Price_TJ", "lIn_Amt_TJ", "lSumAmtIn_TJ",
          "lTotalSumAmtIn_TJ", "lInBigAmt_TJ"},
         "lIn_Num_TJ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        const auto pages = note(c.layout, "RK1");
        for (const QString& item : c.empty)
            EXPECT_EQ(firstText(*pages, 1, item), QString()) << item.toStdString();
        EXPECT_EQ(firstText(*pages, 1, c.quantityCell), "3");
    }
}

TEST_F(LooseAdjustNotes, PageSubtotalsTotalsAndNumbersOfTheAdjustedAmounts) {
    addGoods("G01");
    // Lines i = 1..7 at 2.5 after the adjustment and 1 before it.
    std::vector<InLine> lines;
    for (int i = 1; i <= 7; ++i)
        lines.push_back({"G01", double(i), 2.5, 1});
    addBill("RK7", lines);
    for (const QString suffix : {"_11", "_TJ"}) {
        SCOPED_TRACE(suffix.toStdString());
        const auto pages = note(suffix == "_11" ? "QuickRepIn_11" : "QuickRepIn_TJ", "RK7");
        ASSERT_EQ(pages->pageCount(), 2);
        const struct {
            QString quantity;
            QString amount;
        } sums[] = {{"15", "37.50"}, {"13", "32.50"}};
        for (int page = 1; page <= 2; ++page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(firstText(*pages, page, "lSumNumIn" + suffix), sums[page - 1].quantity);
            EXPECT_EQ(firstText(*pages, page, "lSumAmtIn" + suffix), sums[page - 1].amount);
            // Each page carries its own number in this footer label.
            EXPECT_EQ(firstText(*pages, page, "QRSysDataIn" + suffix), QString("第 %1 页").arg(page));
        }
        EXPECT_EQ(firstText(*pages, 2, "lTotalSumNumIn" + suffix), "28");
        EXPECT_EQ(firstText(*pages, 2, "lTotalSumAmtIn" + suffix), "70.00");
        EXPECT_EQ(firstText(*pages, 2, "lInBigAmt" + suffix), "柒拾元整");
    }
}

// With the tick set, the conclusion column prints nothing; without it, each line reads 合格.
TEST_F(LooseAdjustNotes, TheConclusionColumnIsLeftBlankOnRequest) {
    addGoods("G01");
    addBill("RK2", {{"G01", 1, 1}, {"G01", 2, 1}});
    for (bool concludeNull : {false, true}) {
        SCOPED_TRACE(concludeNull);
        printing::MemoryOptions options;
        options.setChecked("cbConcludeNull", concludeNull);
        // The options go to the scope object, which lives until the end of the iteration, and both
        // notes below are printed while it exists.
        printing::CurrentDialogScope dialog(options);
        const QStringList expected = concludeNull ? QStringList{} : QStringList{"合格", "合格"};
        EXPECT_EQ(rpt::itemText(*note("QuickRepIn_11", "RK2"), 1, "lConclude_11"), expected);
        EXPECT_EQ(rpt::itemText(*note("QuickRepIn_TJ", "RK2"), 1, "lConclude_TJ"), expected);
    }
}

// Scans only the text runs of page 1 for the item's run with exactly that text and returns its
// font size. It returns 0 when no such run exists, which fails any comparison with 9 or 7.
double printedPoints(const rpt::Document& pages, const QString& item, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == item && run.text() == text)
            return run.font.points;
    return 0;
}

// The limit counts bytes, with a Chinese character counting as two. Eight such characters make 16
// bytes and keep 9 pt, while 17 Latin letters make 17 bytes and drop to 7 pt, on both notes.
TEST_F(LooseAdjustNotes, TheMakerPrintsSmallerPastSixteenBytes) {
    addGoods("M16", QString(8, QChar(0x534E))); // 16 GBK bytes
    addGoods("M17", QString(17, 'M'));
    addBill("RKM", {{"M16", 1, 1}, {"M17", 1, 1}});
    for (const QString suffix : {"_11", "_TJ"}) {
        SCOPED_TRACE(suffix.toStdString());
        const auto pages = note(suffix == "_11" ? "QuickRepIn_11" : "QuickRepIn_TJ", "RKM");
        EXPECT_EQ(printedPoints(*pages, "lCreate_Addr" + suffix, QString(8, QChar(0x534E))), 9);
        EXPECT_EQ(printedPoints(*pages, "lCreate_Addr" + suffix, QString(17, 'M')), 7);
    }
}

// Kind 1 with both ticks gives the generic-name head and the arrived-quantity head at 8 pt. Kind 5
// with neither tick keeps the plain name head, the plain quantity head at 9 pt and the trade head
// 商品名. Kind 3 with only the arrival tick keeps the plain name head but shows the 8 pt
// arrived-quantity head. Every name head starts with the goods word set in the fixture.
TEST_F(LooseAdjustNotes, HeadsByGoodsWordDialogTicksAndProductKind) {
    addGoods("G01");
    addBill("RK1", {{"G01", 1, 1}});
    // One form prints them in turn: a head set for one print is set back
    // for the next.
    const struct {
        QChar kind;
        bool genericName;
        bool arrivedQuantity;
        QString nameHead;
        QString quantityHead;
        double quantityPoints;
        QString tradeHead;
    } cases[] = {
        {'1', true, true, "药品通用名称", "到货数量", 8, "通用名"},
        {'5', false, false, "药品名称", "数量", 9, "商品名"},
        {'3', false, true, "药品名称", "到货数量", 8, "通用名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind.toLatin1() << c.genericName << c.arrivedQuantity);
        // The product kind is set on the global record for this case; the destructor sets it back
        // after the test.
        TSysPara.ProductKind = c.kind;
        printing::MemoryOptions options;
        options.setChecked("cbViewGenName", c.genericName);
        options.setChecked("cbViewComeNum", c.arrivedQuantity);
        printing::CurrentDialogScope dialog(options);
        const auto loose = note("QuickRepIn_11", "RK1");
        EXPECT_EQ(firstText(*loose, 1, "lMateName_11"), c.nameHead);
        EXPECT_EQ(firstText(*loose, 1, "QRLabel78"), c.quantityHead);
        EXPECT_EQ(printedPoints(*loose, "QRLabel78", c.quantityHead), c.quantityPoints);
        EXPECT_EQ(firstText(*loose, 1, "lPattern_11"), "药品规格");
        EXPECT_EQ(firstText(*loose, 1, "lGen_11"), c.tradeHead);
        // The adjustment note knows neither tick.
        const auto adjust = note("QuickRepIn_TJ", "RK1");
        // On the adjustment note the name head stays 药品名称 whatever the ticks, while its trade head
        // follows the product kind just as the loose note's does.
        EXPECT_EQ(firstText(*adjust, 1, "lMateName_TJ"), "药品名称");
        EXPECT_EQ(firstText(*adjust, 1, "lPattern_TJ"), "药品规格");
        EXPECT_EQ(firstText(*adjust, 1, "lGen_TJ"), c.tradeHead);
    }
}

} // namespace rptcinloosetest
