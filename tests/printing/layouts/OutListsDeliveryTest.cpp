// The sales delivery note as its routine prints it on the installed layout:
// the heads, the client's contact and the company's lines, the title as
// typed, the tail, six lines a page with the grand totals on the last page,
// and continuous paper counting every line.

#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/routines/FillerSteps.h"
#include "printing/support/OutListSeed.h"
#include "printing/support/RoutinePrints.h"

#include "../routines/TestLayoutForm.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outlistsdeliverytest {

const char* const deliveryNote = "TZwVar.PrintSaleDeliveryNote";

class OutListsDelivery : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutListsDelivery() {
        TDBVar::state().CurComUnit_Name = QStringLiteral("东方药业");
        TDBVar::state().ReportMakerLabel = QStringLiteral("[众商]");
        EXPECT_EQ(outlistseed::seedParties(database.copy.connection()).toStdString(), "");
        noteRights();
        testlayouts::registerRecordedForms({"TRpt_OutNew_F"}, log,
                                           {"SavedSumNumText", "SavedSumAmtText", "SavedBigAmtText"});
        printing::outlists::RegisterOutLists();
        options.setText("eTitleOut", "销售送货单");
        options.setText("eRptMan", "张三");
    }

    void addLines(const char* bill, int count, int firstRow = 1) {
        EXPECT_EQ(outlistseed::addLines(database.copy.connection(), bill, count, firstRow).toStdString(), "");
    }

    const testlayouts::FormRecord& run(const QString& billNo) {
        const std::size_t before = log.forms.size();
        EXPECT_TRUE(printing::routines().run(deliveryNote, {options, {}, billNo, {}}));
        EXPECT_EQ(log.forms.size(), before + 1);
        const testlayouts::FormRecord& form = log.last();
        EXPECT_EQ(layout(form).missingNames().join(' ').toStdString(), "");
        return form;
    }

    static rpt::Report& layout(const testlayouts::FormRecord& form) {
        return const_cast<rpt::Report&>(form.reports.at("QuickRepXSSHD"));
    }
    static QString caption(const testlayouts::FormRecord& form, const char* name) {
        return layout(form).find<rpt::Label>(name).caption;
    }
    static const rpt::Band& band(const testlayouts::FormRecord& form, const char* name) {
        return *printing::FillerSteps::BandNamed(layout(form), name);
    }

    testlayouts::Log log;
};

