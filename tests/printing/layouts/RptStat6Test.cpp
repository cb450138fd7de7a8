// The counter receipt, the outbound note with the amount owed and the
// consumption receipt on their installed layout files, filled as their print
// routines will: what the pages read, and what the retail-price right and
// the no-price flag keep off them.

#include "printing/layouts/RptStat6/RptStat6.h"

#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"

#include "printing/support/InstalledLayouts.h"
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace rptstat6test {

using installedlayouts::installedFolder;

// Six lines of one receipt: quantity i, price 10.5 × i (the amount 10.5 × i × i).
class RptStat6Layouts : public ServicesFixture {
  protected:
    RptStat6Layouts() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        for (int i = 1; i <= 6; ++i) {
            database.exec(
                QString("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Material_Unit,"
                        "MidType_ID,mtInput_Date,Use_Flag) values('P%1','茶叶%1','%1×100g','1','-',"
                        "'2006-01-20','Y')")
                    .arg(i));
            database.exec(
                QString(
                    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,PerOut_Date,Row_Remark) values('01',%1,'XS1',%1,'P%1',%1,%2,'2006-01-20',"
                    "'备注%1')")
                    .arg(i)
                    .arg(10.5 * i));
        }
        // The globals are reset after seeding, so each test starts from defaults with only P2
        // granted.
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TsOperator.P2 = true;
        printing::layouts::setLayoutFolders(QString(), installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
    }
    // Clears the registry and folders and resets the parameters the constructor reset.
    ~RptStat6Layouts() override {
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // Builds a new TRptStat6_F through the registry. A wrong concrete type is reported, but the
    // form is still returned so the test can go on.
    std::unique_ptr<printing::LayoutForm> form() {
        std::unique_ptr<printing::LayoutForm> made = printing::layoutForms().create("TRptStat6_F");
        EXPECT_NE(dynamic_cast<TRptStat6_F*>(made.get()), nullptr);
        return made;
    }

    // The layout over bill XS1, as its filler opens the query.
    static std::shared_ptr<const rpt::Document> print(printing::LayoutForm& form, const QString& layout,
                                                      const QString& query) {
        // Points the named query at bill XS1 in RowNo order and prepares the layout. A failed open
        // reports the database error, but the pages are still prepared.
        rpt::Report& report = form.report(layout);
        db::Dataset& rows = form.query(query);
        rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote("XS1") + " order by RowNo");
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return rpt::prepare(report);
    }
};

// Items never past the printable width, and every name the fillers use there.
void expectFits(printing::LayoutForm& form, const QString& layout) {
    // Checks every item in every band. Its right edge, left + width, may not exceed the printable
    // width by more than half a pixel, which absorbs rounding.
    rpt::Report& report = form.report(layout);
    const double width = report.page.printableWidthPixels();
    for (const rpt::Band& band : report.bands)
        for (const rpt::Item& item : band.items) {
            const rpt::ItemBase& base = rpt::common(item);
            EXPECT_LE(base.left + base.width, width + 0.5)
                << layout.toStdString() << "." << base.name.toStdString();
        }
}

TEST_F(RptStat6Layouts, TheReceiptPrintsItsSixLinesAndTotals) {
    auto stat = form();
    const auto pages = print(*stat, "QRaOutMemo", "QOutMemo");
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText9"),
              QStringList({"茶叶1", "茶叶2", "茶叶3", "茶叶4", "茶叶5", "茶叶6"}));
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText13").first(), "1×100g");
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText10").first(), "盒");
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText11"), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText16").last(), "378.00");
    // Quantity total: 1 + 2 + … + 6 = 21.
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRExpr6"), QStringList{"21"});
    // 10.5 × (1 + 4 + 9 + 16 + 25 + 36)
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRExpr7"), QStringList{"955.50"});
    EXPECT_EQ(rpt::itemText(*pages, 1, "lTotle"), QStringList{"合    计"});
    for (const char* layout : {"QRaOutMemo", "QuickRepOut2", "QuickRepXFD"})
        expectFits(*stat, layout);
}

