// The delivery list and the stock-in list printed by their routines with the
// program's own layout files: what the pages read, and what the no-price flag
// and the retail-price right keep off them.

#include "printing/layouts/QROut/QROut.h"

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrints.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutListPrints.h"

#include "support/ServicesFixture.h"

#include "printing/support/InstalledLayouts.h"
#include "printing/support/RoutinePrints.h"
#include <QDir>

#include <variant>

#include <gtest/gtest.h>

namespace qrouttest {

using installedlayouts::installedFolder;

// The form the program registers, noting on release which names its layouts
// lacked when the routine asked for them.
class NotingQROut final : public TQROut_F {
  public:
    // Loads layouts as the program does. It holds a reference to the fixture's list, which
    // therefore must outlive the form.
    NotingQROut(QStringList& missing)
        : TQROut_F([](const QString& name) { return printing::layouts::loadLayoutOrSay("TQROut_F", name); }),
          missing_(missing) {}
    // For each layout the routine asked for, every name that layout lacked is appended as
    // "layout.item". A layout that was never requested is not checked.
    ~NotingQROut() override {
        for (const QString& name : used_)
            for (const QString& item : TQROut_F::report(name).missingNames())
                missing_ << name + "." + item;
    }
    // Records the name first, then returns the base form's report, so only layouts actually used
    // are checked on release.
    rpt::Report& report(const QString& name) override {
        used_.insert(name);
        return TQROut_F::report(name);
    }

  private:
    QStringList& missing_;
    // A set, so a layout requested many times is checked once.
    QSet<QString> used_;
};

// One unit and client, and two goods with retail prices 12.5 and 1000. XS1 has 2 of P1 at 12 and 3
// of P2 at 900 under biz type 7. XS2 has 4 of P1 at 11 under biz type 1, named 批发价. Stock-in RK1
// has 10 of P1 at 6 and 4 of P2 at 15.5. The tests' figures follow: 2×12.5+3×1000 = 3025,
// 10×6+4×15.5 = 60+62 = 122, and 4×11 = 44.
const char* const billRows[] = {
    "insert into cComUnit(ComUnit_ID,ComUnit_Name,Tel,Post_Addr) "
    "values('01','东方茶行','0571-8888','西湖路1号')",
    "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Tel) values('01','C1','西湖茶社','0571-1234')",
    "update or insert into coBizType(oBizType_ID,oBizType_Name) values(7,'批发')",
    "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price) "
    "values('P1','甲茶','-','2006-01-20','Y',12.5)",
    "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price) "
    "values('P2','乙茶','-','2006-01-20','Y',1000)",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
    "Retail_Price,PerOut_Date,Client_ID2,Client_Name,Invoice_No,oBizType_ID) "
    "values('01',1,'XS1',1,'P1',2,12,12.5,'2006-01-20','C1','西湖茶社','FP01',7)",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
    "Retail_Price,PerOut_Date,Client_ID2,Client_Name,Invoice_No,oBizType_ID) "
    "values('01',2,'XS1',2,'P2',3,900,1000,'2006-01-20','C1','西湖茶社','FP01',7)",
    "update or insert into coBizType(oBizType_ID,oBizType_Name) values(1,'批发价')",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
    "Retail_Price,PerOut_Date,Client_ID2,Client_Name,Invoice_No,oBizType_ID) "
    "values('01',3,'XS2',1,'P1',4,11,12.5,'2006-01-20','C1','西湖茶社','FP02',1)",
    "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','G1','东风茶厂')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com) values('01',1,1,'RK1','2006-01-20','P1',6,10,'G1')",
    "insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,Unit_Price,In_Num,"
    "Supplier_Com) values('01',2,2,'RK1','2006-01-20','P2',15.5,4,'G1')",
};

class QROutPrints : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    QROutPrints() {
        for (const char* row : billRows)
            database.exec(QString::fromUtf8(row));
        TSysPara.PF4 = "N";
        TsOperator.P2 = true;
        printing::RegisterOutListPrints();
        printing::RegisterInPrints();
        printing::layouts::registerPrintLayouts();
        // The program's factory stands; this one only notes missing names.
        printing::layoutForms().add("TQROut_F", [this] { return std::make_unique<NotingQROut>(missing); });
        options.setText("eRptMan", "张三");
        options.setText("eTitleOut", "送  货  清  单");
        options.setText("eTitleIn", "入  库  清  单");
        options.setText("eRowCount_Max", "17");
    }
    // XS1 is the two-line delivery bill. inList defaults to RK1 and passes the same base query as
    // the golden tests.
    std::shared_ptr<const rpt::Document> outList() { return printAtOnce("TDBVar.PrintOutList", "XS1"); }
    std::shared_ptr<const rpt::Document> inList(const QString& billNo = "RK1") {
        return printAtOnce("TDBVar.PrintInList", billNo, " select * from V_aAuditor where 1=1 ");
    }

