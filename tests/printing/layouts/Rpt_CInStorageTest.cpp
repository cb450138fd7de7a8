// The stock-in notice with storage columns and the purchase note of
// TRpt_C_F on their installed layout files, filled by a small filler that
// does what their print routines do: open the stock-in rows, page them, run
// the totals of the style and prepare.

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

namespace rptcinstoragetest {

using installedlayouts::installedFolder;

// The two layouts, their style tags, the suffix of their footer labels and
// the cells their lines fill.
struct Note {
    // The name of the layout inside TRpt_C_F.
    const char* layout;
    // The totals style passed to runTotals.
    const char* tag;
    // Appended to the footer label names; it is empty for the storage notice, whose labels carry
    // no suffix.
    QString suffix;
    // Cells each line fills, which must print once per line and never on the blank rows.
    QStringList cells;
    // The quantity cell, which still prints under NoPrice.
    QString quantity;
    // Cells emptied under NoPrice; the purchase note counts its retail price among them.
    QStringList money;
    // The maker cell, whose font shrinks past a byte limit.
    QString origin;
};

// The storage notice: its cells carry no suffix, and its conclusion column is among the cells each
// line fills.
const Note storage = {"QuickRep_RKD",
                      "9",
                      "",
                      {"lMaterial_ID", "lMaterial_Name", "lGen_Name", "lMaterial_Pattern",
                       "lMaterialUnit_Name", "lIn_Num", "lUnit_Price", "lIn_Amt", "lCreate_Addr", "lBatch_No",
                       "lValid_Date", "lAuthorize_No", "lConclude"},
                      "lIn_Num",
                      {"lUnit_Price", "lIn_Amt"},
                      "lCreate_Addr"};
// The purchase note: every cell and footer label ends in _10, and its lines also carry the retail
// price and the pieces cell lJian_Num_10.
const Note purchase = {"QuickRepIn_10",
                       "10",
                       "_10",
                       {"lMaterial_Name_10", "lCreate_Addr_10", "lMaterial_Pattern_10",
                        "lMaterialUnit_Name_10", "lIn_Num_10", "lUnit_Price_10", "lIn_Amt_10",
                        "lRetail_Price_10", "lBatch_No_10", "lValid_Date_10", "lJian_Num_10"},
                       "lIn_Num_10",
                       {"lUnit_Price_10", "lIn_Amt_10", "lRetail_Price_10"},
                       "lCreate_Addr_10"};

// A stock-in line; the price defaults to 2 when a test gives only the goods and the quantity.
struct InLine {
    QString goods;
    double quantity;
    double price = 2;
};

// Goods of unit "盒" added by the tests; stock-in bills in unit 01.
class InStorageLayouts : public ServicesFixture {
  protected:
    // Unlike the loose fixture, no product kind is set here and no form is made; print creates one
    // on each call.
    InStorageLayouts() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "药品";
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
    }
    // The form is released before its registry is cleared, then the folders and global records go
    // back to defaults.
    ~InStorageLayouts() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // Each test gives the pack size, 0 for goods that have none. Every goods has a retail price of
    // 3.5 and no dosage form.
    void addGoods(const QString& id, double pack, const QString& maker = "华南制药") {
        database.exec("insert into aMaterial(Material_ID,Material_Name,Gen_Name,Material_Pattern,Create_Addr,"
                      "Authorize_No,Pack_Num,Retail_Price,Material_Unit,MidType_ID,mtInput_Date,Use_Flag) "
                      "values(" +
                      db::quote(id) + ",'感冒灵颗粒','感冒灵','10g*9袋'," + db::quote(maker) +
                      ",'国药准字Z1'," + QString::number(pack) + ",3.5,'1','-','2006-01-20','Y')");
    }
    // row keeps counting across the bills of one test, keeping List_No and aOrder_ID unique. Every
    // line gets batch B1 and is valid to 2008-12-31.
    void addBill(const QString& bill, const std::vector<InLine>& lines) {
        for (const InLine& line : lines) {
            ++row;
            database.exec("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                          "Unit_Price,In_Num,Batch_No,Valid_Date) values('01'," +
                          QString::number(row) + "," + QString::number(row) + "," + db::quote(bill) +
                          ",'2006-01-20'," + db::quote(line.goods) + "," + QString::number(line.price) + "," +
                          QString::number(line.quantity) + ",'B1','2008-12-31')");
        }
    }

