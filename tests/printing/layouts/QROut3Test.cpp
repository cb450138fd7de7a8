// The price list, the ruled stock-out note, the purchase order and the parts
// supply note printed with the program's own layout files by a small filler
// that does what their print routines do: open the rows, page them, run the
// totals routine and prepare the layout.

#include "printing/layouts/QROut3/QROut3.h"

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "support/ServicesFixture.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace qrout3test {

// Unit 01 and its client C1. The bill GY1: 6 of G1 and 4 of G2, both at the
// retail price 100 sold at 95 (sales 1000.00, preferential 50.00), freight
// 20 on each line. The bill LN1: three lines, the second named in 28 bytes.
// The quotation BJ1 and the purchase order DD1: two lines each.
class QROut3Prints : public ServicesFixture {
  protected:
    // Seeds the tables the four notes read, then resets the shared print records and rebuilds the
    // layout registry before creating the form, so each test starts from the same rows and
    // defaults.
    QROut3Prints() {
        const char* const rows[] = {
            "insert into aClient(ComUnit_ID,Client_ID,Client_Name) values('01','C1','西湖茶社')",
            "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) "
            "values('01','S1','黄山茶社')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price,"
            "Create_Addr) values('G1','甲茶','-','2006-01-20','Y',100,'杭州')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price,"
            "Create_Addr) values('G2','乙茶','-','2006-01-20','Y',100,'黄山')",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price) "
            "values('G3','特级明前西湖龙井茶叶礼盒二罐','-','2006-01-20','Y',10)",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price) "
            "values('G123456789','丙茶','-','2006-01-20','Y',10)",
        };
        // The literals hold Chinese text, so each one is read as UTF-8 before it reaches the
        // database.
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
        // GY1's quantities 6 and 4 give the quantity total of 10 that QRExpr5 checks below.
        outLine("GY1", 1, "G1", 6, 95, 100, 20);
        outLine("GY1", 2, "G2", 4, 95, 100, 20);
        // LN1's amounts are 2 × 12.5 = 25, 3 × 8 = 24 and 1 × 30 = 30, which gives 79.00; its
        // quantities sum to 6.
        outLine("LN1", 1, "G1", 2, 12.5, 100, 0);
        // G3 has no Create_Addr, so the ruled note's maker column prints only two texts.
        outLine("LN1", 2, "G3", 3, 8, 10, 0);
        outLine("LN1", 3, "G2", 1, 30, 100, 0);
        // BJ1 has 2 × 12.5 = 25.00 and 3 × 100 = 300.00, so the price list totals 325.00 over 5
        // units; its first line uses the ten-character code G123456789.
        database.exec(
            "insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,Client_ID2,RowNo,Material_ID,"
            "Price_Num,UnitPrice) values('01',1,'BJ1','2006-01-20','C1',1,'G123456789',2,12.5)");
        database.exec(
            "insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,Client_ID2,RowNo,Material_ID,"
            "Price_Num,UnitPrice) values('01',2,'BJ1','2006-01-20','C1',2,'G1',3,100)");
        // DD1 has 3 × 2.5 = 7.50 and 4 × 10 = 40.00, a total of 47.50 over 7 units; its Input_Man
        // and Handle_Man are what the order's signer fields print.
        database.exec("insert into aIndent(ComUnit_ID,List_No,InDent_No,Deliver_Date,SupplierCom_ID,RowNo,"
                      "Material_ID,In_Num,Unit_Price,Input_Man,Handle_Man) "
                      "values('01',1,'DD1','2006-02-01','S1',1,'G1',3,2.5,'店长','老王')");
        database.exec("insert into aIndent(ComUnit_ID,List_No,InDent_No,Deliver_Date,SupplierCom_ID,RowNo,"
                      "Material_ID,In_Num,Unit_Price,Input_Man,Handle_Man) "
                      "values('01',2,'DD1','2006-02-01','S1',2,'G2',4,10,'店长','老王')");
        // These records are global, so they are reset here as well as in the destructor; a NoPrice
        // left set by another test would otherwise blank the prices.
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        // Only the installed folder is given; the first folder stays empty.
        printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
        // The registry is cleared before registering, so create finds only the layouts this
        // fixture registered; create must come after registerPrintLayouts because it looks the
        // form up by name.
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TQROut3_F");
    }
    // Releases the form before the registry that created it is cleared, then returns the folders,
    // the records and the database variable state to their defaults for the next test.
    ~QROut3Prints() override {
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }

    // Each call takes the next Order_ID (1 for the first call, 5 for the fifth), so the five
    // seeded lines get distinct ids in call order. Bill and goods codes are ASCII and read as
    // Latin-1, and every line goes to client C1 on the same date.
    void outLine(const char* bill, int row, const char* goods, double quantity, double price, double retail,
                 double freight) {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,Retail_Price,Traffic_Fee,PerOut_Date,Client_ID2,Client_Name) "
                    "values('01',%1,'%2',%3,'%4',%5,%6,%7,%8,'2006-01-20','C1','西湖茶社')")
                .arg(++orderId)
                .arg(QString::fromLatin1(bill))
                .arg(row)
                .arg(QString::fromLatin1(goods))
                .arg(quantity)
                .arg(price)
                .arg(retail)
                .arg(freight));
    }

    // The named query is closed before its SQL changes, so a query reused in a loop reopens with
    // the new statement. A failed open is reported, but the dataset is still returned, so the test
    // goes on and fails on the printed texts.
    db::Dataset& open(const QString& queryName, const QString& sql) {
        db::Dataset& rows = form->query(queryName);
        rows.close();
        rows.setSql(sql);
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return rows;
    }

    // The supply note of GY1 as its routine pages it: `pageRows` rows on
    // each of `pages` pages.
    std::shared_ptr<const rpt::Document> supplyNote(int pageRows, int pages) {
        // PrnPageRows and PrnPageCount are set before the totals routine runs. The rows are
        // rewound afterwards, so the report starts from the first line whatever position the
        // totals left.
        open("ADOQOut2", "select * from V_aOutMemo where OutBase_No='GY1' order by RowNo");
        form->PrnPageRows = pageRows;
        form->PrnPageCount = pages;
        form->runTotals("CacuOut2Totals");
        form->query("ADOQOut2").first();
        return rpt::prepare(form->report("QuickRepOut2"));
    }

    // The ruled note of LN1 at `rows` rows a page.
    std::shared_ptr<const rpt::Document> lineNote(int rows) {
        db::Dataset& lines =
            open("ADOQOutLine", "select * from V_aOutMemo where OutBase_No='LN1' order by RowNo");
        // LN1 has 3 lines, so at 10 rows a page the filler step reckons one page and the report
        // fills the other 7 rows as ruled blank rows.
        printing::FillerSteps::PageByRows(*form, lines.recordCount(), rows);
        form->runTotals("CacuOutLineTotals");
        lines.first();
        return rpt::prepare(form->report("QuickRepOutLine"));
    }

    std::shared_ptr<const rpt::Document> priceList() {
        open("ADOQOut1", "select * from V_aOutPrice where Price_No='BJ1' order by RowNo");
        return rpt::prepare(form->report("QuickRepOutPrice"));
    }

    std::shared_ptr<const rpt::Document> purchaseOrder() {
        open("QaIndent", "select * from V_aIndent where InDent_No='DD1' order by RowNo");
        return rpt::prepare(form->report("QuickRepaIndent"));
    }

    // The texts the item printed on page 1, empty ones left out, joined by "|".
    static QString texts(const rpt::Document& pages, const QString& item, int page = 1) {
        QStringList printed = rpt::itemText(pages, page, item);
        printed.removeAll(QString());
        return printed.join("|");
    }
    // Lists the kind of each band printed on the page, in print order, so a test can count the
    // detail bands and see what follows the last one.
    static QStringList bandKinds(const rpt::Document& pages, int page) {
        QStringList kinds;
        for (const rpt::BandText& band : rpt::bandTexts(pages, page))
            kinds << band.bandKind;
        return kinds;
    }
    // Only page 1 is read and empty runs are skipped, so blank padding rows add no sizes; the list
    // has one entry for each printed text.
    static QList<double> sizes(const rpt::Document& pages, const QString& item) {
        QList<double> points;
        for (const rpt::TextRun& run : rpt::pageText(pages, 1))
            if (run.tag.itemName == item && !run.text().isEmpty())
                points << run.font.points;
        return points;
    }

    std::unique_ptr<printing::LayoutForm> form;
    // Counter behind outLine's Order_ID. It starts at 0, so the first seeded line gets 1.
    int orderId = 0;
};