    // The non-empty texts an item printed on page 1, joined by "|".
    static QString texts(const rpt::Document& pages, const QString& item) {
        QStringList shown = rpt::itemText(pages, 1, item);
        shown.removeAll(QString());
        return shown.join("|");
    }
    // Returns the texts of the first band on page 1 with that name, or an empty list. A renamed
    // band therefore fails every contains check below rather than crashing.
    static QStringList bandOf(const rpt::Document& pages, const QString& band) {
        for (const rpt::BandText& printedBand : rpt::bandTexts(pages, 1))
            if (printedBand.bandName == band)
                return printedBand.texts;
        return {};
    }

    QStringList missing;
};

TEST_F(QROutPrints, TheDeliveryListPrintsItsHeadsLinesTotalAndCapitals) {
    const auto pages = outList();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(missing, QStringList());

    const QStringList head = bandOf(*pages, "PageHeaderBand1");
    for (const QString& text :
         {QString("送  货  清  单"), QString("客户名称：西湖茶社"), QString("出库单号：XS1"),
          QString("票据号：FP01"), TSysPara.GoodsWord + "名称", QString("零售单价")})
        EXPECT_TRUE(head.contains(text)) << text.toStdString() << " in " << head.join(" / ").toStdString();

    EXPECT_EQ(texts(*pages, "lxh"), "1|2");
    EXPECT_EQ(texts(*pages, "QRDBText1"), "甲茶|乙茶");
    // The price column holds the retail prices 12.50 and 1,000.00, not the sale prices 12 and 900.
    // The amounts are 2×12.5 = 25.00 and 3×1000 = 3,000.00, totalling 3,025.00, and the quantities
    // sum to 5.
    EXPECT_EQ(texts(*pages, "QRDBText3"), TMVars::FormatQuantity(2) + "|" + TMVars::FormatQuantity(3));
    EXPECT_EQ(texts(*pages, "QRDBText4"), "12.50|1,000.00");
    EXPECT_EQ(texts(*pages, "QRDBText6"), "25.00|3,000.00");
    EXPECT_EQ(texts(*pages, "QRExpr2"), TMVars::FormatQuantity(5));
    EXPECT_EQ(texts(*pages, "QRExpr1"), "3,025.00");
    EXPECT_EQ(texts(*pages, "lTotle"), "合 计：" + TMVars::AmountInChineseCapitals(3025));
    EXPECT_TRUE(texts(*pages, "lTotle").contains("叁仟零贰拾伍"));
    EXPECT_EQ(texts(*pages, "lRptManOut"), "制单人：张三");
}

