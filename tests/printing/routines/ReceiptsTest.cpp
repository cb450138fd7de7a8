/*
 * Tests the receipt prints at two levels. First, the consumption receipt's placement and page
 * length are checked as plain functions over hand-made anchors and bill lines. Then the registered
 * routines run over a small clinic bill in a seeded database. The fixture records every layout
 * form the routines create in log, and a test reads the last form's reports, query row counts and
 * previews from it; documents printed directly land in printed. The last test builds the SQL texts
 * in the SQL Server dialect and compares them with golden files.
 */
#include "printing/routines/Receipts/Receipts.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/Receipts/ReceiptsSql.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "TestLayoutForm.h"
#include "support/FixedClock.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace receiptstest {

using printing::receipts::ReceiptAnchors;
using printing::receipts::ReceiptContent;
using printing::receipts::ReceiptLine;

// ---- The consumption receipt's hand placement ----

rpt::Label anchor(double left, double top, double width, rpt::Alignment alignment = rpt::Alignment::Left) {
    // Every anchor is 16 high; only its place, width and alignment vary.
    rpt::Label label;
    label.left = left;
    label.top = top;
    label.width = width;
    label.height = 16;
    label.alignment = alignment;
    return label;
}

// The heads as the receipt's layout has them, "项目" at top 127.
ReceiptAnchors anchors() {
    ReceiptAnchors a;
    // The services head is bold with its own font; the placement test finds that font on the
    // medicines heading.
    a.servicesHead = anchor(0, 109, 200);
    a.servicesHead.font.bold = true;
    a.servicesHead.parentFont = false;
    // The three column heads share top 127 and together span the report width: 96 + 56 + 48 = 200.
    a.itemHead = anchor(0, 127, 96);
    a.priceHead = anchor(96, 127, 56, rpt::Alignment::Right);
    a.quantityHead = anchor(152, 127, 48, rpt::Alignment::Right);
    a.doctor = anchor(0, 91, 48);
    // The balance stands at left 30; the signature is placed 20 to its left, at 10.
    a.balance = anchor(30, 73, 48);
    a.reportWidth = 200;
    return a;
}

ReceiptLine line(const char* id, const char* name, double quantity, double price) {
    // The amount is quantity times price: 2 × 2.5 gives 5.
    return {id, QString::fromUtf8(name), quantity, price, quantity * price};
}

// Each placed item as "top text".
QStringList placedTexts(const printing::receipts::ReceiptPlacement& placed) {
    // Labels give their caption and rich text gives its trimmed text in brackets, so the tail can
    // be told apart from a label; other items give only their top.
    QStringList texts;
    for (const rpt::Item& item : placed.items) {
        const rpt::ItemBase& base = rpt::common(item);
        QString text;
        if (const auto* label = std::get_if<rpt::Label>(&item))
            text = label->caption;
        else if (const auto* rich = std::get_if<rpt::RichText>(&item))
            text = "[" + rich->text.trimmed() + "]";
        texts << QString::number(base.top) + " " + text;
    }
    return texts;
}

// Two services coded FW and three medicines, in mixed order, totalling 12.5 + 10 + 5 + 5 + 5 =
// 37.50.
const std::vector<ReceiptLine> clinicBill = {
    line("M1", "感冒灵", 1, 12.5), line("FW01", "针灸", 1, 10), line("M2", "维生素C", 2, 2.5),
    line("FW02", "推拿", 1, 5),    line("M3", "板蓝根", 1, 5),
};