TEST_F(QROut3Prints, TheSupplyNoteTotalIsSalesPlusFreightLessThePreferentialAmount) {
    // Each case lists the texts expected with and without prices; an empty string means the item
    // prints nothing.
    const struct {
        const char* what;
        bool noPrice;
        const char *fitPrice, *sum, *capitals, *sellSum, *quantitySum;
    } cases[] = {
        {"with prices", false, "50.00", "970.00", "大写总计：", "1,000.00", "10"},
        {"without prices", true, "", "", "", "", "10"},
    };
    for (const auto& c : cases) {
        // TPrnInfor is global, so each case sets NoPrice before the note is built, and the next
        // case overrides it.
        TPrnInfor.NoPrice = c.noPrice;
        // One row a page on one page: the totals still count the second row.
        const auto pages = supplyNote(1, 1);
        ASSERT_TRUE(pages) << c.what;
        EXPECT_EQ(texts(*pages, "lFitPrice"), c.fitPrice) << c.what;
        EXPECT_EQ(texts(*pages, "lSum"), c.sum) << c.what;
        // The expected capitals come from AmountInChineseCapitals(970) rather than being written
        // out; without prices the label prints nothing.
        const QString capitals =
            c.noPrice ? QString() : QString::fromUtf8(c.capitals) + TMVars::AmountInChineseCapitals(970);
        EXPECT_EQ(texts(*pages, "QRLabel10"), capitals) << c.what;
        EXPECT_EQ(texts(*pages, "QRExpr6"), c.sellSum) << c.what;
        // Only whether these two items print is checked: both are blank without prices.
        EXPECT_EQ(texts(*pages, "QRDBText32").isEmpty(), c.noPrice) << c.what;
        EXPECT_EQ(texts(*pages, "QRDBText31").isEmpty(), c.noPrice) << c.what;
        EXPECT_EQ(texts(*pages, "QRExpr5"), TMVars::FormatQuantity(c.quantitySum)) << c.what;
        // Both line numbers print, even though the note was paged at one row on one page.
        EXPECT_EQ(texts(*pages, "QRLabel2"), "1|2") << c.what;
    }
}

