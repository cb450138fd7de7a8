// The stocktaking sheet and the repair settlement list with the program's own
// layout files, filled the way their print routines fill them: the sheet's
// lines, blank rows and sums, the price rights, where the signers print; the
// settlement's service lines and its total; and the smaller print of long
// texts on the bound lists.

#include "printing/layouts/QROut/QROut.h"

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"

#include "printing/layouts/LayoutFillers.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/ShownPreviews.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace qroutchecktest {

using shownpreviews::detailRows;
using shownpreviews::filledTexts;

using installedlayouts::installedFolder;

std::unique_ptr<TQROut_F> newForm() {
    return std::make_unique<TQROut_F>(
        [](const QString& name) { return printing::layouts::loadLayoutOrSay("TQROut_F", name); });
}

// Goods G01..G20: cost 2.50, retail 4.00. Sheet PD1 counts one more of each
// than the book stock (remain = the line number), so every line is 1 over,
// worth 2.50. G02 and G03 carry a pattern (pack size) and a maker on either side
// of the length where they print small (measured with the line end: 15 and
// 19 bytes).
QString patternOf(int goods) {
    return goods == 2   ? QStringLiteral("规格型号长长a")
           : goods == 3 ? QStringLiteral("规格型号长长")
                        : "500g";
}
QString originOf(int goods) {
    return goods == 2   ? QStringLiteral("浙江省杭州市西湖a")
           : goods == 3 ? QStringLiteral("浙江省杭州市西湖")
                        : "杭州";
}

// Runs each statement through `exec`.
void seedStocktaking(const std::function<void(const QString&)>& exec) {
    exec("insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','东方茶行')");
    for (int i = 1; i <= 20; ++i) {
        const QString id = QStringLiteral("G%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString pattern = patternOf(i);
        const QString origin = originOf(i);
        exec(QStringLiteral("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                            "Use_Flag,Cost_Price,Retail_Price,Material_Pattern,Create_Addr) "
                            "values(%1,%2,'-','2006-01-20','Y',2.5,4,%3,%4)")
                 .arg(db::quote(id), db::quote(QStringLiteral("茶叶%1").arg(i)), db::quote(pattern),
                      db::quote(origin)));
        exec(QStringLiteral("insert into aCheck(ComUnit_ID,List_No,Chk_No,Chk_Date,StorePos_ID,Chk_Man,"
                            "Input_Man,Input_Date,Remark,Row_No,Material_ID,Remain_Num,Chk_Num) "
                            "values('01',%1,'PD1','2006-01-20',1,'老王','店长','2006-01-20','月末',%1,"
                            "%2,%1,%3)")
                 .arg(i)
                 .arg(db::quote(id))
                 .arg(i + 1));
    }
    // PD2: three lines of goods costing 0.125, each 1 over: 0.125 a line.
    exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Cost_Price) "
         "values('G21','散茶','-','2006-01-20','Y',0.125)");
    for (int line = 1; line <= 3; ++line)
        exec(QStringLiteral(
                 "insert into aCheck(ComUnit_ID,List_No,Chk_No,Chk_Date,StorePos_ID,Row_No,Material_ID,"
                 "Remain_Num,Chk_Num) values('01',%1,'PD2','2006-01-20',1,%2,'G21',1,2)")
                 .arg(20 + line)
                 .arg(line));
}

// Every text the item printed on the page, empty ones left out, joined by "|".
// The page the item printed something on; 0 when none.
int pageOf(const rpt::Document& pages, const QString& item) {
    for (int page = 1; page <= pages.pageCount(); ++page)
        if (!filledTexts(pages, page, item).isEmpty())
            return page;
    return 0;
}

// The title of the preview window the form opened; empty when it opened none.
// Every preview window is closed after.
QString previewTitle() {
    return shownpreviews::takeShownPreviews().join('|');
}

class StocktakingSheet : public ServicesFixture {
  protected:
    StocktakingSheet() {
        seedStocktaking([this](const QString& sql) { database.exec(sql); });
        TSysPara = TSysParaRecord();
        TSysPara.ChkCostPrice = "Y";
        TSysPara.ChkRetailPrice = "Y";
        TPrnInfor = TPrnInforRecord{};
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        printing::layouts::setLayoutFolders(workstation.path() + "/", installedFolder());
    }
    ~StocktakingSheet() override {
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }

    // The first `lines` lines of sheet PD1 as the sheet's routine prints
    // them: `rows` lines a page, the last page padded with blank rows, on a
    // page `pageMillimetres` long (none: the layout's own A4).
    std::shared_ptr<const rpt::Document> sheet(int lines, int rows = 17,
                                               std::optional<double> pageMillimetres = std::nullopt,
                                               const QString& sheetNo = "PD1") {
        form = newForm();
        return layoutfillers::stocktakingSheet(*form, sheetNo, lines, rows, pageMillimetres);
    }

    QTemporaryDir workstation;
    std::unique_ptr<TQROut_F> form;
};

// 155 mm of paper leave room for the head, 17 rows and the foot.
constexpr double seventeenRowPage = 155;

TEST_F(StocktakingSheet, TwentyLinesAtSeventeenAPagePadTheSecondPageAndSumEveryLine) {
    const auto pages = sheet(20, 17, seventeenRowPage);
    ASSERT_TRUE(pages);
    ASSERT_GE(pages->pageCount(), 2);
    EXPECT_EQ(detailRows(*pages, 1), 17);
    EXPECT_EQ(filledTexts(*pages, 1, "lxhCheck").split('|').size(), 17);
    EXPECT_EQ(filledTexts(*pages, 2, "lxhCheck"), "18|19|20");
    EXPECT_EQ(filledTexts(*pages, 2, "lMaterial_Name"), "茶叶18|茶叶19|茶叶20");
    EXPECT_EQ(detailRows(*pages, 2), 17); // 3 lines and 14 blank rows
    EXPECT_EQ(filledTexts(*pages, 2, "lRemain_Num"), TMVars::FormatQuantity(18) + "|" +
                                                         TMVars::FormatQuantity(19) + "|" +
                                                         TMVars::FormatQuantity(20));
    EXPECT_EQ(filledTexts(*pages, 1, "lCost_Price").split('|').first(), TMVars::FormatAmount(2.5));
    EXPECT_EQ(filledTexts(*pages, 1, "lOdd_Amt").split('|').first(), TMVars::FormatAmount(2.5));

    const int last = pages->pageCount();
    EXPECT_EQ(pageOf(*pages, "lSumRemain_Num"), last);
    EXPECT_EQ(filledTexts(*pages, last, "lSumRemain_Num"), TMVars::FormatQuantity(210));
    EXPECT_EQ(filledTexts(*pages, last, "lSumChk_Num"), TMVars::FormatQuantity(230));
    EXPECT_EQ(filledTexts(*pages, last, "lSumOdd_Num"), TMVars::FormatQuantity(20));
    EXPECT_EQ(filledTexts(*pages, last, "lSumOdd_Amt"), TMVars::FormatAmount(50));

    // Prepared again (the engine does so when the page count moves the
    // layout), the blank rows and the sums are the same, not doubled.
    const auto again = rpt::prepare(form->report("QuickRepCheck"));
    ASSERT_EQ(again->pageCount(), pages->pageCount());
    EXPECT_EQ(detailRows(*again, 2), 17);
    EXPECT_EQ(filledTexts(*again, last, "lSumOdd_Amt"), TMVars::FormatAmount(50));
}

TEST_F(StocktakingSheet, TheAmountTotalIsTheSumOfTheAmountsAsPrinted) {
    const auto pages = sheet(3, 17, std::nullopt, "PD2");
    ASSERT_TRUE(pages);
    const QString line = TMVars::FormatAmount(0.125);
    ASSERT_EQ(line, TMVars::FormatAmount(0.13)); // rounded up on each line
    EXPECT_EQ(filledTexts(*pages, 1, "lOdd_Amt"), QStringList({line, line, line}).join('|'));
    // 3 × 0.13, not 0.375 rounded.
    EXPECT_EQ(filledTexts(*pages, 1, "lSumOdd_Amt"), TMVars::FormatAmount(0.39));
}

