// The batch note (QuickRep_BatNo) and the note with retail prices
// (QuickRep_A4) of TRpt_FH1_F on their installed layout files, filled by the
// small filler their print routines will follow.

#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/OutNotes/OutNotes.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"

#include "printing/layouts/Rpt_FH1NotesFiller.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"
#include "support/ServicesFixture.h"

#include <QTemporaryDir>

#include <algorithm>
#include <variant>

#include <gtest/gtest.h>

namespace rptfh1notestest {

using rptfh1notes::a4Note;
using rptfh1notes::batchNote;
using TMVars::Money;

// Default goods for every seeded line. A test replaces one field through a pointer to member, so
// only that column's text changes from case to case.
struct Goods {
    QString name = QStringLiteral("茶叶");
    QString pattern = QStringLiteral("250g");
    QString maker = QStringLiteral("杭州");
    QString dosage = QStringLiteral("片剂");
    QString barCode = QStringLiteral("6901234567892");
    QString batch = QStringLiteral("B1");
};

// Seeds the unit and client rows that addLine's lines point to, and resets the global print
// records. It then rebuilds the layout registry so that TRpt_FH1_F is created from registrations
// made for this test alone.
class Rpt_FH1Notes : public ServicesFixture {
  protected:
    Rpt_FH1Notes() {
        // Unit '1' and client C1 are the values addLine writes into Material_Unit and
        // Client_ID2/Client_Name.
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name) values('01','C1','西湖茶社')");
        // TSysPara and TPrnInfor are process-wide records that the tests change (JobPriceSale,
        // LessPaper, NoPrice). They are reset here and again in the destructor so that no flag
        // carries over into the next test.
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        // A fresh temporary directory stands as the workstation folder, next to the installed
        // layout folder that holds the layout files.
        printing::layouts::setLayoutFolders(workstation.path() + "/", installedlayouts::installedFolder());
        // The registry is cleared before registering, so forms registered by an earlier test never
        // remain.
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_FH1_F");
    }
    ~Rpt_FH1Notes() override {
        // The form is destroyed before the registry that created it is cleared and before the
        // layout folders are unset.
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
    }

