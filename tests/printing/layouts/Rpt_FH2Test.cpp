// The bills with page subtotals printed with the program's own layout files
// by a small filler that does what their print routines do: open the rows,
// page them, run the totals routine and prepare the layout.

#include "printing/layouts/Rpt_FH2/Rpt_FH2.h"

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include "printing/layouts/LayoutFillers.h"
#include "support/ServicesFixture.h"

#include "printing/support/InstalledLayouts.h"
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>

#include <gtest/gtest.h>

namespace rptfh2test {

using installedlayouts::installedFolder;

using TMVars::Money;

// Seeds the supplier G1 and client C1 that seedLines refers to, resets the global print records
// and rebuilds the registry before creating TRpt_FH2_F. Teardown undoes all of this and also
// resets the TDBVar state.
class Rpt_FH2Prints : public ServicesFixture {
  protected:
    Rpt_FH2Prints() {
        database.exec("insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) "
                      "values('01','G1','东风茶厂')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name) values('01','C1','西湖茶社')");
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        printing::layouts::setLayoutFolders(workstation.path() + "/", installedFolder());
        printing::layoutForms().clear();
        printing::layouts::registerPrintLayouts();
        form = printing::layoutForms().create("TRpt_FH2_F");
    }
    ~Rpt_FH2Prints() override {
        // The form is released before the registry that made it is cleared.
        form.reset();
        printing::layoutForms().clear();
        printing::layouts::setLayoutFolders({}, {});
        TSysPara = TSysParaRecord();
        TPrnInfor = TPrnInforRecord{};
        TDBVar::resetState();
    }

    // The rows each layout's page holds, as the print dialog's row count
    // would be set for it.
    static int rowsFitting(const QString& layout) {
        // The same row counts the golden test uses. A layout missing from the table would get 0
        // from QHash::value.
        static const QHash<QString, int> rows = {{"QuickRep_ZhengHeOut", 10},
                                                 {"QuickRep_ZhengHeIn", 9},
                                                 {"QuickRep_A4", 19},
                                                 {"QuickRepPre_Price", 21},
                                                 {"QuickRepSupplierSale", 6}};
        return rows.value(layout);
    }

    // The filler's part: the bill's rows, paged, totalled and prepared.
    std::shared_ptr<const rpt::Document> print(const QString& layout, const QString& routine,
                                               const QString& billNo) {
        return layoutfillers::pagedWithSubtotals(*form, layout, routine, billNo, rowsFitting(layout));
    }

    // Detail bands on the page, with blank padding rows included.
    static int detailRows(const rpt::Document& pages, int page) {
        int count = 0;
        for (const rpt::BandText& band : rpt::bandTexts(pages, page))
            count += band.bandKind == "detail" ? 1 : 0;
        return count;
    }
    // Non-empty texts only, so padding rows and items emptied by NoPrice drop out.
    static QStringList filled(const rpt::Document& pages, int page, const QString& item) {
        QStringList texts = rpt::itemText(pages, page, item);
        texts.removeAll(QString());
        return texts;
    }
    // Commas are removed before parsing, e.g. "2,035.00" becomes 2035.
    static Money sumOf(const QStringList& texts) {
        Money sum;
        for (QString text : texts)
            sum += Money::fromText(text.remove(','));
        return sum;
    }