TEST(ConsumptionReceiptPlacement, ServicesThenMedicinesThenThePayment) {
    // Placement reads the global parameters, so they are reset to defaults first.
    TSysPara = TSysParaRecord();
    ReceiptContent content;
    content.lines = clinicBill;
    content.paymentMode = "现金";
    content.paid = "100";
    content.printedAt = QDateTime(QDate(2024, 5, 1), QTime(9, 30, 5));
    content.tail = "谢谢惠顾";
    const auto placed = printing::receipts::PlaceConsumptionReceipt(anchors(), content);
    // Each line's name, quantity and price share a top. The services come first, 13 apart, then
    // the medicines heading, the heads and the medicines, then the payment lines, the date, the
    // signature and the tail; change is 100 - 37.50 = 62.50.
    const QStringList expected = {
        "140 针灸",
        "140 1",
        "140 10.00",
        "153 推拿",
        "153 1",
        "153 5.00",
        "168 药物费用",
        "183 项目",
        "183 单价",
        "183 数量",
        "196 感冒灵",
        "196 1",
        "196 12.50",
        "209 维生素C",
        "209 2",
        "209 2.50",
        "222 板蓝根",
        "222 1",
        "222 5.00",
        "236 付款方式:现金",
        "249 总金额:37.50",
        "263 实收:100.00",
        "277 找零:62.50",
        "291 日期:2024-05-01 09:30:05",
        "310 客户签字:",
        "324 [谢谢惠顾]",
    };
    EXPECT_EQ(placedTexts(placed), expected);
    EXPECT_EQ(placed.bandHeight, 375);

    // The figures sit right-aligned in their columns, the heading in the
    // services head's bold font, the signature 20 left of the balance.
    const auto& quantity = std::get<rpt::Label>(placed.items[1]);
    // Items 1 and 2 are the first service's quantity and price, following the name-quantity-price
    // order of the expected texts.
    const auto& price = std::get<rpt::Label>(placed.items[2]);
    EXPECT_EQ(quantity.alignment, rpt::Alignment::Right);
    EXPECT_EQ(price.alignment, rpt::Alignment::Right);
    // The quantity ends 6 short of its head's right edge at 200, and the price ends 5 past its
    // head's right edge at 152.
    EXPECT_EQ(quantity.left + quantity.width, 152 + 48 - 6);
    EXPECT_EQ(price.left + price.width, 96 + 56 + 5);
    // Item 6 is the medicines heading; item 24 is the signature, at 30 - 20 = 10.
    EXPECT_TRUE(std::get<rpt::Label>(placed.items[6]).font.bold);
    EXPECT_EQ(rpt::common(placed.items[24]).left, 10);
}

TEST(ConsumptionReceiptPlacement, PaymentLinesByCase) {
    // Paying exactly with ZeroAmtToNull "Y" leaves the zero change blank. The empty bill moves the
    // heads up to 157 and prints a total of 0.00 unless that setting blanks it, while its change
    // of 50.00 stays. The code A-FW-3 counts as a service and goes before the medicines heading.
    struct Case {
        const char* what;
        std::vector<ReceiptLine> lines;
        const char* paid;
        const char* zeroAmtToNull;
        QStringList expected; // "top text" of the lines asked about
    } cases[] = {
        {"paid 100 on 37.50",
         clinicBill,
         "100",
         "",
         {"249 总金额:37.50", "263 实收:100.00", "277 找零:62.50"}},
        // A reprint knows no paid amount: no negative change.
        {"no paid amount", clinicBill, "", "", {"249 总金额:37.50", "263 实收:", "277 找零:"}},
        {"paid exactly", clinicBill, "37.5", "Y", {"249 总金额:37.50", "263 实收:37.50", "277 找零:"}},
        {"empty bill",
         {},
         "50",
         "",
         {"157 项目", "171 付款方式:", "184 总金额:0.00", "198 实收:50.00", "212 找零:50.00"}},
        {"empty bill, zero blank", {}, "50", "Y", {"184 总金额:", "198 实收:50.00", "212 找零:50.00"}},
        {"FW inside a code",
         {line("M1", "感冒灵", 1, 12.5), line("A-FW-3", "理疗", 1, 20)},
         "",
         "",
         {"140 理疗", "155 药物费用", "183 感冒灵"}},
    };
    for (const Case& c : cases) {
        TSysPara = TSysParaRecord();
        // Each case starts from default parameters with only ZeroAmtToNull set; the defaults are
        // put back after the loop for the tests that follow.
        TSysPara.ZeroAmtToNull = c.zeroAmtToNull;
        ReceiptContent content;
        content.lines = c.lines;
        content.paid = c.paid;
        content.printedAt = QDateTime(QDate(2024, 5, 1), QTime(9, 30));
        const QStringList placed =
            placedTexts(printing::receipts::PlaceConsumptionReceipt(anchors(), content));
        // Only the listed texts are checked, each anywhere in the placed list; a miss prints the
        // whole list.
        for (const QString& text : c.expected)
            EXPECT_TRUE(placed.contains(text)) << c.what << ": " << text.toStdString() << " not in\n"
                                               << placed.join("\n").toStdString();
    }
    TSysPara = TSysParaRecord();
}