TEST_F(OutListsDelivery, HeadsContactCompanyAndTheTitleAsTyped) {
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
        {"lAmtMode_Name", "月结"},
        {"lClient_Tel", "0571-3333"},
        {"lMobile", "手机号：13900001111"},
        {"lClient_Postaddr", "文三路2号"},
        {"lReceive_Man", "孙收货"},
        {"lClientFax", "0571-4444"},
        {"lComUnit_Name", "东方药业"},
        {"lPost_Addr", "湖滨路1号"},
        {"lTelOut2", "0571-1111 传真：0571-2222"},
        {"lRptManOut2", "制单人：张三"},
        // As typed: the seller box names the unit, the title does not.
        {"lTitleOut2", "销售送货单"},
        {"lOutPageCount", "/ 共 1 页"},
        {"lWWW1", "[众商]"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(caption(form, c.name), QString::fromUtf8(c.caption)) << c.name;
    // The note never names the salesperson, whatever the system shows.
    EXPECT_DOUBLE_EQ(printing::FillerSteps::ItemNamed(layout(form), "lCo_Seller").left, -1000);
    EXPECT_EQ(form.totals, QStringList{"BuildDeliveryLine"});
    EXPECT_EQ(form.previews, QStringList{"QuickRepXSSHD"});
}

// The tail prints smaller when its second line holds text.
TEST_F(OutListsDelivery, TailFontByItsSecondLine) {
    addLines("XS1", 1);
    const struct {
        const char* tail;
        double points;
    } cases[] = {{"货物当面点清", 11}, {"货物当面点清\r\n", 11}, {"货物当面点清\r\n过后概不负责", 10}};
    for (const auto& c : cases) {
        options.setText("eTail", QString::fromUtf8(c.tail));
        const auto& form = run("XS1");
        const auto& tail = layout(form).find<rpt::RichText>("lTailSHD");
        EXPECT_TRUE(tail.text.contains(QString::fromUtf8(c.tail).section("\r\n", 0, 0))) << c.tail;
        EXPECT_DOUBLE_EQ(tail.font.points, c.points) << c.tail;
    }
}

// Six lines a page, each page holding its six rows over the footer; the
// grand totals on the last page only.
TEST_F(OutListsDelivery, SixLinesAPageAndTheGrandTotalsOnTheLastPage) {
    addLines("XS13", 13);
    addLines("XS6", 6);
    // 1 + … + 13 = 91 at 2.5 = 227.50; 1 + … + 6 = 21 at 2.5 = 52.50.
    const struct {
        const char* bill;
        int pages;
        int blankRows;
        const char* quantity;
        const char* amount;
    } cases[] = {{"XS13", 3, 5, "91", "227.50"}, {"XS6", 1, 0, "21", "52.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        const auto pages = printAtOnce(deliveryNote, c.bill);
        ASSERT_TRUE(pages);
        const auto& form = log.last();
        EXPECT_EQ(form.PrnPageRows, 6);
        EXPECT_EQ(form.PrnPageCount, c.pages);
        EXPECT_EQ(form.PrnBlankRows, c.blankRows);
        // 125 mm within the margins are 472 px: 148 + 7 + 173 leave room for
        // six rows of 24, not of 25, so every page holds its six rows.
        EXPECT_DOUBLE_EQ(band(form, "DetailBandOut").height, 24);
        EXPECT_DOUBLE_EQ(band(form, "PageFooterBandOut").height, 173);
        ASSERT_EQ(pages->pageCount(), c.pages);
        for (int page = 1; page < c.pages; ++page)
            for (const char* total : {"lTotalSumNumOut", "lTotalSumAmtOut", "lOutBigAmt"})
                EXPECT_EQ(rpt::itemText(*pages, page, total), QStringList()) << total << " page " << page;
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "lTotalSumNumOut"), QStringList{c.quantity});
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "lTotalSumAmtOut"), QStringList{c.amount});
        EXPECT_EQ(rpt::itemText(*pages, c.pages, "lOutPageCount"),
                  QStringList{QString("/ 共 %1 页").arg(c.pages)});
    }
}

// Continuous paper: one page as long as the bill at 3.778 pixels to the
// millimetre with the second header band counted; cut at the limit it
// counts as two pages and the totals still count every line.
TEST_F(OutListsDelivery, ContinuousPaperLengthAndEveryLineCounted) {
    options.setChecked("cbLinkPage", true);
    addLines("XS100", 100);
    const auto& form = run("XS100");
    EXPECT_EQ(form.PrnPageRows, 100);
    EXPECT_EQ(form.PrnPageCount, 1);
    EXPECT_EQ(form.PrnBlankRows, 0);
    // (101 × 24 + 148 + 7 + 171) px / 3.778 → 728 mm, + 5 + 10 + 8.
    EXPECT_DOUBLE_EQ(layout(form).page.length, 7510);
    EXPECT_EQ(band(form, "QRBand11").kind, rpt::BandKind::Title);
    EXPECT_EQ(band(form, "PageFooterBandOut").kind, rpt::BandKind::Summary);

    addLines("XS400", 400);
    TPrnInfor.MaxPageLength = 2311;
    const auto& cut = run("XS400");
    EXPECT_EQ(cut.PrnPageRows, 400);
    EXPECT_EQ(cut.PrnPageCount, 2);
    EXPECT_DOUBLE_EQ(layout(cut).page.length, 23110);
    // 1 + … + 400 = 80200 at 2.5.
    EXPECT_EQ(caption(cut, "lTotalSumNumOut"), "80200");
    EXPECT_EQ(caption(cut, "lTotalSumAmtOut"), "200,500.00");
    EXPECT_EQ(cut.fields.at("SavedSumNumText").toString(), "80200");
}

TEST_F(OutListsDelivery, RefusedWithoutTheStockOutRight) {
    addLines("XS1", 1);
    refused << "B2";
    messages.port.answer(ui::AnswerOk);
    printing::routines().run(deliveryNote, {options, {}, "XS1", {}});
    EXPECT_TRUE(log.forms.empty());
    EXPECT_EQ(asked, QStringList{"B2"});
}

} // namespace outlistsdeliverytest