    // One line of the bill: `quantity` at price i + 0.25, retail price i + 1,
    // the goods' job price i + 0.5.
    void addLine(const QString& bill, const Goods& goods, double quantity) {
        // The counter runs across every bill in one test, so each line gets its own goods id,
        // dosage-form id, RowNo and prices. For example, the third call gives G3, dosage id 3,
        // price 3.25, retail 4 and job price 3.5.
        ++order;
        const QString id = QString("G%1").arg(order);
        const QString dosage = QString::number(order);
        // Each line inserts its own dosage-form row under the counter's id, so the ids never
        // collide even when one test seeds several bills.
        database.exec("insert into cReagentType(ReagentType_ID,ReagentType_Name) values(" + dosage + "," +
                      db::quote(goods.dosage) + ")");
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Bar_No,"
                      "ReagentType_ID,Job_Price,Material_Unit,MidType_ID,mtInput_Date,Use_Flag) values(" +
                      db::quote(id) + "," + db::quote(goods.name) + "," + db::quote(goods.pattern) + "," +
                      db::quote(goods.maker) + "," + db::quote(goods.barCode) + "," + dosage + "," +
                      QString::number(order + 0.5) + ",'1','-','2006-01-20','Y')");
        // Every line gets the same validity date, so only the goods and the quantity tell lines
        // apart.
        database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                      "Out_UnitPrice,Retail_Price,Batch_No,Valid_Date,PerOut_Date,Client_ID2,Client_Name) "
                      "values('01'," +
                      QString::number(order) + "," + db::quote(bill) + "," + QString::number(order) + "," +
                      db::quote(id) + "," + QString::number(quantity) + "," + QString::number(order + 0.25) +
                      "," + QString::number(order + 1) + "," + db::quote(goods.batch) +
                      ",'2027-06-30','2006-01-20','C1','西湖茶社')");
    }
    // Line i has quantity i and price i + 0.25, so its amount is i × (i + 0.25), the figure the
    // tests' sums are built on.
    void addLines(const QString& bill, int lines) {
        for (int i = 1; i <= lines; ++i)
            addLine(bill, Goods{}, i);
    }

    // The view gives RefPrice the line's own retail price; the goods' job
    // price stands in for it here so that the two columns differ.
    static QString linesOf(const QString& bill) {
        // Ordering by RowNo prints the lines in the order addLine numbered them.
        return "select v.Material_Name, v.ReagentType_Name, v.Bar_No, v.Material_Pattern, "
               "v.MaterialUnit_Name,"
               " v.Create_Addr, v.Batch_No, v.Valid_Date, v.PerOut_Num, v.Out_UnitPrice, v.CurOut_Amt,"
               " v.Retail_Price, v.Job_Price as RefPrice, v.Client_Name, v.Client_ID2, v.PerOut_Date,"
               " v.OutBase_No from V_aOutMemo v where v.OutBase_No = " +
               db::quote(bill) + " order by v.RowNo";
    }
    // An empty pageMillimetres leaves the page size to printNote. Only the less-paper test passes
    // a shorter page.
    std::shared_ptr<const rpt::Document> print(const rptfh1notes::Note& note, const QString& bill, int rows,
                                               std::optional<double> pageMillimetres = {}) {
        return rptfh1notes::printNote(*form, note, linesOf(bill), rows, pageMillimetres);
    }

    // Blank texts are dropped, so the padding rows that fill a page, and items emptied by NoPrice,
    // count as nothing.
    static QStringList filled(const rpt::Document& pages, int page, const QString& item) {
        QStringList texts = rpt::itemText(pages, page, item);
        texts.removeAll(QString());
        return texts;
    }
    // Thousands separators are removed before parsing, e.g. "5,606.25" becomes 5606.25, so printed
    // subtotals and cell texts can be compared as Money.
    static Money sumOf(const QStringList& texts) {
        Money sum;
        for (QString text : texts)
            sum += Money::fromText(text.remove(','));
        return sum;
    }
    // Counts every detail band on the page, including the blank ones that pad it, unlike filled,
    // which counts only cells with text.
    static int detailBands(const rpt::Document& pages, int page) {
        int count = 0;
        for (const rpt::BandText& band : rpt::bandTexts(pages, page))
            count += band.bandKind == "detail" ? 1 : 0;
        return count;
    }
    // The first text the item printed on the page with that text, however
    // it wrapped (any text when `text` is null).
    static std::optional<rpt::TextRun> runOf(const rpt::Document& pages, int page, const QString& item,
                                             const QString& text = QString()) {
        // Newlines are removed from the run before comparing, so a text that wrapped inside its
        // cell still matches the whole string.
        for (const rpt::TextRun& run : rpt::pageText(pages, page))
            if (run.tag.itemName == item && (text.isNull() || run.text().remove('\n') == text))
                return run;
        return std::nullopt;
    }

    QTemporaryDir workstation;
    std::unique_ptr<printing::LayoutForm> form;
    // The running line counter used by addLine. It starts at zero for each test.
    int order = 0;
};