// The page grows with the band: margins of 8 and 7 mm are 30 and 26 pixels.
TEST(ConsumptionReceiptPlacement, ThePageIsAsLongAsTheBand) {
    // The expected length is the band plus the 30- and 26-pixel margins and 30 pixels more, turned
    // into tenths and rounded up.
    EXPECT_EQ(printing::receipts::ConsumptionReceiptLength(375, 80, 70),
              std::ceil(rpt::pixelsToTenths(30 + 375 + 26 + 30)));
    EXPECT_GT(printing::receipts::ConsumptionReceiptLength(3000, 80, 70), 7900);
}

// ---- The routines over the bill ----

// Unit 01 "东方诊所" with the member C1 (card K001, balance 88.50) and the
// bill XF1 of a doctor: a service line, two rows of one medicine at one
// price (one printed line), a service coded with "FW" inside, a line of
// quantity 0. Unit 02 holds a bill XF1 of its own.
class ReceiptsTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Seeds one unit, one member, payment mode 91 named 现金, three goods and six bill rows, and
    // registers the receipt routines with both form classes recorded into log.
    ReceiptsTest() {
        TDBVar::state().ReportMakerLabel = "东方软件";
        TDBVar::state().CurComUnit_Name = "东方诊所";
        TMVars::SetLoginDate(QDate(2024, 5, 1));
        // With noteRights, each right a routine asks for is noted in asked and the codes in
        // refused are denied, as the rights test relies on.
        noteRights();
        printing::RegisterReceipts();
        testlayouts::registerRecordedForms({"TRptStat6_F", "TRpt_C_F"}, log);

        database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','东方诊所')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,Leaguer_Card,CardRemain_Amt) "
                      "values('01','C1','王五','K001',88.5)");
        database.exec("insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(91,'现金')");
        goods("FW01", "针灸");
        goods("M1", "感冒灵");
        goods("A-FW-3", "理疗");
        // Unit 01's XF1 totals 10 + 7 + 10 + 3.5 + 0 = 30.50, and its three M1 rows at 3.5 add up
        // to quantity 3; unit 02's XF1 has one M1 row of 9.
        line("01", "XF1", 1, "FW01", 1, 10);
        line("01", "XF1", 2, "M1", 2, 3.5);
        line("01", "XF1", 3, "A-FW-3", 1, 10);
        line("01", "XF1", 4, "M1", 1, 3.5);
        line("01", "XF1", 5, "M1", 0, 3.5);
        line("02", "XF1", 1, "M1", 9, 1);
        options.setText("eRptMan", "张三");
        options.setText("eTitleOut", "东方诊所消费单");
        options.setText("eService_Tel", "400-100");
        options.setText("eTail", "谢谢惠顾");
    }
    void goods(const QString& id, const QString& name) {
        database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,"
                      "Retail_Price) values('" +
                      id + "','" + name + "','-','2006-01-20','Y',10)");
    }
    void line(const QString& unit, const QString& bill, int row, const QString& goodsId, double quantity,
              double price) {
        // Order_ID counts up over every line written, so each row gets its own. All rows share
        // client C1, card K001, the doctor and payment mode 91.
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,Retail_Price,PerOut_Date,Client_ID2,Client_Name,"
                    "Leaguer_Card,Co_Seller,AmtMode_ID) "
                    "values('%1',%2,'%3',%4,'%5',%6,%7,10,'2024-05-01','C1','王五','K001','李医生',91)")
                .arg(unit)
                .arg(++orderId)
                .arg(bill)
                .arg(row)
                .arg(goodsId)
                .arg(quantity)
                .arg(price));
    }

    void run(const QString& routine, const QString& billNo = "XF1", const QString& firstText = {}) {
        // The first text is the paid amount in the tests that pass one; the fourth argument stays
        // empty.
        printing::routines().run(routine, {options, firstText, billNo, {}});
    }
    // Returns the report of that name in the last recorded form; at throws when the form has none,
    // which fails the test.
    rpt::Report& layout(const QString& name) { return log.forms.back().reports.at(name); }
    static QString caption(rpt::Report& report, const QString& name) {
        return report.find<rpt::Label>(name).caption;
    }
    // The captions the consumption receipt placed on its band.
    static QStringList placedCaptions(rpt::Report& report) {
        // Placed labels are the ones without a name, since the layout's own labels carry names
        // such as QRLabel49.
        QStringList captions;
        for (rpt::Band& band : report.bands)
            for (const rpt::Item& item : band.items)
                if (const auto* label = std::get_if<rpt::Label>(&item); label && label->name.isEmpty())
                    captions << label->caption;
        return captions;
    }

    testlayouts::Log log;
    int orderId = 0;
    FixedClock fixedClock{QDateTime(QDate(2024, 5, 1), QTime(9, 30, 5))};
};