// On the receipt, prices need P2: without it they print as "*". With the no-price flag set, both
// layouts print no price run at all, whatever P2 is. Each case sets the flags before creating and
// printing a new form.
TEST_F(RptStat6Layouts, PricesFollowTheRetailRightOnTheReceiptAndTheNoPriceFlagOnBoth) {
    struct Case {
        const char* layout;
        const char* query;
        bool p2;
        bool noPrice;
        QStringList moneyItems;
        QStringList quantityItems;
        QString price; // of the first line
        QString total;
    };
    const QStringList memoMoney = {"QRDBText12", "QRDBText16", "QRExpr7"};
    const QStringList memoNum = {"QRDBText11", "QRExpr6"};
    const QStringList noteMoney = {"QRDBText31", "QRDBText32", "QRExpr6"};
    const QStringList noteNum = {"QRDBText30", "QRExpr5"};
    const Case cases[] = {
        {"QRaOutMemo", "QOutMemo", true, false, memoMoney, memoNum, "10.50", "955.50"},
        {"QRaOutMemo", "QOutMemo", false, false, memoMoney, memoNum, "*", "*"},
        {"QRaOutMemo", "QOutMemo", true, true, memoMoney, memoNum, "", ""},
        {"QRaOutMemo", "QOutMemo", false, true, memoMoney, memoNum, "", ""},
        // The note checks no right: only the flag keeps its prices off.
        {"QuickRepOut2", "ADOQOut2", false, false, noteMoney, noteNum, "10.50", "955.50"},
        {"QuickRepOut2", "ADOQOut2", true, true, noteMoney, noteNum, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + (c.p2 ? " P2" : " no P2") + (c.noPrice ? " no price" : ""));
        TsOperator.P2 = c.p2;
        TPrnInfor.NoPrice = c.noPrice;
        auto stat = form();
        const auto pages = print(*stat, c.layout, c.query);
        ASSERT_EQ(pages->pageCount(), 1);
        // value(0) gives an empty string when no run was printed, so "" matches a price that was
        // kept off the page.
        EXPECT_EQ(rpt::itemText(*pages, 1, c.moneyItems[0]).value(0), c.price);
        // an empty text prints no run at all
        EXPECT_EQ(rpt::itemText(*pages, 1, c.moneyItems[1]).size(), c.price.isEmpty() ? 0 : 6);
        EXPECT_EQ(rpt::itemText(*pages, 1, c.moneyItems[2]).value(0), c.total);
        // Quantities and their total of 21 print under every combination of flags.
        EXPECT_EQ(rpt::itemText(*pages, 1, c.quantityItems[0]).size(), 6);
        EXPECT_EQ(rpt::itemText(*pages, 1, c.quantityItems[1]), QStringList{"21"});
    }
}

// The headings are built from GoodsWord ("药品" → "药品号", "药品名称"). The labels the routine sets print
// exactly as set.
TEST_F(RptStat6Layouts, TheDebtNoteCarriesTheGoodsWordAndItsFooter) {
    TSysPara.GoodsWord = "药品";
    auto stat = form();
    rpt::Report& note = stat->report("QuickRepOut2");
    for (const char* name :
         {"lRptManOut2", "lOutRemark", "lAmtMode_Name", "lOShould_Amt", "lOReal_Amt", "QRLabel2", "lWWWO3",
          "lTailSHD", "lClient_NameOut2", "lPerOut_DateOut2", "lOutBase_NoOut2"})
        printing::layouts::setItemText(note, name, QString(name) + "值");
    const auto pages = print(*stat, "QuickRepOut2", "ADOQOut2");
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(rpt::itemText(*pages, 1, "lIDOut2"), QStringList{"药品号"});
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel219"), QStringList{"药品名称"});
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText26").first(), "P1");
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText34").last(), "备注6");
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel2"), QStringList{"QRLabel2值"});
    EXPECT_EQ(rpt::itemText(*pages, 1, "lTailSHD"), QStringList{"lTailSHD值"});
    EXPECT_TRUE(note.missingNames().isEmpty()) << note.missingNames().join(",").toStdString();
}