// With 25 lines, the batch note at 11 rows prints 11 + 11 + 3 on three pages, and the A4 note at
// 19 rows prints 19 + 6 on two.
TEST_F(Rpt_FH1Notes, EachPageSubtotalIsItsLinesAndTheTotalsTheirSum) {
    addLines("XS25", 25);
    // Line i: i × (i + 0.25); 25 lines sum to 5525 + 81.25 and 325 pieces.
    const Money amount = Money::fromText("5606.25");
    struct Case {
        rptfh1notes::Note note;
        int rows; // the lines the layout's own page holds
        int pages;
        QString quantity, amount, capitals; // the subtotal labels and the capitals
        QString totalQuantity, totalAmount;
    };
    const Case cases[] = {
        {batchNote, 11, 3, "lSumNumOut3", "lSumAmtOut3", "lOutBigAmt3", "lTotalSumNumOut3",
         "lTotalSumAmtOut3"},
        {a4Note, 19, 2, "QRLabel24", "QRLabel26", "lOutBigAmt4", "lTotalSumNumOut4", "lTotalSumAmtOut4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note.layout.toStdString());
        const auto pages = print(c.note, "XS25", c.rows);
        ASSERT_EQ(pages->pageCount(), c.pages);
        // Suffix "3" selects the batch note's cell names. The A4 note's cells carry a "2" suffix.
        const QString cell = c.note.suffix == "3" ? "lCurOut_Amt" : "lCurOut_Amt2";
        const QString number = c.note.suffix == "3" ? "lPerOut_Num" : "lPerOut_Num2";
        Money amounts;
        for (int page = 1; page <= c.pages; ++page) {
            SCOPED_TRACE(page);
            // Every page, the last one included, holds the full number of detail bands. On page 3
            // of the batch note, 3 lines are followed by 8 blank rows.
            EXPECT_EQ(detailBands(*pages, page), c.rows);
            const QStringList lines = filled(*pages, page, cell);
            // The lines that reach this page, e.g. batch page 3 gives min(11, 25 − 22) = 3.
            EXPECT_EQ(lines.size(), std::min(c.rows, 25 - (page - 1) * c.rows));
            // Each page's subtotal must equal only that page's own lines, not a running total from
            // page 1.
            EXPECT_EQ(sumOf(rpt::itemText(*pages, page, c.amount)), sumOf(lines));
            EXPECT_EQ(sumOf(rpt::itemText(*pages, page, c.quantity)), sumOf(filled(*pages, page, number)));
            EXPECT_EQ(rpt::itemText(*pages, page, "QRSysData1").join('|'), QString("第 %1 页").arg(page));
            EXPECT_EQ(rpt::itemText(*pages, page, "lOutPageCount" + c.note.suffix).join('|'),
                      QString("/ 共 %1 页").arg(c.pages));
            amounts += sumOf(lines);
        }
        // The page subtotals taken together must make up the whole bill.
        EXPECT_EQ(amounts, amount);
        // The grand totals and the amount in capitals are read only on the last page.
        EXPECT_EQ(rpt::itemText(*pages, c.pages, c.totalAmount).join('|'), "5,606.25");
        EXPECT_EQ(rpt::itemText(*pages, c.pages, c.totalQuantity).join('|'), TMVars::FormatQuantity(325));
        EXPECT_EQ(rpt::itemText(*pages, c.pages, c.capitals).join('|'),
                  TMVars::AmountInChineseCapitals(5606.25));
        // After printing, the layout must report no missing names.
        EXPECT_EQ(form->report(c.note.layout).missingNames(), QStringList());
    }
}

TEST_F(Rpt_FH1Notes, TheA4NoteUnderLessPaperEndsRightUnderItsLastLine) {
    // 22 lines on a page of 17 rows give 17 + 5, so only page 2's padding depends on LessPaper.
    addLines("XS22", 22);
    // A page holds 17 lines: header 93, 17 × 24 and footer 116 pixels, and
    // the margins of 20 mm.
    const double pageMillimetres = (93 + 17 * 24 + 116) * 25.4 / 96 + 20 + 0.5;
    for (const bool lessPaper : {false, true}) {
        SCOPED_TRACE(lessPaper);
        TPrnInfor.LessPaper = lessPaper;
        const auto pages = print(a4Note, "XS22", 17, pageMillimetres);
        ASSERT_EQ(pages->pageCount(), 2);
        EXPECT_EQ(detailBands(*pages, 1), 17);
        // Without LessPaper page 2 is padded to 17 bands. With it only its 5 lines (22 − 17)
        // print.
        EXPECT_EQ(detailBands(*pages, 2), lessPaper ? 5 : 17);
        EXPECT_EQ(filled(*pages, 2, "lPerOut_Num2").size(), 5);
        const std::vector<rpt::BandText> bands = rpt::bandTexts(*pages, 2);
        ASSERT_FALSE(bands.empty());
        EXPECT_EQ(bands.back().bandName, "QRBand_A4");
        // The closing band QRBand_A4 is printed as the summary under LessPaper and as the page
        // footer otherwise. Either way it is the last band on the page.
        EXPECT_EQ(bands.back().bandKind, lessPaper ? "summary" : "pageFooter");
        const auto lastLine = runOf(*pages, 2, "lPerOut_Num2", TMVars::FormatQuantity(22));
        const auto footer = runOf(*pages, 2, "QRLabel23");
        ASSERT_TRUE(lastLine && footer);
        // Where the line's band ends and the footer band starts: the cell
        // stands 1 below its band's top in a band of 24, "本页小计" 2 below
        // the footer's top. Without the flag twelve blank rows lie between.
        const double lineEnds = lastLine->rect.top() - 1 + 24;
        const double footerStarts = footer->rect.top() - 2;
        if (lessPaper)
            EXPECT_NEAR(footerStarts, lineEnds, 0.5);
        else
            EXPECT_GE(footerStarts, lineEnds + 12 * 24);
        // Page 2's five lines: 18.25 × 18 + … + 22.25 × 22.
        EXPECT_EQ(rpt::itemText(*pages, 2, "QRLabel26").join('|'), "2,035.00");
        EXPECT_EQ(rpt::itemText(*pages, 2, "QRSysData1").join('|'), "第 2 页");
    }
}

// A single line with retail price 2, job price 1.5, dosage form 片剂 and a bar code. JobPriceSale
// "Y" puts the job price into the retail column, and the bar-code tick puts the bar code into the
// dosage column.
TEST_F(Rpt_FH1Notes, TheA4ColumnsFollowTheOptions) {
    addLines("XS1", 1);
    // Line 1: retail price 2, job price 1.5; dosage form 片剂.
    struct Case {
        const char* jobPriceSale;
        bool barCodeTick;
        const char* retail;
        const char* dosage;
    };
    const Case cases[] = {
        {"Y", false, "1.50", "片剂"},
        {"N", false, "2.00", "片剂"},
        {"", true, "2.00", "6901234567892"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobPriceSale);
        // Cases "N" and "" both print the line's own retail price, 2.00.
        TSysPara.JobPriceSale = c.jobPriceSale;
        printing::MemoryOptions options;
        options.setChecked("cbViewOutBar_No", c.barCodeTick);
        // The scope lasts only for this iteration, so each case prints under its own options.
        printing::CurrentDialogScope dialog(options);
        const auto pages = print(a4Note, "XS1", 19);
        EXPECT_EQ(filled(*pages, 1, "lRetail_Price2").join('|'), c.retail);
        // A long bar code wraps in the narrow column.
        EXPECT_EQ(filled(*pages, 1, "lReagentType_ID2").join('|').remove('\n'), c.dosage);
        // The unit price, 1 + 0.25, stays the same whatever the options are.
        EXPECT_EQ(filled(*pages, 1, "lOut_UnitPrice2").join('|'), "1.25");
    }
}

// Each pair of cases sits on a column's boundary. At the boundary length the text keeps its size,
// and one byte more prints it smaller, e.g. a 22-byte batch-note name prints at 10 pt and a
// 23-byte one at 9 pt.
TEST_F(Rpt_FH1Notes, LongTextsPrintSmallerFromTheirBoundary) {
    // Texts of n GBK bytes: Chinese characters count 2.
    const auto bytes = [](int n) { return QString(n / 2, QChar(0x8336)) + QString(n % 2, 'A'); };
    struct Case {
        rptfh1notes::Note note;
        bool a4PaperTick;
        const char* item;
        // The pointer to member names the Goods field that is lengthened in this case.
        QString Goods::*column;
        int length;
        double points;
    };
    const Case cases[] = {
        {batchNote, false, "lMaterial_Name", &Goods::name, 22, 10},
        {batchNote, false, "lMaterial_Name", &Goods::name, 23, 9},
        {batchNote, false, "lMaterial_Pattern", &Goods::pattern, 15, 10},
        {batchNote, false, "lMaterial_Pattern", &Goods::pattern, 16, 9},
        {batchNote, false, "lCreate_Addr", &Goods::maker, 12, 9},
        {batchNote, false, "lCreate_Addr", &Goods::maker, 13, 7},
        {a4Note, false, "lMaterial_Name2", &Goods::name, 14, 9},
        {a4Note, false, "lMaterial_Name2", &Goods::name, 15, 7},
        {a4Note, false, "lMaterial_Pattern2", &Goods::pattern, 10, 9},
        {a4Note, false, "lMaterial_Pattern2", &Goods::pattern, 11, 7},
        {a4Note, false, "lReagentType_ID2", &Goods::dosage, 5, 9},
        {a4Note, false, "lReagentType_ID2", &Goods::dosage, 6, 7},
        {a4Note, true, "lCreate_Addr2", &Goods::maker, 5, 9},
        {a4Note, true, "lCreate_Addr2", &Goods::maker, 6, 7},
        {a4Note, false, "lCreate_Addr2", &Goods::maker, 10, 9},
        {a4Note, false, "lCreate_Addr2", &Goods::maker, 11, 7},
        {a4Note, true, "lBatch_No2", &Goods::batch, 8, 9},
        {a4Note, true, "lBatch_No2", &Goods::batch, 9, 7},
        {a4Note, false, "lBatch_No2", &Goods::batch, 12, 9},
        {a4Note, false, "lBatch_No2", &Goods::batch, 13, 7},
    };
    // Each case prints its own one-line bill, so only that case's text appears. The line counter
    // keeps the goods ids distinct across bills.
    int bill = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.length << " bytes, A4 paper " << c.a4PaperTick);
        Goods goods;
        goods.*c.column = bytes(c.length);
        const QString billNo = QString("XSF%1").arg(++bill);
        addLine(billNo, goods, 1);
        printing::MemoryOptions options;
        // The A4 paper tick lowers the A4 note's boundaries for the maker (10 to 5 bytes) and the
        // batch (12 to 8 bytes).
        options.setChecked("cbPrnA4", c.a4PaperTick);
        printing::CurrentDialogScope dialog(options);
        const auto pages = print(c.note, billNo, 5);
        // The run is looked up by its full text, so a wrapped text still counts as one run.
        const auto run = runOf(*pages, 1, c.item, goods.*c.column);
        ASSERT_TRUE(run);
        EXPECT_EQ(run->font.points, c.points);
    }
}