    // A new form on each call means no dataset is left open from an earlier print. Tests may pass
    // a different number of rows a page; the default is five.
    std::shared_ptr<const rpt::Document> print(const Note& note, const QString& bill, int rowsPerPage = 5) {
        form = printing::layoutForms().create("TRpt_C_F");
        EXPECT_TRUE(form);
        db::Dataset& rows = form->query("ADOQuery1");
        rows.setSql("select * from V_aAuditor where InWare_No = " + db::quote(bill) + " order by List_No");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        printing::FillerSteps::PageByRows(*form, rows.recordCount(), rowsPerPage);
        form->runTotals("CacuInTotals", note.tag);
        return rpt::prepare(form->report(note.layout));
    }

    int row = 0;
    std::unique_ptr<printing::LayoutForm> form;
};

// Four lines: -30 and 24 of pack 12, 30 of a goods with pack 0, and 17 of pack 5. The pieces list
// holds three texts for four lines because the line without a pack size prints nothing, and the
// last line gives 24 / 12 = 2.
TEST_F(InStorageLayouts, PiecesOfThePurchaseNoteAreWholePacksOfTheQuantity) {
    addGoods("P12", 12);
    addGoods("P0", 0);
    addGoods("P5", 5);
    addBill("RK1", {{"P12", -30}, {"P0", 30}, {"P5", 17}, {"P12", 24}});
    const auto pages = print(purchase, "RK1");
    // -30 of 12 a pack: 2 whole packs; no pack size: empty; 17 of 5: 3.
    EXPECT_EQ(rpt::itemText(*pages, 1, "lJian_Num_10"), (QStringList{"2", "3", "2"}));
    // Quantities print as whole numbers with their sign, in List_No order.
    EXPECT_EQ(rpt::itemText(*pages, 1, "lIn_Num_10"), (QStringList{"-30", "30", "17", "24"}));
}

// Two lines of pack 12: 30 gives 2 pieces, and the last line, 36, gives 3.
TEST_F(InStorageLayouts, BlankRowsAtTheEndAreEmptyInEveryColumn) {
    addGoods("P12", 12);
    // The last line fills every cell, pieces and conclusion included, so a
    // cell the blank rows did not clear would print it again.
    addBill("RK2", {{"P12", 30}, {"P12", 36}});
    for (const Note* note : {&storage, &purchase}) {
        SCOPED_TRACE(note->layout);
        const auto pages = print(*note, "RK2");
        ASSERT_EQ(pages->pageCount(), 1);
        // The two lines are padded to five detail rows on one page.
        EXPECT_EQ(shownpreviews::detailRows(*pages, 1), 5);
        // Each listed cell must print exactly twice, once per line.
        for (const QString& cell : note->cells)
            EXPECT_EQ(rpt::itemText(*pages, 1, cell).size(), 2) << cell.toStdString();
    }
}

// Two lines read 合格 in the conclusion column unless the dialog option asks for it to be left
// blank.
TEST_F(InStorageLayouts, TheConclusionReadsAcceptedUnlessLeftBlank) {
    addGoods("P12", 12);
    addBill("RK3", {{"P12", 1}, {"P12", 2}});
    const struct {
        bool concludeNull;
        QStringList conclusion;
    } cases[] = {{false, {"合格", "合格"}}, {true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.concludeNull);
        printing::MemoryOptions options;
        options.setChecked("cbConcludeNull", c.concludeNull);
        // The options go to the scope object, which exists while this iteration prints.
        printing::CurrentDialogScope dialog(options);
        const auto pages = print(storage, "RK3");
        EXPECT_EQ(rpt::itemText(*pages, 1, "lConclude"), c.conclusion);
    }
}

// The name and pattern heads are built from the goods word 药品 whatever the kind; only QRLabel4
// changes, reading 商品名 for kind 5 and 通用名 for kind 1.
TEST_F(InStorageLayouts, HeadsCarryTheGoodsWordAndTheGenericNameExceptForKindFive) {
    addGoods("P12", 12);
    addBill("RK4", {{"P12", 1}});
    const struct {
        QChar productKind;
        QString tradeHead;
    } cases[] = {{'5', "商品名"}, {'1', "通用名"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productKind.toLatin1());
        // The kind is set on the global record before each print; the destructor restores the
        // default.
        TSysPara.ProductKind = c.productKind;
        const auto pages = print(storage, "RK4");
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel12"), QStringList{"药品名称"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel13"), QStringList{"药品规格"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel4"), QStringList{c.tradeHead});
    }
}