TEST_F(StocktakingSheet, PricesShowByTheSheetsSwitchesAndTheOperatorsRights) {
    struct Case {
        const char* what;
        const char* costSwitch;
        bool costRight;
        const char* retailSwitch;
        bool retailRight;
        QString cost;   // each of the three lines
        QString retail; // each of the three lines
    };
    const QString cost = TMVars::FormatAmount(2.5);
    const QString retail = TMVars::FormatAmount(4);
    const Case cases[] = {
        {"both shown, both rights", "Y", true, "Y", true, cost, retail},
        {"cost shown, no cost right", "Y", false, "Y", true, "*", retail},
        {"retail shown, no retail right", "Y", true, "Y", false, cost, "*"},
        {"cost column off", "N", true, "Y", true, "", retail},
        {"retail column off, no right either", "Y", true, "N", false, cost, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSysPara.ChkCostPrice = c.costSwitch;
        TSysPara.ChkRetailPrice = c.retailSwitch;
        TsOperator.P1 = c.costRight;
        TsOperator.P2 = c.retailRight;
        const auto pages = sheet(3);
        ASSERT_TRUE(pages);
        const auto thrice = [](const QString& text) {
            return text.isEmpty() ? QString() : QStringList{text, text, text}.join('|');
        };
        EXPECT_EQ(filledTexts(*pages, 1, "lCost_Price"), thrice(c.cost));
        EXPECT_EQ(filledTexts(*pages, 1, "lRetail_Price"), thrice(c.retail));
        // The difference in money needs no right.
        EXPECT_EQ(filledTexts(*pages, 1, "lOdd_Amt"), thrice(TMVars::FormatAmount(2.5)));
    }
}

TEST_F(StocktakingSheet, SignersPrintUnderTheLastLineAndOnTheFootersOfThePagesBefore) {
    struct Case {
        const char* what;
        int lines;
        std::optional<double> pageMillimetres;
        int pages;
        QStringList footers; // each page's footer signer
    };
    const Case cases[] = {
        {"one page", 3, std::nullopt, 1, {""}},
        // The last page of lines is full, so the summary goes on a page of
        // its own; only page 1's footer stands on a row past 14.
        {"twenty lines at seventeen", 20, seventeenRowPage, 3, {"制单人：店长", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pages = sheet(c.lines, 17, c.pageMillimetres);
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), c.pages);
        for (int page = 1; page <= c.pages; ++page)
            EXPECT_EQ(filledTexts(*pages, page, "QRLabel205"), c.footers[page - 1]) << "page " << page;
        EXPECT_EQ(pageOf(*pages, "lInput_Man"), c.pages);
        EXPECT_EQ(filledTexts(*pages, c.pages, "lInput_Man"), "制单人：店长");
        EXPECT_EQ(filledTexts(*pages, c.pages, "lChk_Man"), "经手人：");
    }
}

TEST_F(StocktakingSheet, ThePreviewIsTitledAndLeftToTheRoutinesWithPF4) {
    for (const char* pf4 : {"N", "Y"}) {
        SCOPED_TRACE(pf4);
        TSysPara.PF4 = pf4;
        ASSERT_TRUE(sheet(3));
        form->preview("QuickRepCheck");
        EXPECT_EQ(previewTitle(), TSysPara.PF4 == "Y" ? QString() : QStringLiteral("盘点清单"));
    }
}

// The points each printing of the item on page 1 has, in reading order.
std::vector<double> pointsOf(const rpt::Document& pages, const QString& item) {
    std::vector<double> points;
    for (const rpt::TextRun& run : rpt::pageText(pages, 1))
        if (run.tag.itemName == item)
            points.push_back(run.font.points);
    return points;
}

TEST_F(StocktakingSheet, ALongPatternOrMakerPrintsSmall) {
    const auto pages = sheet(3);
    ASSERT_TRUE(pages);
    // Row 2 holds the texts just long enough to print small, row 3 those one
    // byte shorter.
    const std::vector<double> pattern = pointsOf(*pages, "lMaterial_Pattern");
    const std::vector<double> origin = pointsOf(*pages, "lCreate_Addr");
    ASSERT_GE(pattern.size(), 3u);
    ASSERT_GE(origin.size(), 3u);
    EXPECT_EQ(std::vector<double>(pattern.begin(), pattern.begin() + 3), (std::vector<double>{9, 7, 9}));
    EXPECT_EQ(std::vector<double>(origin.begin(), origin.begin() + 3), (std::vector<double>{9, 7, 9}));
}

// Lines of a repair settlement: parts and one service (a goods code starting
// "FW"); the settlement charges 1,234.50 with the repair fee.
class SettlementList : public ServicesFixture {
  protected:
    SettlementList() {
        for (const char* row : {
                 "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','东方车行')",
                 "insert into aClient(ComUnit_ID,Client_ID,Client_Name) values('01','C1','西湖车队')",
                 "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,"
                 "Material_Pattern) values('P1','机油滤清器','-','2006-01-20','Y','W712')",
                 "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
                 "values('FW01','更换机油工时','-','2006-01-20','Y')",
                 "insert into "
                 "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
                 "PerOut_Date,Client_ID2,Client_Name) "
                 "values('01',1,'JS1',1,'P1',2,1050,'2006-01-20','C1','西湖车队')",
                 "insert into "
                 "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
                 "PerOut_Date,Client_ID2,Client_Name) "
                 "values('01',2,'JS1',2,'FW01',1,80,'2006-01-20','C1','西湖车队')",
             })
            database.exec(QString::fromUtf8(row));
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(workstation.path() + "/", installedFolder());
    }
    ~SettlementList() override {
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }

    std::shared_ptr<const rpt::Document> settlement() {
        form = newForm();
        db::Dataset& query = form->query("ADOQueryRpt");
        query.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote("JS1") + " order by RowNo");
        EXPECT_TRUE(query.open()) << query.lastError().toStdString();
        form->setField("SettleTotalAmt", 1234.5);
        rpt::Report& layout = form->report("QuickRepBan");
        EXPECT_EQ(form->unloadedLayouts(), QStringList());
        return rpt::prepare(layout);
    }

    QTemporaryDir workstation;
    std::unique_ptr<TQROut_F> form;
};