TEST_F(Rpt_FH1Notes, TheNoPriceFlagEmptiesPricesAmountsAndTotalsWhileQuantitiesPrint) {
    addLines("XS3", 3);
    struct Case {
        rptfh1notes::Note note;
        QStringList quantities; // print with or without the flag
        QStringList prices;     // print only without it
    };
    const Case cases[] = {
        {batchNote,
         {"lPerOut_Num", "lSumNumOut3", "lTotalSumNumOut3"},
         {"lOut_UnitPrice", "lCurOut_Amt", "lSumAmtOut3", "lTotalSumAmtOut3", "lOutBigAmt3"}},
        {a4Note,
         {"lPerOut_Num2", "QRLabel24", "lTotalSumNumOut4"},
         {"lOut_UnitPrice2", "lCurOut_Amt2", "lRetail_Price2", "QRLabel26", "lTotalSumAmtOut4",
          "lOutBigAmt4"}},
    };
    for (const Case& c : cases)
        for (const bool noPrice : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.note.layout.toStdString() << " no price " << noPrice);
            // TPrnInfor is global. The fixture's destructor resets it after the test.
            TPrnInfor.NoPrice = noPrice;
            const auto pages = print(c.note, "XS3", 5);
            for (const QString& item : c.quantities)
                EXPECT_FALSE(filled(*pages, 1, item).isEmpty()) << item.toStdString();
            for (const QString& item : c.prices)
                EXPECT_EQ(filled(*pages, 1, item).isEmpty(), noPrice) << item.toStdString();
        }
}