struct LabelCase {
    const char* label;
    const char* caption;
};

TEST_F(ReceiptsTest, TheConsumptionReceiptFillsItsHeaderAndPlacesTheBill) {
    run("TDBVar.PrintConsumptionReceipt", "XF1", "50");
    ASSERT_EQ(log.forms.size(), 1u);
    // Printing the consumption receipt ticks cbPrnFW; the rights test shows it stays unticked when
    // the routine is refused.
    EXPECT_TRUE(options.checked("cbPrnFW"));
    EXPECT_EQ(log.last().queryRows.at("QOutMemo"), 3); // M1 twice as one line
    rpt::Report& report = layout("QuickRepXFD");
    const LabelCase cases[] = {
        {"QRLabel49", "流水号:XF1"}, {"QRLabel50", "客户:王五"},   {"QRLabel45", "卡号:K001"},
        {"QRLabel47", "余额:88.5"},  {"QRLabel46", "医生:李医生"}, {"lTitleOut_17", "东方诊所消费单"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(caption(report, c.label), QString::fromUtf8(c.caption)) << c.label;
    const QStringList placed = placedCaptions(report);
    // The two services come first, then M1's merged line of quantity 3; change is 50 - 30.50 =
    // 19.50.
    const QStringList expected = {"针灸",
                                  "1",
                                  "10.00",
                                  "理疗",
                                  "1",
                                  "10.00",
                                  "药物费用",
                                  "项目",
                                  "单价",
                                  "数量",
                                  "感冒灵",
                                  "3",
                                  "3.50",
                                  "付款方式:现金",
                                  "总金额:30.50",
                                  "实收:50.00",
                                  "找零:19.50",
                                  "日期:2024-05-01 09:30:05",
                                  "客户签字:"};
    EXPECT_EQ(placed, expected);
    // The band holds every placed line and the page holds the band.
    const rpt::Band& band = *printing::FillerSteps::BandNamed(report, "QRBand8");
    // "项目" at 134: two services, heading and heads, one medicine, five
    // closing steps, the signature and the tail.
    EXPECT_EQ(band.height, 134 + 13 + 2 * 13 + 17 + 13 + 13 + 5 * 14 + 14 + 56);
    // The page length less both margins, turned into pixels, is at least the band's height.
    EXPECT_GE(rpt::tenthsToPixels(report.page.length - report.page.topMargin - report.page.bottomMargin),
              band.height);
    // The layout's heads and their rule end where the first placed line
    // begins: none of them runs into it.
    const rpt::ItemBase* first = nullptr;
    for (const rpt::Item& item : band.items)
        if (const rpt::ItemBase& base = rpt::common(item);
            base.name.isEmpty() && (!first || base.top < first->top))
            first = &base;
    ASSERT_NE(first, nullptr);
    const double firstPlaced = first->top;
    for (const rpt::Item& item : band.items) {
        const rpt::ItemBase& base = rpt::common(item);
        if (!base.name.isEmpty() && base.top < first->top + first->height) {
            EXPECT_LE(base.top + base.height, firstPlaced) << base.name.toStdString();
        }
    }
    EXPECT_EQ(log.last().previews, QStringList{"QuickRepXFD"});
    // Without direct print the form goes to the recorded preview and nothing is printed.
    EXPECT_TRUE(printed.empty());
    // The balance label stands at the left edge: the signature does too, and
    // the header values get the line's width.
    for (const rpt::Item& item : band.items) {
        if (const auto* label = std::get_if<rpt::Label>(&item); label && label->caption == "客户签字:") {
            EXPECT_EQ(label->left, 0);
        }
    }
    EXPECT_GE(report.find<rpt::Label>("QRLabel50").width, 190);
}

TEST_F(ReceiptsTest, TheConsumptionReceiptWithoutPaidAmountOrCard) {
    // Card K404 matches no member, so the balance shows no figure.
    database.exec("update aOutMemo set Leaguer_Card='K404' where OutBase_No='XF1'");
    run("TDBVar.PrintConsumptionReceipt");
    rpt::Report& report = layout("QuickRepXFD");
    EXPECT_EQ(caption(report, "QRLabel47"), "余额:");
    const QStringList placed = placedCaptions(report);
    EXPECT_TRUE(placed.contains("实收:"));
    EXPECT_TRUE(placed.contains("找零:"));

    // Not a number: the warning, then 0 paid.
    messages.port.answer(ui::AnswerOk);
    // "五十" is not a number: the warning is answered Ok and 0 counts as paid, so the change is 0 -
    // 30.50 = -30.50.
    run("TDBVar.PrintConsumptionReceipt", "XF1", "五十");
    EXPECT_TRUE(placedCaptions(layout("QuickRepXFD")).contains("找零:-30.50"));
}

TEST_F(ReceiptsTest, DirectPrintUsesTheDialogsMargins) {
    TDBVar::state().DirectPrint = true;
    // The dialog's margins are in millimetres and the page's are in tenths: 3 becomes 30 and 30.5
    // becomes 305.
    options.setText("eLeftMargin", "3");
    options.setText("eTopMargin", "30.5");
    run("TDBVar.PrintConsumptionReceipt", "XF1", "50");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0]->pageCount(), 1);
    rpt::Report& report = layout("QuickRepXFD");
    EXPECT_DOUBLE_EQ(report.page.leftMargin, 30);
    EXPECT_DOUBLE_EQ(report.page.topMargin, 305);
    // A top margin far beyond the design's still leaves room for the band.
    const rpt::Band& band = *printing::FillerSteps::BandNamed(report, "QRBand8");
    EXPECT_GE(rpt::tenthsToPixels(report.page.length - report.page.topMargin - report.page.bottomMargin),
              band.height);
    EXPECT_TRUE(log.last().previews.isEmpty());
}