    // Line i (from 1) of a bill: quantity i, price i + 0.25, named "货品i".
    // `longNameAt` gives line n a name of 22 bytes.
    void seedLines(const QString& billNo, int lines, bool inbound, int longNameAt = 0) {
        for (int i = 1; i <= lines; ++i) {
            const QString id = billNo + QString::number(i);
            // The long name is 11 Chinese characters, 22 bytes.
            const QString name =
                i == longNameAt ? QString("甲乙丙丁戊己庚辛壬癸子") : QString("货品%1").arg(i);
            database.exec(
                QString("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,"
                        "Retail_Price) values('%1','%2','-','2006-01-20','Y',%3)")
                    .arg(id, name)
                    .arg(i + 1));
            if (inbound)
                database.exec(
                    QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,"
                            "Material_ID,Unit_Price,In_Num,Supplier_Com,Pre_RetailPrice,Pre_JobPrice,"
                            "Row_Remark) values('01',%1,%2,'%3','2006-01-20','%4',%5,%2,'G1',%6,%7,'备%2')")
                        .arg(QString::number(1000 + i), QString::number(i), billNo, id,
                             QString::number(i + 0.25), QString::number(i + 9), QString::number(i + 7)));
            else
                database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                      "PerOut_Num,Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name) "
                                      "values('01',%1,'%2',%1,'%3',%1,%4,'2006-01-20','C1','西湖茶社')")
                                  .arg(QString::number(i), billNo, id, QString::number(i + 0.25)));
        }
    }

    QTemporaryDir workstation;
    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_FH2Prints, ThePresetPriceListNumbersItsRowsAndFillsTheLastPage) {
    // 45 lines at 21 rows per page give 21 + 21 + 3 on three pages.
    seedLines("RK45", 45, true);
    struct Case {
        bool lessPaper;
        int lastPageDetailRows;
        const char* footerKind;
    };
    for (const Case c : {Case{false, 21, "pageFooter"}, Case{true, 3, "summary"}}) {
        SCOPED_TRACE(c.lessPaper);
        TPrnInfor.LessPaper = c.lessPaper;
        const auto pages = print("QuickRepPre_Price", "CacuPrePriceTotals", "RK45");
        ASSERT_EQ(pages->pageCount(), 3);
        QStringList numbers;
        for (int page = 1; page <= 3; ++page) {
            // Row numbers are gathered from every page. They count across the whole bill in three
            // digits and do not restart on each page.
            numbers << filled(*pages, page, "lRecNop");
            // Under less paper the footer with the page number prints once, after the last row.
            if (!c.lessPaper || page == 3) {
                EXPECT_EQ(rpt::itemText(*pages, page, "QRSysData5").join('|'),
                          QString("第 %1 页 / 共 3 页").arg(page));
            }
        }
        ASSERT_EQ(numbers.size(), 45);
        EXPECT_EQ(numbers.front(), "001");
        EXPECT_EQ(numbers[9], "010");
        EXPECT_EQ(numbers.back(), "045");
        EXPECT_EQ(filled(*pages, 3, "lRecNop").size(), 3);
        EXPECT_EQ(detailRows(*pages, 3), c.lastPageDetailRows);
        // The footer follows the last printed row.
        const std::vector<rpt::BandText> bands = rpt::bandTexts(*pages, 3);
        const auto footer = std::find_if(bands.begin(), bands.end(), [](const rpt::BandText& band) {
            return band.bandName == "QRBand_Price";
        });
        // The footer must not be the first band, so the band before it can be read.
        ASSERT_TRUE(footer != bands.end() && footer != bands.begin());
        EXPECT_EQ(footer->bandKind, c.footerKind);
        EXPECT_EQ(std::prev(footer)->bandKind, "detail");
        // Without less paper, the band just before the footer is a blank padding row and does not
        // hold "045".
        EXPECT_EQ(std::prev(footer)->texts.contains("045"), c.lessPaper);
        // Only page 3's rows in its subtotal: 43 + 44 + 45.
        EXPECT_EQ(rpt::itemText(*pages, 3, "lSumNum1").join('|'), TMVars::FormatQuantity(132));
        // lSumNum2 is the whole bill's quantity, 1 + … + 45 = 1035.
        EXPECT_EQ(rpt::itemText(*pages, 3, "lSumNum2").join('|'), TMVars::FormatQuantity(45 * 46 / 2));
    }
}

TEST_F(Rpt_FH2Prints, ThePresetPriceColumnFollowsViewPreRetailPrice) {
    seedLines("RK2", 2, true);
    struct Case {
        const char* view;
        QString first; // line 1: retail 10, job 8
    };
    // Only "Y" prints the preset retail price. "N" and the empty setting print the preset job
    // price.
    for (const Case& c : {Case{"Y", "10.00"}, Case{"N", "8.00"}, Case{"", "8.00"}}) {
        SCOPED_TRACE(c.view);
        TSysPara.ViewPreRetailPrice = c.view;
        const auto pages = print("QuickRepPre_Price", "CacuPrePriceTotals", "RK2");
        EXPECT_EQ(filled(*pages, 1, "lPre_RetailPricep").value(0), c.first);
    }
}