TEST_F(SettlementList, AServiceLinePrintsItsAmountOnlyAndTheTotalIsTheSettlements) {
    // The settlement list prints its prices whatever the no-price flag says.
    for (const bool noPrice : {false, true}) {
        SCOPED_TRACE(noPrice ? "no-price flag" : "prices");
        TPrnInfor.NoPrice = noPrice;
        const auto pages = settlement();
        ASSERT_TRUE(pages);
        ASSERT_EQ(pages->pageCount(), 1);
        EXPECT_EQ(filledTexts(*pages, 1, "QRLabel43"), "1|2");
        EXPECT_EQ(filledTexts(*pages, 1, "QRDBText19"), "机油滤清器|更换机油工时");
        // The service line prints no quantity and no unit price.
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText22"), QStringList{"2"});
        EXPECT_EQ(rpt::itemText(*pages, 1, "QRDBText24"), QStringList{"1,050.00"});
        EXPECT_EQ(filledTexts(*pages, 1, "QRDBText23"), "2,100.00|80.00");
        // Not the 2,180.00 of the lines: the settlement's own total.
        EXPECT_EQ(filledTexts(*pages, 1, "QRExprCurOut_Amt"), "1,234.50");
        EXPECT_EQ(filledTexts(*pages, 1, "QRLabel58"),
                  "总计（含维修费）：" + TMVars::AmountInChineseCapitals(1234.5));
        EXPECT_TRUE(filledTexts(*pages, 1, "QRLabel58").contains("壹仟贰佰叁拾肆"));
    }
}

// The filler may retitle the list; the preview takes the title label's text.
void setItemTextForTitle(TQROut_F& form) {
    printing::layouts::setItemText(form.report("QuickRepBan"), "lTitle2", "汽车维修结算清单（二）");
}