TEST_F(ReceiptsTest, TheOutReceiptFillsItsLabels) {
    run("TDBVar.PrintOutReceipt");
    ASSERT_EQ(log.forms.size(), 1u);
    // The item filter leaves out codes that begin with "FW"; M1 is one line.
    EXPECT_EQ(log.last().queryRows.at("QOutMemo"), 2);
    rpt::Report& report = layout("QRaOutMemo");
    const LabelCase cases[] = {
        {"lTitle", "东方诊所消费单"},
        {"lRptManOut", "制单人：张三"},
        {"lService_Tel", "服务专线：400-100"},
        {"lPerOut_Date", "日期：2024-05-01  时间：09:30:05"},
        {"lWWW1", "东方软件"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(caption(report, c.label), QString::fromUtf8(c.caption)) << c.label;
    // At the normal font the out receipt's page is 1270 tenths wide.
    EXPECT_DOUBLE_EQ(report.page.width, 1270);
    EXPECT_EQ(log.last().previews, QStringList{"QRaOutMemo"});
}

TEST_F(ReceiptsTest, TheLargeFontReceipt) {
    // The large font narrows the page to 1200, with side margins of 10, and gives each listed item
    // 11 points in its own font.
    options.setChecked("cbBigRptFont", true);
    run("TDBVar.PrintOutReceipt");
    rpt::Report& report = layout("QRaOutMemo");
    EXPECT_DOUBLE_EQ(report.page.width, 1200);
    EXPECT_DOUBLE_EQ(report.page.leftMargin, 10);
    EXPECT_DOUBLE_EQ(report.page.rightMargin, 10);
    for (const char* name : {"lNameOut1", "QRLabel24", "QRLabel14", "QRLabel21", "QRLabel43", "QRDBText9",
                             "QRDBText11", "QRDBText12", "QRDBText16", "lTotle", "QRExpr6", "QRExpr7",
                             "lRptManOut", "lPerOut_Date", "lService_Tel"}) {
        const rpt::ItemBase& item = printing::FillerSteps::ItemNamed(report, name);
        EXPECT_EQ(item.font.points, 11) << name;
        EXPECT_FALSE(item.parentFont) << name;
    }
    EXPECT_TRUE(printing::FillerSteps::ItemNamed(report, "QRLabel4").parentFont); // not listed
}

// With PF4 on the receipt goes to the preview window on its own paper.
TEST_F(ReceiptsTest, PF4HandsTheReceiptToThePreviewOnItsOwnPaper) {
    // With PF4 "Y" and cbLinkPage ticked, the routine opens a preview window of its own, found
    // among the top-level widgets, and the recorded preview log stays empty.
    TSysPara.PF4 = "Y";
    options.setChecked("cbLinkPage", true);
    run("TDBVar.PrintOutReceipt");
    QList<TPreview_F*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<TPreview_F*>(widget))
            windows << window;
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->windowTitle(), "东方诊所消费单");
    const rpt::Report& report = layout("QRaOutMemo");
    ASSERT_TRUE(windows[0]->document());
    // The document's size at scale 1 matches the page width and length in pixels, within one
    // pixel.
    const QSizeF shown = windows[0]->document()->outputSizePixels(1);
    EXPECT_NEAR(shown.width(), rpt::tenthsToPixels(report.page.width), 1);
    EXPECT_NEAR(shown.height(), rpt::tenthsToPixels(report.page.length), 1);
    EXPECT_TRUE(log.last().previews.isEmpty());
}