// The notes' own routines over these layout files, printed at once.
class Rpt_FH1NoteRoutines : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Seeds the shared print bills, then fills in the server date, goods word and current unit. It
    // grants every right check, registers the layouts and out-notes so that routines can be found
    // by name, and sets the title and preparer options.
    Rpt_FH1NoteRoutines() {
        // The seed returns a message, and any text other than an empty string fails the test.
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::state().ServerDateText = printseed::billDate;
        TSysPara.GoodsWord = "商品";
        TDBVar::state().CurComUnit_ID = printseed::unit;
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        bindings().rightCheck = [](const QString&) { return true; };
        printing::layouts::registerPrintLayouts();
        printing::outnotes::RegisterOutNotes();
        options.setText("eTitleOut", "出库单");
        options.setText("eRptMan", "张三");
    }
};

TEST_F(Rpt_FH1NoteRoutines, OnPaper210WideTheRetailPriceNoteFitsItsPage) {
    // The routine moves the right-hand columns, their heads, rules and
    // footer items by name; one the layout lacked would stay where it was
    // designed, past the narrower page's edge.
    for (const bool a4Paper : {false, true}) {
        SCOPED_TRACE(a4Paper);
        options.setChecked("cbPrnA4", a4Paper);
        const auto pages = printAtOnce("TZwVar.PrintOutBatchRetailNote", printseed::outBill);
        ASSERT_TRUE(pages);
        const rpt::PageFormat& format = pages->page(1).format;
        // Paper widths are in tenths of a millimetre: 2100 is 210 mm.
        EXPECT_EQ(format.paperWidth, a4Paper ? 2100 : 2731);
        // The printable right edge in 96-dpi pixels, with one pixel of slack. For example, with a
        // right margin of 100 it is 2000 × 96 / 254 ≈ 755.9, plus 1.
        const double right = (format.paperWidth - format.rightMargin) * 96 / 254.0 + 1;
        double widest = 0;
        for (const rpt::Entry& entry : pages->page(1).entries) {
            // Text runs count only if they print something, while rules count at both of their
            // ends.
            if (const auto* text = std::get_if<rpt::TextRun>(&entry); text && !text->text().isEmpty())
                widest = std::max(widest, text->rect.right());
            else if (const auto* line = std::get_if<rpt::LineEntry>(&entry))
                widest = std::max({widest, line->from.x(), line->to.x()});
        }
        EXPECT_LE(widest, right);
        // The content must also reach within 30 pixels of the edge, so the check fails if the
        // columns ended far short of it.
        EXPECT_GT(widest, right - 30);
    }
}

} // namespace rptfh1notestest
