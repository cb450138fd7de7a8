// The price labels, the VAT invoice list and the clinic receipt as their
// routines print them on the installed layouts: which slots of a label row
// print and what they show, the name's size by its length, the VAT list's
// prices and digit boxes, and the receipt's items two to a row.

#include "printing/layouts/RptPos/RptPos.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/PreviewView.h"
#include "platform/text/Gbk.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/Preview/PreviewWindow.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/Preprinted/Preprinted.h"
#include "printing/routines/PriceLabels/PriceLabels.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/RoutinePrints.h"
#include "printing/support/ShownPreviews.h"

#include "support/ServicesFixture.h"

#include <QApplication>
#include <QSet>

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace rptpostest {

// The texts one detail band printed, by item name.
using BandTexts = std::map<QString, QString>;

struct DetailBand {
    BandTexts texts;
    int frames = 0; // frame entries drawn
};

// The detail bands of each page in print order; a band that printed nothing
// shows only when a later band of its page printed something.
std::vector<std::vector<DetailBand>> detailBands(const rpt::Document& pages) {
    std::vector<std::vector<DetailBand>> all;
    for (int pageNo = 1; pageNo <= pages.pageCount(); ++pageNo) {
        std::map<int, DetailBand> bands;
        for (const rpt::Entry& entry : pages.page(pageNo).entries) {
            const rpt::EntryTag& tag = rpt::tagOf(entry);
            if (tag.bandKind != QLatin1String("detail"))
                continue;
            DetailBand& band = bands[tag.bandOrdinal];
            if (const auto* text = std::get_if<rpt::TextRun>(&entry))
                band.texts[tag.itemName] = text->text();
            else if (tag.itemName.startsWith(QLatin1String("QRShape")))
                ++band.frames;
        }
        // The first row of a page always prints: the bands before it are
        // the page's heads.
        const int first = bands.empty() ? 0 : bands.begin()->first;
        std::vector<DetailBand> page(bands.empty() ? 0 : std::size_t(bands.rbegin()->first - first + 1));
        for (auto& [ordinal, band] : bands)
            page[std::size_t(ordinal - first)] = std::move(band);
        all.push_back(std::move(page));
    }
    return all;
}

// The text runs of an item over every page.
std::vector<rpt::TextRun> runsOf(const rpt::Document& pages, const QString& itemName) {
    std::vector<rpt::TextRun> runs;
    for (int pageNo = 1; pageNo <= pages.pageCount(); ++pageNo)
        for (const rpt::Entry& entry : pages.page(pageNo).entries)
            if (const auto* text = std::get_if<rpt::TextRun>(&entry); text && text->tag.itemName == itemName)
                runs.push_back(*text);
    return runs;
}

// The installed form, counting the label rows its sheets feed.
class CountingForm : public TRptPos_F {
  public:
    explicit CountingForm(int& rowsFed)
        : TRptPos_F(
              [](const QString& name) { return printing::layouts::loadLayoutOrSay("TRptPos_F", name); }),
          rowsFed_(rowsFed) {}

    rpt::Report& report(const QString& name) override {
        rpt::Report& layout = TRptPos_F::report(name);
        if (!counting_.contains(name)) {
            counting_.insert(name);
            std::function<void(bool&)> feed = layout.needData;
            int* rows = &rowsFed_;
            layout.needData = [feed, rows](bool& more) {
                if (feed)
                    feed(more);
                if (more)
                    ++*rows;
            };
        }
        return layout;
    }

  private:
    int& rowsFed_;
    QSet<QString> counting_;
};

// Goods L01..L22 named 货品1..货品22 with their own codes; working date
// 2024-06-01, unit 01 "东方诊所".
class RptPos : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    RptPos() {
        TDBVar::state().CurComUnit_Name = "东方诊所";
        TMVars::SetLoginDate(QDate(2024, 6, 1));
        for (const char* unit :
             {"update or insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')",
              "update or insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('2','次')",
              "update or insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('3','瓶')"})
            database.exec(QString::fromUtf8(unit));
        for (int i = 1; i <= 22; ++i)
            addGoods(QString("L%1").arg(i, 2, 10, QChar('0')), QString("货品%1").arg(i),
                     QString("S%1").arg(i));
        printing::layouts::registerPrintLayouts();
        printing::layoutForms().add("TRptPos_F", [this] { return std::make_unique<CountingForm>(rowsFed); });
        printing::RegisterPriceLabels();
        printing::RegisterPreprinted();
        options.setText("eTitlePrice", "百佳超市");
    }
    ~RptPos() override { TPrnInfor = TPrnInforRecord{}; }

    void addGoods(const QString& id, const QString& name, const QString& selfDef,
                  const QString& pattern = "500g", const QString& unitId = "1") {
        database.exec("insert into aMaterial(Material_ID,Material_Name,SelfDef_No,MidType_ID,mtInput_Date,"
                      "Use_Flag,Material_Pattern,Material_Unit,Create_Addr,Bar_No,Retail_Price,Job_Price,"
                      "Gen_Name,SelfPay_Type) values(" +
                      db::quote(id) + "," + db::quote(name) + "," + db::quote(selfDef) +
                      ",'-','2006-01-20','Y'," + db::quote(pattern) + "," + db::quote(unitId) +
                      ",'杭州','6901234567890',12.5,11,'通用','20%')");
    }
    void line(const QString& bill, int row, const QString& goodsId, double quantity, double price) {
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,Invoice_No,Out_Name) "
                    "values('01',%1,%2,%3,%4,%5,%6,'2006-01-20','C1','王芳','FP01','李会计')")
                .arg(row)
                .arg(db::quote(bill))
                .arg(row)
                .arg(db::quote(goodsId))
                .arg(quantity)
                .arg(price, 0, 'f', 4));
    }

    // The label sheet of the goods the statement selects.
    std::shared_ptr<const rpt::Document> labels(const QString& style, bool three, const QString& sql) {
        options.setChecked("rbPrice_Three", three);
        printed.clear();
        rowsFed = 0;
        const printing::DirectPrintScope direct;
        printing::PrintCall call{options, sql, {}, style};
        EXPECT_TRUE(printing::routines().run("TDBVar.PrintPriceLabels", call));
        return printed.empty() ? nullptr : printed.front();
    }
    // The first n goods of L01..L22.
    static QString firstGoods(int n) {
        return QString(
                   "select * from V_aMaterial where Material_ID between 'L01' and 'L%1' order by Material_ID")
            .arg(n, 2, 10, QChar('0'));
    }

    // The pages of the preview the routine showed, and its title; the
    // windows are released.
    std::shared_ptr<const rpt::Document> previewed(const char* routine, const QString& billNo,
                                                   QString* title = nullptr) {
        EXPECT_TRUE(printing::routines().run(routine, {options, {}, billNo, {}}));
        std::shared_ptr<const rpt::Document> pages;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TPreview_F*>(top); preview && preview->isVisible())
                pages = preview->QRPreview1->document();
        const QStringList titles = shownpreviews::takeShownPreviews();
        if (title)
            *title = titles.value(0);
        return pages;
    }

    int rowsFed = 0; // label rows the sheets printed
};