TEST_F(QROut3Prints, TheRuledNoteFillsItsPageWithRuledBlankRowsThenTheTotalsAndFooter) {
    // Three lines at ten rows a page give one page with ten detail bands, seven of them blank.
    const auto pages = lineNote(10);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    const QStringList kinds = bandKinds(*pages, 1);
    EXPECT_EQ(kinds.count("detail"), 10);
    // Everything after the last detail band must be exactly the summary and then the page footer,
    // so nothing else prints between the padding and the foot.
    EXPECT_EQ(kinds.mid(kinds.lastIndexOf("detail") + 1), (QStringList{"summary", "pageFooter"}));
    EXPECT_EQ(texts(*pages, "lMaterial_Name"), "甲茶|特级明前西湖龙井茶叶礼盒二罐|乙茶");
    EXPECT_EQ(texts(*pages, "lMaterial_ID"), "G1|G3|G2");
    // texts drops G3's empty maker, which leaves two.
    EXPECT_EQ(texts(*pages, "lCreate_Addr"), "杭州|黄山");
    // The 28-byte name prints at 7 points, the short ones in the band's size.
    EXPECT_EQ(sizes(*pages, "lMaterial_Name"), (QList<double>{11.25, 7, 11.25}));
    EXPECT_EQ(texts(*pages, "QRSysData1"), "第 1 页");
    // 2 × 12.50 + 3 × 8.00 + 30.00
    EXPECT_EQ(texts(*pages, "lSumCurOut_Amt"), "79.00");
    EXPECT_EQ(texts(*pages, "lSumPerOut_Num"), TMVars::FormatQuantity(6));
    EXPECT_EQ(texts(*pages, "QRLabel39"), "大写合计：" + TMVars::AmountInChineseCapitals(79));
    EXPECT_EQ(texts(*pages, "lOut_UnitPrice"), "12.50|8.00|30.00");
    // The three items are joined into one string, so any of them printing anything fails the
    // check.
    EXPECT_EQ(texts(*pages, "QRLabelNullSpace") + texts(*pages, "QRLabel66") + texts(*pages, "QRLabel64"),
              "");
}

