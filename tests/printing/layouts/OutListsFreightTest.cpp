// The freight list as its routine fills it: the heads, the client's contact
// and the company's lines, the salesperson by the system parameter, the
// title as typed, its paging for the dialog, continuous paper and the
// preview's A4 re-print, which prints the kept bill again with the same
// options; and the SQL Server texts of the freight list's and the sales
// delivery note's statements.

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/routines/FillerSteps.h"
#include "printing/support/OutListSeed.h"
#include "printing/support/RoutinePrints.h"

#include "../routines/TestLayoutForm.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace outlistsfreighttest {

const char* const freightList = "TZwVar.PrintOutTrafficList";

class OutListsFreight : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutListsFreight() {
        TDBVar::state().CurComUnit_Name = QStringLiteral("东方药业");
        TDBVar::state().ReportMakerLabel = QStringLiteral("[众商]");
        TSysPara.SellerTitle = QStringLiteral("业务员");
        EXPECT_EQ(outlistseed::seedParties(database.copy.connection()).toStdString(), "");
        noteRights();
        testlayouts::registerRecordedForms({"TQRPact_F"}, log);
        printing::outlists::RegisterOutLists();
        options.setText("eTitleOut", "出库清单");
        options.setText("eRptMan", "张三");
    }
    ~OutListsFreight() override { TPreview_F::setA4Reprint({}); }

    void addLines(const char* bill, int count, int firstRow = 1) {
        EXPECT_EQ(outlistseed::addLines(database.copy.connection(), bill, count, firstRow).toStdString(), "");
    }

    const testlayouts::FormRecord& run(const QString& billNo) {
        const std::size_t before = log.forms.size();
        EXPECT_TRUE(printing::routines().run(freightList, {options, {}, billNo, {}}));
        EXPECT_EQ(log.forms.size(), before + 1);
        const testlayouts::FormRecord& form = log.last();
        EXPECT_EQ(layout(form).missingNames().join(' ').toStdString(), "");
        return form;
    }

    static rpt::Report& layout(const testlayouts::FormRecord& form) {
        return const_cast<rpt::Report&>(form.reports.at("QuickRepHYFS"));
    }
    static QString caption(const testlayouts::FormRecord& form, const char* name) {
        return layout(form).find<rpt::Label>(name).caption;
    }
    static double bandHeight(const testlayouts::FormRecord& form, const char* name) {
        return printing::FillerSteps::BandNamed(layout(form), name)->height;
    }

    testlayouts::Log log;
};