TEST_F(Rpt_FH2Prints, EachPageSubtotalEqualsTheLinesPrintedOnThatPage) {
    // 25 lines at 10 rows per page give 10 + 10 + 5 on three pages.
    seedLines("XS25", 25, false);
    const auto pages = print("QuickRep_ZhengHeOut", "CacuZhengHeOutTotals", "XS25");
    ASSERT_EQ(pages->pageCount(), 3);
    Money allAmounts;
    Money allQuantities;
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QStringList amounts = filled(*pages, page, "lCurOut_Amt");
        const QStringList quantities = filled(*pages, page, "lPerOut_Num");
        EXPECT_EQ(amounts.size(), page < 3 ? 10 : 5);
        // Page 3 is also padded to 10 detail bands, 5 of them blank.
        EXPECT_EQ(detailRows(*pages, page), 10);
        EXPECT_EQ(Money::fromText(rpt::itemText(*pages, page, "lSumAmtOut3").join("").remove(',')),
                  sumOf(amounts));
        EXPECT_EQ(Money::fromText(rpt::itemText(*pages, page, "lSumNumOut3").join("").remove(',')),
                  sumOf(quantities));
        EXPECT_EQ(rpt::itemText(*pages, page, "QRSysData3").join('|'),
                  QString("第 %1 页 / 共 3 页").arg(page));
        allAmounts += sumOf(amounts);
        allQuantities += sumOf(quantities);
    }
    // Line i: i × (i + 0.25); 25 lines sum to 5525 + 81.25.
    EXPECT_EQ(allAmounts, Money::fromText("5606.25"));
    EXPECT_EQ(Money::fromText(rpt::itemText(*pages, 3, "lTotalSumAmtOut").join("").remove(',')), allAmounts);
    // The quantity total, 325, has no thousands separator, so no commas are removed.
    EXPECT_EQ(Money::fromText(rpt::itemText(*pages, 3, "lTotalSumNumOut").join("")), allQuantities);
    EXPECT_EQ(rpt::itemText(*pages, 3, "lOutBigAmt").join(""), TMVars::AmountInChineseCapitals(5606.25));
}

TEST_F(Rpt_FH2Prints, ALongNameShrinksItsRowAndEveryLaterName) {
    seedLines("XS4", 4, false, 2);
    const auto pages = print("QuickRep_ZhengHeOut", "CacuZhengHeOutTotals", "XS4");
    QList<double> sizes;
    for (const rpt::TextRun& run : rpt::pageText(*pages, 1))
        if (run.tag.itemName == "lMaterial_Name" && !run.text().isEmpty())
            sizes << run.font.points;
    EXPECT_EQ(sizes, (QList<double>{10, 9, 9, 9}));

    // A new print starts from the design size again.
    const auto again = rpt::prepare(form->report("QuickRep_ZhengHeOut"));
    for (const rpt::TextRun& run : rpt::pageText(*again, 1))
        if (run.tag.itemName == "lMaterial_Name" && run.text() == "货品1") {
            EXPECT_EQ(run.font.points, 10);
        }
}