TEST_F(QROut3Prints, WithoutPricesTheRuledNotePrintsQuantitiesOnly) {
    TPrnInfor.NoPrice = true;
    const auto pages = lineNote(10);
    ASSERT_TRUE(pages);
    for (const char* item : {"lOut_UnitPrice", "lCurOut_Amt", "lSumCurOut_Amt", "QRLabel39"})
        EXPECT_EQ(texts(*pages, item), "") << item;
    // The quantities still print, one for each line, while every price item stays empty.
    EXPECT_EQ(texts(*pages, "lPerOut_Num").split('|').size(), 3);
    EXPECT_EQ(texts(*pages, "lSumPerOut_Num"), TMVars::FormatQuantity(6));
}

TEST_F(QROut3Prints, TheRuledNoteShowsTheOwnCodeAndKeepsALongCodeSmall) {
    // SQL || joins the strings, so each own code is Z followed by the goods code, for example ZG3.
    database.exec("update aMaterial set SelfDef_No='Z' || Material_ID");
    // Row 1 moves to the ten-character code, which gives an 11-byte own code; the size check below
    // relies on it.
    database.exec("update aOutMemo set Material_ID='G123456789' where OutBase_No='LN1' and RowNo=1");
    // With PrnSelfDefNo set to "Y", the code column prints SelfDef_No instead of Material_ID.
    TSysPara.PrnSelfDefNo = "Y";
    const auto pages = lineNote(10);
    ASSERT_TRUE(pages);
    EXPECT_EQ(texts(*pages, "lMaterial_ID"), "ZG123456789|ZG3|ZG2");
    // A code longer than 8 bytes prints at 10 points, and so do the codes after it.
    EXPECT_EQ(sizes(*pages, "lMaterial_ID"), (QList<double>{10, 10, 10}));
}

TEST_F(QROut3Prints, ThePriceListByTheNoPriceFlag) {
    const struct {
        bool noPrice;
        const char *prices, *amounts, *total, *capitals;
    } cases[] = {
        {false, "12.50|100.00", "25.00|300.00", "325.00", "大写合计："},
        {true, "", "", "", ""},
    };
    for (const auto& c : cases) {
        TPrnInfor.NoPrice = c.noPrice;
        const auto pages = priceList();
        ASSERT_TRUE(pages);
        EXPECT_EQ(texts(*pages, "QRDBText6"), c.prices) << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRDBText7"), c.amounts) << c.noPrice;
        // 25.00 + 300.00 gives 325.00; the quantity total below is 2 + 3 = 5.
        EXPECT_EQ(texts(*pages, "QRExpr2"), c.total) << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRLabel30"),
                  c.noPrice ? QString()
                            : QString::fromUtf8(c.capitals) + TMVars::AmountInChineseCapitals(325))
            << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRExpr1"), TMVars::FormatQuantity(5)) << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRLabel29"), "1|2") << c.noPrice;
        // The 10-byte code prints at 10 points and the code after it too.
        EXPECT_EQ(sizes(*pages, "QRDBText1"), (QList<double>{10, 10})) << c.noPrice;
    }
}