TEST_F(ReceiptsTest, TheSalesSummarySumsTheBill) {
    // The bill is rewritten as M1 2 × 3.5 and FW01 1 × 10, so the summary, services included,
    // comes to 17.00 over 3 pieces.
    database.exec("delete from aOutMemo where OutBase_No='XF1'");
    line("01", "XF1", 1, "M1", 2, 3.5);
    line("01", "XF1", 2, "FW01", 1, 10);
    run("TDBVar.PrintSalesSummary");
    ASSERT_EQ(log.forms.size(), 1u);
    EXPECT_EQ(log.last().className, "TRpt_C_F");
    rpt::Report& report = layout("QuickRepOut_SaleSum");
    const LabelCase cases[] = {
        {"lTitle_SaleSum", "东方诊所销售汇总单"},
        {"lClient_Name", "客户名称：王五"},
        {"lPerout_Date", "销售日期：2024-05-01"},
        {"lOutSumAmt", "销售金额：17.00"},
        {"lOutSumNum", "数量总计：3"},
        {"lWWWSaleSum", "东方软件"},
    };
    for (const LabelCase& c : cases)
        EXPECT_EQ(caption(report, c.label), QString::fromUtf8(c.caption)) << c.label;
    EXPECT_EQ(log.last().previews, QStringList{"QuickRepOut_SaleSum"});

    // A bill with no rows leaves the figures after the label texts blank.
    run("TDBVar.PrintSalesSummary", "XF9");
    rpt::Report& empty = layout("QuickRepOut_SaleSum");
    EXPECT_EQ(caption(empty, "lOutSumAmt"), "销售金额：");
    EXPECT_EQ(caption(empty, "lClient_Name"), "客户名称：");
}