TEST_F(SettlementList, ThePreviewOpensWhateverPF4Says) {
    TSysPara.PF4 = "Y";
    ASSERT_TRUE(settlement());
    setItemTextForTitle(*form);
    form->preview("QuickRepBan");
    EXPECT_EQ(previewTitle(), "汽车维修结算清单（二）");
}

// Rows held in memory, for the layouts' detail bands; a column they lack
// reads empty.
class NameRows final : public rpt::DataSource {
  public:
    std::vector<QVariantMap> rows;

    int rowCount() const override { return int(rows.size()); }
    int currentRow() const override { return current_; }
    void first() override { current_ = 0; }
    void next() override { current_ = std::min(current_ + 1, rowCount()); }
    bool hasColumn(const QString&) const override { return true; }
    QVariant value(const QString& column) const override {
        return eof() ? QVariant() : rows[std::size_t(current_)].value(column);
    }
    QString text(const QString& column) const override { return value(column).toString(); }
    QString displayLabel(const QString& column) const override { return column; }
    bool visible(const QString&) const override { return true; }
    bool blob(const QString&) const override { return false; }

  private:
    int current_ = 0;
};

// A text of so many GBK bytes: Chinese characters, and one letter for an odd
// count.
QString ofBytes(int bytes) {
    return QString(bytes / 2, QChar(0x8336)) + (bytes % 2 ? QStringLiteral("a") : QString());
}

TEST(QROutFontRules, LongTextsOnTheBoundListsPrintSmallerAndTheNextShortLineAtTheBandSize) {
    struct Case {
        const char* layout;
        const char* item;
        const char* column;
        int bytes;
        double points;             // the long line's size
        double bandPoints = 11.25; // the short line after it
    };
    const Case cases[] = {
        {"QRaOutMemo", "QRDBText1", "Material_Name", 36, 10},
        {"QRaOutMemo", "QRDBText1", "Material_Name", 34, 11.25},
        {"QRAuditor", "QRDBText7", "Material_Name", 40, 10},
        {"QRAuditor", "QRDBText7", "Material_Name", 48, 9},
        {"QRAuditor", "QRDBText12", "Row_Remark", 36, 11.25},
        {"QuickRepBan", "QRDBText21", "Material_Pattern", 20, 10, 12},
        {"QuickRepOut2", "QRDBText31", "Create_Addr", 12, 10},
        {"QuickRepIn2", "QRDBText43", "Material_Name", 30, 9},
        {"QuickRepIn2", "QRDBText42", "Material_ID", 9, 10},
    };
    printing::layouts::setLayoutFolders({}, installedFolder());
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1.%2, %3 bytes").arg(c.layout, c.item).arg(c.bytes).toStdString());
        TQROut_F form(
            [](const QString& name) { return printing::layouts::loadLayoutOrSay("TQROut_F", name); });
        rpt::Report& layout = form.report(c.layout);
        ASSERT_EQ(form.unloadedLayouts(), QStringList());
        auto rows = std::make_shared<NameRows>();
        rows->rows = {{{c.column, ofBytes(c.bytes)}}, {{c.column, QStringLiteral("短")}}};
        layout.dataSource = rows;
        for (int run = 0; run < 2; ++run) { // prepared again, the same sizes
            const auto pages = rpt::prepare(layout);
            ASSERT_EQ(pages->pageCount(), 1);
            EXPECT_EQ(pointsOf(*pages, c.item), (std::vector<double>{c.points, c.bandPoints}))
                << "run " << run;
        }
    }
    printing::layouts::setLayoutFolders({}, {});
}

} // namespace qroutchecktest

namespace qroutchecktest {

TEST_F(StocktakingSheet, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    const auto pages = sheet(20);
    ASSERT_TRUE(pages);
    EXPECT_TRUE(rpt::writeImages(*pages, folder + "/QuickRepCheck.png", 96, 1, pages->pageCount()));
}

TEST_F(SettlementList, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    const auto pages = settlement();
    ASSERT_TRUE(pages);
    EXPECT_TRUE(rpt::writeImages(*pages, folder + "/QuickRepBan.png", 96, 1, 1));
}

} // namespace qroutchecktest