// The consumption receipt prints only its page header, with what the filler
// placed on it.
TEST_F(RptStat6Layouts, TheConsumptionReceiptPrintsWhatTheFillerPlaces) {
    auto stat = form();
    rpt::Report& receipt = stat->report("QuickRepXFD");
    // The receipt has a single page header band and no detail band. Its height fits the printable
    // length, so it always prints on one page.
    ASSERT_EQ(receipt.bands.size(), 1u);
    rpt::Band& header = receipt.bands.front();
    EXPECT_EQ(header.name, "QRBand8");
    EXPECT_LE(header.height, receipt.page.printableLengthPixels());
    struct Placed {
        const char* name;
        const char* text;
        double top;
    };
    const Placed values[] = {{"lSerial", "XF0001", 26}, {"lClient", "王五", 44}, {"lItem", "洗牙", 160}};
    // Adds three 100 × 16 labels at left 50 to the header, as the routine places its values, at
    // the given tops.
    for (const Placed& value : values) {
        rpt::Label placed;
        placed.name = value.name;
        placed.caption = value.text;
        placed.left = 50;
        placed.top = value.top;
        placed.width = 100;
        placed.height = 16;
        header.items.push_back(placed);
    }
    const auto pages = rpt::prepare(receipt);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel48"), QStringList{"服务费用"});
    for (const Placed& value : values)
        EXPECT_EQ(rpt::itemText(*pages, 1, value.name), QStringList{value.text});
    // Adding the labels leaves the report with no missing names.
    EXPECT_TRUE(stat->report("QuickRepXFD").missingNames().isEmpty());
}

// The visible preview window (one at most), closed and released.
QString takeShownPreview() {
    // Shown window titles are joined with "|". When no window was shown the result is "(none)", so
    // a case can expect no preview as a plain string.
    const QStringList shown = shownpreviews::takeShownPreviews();
    return shown.isEmpty() ? QString("(none)") : shown.join('|');
}

// The note's routine shows its own pages when pages are kept apart (PF4);
// the receipts always go to the preview under their title label.
TEST_F(RptStat6Layouts, PreviewsFollowTheirTitleAndTheNoteYieldsToPageSpacing) {
    // The note previews under its title when PF4 is "N" and shows no preview window when PF4 is
    // "Y". Both receipts preview under their title label even with PF4 "Y".
    struct Case {
        const char* layout;
        const char* query;
        const char* pf4;
        const char* titleItem;
        const char* titleText;
        QString title;
    };
    const Case cases[] = {
        {"QuickRepOut2", "ADOQOut2", "N", "lTitleOut2", "出　库　单", "出　库　单"},
        {"QuickRepOut2", "ADOQOut2", "Y", "lTitleOut2", "出　库　单", "(none)"},
        {"QRaOutMemo", "QOutMemo", "Y", "lTitle", "小票一", "小票一"},
        {"QuickRepXFD", nullptr, "Y", "lTitleOut_17", "消费单二", "消费单二"},
    };
    // Clears any window left open before the first case.
    shownpreviews::takeShownPreviews();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " PF4 " + c.pf4);
        TSysPara.PF4 = c.pf4;
        auto stat = form();
        rpt::Report& layout = stat->report(c.layout);
        printing::layouts::setItemText(layout, c.titleItem, c.titleText);
        // The consumption receipt has no query, so only the other layouts get rows from XS1.
        if (c.query) {
            db::Dataset& rows = stat->query(c.query);
            rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote("XS1"));
            ASSERT_TRUE(rows.open());
        }
        stat->preview(c.layout);
        EXPECT_EQ(takeShownPreview(), c.title);
    }
}

// With ZQ_SHOT_DIR set, writes the first page of each layout there for a look.
TEST_F(RptStat6Layouts, Shots) {
    // Skipped unless ZQ_SHOT_DIR is set. It writes the receipt and the note over XS1, then the
    // bare consumption receipt, with GoodsWord "商品" and sample client and footer texts.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    TSysPara.GoodsWord = "商品";
    auto stat = form();
    rpt::Report& note = stat->report("QuickRepOut2");
    printing::layouts::setItemText(note, "lClient_NameOut2", "客户名称：西湖茶社");
    printing::layouts::setItemText(note, "lTailSHD", "本单一式三联，白联存根，红联客户，黄联结算。");
    struct Shot {
        const char* layout;
        const char* query;
    };
    for (const Shot& shot : {Shot{"QRaOutMemo", "QOutMemo"}, Shot{"QuickRepOut2", "ADOQOut2"}}) {
        const auto pages = print(*stat, shot.layout, shot.query);
        EXPECT_TRUE(rpt::writeImages(*pages, folder + "/" + shot.layout + ".png", 96, 1, 1)) << shot.layout;
    }
    const auto receipt = rpt::prepare(stat->report("QuickRepXFD"));
    EXPECT_TRUE(rpt::writeImages(*receipt, folder + "/QuickRepXFD.png", 96, 1, 1));
}

} // namespace rptstat6test
