// The form's layouts printed by their routines over the seeded bills, proven
// by their band texts and their page images against the reviewed files, and
// the delivery list as a PDF that keeps its Chinese text and fonts.

#include "printing/layouts/QROut/QROut.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "platform/text/Gbk.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFillers.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/InPrints/InPrints.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/OutPrints/OutListPrints.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/ServicesFixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace qroutgolden {

class QROutGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    QROutGolden() {
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        // The system word for goods is set to 商品, which the heads of the delivery and stock-in
        // lists print before 名称 and 号.
        TSysPara.PF4 = "N";
        TSysPara.GoodsWord = "商品";
        // P2 is the operator right that the price cases in QROutTest switch to hide retail prices.
        // With it on, the goldens show the retail figures.
        TsOperator.P2 = true;
        printing::RegisterOutListPrints();
        printing::RegisterInPrints();
        printing::layouts::registerPrintLayouts();
        options.setText("eRptMan", "张三");
        options.setText("eTitleOut", "送  货  清  单");
        options.setText("eTitleIn", "入  库  清  单");
        // 17 is the dialog row count, the same figure the stocktaking test passes to its filler.
        options.setText("eRowCount_Max", "17");
    }
    // The base query handed to the stock-in routines. The delivery routines are called without
    // one.
    static inline const QString inBase = " select * from V_aAuditor where 1=1 ";

    // Unlike the page-1 helper in QROutTest, this collects every page's texts for the item in page
    // order, drops empty ones and joins the rest with "|". A head printed on two pages therefore
    // reads "批发价|批发价".
    static QString texts(const rpt::Document& pages, const QString& item) {
        QStringList shown;
        for (int page = 1; page <= pages.pageCount(); ++page)
            shown << rpt::itemText(pages, page, item);
        shown.removeAll(QString());
        return shown.join("|");
    }
};

// The seed holds what it promises, so a golden built on it proves those cases.
TEST_F(QROutGolden, TheSeededBillsHoldTheHardCases) {
    // The unit's name and address each fill exactly 40 GBK bytes, so the goldens show how the head
    // lays out the longest texts.
    EXPECT_EQ(text::gbkLength(printseed::unitName), 40);
    EXPECT_EQ(text::gbkLength(printseed::unitAddress), 40);
    // A quote in the client name makes every query below depend on db::quote escaping it.
    EXPECT_TRUE(printseed::clientName.contains('\''));
    const QString out = "select count(*) from V_aOutMemo where OutBase_No=" + db::quote(printseed::outBill);
    const QString settle =
        "select count(*) from V_aOutMemo where OutBase_No=" + db::quote(printseed::settleBill);
    // Each pair is a count query and the rows the seed must hold. The delivery bill has 20 lines,
    // including two batches of G001, one zero-quantity line, one FW line and one rebate line at a
    // negative price. The settlement bill has 2 FW and 3 other lines, the five lines of its
    // golden.
    const std::pair<QString, int> counts[] = {
        {out, 20},
        {out + " and Material_ID='G001' and Batch_No in ('B2401','B2402')", 2},
        {out + " and PerOut_Num=0", 1},
        {out + " and Material_ID like 'FW%'", 1},
        {out + " and Material_Name='客户返利' and Out_UnitPrice<0", 1},
        {"select count(*) from V_aOutMemo where Client_Name=" + db::quote(printseed::clientName), 25},
        {"select count(*) from V_aAuditor where InWare_No=" + db::quote(printseed::inBill), 20},
        {"select count(*) from V_aCheck where Chk_No=" + db::quote(printseed::checkSheet), 20},
        {settle + " and Material_ID like 'FW%'", 2},
        {settle + " and Material_ID not like 'FW%'", 3},
    };
    // An ASSERT inside the loop ends the test at the first query that fails or yields no row, and
    // the SQL goes with the message.
    for (const auto& [sql, rows] : counts) {
        QSqlQuery query(database.copy.connection());
        ASSERT_TRUE(query.exec(sql) && query.next()) << sql.toStdString();
        EXPECT_EQ(query.value(0).toInt(), rows) << sql.toStdString();
    }
    // The settlement bill is summed over the aOutMemo table rather than the view. Its
    // quantity-times-price total must equal settleTotal(), the figure the settlement test feeds to
    // SettleTotalAmt.
    QSqlQuery sum(database.copy.connection());
    ASSERT_TRUE(sum.exec("select sum(PerOut_Num*Out_UnitPrice) from aOutMemo where OutBase_No=" +
                         db::quote(printseed::settleBill)) &&
                sum.next());
    EXPECT_DOUBLE_EQ(sum.value(0).toDouble(), printseed::settleTotal());
}