// Slots fill in reading order and never wrap round: a row's slots past the
// last goods print nothing, not even their frames or title, and the blank
// rows after it fill the page.
TEST_F(RptPos, LabelSlotsFillInOrderAndLeftoverSlotsPrintNothing) {
    const struct {
        bool three;
        int labels;
        std::vector<std::vector<int>> rows; // labels in each row, by page
    } cases[] = {
        {true, 4, {{3, 1, 0, 0, 0, 0, 0}}},
        {true, 18, {{3, 3, 3, 3, 3, 3, 0}}},
        {true, 19, {{3, 3, 3, 3, 3, 3, 1}}},
        {true, 20, {{3, 3, 3, 3, 3, 3, 2}}},
        {false, 11, {{2, 2, 2, 2, 2}, {1, 0, 0, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 labels, %2 a row").arg(c.labels).arg(c.three ? 3 : 2).toStdString());
        const auto pages = labels("成批彩打", c.three, firstGoods(c.labels));
        ASSERT_TRUE(pages);
        const std::vector<int> slotNumbers = c.three ? std::vector<int>{3, 4, 5} : std::vector<int>{6, 7};
        const int framesPerSlot = c.three ? 2 : 4;
        // Title, "品名:", name, number, unit, origin, barcode, price; on two a
        // row also the level, the checker, both price captions and the
        // member price.
        const int textsPerSlot = c.three ? 8 : 13;
        const auto bands = detailBands(*pages);
        ASSERT_EQ(bands.size(), c.rows.size());
        // Every row of every page is fed, the blank ones included.
        EXPECT_EQ(std::size_t(rowsFed), c.rows.size() * c.rows[0].size());
        int next = 1;
        for (std::size_t page = 0; page < bands.size(); ++page) {
            ASSERT_LE(bands[page].size(), c.rows[page].size()) << "page " << page + 1;
            for (std::size_t row = 0; row < bands[page].size(); ++row) {
                const DetailBand& band = bands[page][row];
                const int filled = c.rows[page][row];
                EXPECT_EQ(band.frames, filled * framesPerSlot) << "row " << row + 1;
                EXPECT_EQ(int(band.texts.size()), filled * textsPerSlot) << "row " << row + 1;
                for (int slot = 0; slot < filled; ++slot) {
                    const QString k = QString::number(slotNumbers[std::size_t(slot)]);
                    EXPECT_EQ(band.texts.count("lMaterial_Name" + k) ? band.texts.at("lMaterial_Name" + k)
                                                                     : "",
                              QString("货品%1").arg(next));
                    EXPECT_EQ(band.texts.count("lTitle" + k) ? band.texts.at("lTitle" + k) : "", "百佳超市");
                    ++next;
                }
            }
        }
        EXPECT_EQ(next, c.labels + 1);
    }
}

// The lines of a label from its goods: a blank own code gives way to the
// goods id, the generic-name style adds the generic name; the member price
// on two a row unless it is left out.
TEST_F(RptPos, LabelLinesFromTheGoods) {
    addGoods("M1", "无自编码", "  ", "10片");
    const QString one = "select * from V_aMaterial where Material_ID='M1'";
    const struct {
        const char* style;
        bool three;
        bool noMemberPrice;
        const char* number;
        const char* memberPrice; // nullptr: none printed
    } cases[] = {
        {"成批彩打", true, false, "M1", nullptr},
        {"彩打(含通用名)", true, false, "M1 通用名:通用", nullptr},
        {"成批彩打", false, false, "M1", "11.00"},
        {"成批彩打", false, true, "M1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2 a row").arg(c.style).arg(c.three ? 3 : 2).toStdString());
        options.setChecked("cbNoneJobPrice", c.noMemberPrice);
        const auto pages = labels(c.style, c.three, one);
        ASSERT_TRUE(pages);
        const auto bands = detailBands(*pages);
        ASSERT_FALSE(bands.empty() || bands[0].empty());
        const BandTexts& texts = bands[0][0].texts;
        const QString k = c.three ? "3" : "6";
        const std::pair<QString, QString> lines[] = {
            {"lMaterial_Name" + k, "无自编码"},
            {"lSelfDef_No" + k, c.number},
            {"lMaterialUnit_Name" + k, "单位:盒 规格:10片"},
            {"lCreate_Addr" + k, "产地:杭州"},
            {"lBar_No" + k, "条码:6901234567890"},
            {"lRetail_Price" + k, "12.50"},
        };
        for (const auto& [item, expected] : lines)
            EXPECT_EQ(texts.count(item) ? texts.at(item) : "", expected) << item.toStdString();
        if (!c.three) {
            EXPECT_EQ(texts.count("lJob_Price6") ? texts.at("lJob_Price6") : "",
                      c.memberPrice ? c.memberPrice : "");
            EXPECT_EQ(texts.count("lJob_Price60") > 0, c.memberPrice != nullptr);
        }
    }
}

// The name prints smaller the more bytes it has, at each step of each sheet.
TEST_F(RptPos, LabelNameSizeByByteLength) {
    const struct {
        bool three;
        std::vector<std::pair<int, double>> sizes; // bytes, points
    } cases[] = {
        {true, {{20, 12}, {21, 11}, {22, 11}, {23, 10}, {24, 10}, {25, 9}, {26, 9}, {27, 8}}},
        {false, {{26, 12}, {27, 11}, {28, 11}, {29, 10}, {30, 10}, {31, 9}, {32, 9}, {33, 8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.three ? "three a row" : "two a row");
        database.exec("delete from aMaterial where Material_ID like 'N%'");
        std::map<QString, double> wanted;
        for (const auto& [bytes, points] : c.sizes) {
            // Two bytes a Chinese character, one for the odd byte.
            const QString name = QString(bytes / 2, QChar(0x836F)) + (bytes % 2 ? "A" : "");
            ASSERT_EQ(text::gbkLength(name), bytes);
            addGoods(QString("N%1").arg(bytes), name, "S");
            wanted[name] = points;
        }
        const auto pages =
            labels("成批彩打", c.three,
                   "select * from V_aMaterial where Material_ID like 'N%' order by Material_ID");
        ASSERT_TRUE(pages);
        int seen = 0;
        for (const QString& item : c.three
                                       ? QStringList{"lMaterial_Name3", "lMaterial_Name4", "lMaterial_Name5"}
                                       : QStringList{"lMaterial_Name6", "lMaterial_Name7"})
            for (const rpt::TextRun& run : runsOf(*pages, item)) {
                EXPECT_EQ(run.font.points, wanted.at(run.text())) << text::gbkLength(run.text());
                ++seen;
            }
        EXPECT_EQ(seen, int(c.sizes.size()));
    }
}

// The VAT list prints prices and amounts without the 17 % tax; the amount's
// digits go into the boxes from the fen up, each inside its box.
TEST_F(RptPos, VatListLinesWithoutTaxInTheDigitBoxes) {
    addGoods("V1", "阿莫西林", "A1");
    line("XS1", 1, "V1", 123.4667, 11.70); // amount 1444.56 with the tax
    QString title;
    const auto pages = previewed("TDBVar.PrintVatInvoiceList", "XS1", &title);
    ASSERT_TRUE(pages);
    EXPECT_EQ(title, "增值税发票清单(套打)");
    const auto bands = detailBands(*pages);
    ASSERT_FALSE(bands.empty() || bands[0].empty());
    const DetailBand& first = bands[0][0];
    EXPECT_EQ(first.texts.at("lMaterial_Name"), "阿莫西林");
    EXPECT_EQ(first.texts.at("lOut_UnitPrice"), "10.000000");
    const char* const boxes[] = {"7", "6", "4", "3", "2", "1", "", "", ""};
    for (int box = 1; box <= 9; ++box) {
        const QString name = QString("l%1").arg(box);
        EXPECT_EQ(first.texts.count(name) ? first.texts.at(name) : "", boxes[box - 1]) << box;
    }
    // Every digit of the first line lies within its box.
    for (int box = 1; box <= 6; ++box)
        for (const rpt::TextRun& run : runsOf(*pages, QString("l%1").arg(box)))
            for (const rpt::TextLine& digit : run.lines) {
                EXPECT_GE(digit.pos.x(), run.rect.left()) << box;
                EXPECT_LE(digit.pos.x() + digit.width, run.rect.right()) << box;
            }
}

// Three items make two rows, the second with its right half empty; without
// the item list the receipt has no item rows.
TEST_F(RptPos, ReceiptItemsTwoToARow) {
    addGoods("C1", "当归", "A", "10g");
    addGoods("C'2", "阿莫西林", "B", "0.25g");
    addGoods("C3", "血常规", "C", "次", "2");
    line("MZ1", 1, "C1", 2, 3.5);
    line("MZ1", 2, "C'2", 1, 12.5);
    line("MZ1", 3, "C3", 1, 10);
    options.setText("eMediBarNo", "100");
    for (bool withoutItems : {false, true}) {
        SCOPED_TRACE(withoutItems ? "without items" : "with items");
        options.setChecked("cbNotPrnMateMemo", withoutItems);
        QString title;
        const auto pages = previewed("TDBVar.PrintClinicFeeReceipt", "MZ1", &title);
        ASSERT_TRUE(pages);
        EXPECT_EQ(title, "门诊收费专用收据(套打)");
        const auto bands = detailBands(*pages);
        ASSERT_EQ(bands.size(), 1u);
        if (withoutItems) {
            EXPECT_TRUE(bands[0].empty());
            continue;
        }
        ASSERT_EQ(bands[0].size(), 2u);
        const BandTexts& first = bands[0][0].texts;
        EXPECT_EQ(first.at("lName_Pattern1"), "当归(10g)");
        EXPECT_EQ(first.at("lNum_Price1"), "2盒×3.5000=7.0000");
        EXPECT_EQ(first.at("lSelfPay_Type1"), "20%");
        // The goods id with a quote finds its self-pay ratio.
        EXPECT_EQ(first.at("lSelfPay_Type2"), "20%");
        EXPECT_EQ(first.at("lName_Pattern2"), "阿莫西林(0.25g)");
        const BandTexts& second = bands[0][1].texts;
        EXPECT_EQ(second.at("lName_Pattern1"), "血常规(次)");
        for (const char* right : {"lName_Pattern2", "lNum_Price2", "lSelfPay_Type2"})
            EXPECT_EQ(second.count(right), 0u) << right;
    }
}

} // namespace rptpostest

namespace rptpostest {

// Each layout as its routine prints it, proven by its band texts and page
// images against the reviewed files.
class RptPosGolden : public RptPos {};

TEST_F(RptPosGolden, EachLayoutThroughItsRoutine) {
    addGoods("V1", "阿莫西林胶囊", "A1", "0.25g×24粒");
    addGoods("V2", "复方甘草片", "A2", "100片", "3");
    line("XS1", 1, "V1", 123.4667, 11.70);
    line("XS1", 2, "V2", 3, 5.85);
    line("MZ1", 1, "V1", 2, 3.5);
    line("MZ1", 2, "V2", 1, 12.5);
    line("MZ1", 3, "L01", 1, 10);
    // The receipt sums the two medicines under 西药.
    database.exec(
        "update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('1','西药')");
    database.exec("update aMaterial set Material_BigType='1' where Material_ID in ('V1','V2')");
    options.setText("eMediBarNo", "20240601001");
    ASSERT_TRUE(TMVars::WriteLineToFile("王审", TMVars::EmdPath("MatePriceMan")));

    const struct {
        const char* name;
        std::function<std::shared_ptr<const rpt::Document>()> print;
    } cases[] = {
        {"QuickRepPriceLabel-single",
         [this] {
             printed.clear();
             const printing::DirectPrintScope direct;
             EXPECT_TRUE(printing::routines().run("TDBVar.PrintPriceLabels", {options, {}, "L02", "样式一"}));
             return printed.empty() ? nullptr : printed.front();
         }},
        {"QuickRepPriceLblBat-4labels", [this] { return labels("成批彩打", true, firstGoods(4)); }},
        {"QuickRepPriceLbl2-3labels", [this] { return labels("彩打(含通用名)", false, firstGoods(3)); }},
        {"QuickRepAddTax-2lines", [this] { return previewed("TDBVar.PrintVatInvoiceList", "XS1"); }},
        {"QuickRepMediFee-3items", [this] { return previewed("TDBVar.PrintClinicFeeReceipt", "MZ1"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pages = c.print();
        ASSERT_TRUE(pages);
        const QString name = QStringLiteral("TRptPos_F/") + c.name;
        printgolden::expectBandText(*pages, name);
        printgolden::expectPageImages(*pages, name);
    }
}

} // namespace rptpostest