TEST_F(OutListsFreight, HeadsContactTransportCompanyAndTheTitleAsTyped) {
    TSysPara.ViewSeller = "Y";
    addLines("XS1", 2);
    const auto& form = run("XS1");
    const struct {
        const char* name;
        const char* caption;
    } captions[] = {
        {"lClient_NameOut2", "西湖诊所"},
        {"lPerOut_DateOut2", "出库日期：2024-05-01"},
        {"lOStorePos_Name", "仓库：一号库"},
        {"lOutBase_NoOut2", "出库单号：XS1"},
        {"lOutRemark", "月底结清"},
        {"lTrafficMode_Name", "汽运"},
        {"lInvoice_No", "FP01"},
        {"lPact_No1", "HT01"},
        {"lCo_Seller", "业务员：赵业务"},
        {"lClient_Tel", "0571-3333"},
        {"lMobile", "手机号：13900001111"},
        {"lClient_Postaddr", "文三路2号"},
        {"lReceive_Man", "孙收货"},
        {"lAim_Addr", "杭州东站"},
        {"lClientFax", "0571-4444"},
        {"lComUnit_Name", "东方药业"},
        {"lPost_Addr", "湖滨路1号"},
        {"lTelOut2", "0571-1111 传真：0571-2222"},
        {"lRptManOut2", "制单人：张三"},
        {"lTitleOut2", "出库清单"},
        {"lOutPageCount", "/ 共 1 页"},
        {"lWWW1", "[众商]"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(caption(form, c.name), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(form.totals, QStringList{"BuildOutListLine"});
    EXPECT_EQ(form.previews, QStringList{"QuickRepHYFS"});

    TSysPara.ViewSeller = "N";
    EXPECT_DOUBLE_EQ(printing::FillerSteps::ItemNamed(layout(run("XS1")), "lCo_Seller").left, -1000);
}

// No batch columns: two batches of one goods at one price are one line.
TEST_F(OutListsFreight, BatchesOfOneGoodsAtOnePriceMakeOneLine) {
    addLines("XS1", 1);
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                  "Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,OutRemark,Co_Seller,OStorePos_ID,"
                  "Invoice_No,Pact_No,AmtMode_ID,TrafficMode_ID,Batch_No) values('01',90,'XS1',2,'G1',4,2.5,"
                  "'2024-05-01','C1','西湖诊所','月底结清','赵业务',1,'FP01','HT01',71,71,'B9')");
    const auto& form = run("XS1");
    EXPECT_EQ(form.queryRows.at("ADOQOut"), 1);
}

// The dialog's print: six lines a page; the A4 re-print: one A4 page filled
// to 30 rows, or whole pages of 30 and no page of blank rows; continuous
// paper: one page of every line.
TEST_F(OutListsFreight, PagingForTheDialogTheA4ReprintAndContinuousPaper) {
    addLines("XS60", 60);
    addLines("XS8", 8, 100);
    addLines("XS7", 7, 100);
    addLines("XS30", 30, 100);
    // 125 mm within the margins are 472 px: 148 + 7 + 173 leave room for six
    // rows of 24 on the list's paper, not of 25.
    const struct {
        const char* bill;
        bool a4;
        int rows, pages, blank;
        double detail, footer;
    } cases[] = {
        {"XS8", false, 6, 2, 4, 24, 173},  {"XS0", false, 6, 1, 6, 24, 173},
        {"XS7", true, 30, 1, 23, 24, 190}, {"XS30", true, 30, 1, 0, 24, 190},
        {"XS60", true, 30, 2, 0, 24, 190}, {"XS0", true, 30, 1, 30, 24, 190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bill) + (c.a4 ? " A4" : ""));
        TPrnInfor.PrintingA4 = c.a4;
        const auto pages = printAtOnce(freightList, c.bill);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), c.pages);
        const auto& form = log.last();
        EXPECT_EQ(form.PrnPageRows, c.rows);
        EXPECT_EQ(form.PrnPageCount, c.pages);
        EXPECT_EQ(form.PrnBlankRows, c.blank);
        EXPECT_DOUBLE_EQ(bandHeight(form, "QRBand11"), 148);
        EXPECT_DOUBLE_EQ(bandHeight(form, "DetailBandOut"), c.detail);
        EXPECT_DOUBLE_EQ(bandHeight(form, "PageFooterBandOut"), c.footer);
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "lOutPageCount"),
                  QStringList{QString("/ 共 %1 页").arg(c.pages)});
    }
    TPrnInfor.PrintingA4 = false;

    // (61 × 24 + 148 + 7 + 186) px / 3.778 → 478 mm, + 5 + 10 + 8; cut at
    // the limit the list is still one page of every line.
    options.setChecked("cbLinkPage", true);
    const auto& continuous = run("XS60");
    EXPECT_EQ(continuous.PrnPageRows, 60);
    EXPECT_EQ(continuous.PrnPageCount, 1);
    EXPECT_DOUBLE_EQ(layout(continuous).page.length, 5010);
    EXPECT_EQ(printing::FillerSteps::BandNamed(layout(continuous), "QRBand11")->kind, rpt::BandKind::Title);
    EXPECT_EQ(caption(continuous, "lTotalSumNumOut"), "1830");
    TPrnInfor.MaxPageLength = 300;
    const auto& cut = run("XS60");
    EXPECT_EQ(cut.PrnPageRows, 60);
    EXPECT_EQ(cut.PrnPageCount, 1);
    EXPECT_DOUBLE_EQ(layout(cut).page.length, 3000);
    EXPECT_EQ(caption(cut, "lTotalSumNumOut"), "1830");
}

// The list keeps its statement and bill number; the preview's A4 button
// prints that bill again on A4 with the options of the first print.
TEST_F(OutListsFreight, TheA4ButtonPrintsTheKeptBillAgainWithTheSameOptions) {
    addLines("XS'7", 7);
    options.setText("eTitleOut", "货运清单");
    run("XS'7");
    const printing::OutPrintBill bill{"XS'7", "01", {}};
    EXPECT_EQ(TPrnInfor.LastBaseSql, printing::OutTrafficListSql(bill));
    EXPECT_EQ(TPrnInfor.LastBillNo, "XS'7");

    options = printing::MemoryOptions(); // the dialog's values after the print do not count
    TPrnInfor.OfferA4Reprint = true;
    TPreview_F preview;
    preview.offerA4Reprint();
    ASSERT_TRUE(preview.btnA4->isVisibleTo(&preview));
    preview.btnA4Click();
    ASSERT_EQ(log.forms.size(), 2u);
    const auto& a4 = log.last();
    EXPECT_EQ(a4.queryRows.at("ADOQOut"), 7);
    EXPECT_EQ(a4.PrnPageRows, 30);
    EXPECT_EQ(a4.PrnBlankRows, 23);
    EXPECT_EQ(caption(a4, "lTitleOut2"), "货运清单");
    EXPECT_EQ(caption(a4, "lOutBase_NoOut2"), "出库单号：XS'7");
    EXPECT_FALSE(TPrnInfor.PrintingA4);
}

TEST_F(OutListsFreight, RefusedWithoutTheStockOutRight) {
    addLines("XS1", 1);
    refused << "B2";
    messages.port.answer(ui::AnswerOk);
    printing::routines().run(freightList, {options, {}, "XS1", {}});
    EXPECT_TRUE(log.forms.empty());
    EXPECT_EQ(asked, QStringList{"B2"});
}

TEST(OutListsSqlText, FreightListAndDeliveryNoteSqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    const printing::OutPrintBill quoted{"XS'1", "0'1", {}};
    std::map<QString, QString> texts;
    texts["freight-list"] = printing::OutTrafficListSql(quoted);
    texts["sale-delivery-note"] = printing::SaleDeliveryNoteSql(quoted);
    texts["client-contact"] = printing::OutListClientSql("0'1", "C'1");
    texts["company"] = printing::OutListComUnitSql("0'1");
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/freight-and-delivery-lists", texts);
}

} // namespace outlistsfreighttest