// Quantities 1 to 7 at 2.5 make page sums of 15 units worth 37.50 and 13 units worth 32.50, and
// totals of 28 and 70.00, on both notes. Each note is printed with and without NoPrice.
TEST_F(InStorageLayouts, PagesCarryTheirSubtotalsNumbersAndTotalsWithoutPricesUnderTheFlag) {
    addGoods("P12", 12);
    std::vector<InLine> lines;
    for (int i = 1; i <= 7; ++i)
        lines.push_back({"P12", double(i), 2.5});
    addBill("RK5", lines);
    for (const Note* note : {&storage, &purchase})
        for (bool noPrice : {false, true}) {
            SCOPED_TRACE(testing::Message() << note->layout << " " << noPrice);
            // The flag is set on every iteration, so the false case follows a true one cleanly.
            TPrnInfor.NoPrice = noPrice;
            const auto pages = print(*note, "RK5");
            ASSERT_EQ(pages->pageCount(), 2);
            const QString& suffix = note->suffix;
            for (int page = 1; page <= 2; ++page) {
                SCOPED_TRACE(page);
                EXPECT_EQ(rpt::itemText(*pages, page, "lSumNumIn" + suffix),
                          QStringList{page == 1 ? "15" : "13"});
                EXPECT_EQ(rpt::itemText(*pages, page, "lSumAmtIn" + suffix),
                          noPrice ? QStringList{} : QStringList{page == 1 ? "37.50" : "32.50"});
                EXPECT_EQ(rpt::itemText(*pages, page, "QRSysDataIn" + suffix),
                          QStringList{QString("第 %1 页").arg(page)});
            }
            // Quantities print under the flag; prices, amounts and totals do not.
            EXPECT_EQ(rpt::itemText(*pages, 2, note->quantity), (QStringList{"6", "7"}));
            // Each money cell prints for both lines of page 2, or not at all under the flag.
            for (const QString& money : note->money)
                EXPECT_EQ(rpt::itemText(*pages, 2, money).size(), noPrice ? 0 : 2) << money.toStdString();
            EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumNumIn" + suffix), QStringList{"28"});
            EXPECT_EQ(rpt::itemText(*pages, 2, "lTotalSumAmtIn" + suffix),
                      noPrice ? QStringList{} : QStringList{"70.00"});
            // The amount in words prints exactly when prices do.
            EXPECT_EQ(rpt::itemText(*pages, 2, "lInBigAmt" + suffix).isEmpty(), noPrice);
        }
}

// Same lookup as in the loose test: the font size of the item's run with that text on page 1, or 0
// if none.
double printedPoints(const rpt::Document& pages, const QString& item, const QString& text) {
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == item && run.text() == text)
            return run.font.points;
    return 0;
}

// On the storage notice the at-limit maker is 8 Chinese characters, 16 bytes, and the X makes 17.
// On the purchase note it is 10 characters plus ABCD, 24 bytes, and the E makes 25.
TEST_F(InStorageLayouts, ALongOriginPrintsSmallerPastItsLimit) {
    // The storage notice keeps 9 pt up to 16 bytes, the purchase note under
    // 25 bytes; a Chinese character counts 2.
    const struct {
        const Note* note;
        QString atLimit;
        QString overLimit;
    } cases[] = {{&storage, "华南制药有限公司", "华南制药有限公司X"},
                 {&purchase, "华南制药有限公司广州ABCD", "华南制药有限公司广州ABCDE"}};
    int goods = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note->layout);
        // goods is incremented once per case, giving S1, L1 and RKF1, then S2, L2 and RKF2, so
        // each case adds its own goods and bill.
        const QString shortGoods = QString("S%1").arg(++goods);
        const QString longGoods = QString("L%1").arg(goods);
        addGoods(shortGoods, 12, c.atLimit);
        addGoods(longGoods, 12, c.overLimit);
        const QString bill = QString("RKF%1").arg(goods);
        addBill(bill, {{shortGoods, 1}, {longGoods, 1}});
        const auto pages = print(*c.note, bill);
        // A 0 here would mean no run of that item with that text was found on page 1.
        EXPECT_EQ(printedPoints(*pages, c.note->origin, c.atLimit), 9);
        EXPECT_EQ(printedPoints(*pages, c.note->origin, c.overLimit), 7);
    }
}

} // namespace rptcinstoragetest