// A bill number is only ever a value; another unit's bill never shows.
TEST_F(ReceiptsTest, TheBillIsReadInTheCurrentUnitOnly) {
    // The first number holds quotes and, read as a value, matches no bill; XF9 does not exist; so
    // both find no rows.
    for (const char* billNo : {"XF1' or '1'='1", "XF9"}) {
        run("TDBVar.PrintConsumptionReceipt", billNo, "10");
        EXPECT_EQ(log.last().queryRows.at("QOutMemo"), 0) << billNo;
    }
    // Under unit 02, only that unit's XF1 is read: one M1 row of 9.
    TDBVar::state().CurComUnit_ID = "02";
    run("TDBVar.PrintOutReceipt");
    EXPECT_EQ(log.last().queryRows.at("QOutMemo"), 1);
    run("TDBVar.PrintSalesSummary");
    EXPECT_EQ(caption(layout("QuickRepOut_SaleSum"), "lOutSumNum"), "数量总计：9");
}

// The one-band layouts take the logo on that band whether the dialog asks for
// the header or the footer.
TEST_F(ReceiptsTest, TheLogoGoesOnTheOnlyBand) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A 40 × 20 picture: the logo takes its width from the picture and its left and top from the
    // dialog's image margins.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    ASSERT_TRUE(picture.save(folder.filePath("logo.png")));
    options.setText("eRptLogoPath", folder.filePath("logo.png"));
    options.setText("eImgLeftMargin", "12");
    options.setText("eImgTopMargin", "3");
    const struct {
        const char* routine;
        const char* layout;
        const char* band;
    } cases[] = {
        {"TDBVar.PrintConsumptionReceipt", "QuickRepXFD", "QRBand8"},
        {"TDBVar.PrintSalesSummary", "QuickRepOut_SaleSum", "QRBand_SaleSum"},
    };
    for (const auto& c : cases)
        for (bool header : {false, true}) {
            // The footer choice and the header choice both put the logo on the layout's single
            // band.
            options.setChecked("rbPageHead", header);
            run(c.routine);
            const rpt::Band& band = *printing::FillerSteps::BandNamed(layout(c.layout), c.band);
            const auto logo = std::find_if(band.items.begin(), band.items.end(), [](const rpt::Item& item) {
                return std::holds_alternative<rpt::Image>(item);
            });
            ASSERT_NE(logo, band.items.end()) << c.routine << " header " << header;
            EXPECT_EQ(rpt::common(*logo).left, 12) << c.routine;
            EXPECT_EQ(rpt::common(*logo).top, 3) << c.routine;
            EXPECT_EQ(rpt::common(*logo).width, 40) << c.routine;
        }
}

TEST_F(ReceiptsTest, WithoutTheRightNothingIsCreated) {
    // Right B2 is refused: each routine asks for it once, its message is answered Ok, and no form
    // is made.
    refused << "B2";
    for (const char* routine :
         {"TDBVar.PrintOutReceipt", "TDBVar.PrintConsumptionReceipt", "TDBVar.PrintSalesSummary"}) {
        messages.port.answer(ui::AnswerOk);
        run(routine);
        EXPECT_TRUE(log.forms.empty()) << routine;
    }
    EXPECT_EQ(asked, QStringList({"B2", "B2", "B2"}));
    // cbPrnFW stays unticked when the consumption receipt is refused.
    EXPECT_FALSE(options.checked("cbPrnFW"));
}

// Every bill number, unit id and card number enters as a quoted value.
TEST(ReceiptsSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    // The texts are built under DBKind "SQL" after FillSqlLang; the kind is set back to "FB" and
    // the dialect refilled before the comparison.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    TSysPara.RidClientPrize = "Y";
    // Each bill number, unit and card holds a quote, so the golden texts show how every value is
    // quoted.
    const printing::OutPrintBill plain{"XF'1", "01", {}};
    const printing::OutPrintBill services{"XF1", "0'1", {true, false, false}};
    std::map<QString, QString> texts;
    texts["out-receipt"] = printing::OutReceiptSql(plain);
    texts["consumption-receipt"] = printing::ConsumptionReceiptSql(services);
    texts["card-balance"] = printing::CardBalanceSql("01", "K'001");
    texts["sales-summary"] = printing::SalesSummarySql("XF'1", "01");
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    // Each key of the map names one golden file under printing/receipts.
    ExpectGoldenFiles("printing/receipts", texts);
}

} // namespace receiptstest