TEST_F(Rpt_FH2Prints, TheNoPriceFlagEmptiesPricesAmountsTotalsAndCapitalsWhileQuantitiesPrint) {
    seedLines("XS3", 3, false);
    seedLines("RK3", 3, true);
    struct Case {
        const char* layout;
        const char* routine;
        const char* bill;
        QStringList quantities; // items that print with or without the flag
        QStringList prices;     // items that print only without it
    };
    // Each layout names its own quantity and price items. The supplier's note has no
    // total-quantity item among the quantities checked here.
    const Case cases[] = {
        {"QuickRep_ZhengHeOut",
         "CacuZhengHeOutTotals",
         "XS3",
         {"lPerOut_Num", "lSumNumOut3", "lTotalSumNumOut"},
         {"lOut_UnitPrice", "lCurOut_Amt", "lSumAmtOut3", "lTotalSumAmtOut", "lOutBigAmt"}},
        {"QuickRep_ZhengHeIn",
         "CacuZhengHeInTotals",
         "RK3",
         {"lIn_Num", "QRLabel17", "lTotalSumNumIn"},
         {"lUnit_Price", "lIn_Amt", "QRLabel18", "lTotalSumAmtIn", "lInBigAmt"}},
        {"QuickRep_A4",
         "CacuA4InTotals",
         "RK3",
         {"lIn_Num2", "QRLabel24", "lTotalSumNumIn1"},
         {"lUnit_Price2", "lRetail_Price2", "lIn_Amt2", "QRLabel26", "lTotalSumAmtIn1", "lInBigAmt1"}},
        {"QuickRepPre_Price",
         "CacuPrePriceTotals",
         "RK3",
         {"lIn_Nump", "lSumNum1", "lSumNum2"},
         {"lUnit_Pricep", "lIn_Amtp", "lPre_RetailPricep", "lSumAmt1", "lSumAmt2", "lBigAmtp"}},
        {"QuickRepSupplierSale",
         "CacuSupplierSaleTotals",
         "RK3",
         {"lIn_Num2s", "QRLabel61"},
         {"lUnit_Price2s", "lIn_Amt2s", "QRLabel62", "lInBigAmt1s"}},
    };
    for (const Case& c : cases)
        for (const bool noPrice : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.layout << " no price " << noPrice);
            // TPrnInfor is reset by the fixture's destructor.
            TPrnInfor.NoPrice = noPrice;
            const auto pages = print(c.layout, c.routine, c.bill);
            for (const QString& item : c.quantities)
                EXPECT_FALSE(filled(*pages, 1, item).isEmpty()) << item.toStdString();
            for (const QString& item : c.prices)
                EXPECT_EQ(filled(*pages, 1, item).isEmpty(), noPrice) << item.toStdString();
        }
}

TEST_F(Rpt_FH2Prints, TheSupplierNotePrintsItsTotalOnlyInCapitals) {
    seedLines("RK3", 3, true);
    const auto pages = print("QuickRepSupplierSale", "CacuSupplierSaleTotals", "RK3");
    // Lines 1.25 + 2 × 2.25 + 3 × 3.25 = 15.5.
    EXPECT_EQ(rpt::itemText(*pages, 1, "lInBigAmt1s").join(""), TMVars::AmountInChineseCapitals(15.5));
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRLabel62").join(""), "15.50");
    EXPECT_EQ(rpt::itemText(*pages, 1, "QRSysData4").join(""), "第 1 页");
    QStringList footer;
    for (const rpt::BandText& band : rpt::bandTexts(*pages, 1))
        if (band.bandName == "QRBand_SupplierSale")
            footer = band.texts;
    // QStringList::filter matches substrings, so exactly one footer text may contain "15.50".
    EXPECT_EQ(footer.filter("15.50").size(), 1) << footer.join(" / ").toStdString();
    // The footer's quantity is 1 + 2 + 3 = 6.
    EXPECT_EQ(footer.filter(TMVars::FormatQuantity(6)).size(), 1) << footer.join(" / ").toStdString();
}