// printAtOnce runs the named routine for the bill and returns no document when nothing printed.
// Both the band texts and the page images must then match the reviewed files under the given name.
TEST_F(QROutGolden, TheDeliveryListOfTwentyLines) {
    const auto pages = printAtOnce("TDBVar.PrintOutList", printseed::outBill);
    ASSERT_TRUE(pages);
    printgolden::expectBandText(*pages, "TQROut_F/QRaOutMemo-20lines");
    printgolden::expectPageImages(*pages, "TQROut_F/QRaOutMemo-20lines");
}

TEST_F(QROutGolden, TheStockInListOfTwentyLines) {
    const auto pages = printAtOnce("TDBVar.PrintInList", printseed::inBill, inBase);
    ASSERT_TRUE(pages);
    printgolden::expectBandText(*pages, "TQROut_F/QRAuditor-20lines");
    printgolden::expectPageImages(*pages, "TQROut_F/QRAuditor-20lines");
}

TEST_F(QROutGolden, TheOutboundNoteWithOriginAtTheWholesalePrice) {
    const auto pages = printAtOnce("TDBVar.PrintOutOriginList", printseed::outBill);
    ASSERT_TRUE(pages);
    // startsWith is used because texts joins the head of every page.
    EXPECT_TRUE(texts(*pages, "lPriceName").startsWith("批发价"));
    printgolden::expectBandText(*pages, "TQROut_F/QuickRepOut2-20lines");
    printgolden::expectPageImages(*pages, "TQROut_F/QuickRepOut2-20lines");
}

TEST_F(QROutGolden, TheStockInNoteWithOrigin) {
    const auto pages = printAtOnce("TDBVar.PrintInOriginList", printseed::inBill, inBase);
    ASSERT_TRUE(pages);
    printgolden::expectBandText(*pages, "TQROut_F/QuickRepIn2-20lines");
    printgolden::expectPageImages(*pages, "TQROut_F/QuickRepIn2-20lines");
}

// The sheet's own filler: 20 lines at 17 a page, the second page padded with
// blank rows and closed by the sums and the signers.
TEST_F(QROutGolden, TheStocktakingSheetOfTwentyLinesAtSeventeenAPage) {
    // Both check-price flags are set to Y and the P1 right is on, so the sheet prints under the
    // same settings as its golden.
    TSysPara.ChkCostPrice = "Y";
    TSysPara.ChkRetailPrice = "Y";
    TsOperator.P1 = true;
    // The form is built directly with the same loader the program uses, reading each of its
    // layouts by name from the TQROut_F files.
    TQROut_F form([](const QString& name) { return printing::layouts::loadLayoutOrSay("TQROut_F", name); });
    // 155 mm of paper hold the head, 17 rows and the foot, as the routine
    // sizes the page for the dialog's row count.
    const auto pages = layoutfillers::stocktakingSheet(form, printseed::checkSheet, 20, 17, 155.0);
    ASSERT_TRUE(pages);
    // 20 lines at 17 a page cannot fit one page.
    ASSERT_GE(pages->pageCount(), 2);
    int firstPageLines = 0;
    for (const rpt::BandText& band : rpt::bandTexts(*pages, 1))
        firstPageLines += band.bandKind == QLatin1String("detail") ? 1 : 0;
    EXPECT_EQ(firstPageLines, 17);
    printgolden::expectBandText(*pages, "TQROut_F/QuickRepCheck-20lines");
    printgolden::expectPageImages(*pages, "TQROut_F/QuickRepCheck-20lines");
}

TEST_F(QROutGolden, TheRepairSettlementList) {
    TQROut_F form([](const QString& name) { return printing::layouts::loadLayoutOrSay("TQROut_F", name); });
    // The settlement list has no routine here, so its query is set and opened by hand. Ordering by
    // RowNo fixes the line order the golden depends on.
    db::Dataset& rows = form.query("ADOQueryRpt");
    rows.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(printseed::settleBill) +
                " order by RowNo");
    ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
    // The total is set before prepare so the label QRLabel58 can print it in capitals.
    form.setField("SettleTotalAmt", printseed::settleTotal());
    const auto pages = rpt::prepare(form.report("QuickRepBan"));
    // This is checked before the pages, so a layout that failed to load is reported as such rather
    // than as a golden mismatch.
    ASSERT_EQ(form.unloadedLayouts(), QStringList());
    ASSERT_TRUE(pages);
    EXPECT_EQ(texts(*pages, "QRLabel58"),
              "总计（含维修费）：" + TMVars::AmountInChineseCapitals(printseed::settleTotal()));
    printgolden::expectBandText(*pages, "TQROut_F/QuickRepBan-5lines");
    printgolden::expectPageImages(*pages, "TQROut_F/QuickRepBan-5lines");
}