TEST_F(QROut3Prints, ThePurchaseOrderSumsItsLinesAndHidesItsPricesWithoutTheRight) {
    const struct {
        bool noPrice;
        const char *prices, *amounts, *total;
    } cases[] = {
        {false, "2.50|10.00", "7.50|40.00", "47.50"},
        {true, "", "", ""},
    };
    for (const auto& c : cases) {
        TPrnInfor.NoPrice = c.noPrice;
        const auto pages = purchaseOrder();
        ASSERT_TRUE(pages);
        EXPECT_EQ(texts(*pages, "QRDBText14"), c.prices) << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRDBText15"), c.amounts) << c.noPrice;
        // 7.50 + 40.00 gives 47.50; QRExpr9 sums 3 + 4.
        EXPECT_EQ(texts(*pages, "QRExpr10"), c.total) << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRExpr9"), TMVars::FormatQuantity(7)) << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRLabel50"), "1|2") << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRDBText23"), "店长") << c.noPrice;
        EXPECT_EQ(texts(*pages, "QRDBText24"), "老王") << c.noPrice;
        // The header label is built from the configured goods word, here the default record's,
        // followed by 名称.
        EXPECT_EQ(texts(*pages, "QRLabel42"), TSysPara.GoodsWord + "名称") << c.noPrice;
    }
}

// The totals count every line of the bill, also lines past the pages the
// filler reckoned (one line on one page here).
TEST_F(QROut3Prints, TheTotalsCountLinesBeyondThePagesReckoned) {
    const struct {
        const char* query;
        const char* bill;
        const char* routine;
        const char* layout;
        const char* item;
        const char* total;
    } cases[] = {
        {"ADOQOutLine", "LN1", "CacuOutLineTotals", "QuickRepOutLine", "lSumCurOut_Amt", "79.00"},
        {"ADOQOut2", "GY1", "CacuOut2Totals", "QuickRepOut2", "lSum", "970.00"},
    };
    for (const auto& c : cases) {
        // Both seeded bills are paged at one row on one page, so each total must still include
        // lines past that page.
        open(c.query, QString("select * from V_aOutMemo where OutBase_No='%1' order by RowNo").arg(c.bill));
        form->PrnPageRows = 1;
        form->PrnPageCount = 1;
        form->runTotals(c.routine);
        // The totals routine leaves its result in the item's caption, so the layout is read
        // directly, without preparing it.
        EXPECT_EQ(printing::layouts::itemCaption(form->report(c.layout), c.item), c.total) << c.routine;
    }
}

TEST_F(QROut3Prints, TheTwoNotesGoToThePreviewUnderTheirTitles) {
    const struct {
        const char* query;
        const char* layout;
        const char* titleLabel;
    } cases[] = {
        {"ADOQOutLine", "QuickRepOutLine", "lTitleOut3"},
        {"ADOQOut2", "QuickRepOut2", "lTitleOut2"},
    };
    for (const auto& c : cases) {
        // Both layouts are opened on GY1's rows; only the title is checked.
        open(c.query, "select * from V_aOutMemo where OutBase_No='GY1' order by RowNo");
        // The preview takes its title from this label, so the label's text is set before preview
        // is called.
        printing::layouts::setItemText(form->report(c.layout), c.titleLabel, "东方茶行出库单");
        form->preview(c.layout);
        QStringList titles;
        // Every preview window is collected and deleted, so the next case sees only the window its
        // own preview opened, and exactly one title is expected.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TPreview_F*>(top)) {
                titles << preview->ReportTitle;
                delete preview;
            }
        EXPECT_EQ(titles, QStringList{"东方茶行出库单"}) << c.layout;
    }
}

} // namespace qrout3test