TEST_F(Rpt_FH2Prints, EveryLayoutOpensByClassNameAndKeepsItsNames) {
    ASSERT_TRUE(form);
    // The registry must create the class itself, not some other LayoutForm.
    auto* own = dynamic_cast<TRpt_FH2_F*>(form.get());
    ASSERT_TRUE(own);
    // The goods word "药品" must appear in the name heads as "药品名称".
    TSysPara.GoodsWord = "药品";
    seedLines("XS1", 1, false);
    seedLines("RK1", 1, true);
    struct Case {
        const char* layout;
        const char* routine;
        const char* bill;
        const char* nameHead; // empty: the head is fixed
    };
    for (const Case& c : {Case{"QuickRep_ZhengHeOut", "CacuZhengHeOutTotals", "XS1", "QRLabel27"},
                          Case{"QuickRep_ZhengHeIn", "CacuZhengHeInTotals", "RK1", "QRLabel39"},
                          Case{"QuickRep_A4", "CacuA4InTotals", "RK1", "QRLabel81"},
                          Case{"QuickRepPre_Price", "CacuPrePriceTotals", "RK1", "lMaterialNamep"},
                          Case{"QuickRepSupplierSale", "CacuSupplierSaleTotals", "RK1", ""}}) {
        SCOPED_TRACE(c.layout);
        const auto pages = print(c.layout, c.routine, c.bill);
        EXPECT_EQ(pages->pageCount(), 1);
        if (*c.nameHead) {
            EXPECT_EQ(rpt::itemText(*pages, 1, c.nameHead).join(""), "药品名称");
        }
        EXPECT_EQ(form->report(c.layout).missingNames(), QStringList());
    }
    // After all five layouts have printed, the form must report no unloaded layouts.
    EXPECT_TRUE(own->unloadedLayouts().isEmpty());
}

TEST_F(Rpt_FH2Prints, ThePreviewIsTitledByTheTitleLabel) {
    seedLines("XS1", 1, false);
    seedLines("RK1", 1, true);
    struct Case {
        const char* layout;
        const char* routine;
        const char* bill;
        const char* titleLabel;
        QString caption; // what the filler sets on the title label
        QString title;   // the preview's title
    };
    // The supplier's note adds "销售单" to the company name.
    for (const Case& c :
         {Case{"QuickRep_ZhengHeOut", "CacuZhengHeOutTotals", "XS1", "lTitleOut", "送 货 单", "送 货 单"},
          Case{"QuickRep_ZhengHeIn", "CacuZhengHeInTotals", "RK1", "lTitleIn", "入 库 单", "入 库 单"},
          Case{"QuickRep_A4", "CacuA4InTotals", "RK1", "lTitle1", "销售入库单", "销售入库单"},
          Case{"QuickRepPre_Price", "CacuPrePriceTotals", "RK1", "lTitlep", "入库清单", "入库清单"},
          Case{"QuickRepSupplierSale", "CacuSupplierSaleTotals", "RK1", "lTitle1s", "东风茶厂",
               "东风茶厂销售单"}}) {
        SCOPED_TRACE(c.layout);
        // The caption is set on the title label before printing, and the preview takes its title
        // from that label.
        printing::FillerSteps::SetCaption(form->report(c.layout), c.titleLabel, c.caption);
        print(c.layout, c.routine, c.bill);
        form->preview(c.layout);
        // The loop keeps the last visible preview among the top-level widgets.
        TPreview_F* shown = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TPreview_F*>(top); preview && preview->isVisible())
                shown = preview;
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->ReportTitle, c.title);
        // Deleting the preview means that the next case can find only its own preview.
        delete shown;
    }
}

// With ZQ_SHOT_DIR set, writes the first page of each layout there for a look.
TEST_F(Rpt_FH2Prints, Shots) {
    // Without ZQ_SHOT_DIR the test is skipped, so normal runs write no files.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    seedLines("XS3", 3, false, 2);
    seedLines("RK3", 3, true, 2);
    struct Shot {
        const char* layout;
        const char* routine;
        const char* bill;
    };
    for (const Shot& shot : {Shot{"QuickRep_ZhengHeOut", "CacuZhengHeOutTotals", "XS3"},
                             Shot{"QuickRep_ZhengHeIn", "CacuZhengHeInTotals", "RK3"},
                             Shot{"QuickRep_A4", "CacuA4InTotals", "RK3"},
                             Shot{"QuickRepPre_Price", "CacuPrePriceTotals", "RK3"},
                             Shot{"QuickRepSupplierSale", "CacuSupplierSaleTotals", "RK3"}}) {
        const auto pages = print(shot.layout, shot.routine, shot.bill);
        EXPECT_TRUE(rpt::writeImages(*pages, folder + "/" + shot.layout + ".png", 96, 1, 1)) << shot.layout;
    }
}

} // namespace rptfh2test