// The proof itself: a moved rule or a missing word fails the page, a few
// stray anti-aliased pixels do not.
TEST(PrintProofImages, AMovedRuleOrAMissingWordFailsAndNoiseDoesNot) {
    // A white 400 by 300 page with one black rule at y 100, from x 20 to 379.
    QImage page(400, 300, QImage::Format_Grayscale8);
    page.fill(255);
    for (int x = 20; x < 380; ++x)
        page.setPixel(x, 100, qRgb(0, 0, 0));
    struct Case {
        const char* what;
        std::function<void(QImage&)> change;
        bool fails;
    };
    // Each case changes a copy of the page and states whether compareImages must judge it too
    // different. Fading every pixel to 215 or 40 keeps the shapes. For i = 0, 10, …, 90 the
    // scattered case blackens ten single pixels from (5,7) to (275,187). The blacked tile is a 12
    // by 10 block at x 48 to 59, y 200 to 209.
    const Case cases[] = {
        {"same page", [](QImage&) {}, false},
        {"faint change everywhere",
         [](QImage& image) {
             for (int y = 0; y < image.height(); ++y)
                 for (int x = 0; x < image.width(); ++x)
                     image.setPixel(x, y,
                                    qGray(image.pixel(x, y)) > 128 ? qRgb(215, 215, 215) : qRgb(40, 40, 40));
         },
         false},
        {"a few scattered pixels",
         [](QImage& image) {
             for (int i = 0; i < 100; i += 10)
                 image.setPixel(i * 3 + 5, i * 2 + 7, qRgb(0, 0, 0));
         },
         false},
        {"rule moved down 3 pixels",
         [](QImage& image) {
             for (int x = 20; x < 380; ++x) {
                 image.setPixel(x, 100, qRgb(255, 255, 255));
                 image.setPixel(x, 103, qRgb(0, 0, 0));
             }
         },
         true},
        {"one word blacked in a tile",
         [](QImage& image) {
             for (int y = 200; y < 210; ++y)
                 for (int x = 48; x < 60; ++x)
                     image.setPixel(x, y, qRgb(0, 0, 0));
         },
         true},
        {"another size", [](QImage& image) { image = image.copy(0, 0, 400, 299); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage actual = page.copy();
        c.change(actual);
        // The second comparison only builds the description shown when the expectation fails.
        EXPECT_EQ(printgolden::compareImages(page, actual).tooDifferent(), c.fails)
            << printgolden::compareImages(page, actual).describe().toStdString();
    }
}

// A PDF keeps the Chinese: the text comes back and the CJK fonts are embedded.
TEST_F(QROutGolden, TheDeliveryListAsPdfKeepsItsChineseTextAndFonts) {
    // findExecutable returns an empty string when the tool is not on PATH, and the test is then
    // skipped rather than failed.
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdffonts = QStandardPaths::findExecutable("pdffonts");
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        GTEST_SKIP() << "pdftotext and pdffonts not installed (poppler-utils)";
    const auto pages = printAtOnce("TDBVar.PrintOutList", printseed::outBill);
    ASSERT_TRUE(pages);
    QTemporaryDir folder;
    const QString pdf = folder.path() + "/delivery.pdf";
    QString error;
    // Pages 1 to the last are written into the temporary folder, which is removed with it at the
    // end of the test.
    ASSERT_TRUE(rpt::writePdf(*pages, pdf, 1, pages->pageCount(), &error)) << error.toStdString();

    // Waits without a timeout and expects exit code 0. It uses EXPECT, not ASSERT, so a failed run
    // still returns its output, usually empty, and the contains checks below then fail too.
    const auto run = [](const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(-1)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    // "-" sends the text to standard output. All whitespace is stripped because the extracted text
    // need not keep the label's spacing, as in "合 计：".
    QString text = run(pdftotext, {"-enc", "UTF-8", pdf, "-"});
    text.remove(QRegularExpression("\\s"));
    const QString capitals = texts(*pages, "lTotle");
    ASSERT_TRUE(capitals.startsWith("合 计：")) << capitals.toStdString();
    // wanted is taken by value so remove() strips its whitespace without touching the seed
    // constant.
    for (QString wanted : {printseed::clientName, capitals})
        EXPECT_TRUE(text.contains(wanted.remove(QRegularExpression("\\s")))) << wanted.toStdString();

    // "name type [type…] encoding emb sub uni object-id generation": emb is
    // fifth from the end.
    bool embeddedChinese = false;
    // The type column can span several words, so emb is counted from the end. In "X+UMing CID
    // TrueType Identity-H yes yes yes 12 0" the nine fields put emb at index 4. The header has no
    // family name and the dashed ruler is one field, so both are skipped. Any matching font
    // embedded sets the flag.
    const QString fonts = run(pdffonts, {pdf});
    for (const QString& line : fonts.split('\n')) {
        const QStringList fields = line.simplified().split(' ');
        if (fields.size() >= 7 && line.contains(QRegularExpression("UMing|UKai|ZenHei|WenQuanYi")))
            embeddedChinese = embeddedChinese || fields.at(fields.size() - 5) == "yes";
    }
    EXPECT_TRUE(embeddedChinese) << fonts.toStdString();
}

} // namespace qroutgolden