TEST_F(QROutPrints, PricesFollowTheNoPriceFlagAndTheRetailPriceRight) {
    struct Case {
        const char* what;
        bool noPrice;
        bool retailRight;
        const char* price;
        const char* amount;
        const char* total;
        const char* capitals; // the text after "合 计："; null: the label prints nothing
    };
    // Without the P2 right, every price, amount, total and capitals text reads "*". With the
    // no-price flag, these print nothing whether or not the right is held.
    const Case cases[] = {
        {"may see prices", false, true, "12.50|1,000.00", "25.00|3,000.00", "3,025.00", "叁仟零贰拾伍"},
        {"no retail-price right", false, false, "*|*", "*|*", "*", "*"},
        {"no-price print", true, true, "", "", "", nullptr},
        {"no-price print, no right", true, false, "", "", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches are set in every case, so the cases do not depend on their order or on
        // what the previous case left behind.
        TPrnInfor.NoPrice = c.noPrice;
        TsOperator.P2 = c.retailRight;
        const auto pages = outList();
        ASSERT_TRUE(pages);
        EXPECT_EQ(texts(*pages, "QRDBText4"), c.price);
        EXPECT_EQ(texts(*pages, "QRDBText6"), c.amount);
        EXPECT_EQ(texts(*pages, "QRExpr1"), c.total);
        // For no-price prints even the "合 计：" prefix is gone and the label is empty.
        if (c.capitals)
            EXPECT_TRUE(texts(*pages, "lTotle").startsWith(QString("合 计：") + c.capitals))
                << texts(*pages, "lTotle").toStdString();
        else
            EXPECT_EQ(texts(*pages, "lTotle"), "");
        // Quantities always print.
        EXPECT_EQ(texts(*pages, "QRDBText3"), TMVars::FormatQuantity(2) + "|" + TMVars::FormatQuantity(3));
        EXPECT_EQ(texts(*pages, "QRExpr2"), TMVars::FormatQuantity(5));
    }
}

TEST_F(QROutPrints, TheStockInListPrintsItsLinesAndTotalWithoutTheRetailRight) {
    // The right is off, yet the stock-in prices print in full. These are the bill's Unit_Price
    // values, and the amounts are 10×6 = 60.00 and 4×15.5 = 62.00.
    TsOperator.P2 = false;
    const auto pages = inList();
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(missing, QStringList());

    const QStringList head = bandOf(*pages, "QRBand1");
    for (const QString& text : {QString("入  库  清  单"), QString("供应商名称：东风茶厂"),
                                QString("入库单号：RK1"), TSysPara.GoodsWord + "名称", QString("单  价")})
        EXPECT_TRUE(head.contains(text)) << text.toStdString() << " in " << head.join(" / ").toStdString();
    EXPECT_EQ(texts(*pages, "lxh1"), "1|2");
    EXPECT_EQ(texts(*pages, "QRDBText7"), "甲茶|乙茶");
    EXPECT_EQ(texts(*pages, "QRDBText10"), "6.00|15.50");
    EXPECT_EQ(texts(*pages, "QRDBText11"), "60.00|62.00");
    EXPECT_EQ(texts(*pages, "QRExpr3"), TMVars::FormatQuantity(14));
    EXPECT_EQ(texts(*pages, "QRExpr4"), "122.00");
    EXPECT_EQ(texts(*pages, "lTotalIn"), "合 计：" + TMVars::AmountInChineseCapitals(122));

    // The no-price flag blanks price, amount, total and capitals, while the quantity total of 14
    // remains.
    TPrnInfor.NoPrice = true;
    const auto bare = inList();
    ASSERT_TRUE(bare);
    for (const char* item : {"QRDBText10", "QRDBText11", "QRExpr4", "lTotalIn"})
        EXPECT_EQ(texts(*bare, item), "") << item;
    EXPECT_EQ(texts(*bare, "QRExpr3"), TMVars::FormatQuantity(14));
}

TEST_F(QROutPrints, AStockInListWithoutRowsPrintsNoPage) {
    // A bill with no rows makes the routine return no document.
    EXPECT_FALSE(inList("RK-NONE"));

    // Also when a caller prints the layout of an empty query itself.
    TQROut_F form([](const QString& name) { return printing::layouts::loadLayoutOrSay("TQROut_F", name); });
    db::Dataset& rows = form.query("ADOQueryIn");
    rows.setSql("select * from V_aAuditor where 1=0");
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    // QRAuditor is not printed when empty, per the layout-file test below, so it prepares zero
    // pages. QRaOutMemo is printed when empty and gives one page.
    EXPECT_EQ(rpt::prepare(form.report("QRAuditor"))->pageCount(), 0);
    // The delivery list prints its page with no lines.
    db::Dataset& out = form.query("ADOQueryRpt");
    out.setSql("select * from V_aOutMemo where 1=0");
    ASSERT_TRUE(out.open());
    EXPECT_EQ(rpt::prepare(form.report("QRaOutMemo"))->pageCount(), 1);
    EXPECT_EQ(form.unloadedLayouts(), QStringList());
}

TEST_F(QROutPrints, TheNotesWithOriginNameTheirPriceAndTotalInCapitals) {
    struct Case {
        const char* bill;
        const char* head;
    };
    // XS1, under biz type 7, must head its price column 单价. XS2, under biz type 1, must head it
    // with that type's name.
    for (const Case& c : {Case{"XS1", "单价"}, Case{"XS2", "批发价"}}) {
        SCOPED_TRACE(c.bill);
        const auto pages = printAtOnce("TDBVar.PrintOutOriginList", c.bill);
        ASSERT_TRUE(pages);
        EXPECT_EQ(missing, QStringList());
        EXPECT_EQ(texts(*pages, "lPriceName"), c.head);
        EXPECT_EQ(texts(*pages, "lIDOut2"), TSysPara.GoodsWord + "号");
    }
    const auto pages = printAtOnce("TDBVar.PrintOutOriginList", "XS2");
    ASSERT_TRUE(pages);
    // XS2 prints its sale price 11.00, not the retail 12.5, and the amount 4×11 = 44.00.
    EXPECT_EQ(texts(*pages, "QRDBText32"), "11.00");
    EXPECT_EQ(texts(*pages, "QRExpr6"), "44.00");
    EXPECT_EQ(texts(*pages, "QRLabel223"), "大写合计：" + TMVars::AmountInChineseCapitals(44));

    // The stock-in note with origin numbers the rows and prints the goods IDs, with the same 122
    // total as the plain stock-in list.
    const auto in = printAtOnce("TDBVar.PrintInOriginList", "RK1", " select * from V_aAuditor where 1=1 ");
    ASSERT_TRUE(in);
    EXPECT_EQ(missing, QStringList());
    EXPECT_EQ(texts(*in, "QRLabel240"), "1|2");
    EXPECT_EQ(texts(*in, "QRDBText42"), "P1|P2");
    EXPECT_EQ(texts(*in, "QRExpr8"), "122.00");
    EXPECT_EQ(texts(*in, "QRLabel241"), "合 计：" + TMVars::AmountInChineseCapitals(122));

    // The no-price flag clears the price, amount, total and capitals of the outbound note, while
    // its quantity of 4 still prints.
    TPrnInfor.NoPrice = true;
    const auto bare = printAtOnce("TDBVar.PrintOutOriginList", "XS2");
    ASSERT_TRUE(bare);
    for (const char* item : {"QRDBText32", "QRDBText33", "QRExpr6", "QRLabel223"})
        EXPECT_EQ(texts(*bare, item), "") << item;
    EXPECT_EQ(texts(*bare, "QRDBText30"), TMVars::FormatQuantity(4));
}

// Each installed layout of the form as the documents' set-up has it: paper,
// the seven page values, band heights and the empty-bill rule; and no detail
// item reaching past the printable width.
TEST(QROutLayoutFiles, PageSetUpAndBandsAreTheDocumentsOwn) {
    struct Case {
        const char* layout;
        double page[7];    // bottom, length, top, width, left, right margin, column space
        double heights[5]; // page header, title, detail, summary, page footer
        bool printIfEmpty;
    };
    // QuickRepOut2 alone has a bottom margin of 10. QRAuditor alone is not printed when empty,
    // which is why an empty stock-in query yields no page.
    const Case cases[] = {
        {"QRaOutMemo", {100, 1400, 50, 2200, 50, 50, 0}, {87, 0, 20, 23, 29}, true},
        {"QRAuditor", {100, 1400, 50, 2200, 50, 50, 0}, {87, 0, 20, 23, 24}, false},
        {"QuickRepOut2", {10, 1400, 50, 2200, 50, 50, 0}, {107, 0, 21, 25, 79}, true},
        {"QuickRepIn2", {100, 1400, 50, 2200, 50, 50, 0}, {88, 0, 21, 26, 24}, true},
    };
    // The five kinds are in the same order as the heights in each case.
    const rpt::BandKind kinds[] = {rpt::BandKind::PageHeader, rpt::BandKind::Title, rpt::BandKind::Detail,
                                   rpt::BandKind::Summary, rpt::BandKind::PageFooter};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        auto read = printing::layouts::readLayoutFile(
            installedFolder() + printing::layouts::layoutFileName("TQROut_F", c.layout));
        // A file that fails to read holds a LoadError instead, whose message explains the failure.
        ASSERT_TRUE(std::holds_alternative<rpt::Report>(read))
            << std::get<printing::layouts::LayoutLoadError>(read).message().toStdString();
        rpt::Report& layout = std::get<rpt::Report>(read);
        const rpt::PageSetup& page = layout.page;
        EXPECT_EQ(page.paper, QPageSize::Custom);
        const double values[7] = {page.bottomMargin, page.length,      page.topMargin,  page.width,
                                  page.leftMargin,   page.rightMargin, page.columnSpace};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(values[i], c.page[i]) << "page value " << i;
        // Exactly five bands, one looked up per kind below.
        EXPECT_EQ(layout.bands.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            const rpt::Band* band = layout.band(kinds[i]);
            ASSERT_TRUE(band) << "band " << i;
            EXPECT_EQ(band->height, c.heights[i]) << band->name.toStdString();
        }
        EXPECT_EQ(layout.printIfEmpty, c.printIfEmpty);
        // Each detail item's right edge, left plus width, must lie within the printable width of
        // its page.
        for (const rpt::Item& item : layout.band(rpt::BandKind::Detail)->items) {
            const rpt::ItemBase& base = rpt::common(item);
            EXPECT_LE(base.left + base.width, page.printableWidthPixels()) << base.name.toStdString();
        }
    }
}

// With ZQ_SHOT_DIR set, writes the first page of each list there for a look.
TEST_F(QROutPrints, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // The stock-in routines take the base query, while the delivery routines get an empty one.
    const QString inBase = " select * from V_aAuditor where 1=1 ";
    struct Shot {
        const char* file;
        const char* routine;
        const char* bill;
        QString base;
    };
    for (const Shot& shot : {Shot{"QRaOutMemo.png", "TDBVar.PrintOutList", "XS1", {}},
                             Shot{"QRAuditor.png", "TDBVar.PrintInList", "RK1", inBase},
                             Shot{"QuickRepOut2.png", "TDBVar.PrintOutOriginList", "XS2", {}},
                             Shot{"QuickRepIn2.png", "TDBVar.PrintInOriginList", "RK1", inBase}}) {
        const auto pages = printAtOnce(shot.routine, shot.bill, shot.base);
        ASSERT_TRUE(pages) << shot.file;
        // Writes only page 1, as the range 1 to 1, of each list to the named PNG file.
        EXPECT_TRUE(rpt::writeImages(*pages, folder + "/" + shot.file, 96, 1, 1)) << shot.file;
    }
}

} // namespace qrouttest
