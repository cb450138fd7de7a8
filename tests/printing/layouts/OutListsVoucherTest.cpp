// The shipping voucher's filler: the bill's goods lines without service
// items, the form's fields for the block, the paper it picks and the print
// or preview.

#include "OutListsBlockBill.h"

#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"

#include <gtest/gtest.h>

namespace outlistsvouchertest {

const char* const shipVoucher = "TZwVar.PrintShipVoucher";
const char* const taxDeliveryNote = "TZwVar.PrintTaxDeliveryNote";

class OutListsVoucher : public outlistsblock::BlockBill {
  protected:
    OutListsVoucher() = default;
};

TEST_F(OutListsVoucher, ServiceItemsLeftOutWhateverTheDialogSays) {
    for (const bool printServices : {false, true}) {
        options.setChecked("cbPrnFW", printServices);
        EXPECT_EQ(run(shipVoucher).queryRows.at("ADOQueryOut"), 3) << printServices;
    }
}

TEST_F(OutListsVoucher, FieldsForTheBlockThenItsPreview) {
    for (const bool bigFont : {false, true}) {
        options.setChecked("cbBigRptFont", bigFont);
        const auto& form = run(shipVoucher);
        EXPECT_EQ(form.fields.at("VoucherRptMan").toString(), "张三");
        EXPECT_EQ(form.fields.at("BigFont").toBool(), bigFont);
        EXPECT_EQ(form.totals, QStringList{"BuildShipVoucherGrid"});
        EXPECT_EQ(form.previews, QStringList{"QuickRep_FHPZ"});
    }
}

// 241 x 279.4 mm paper from the top edge, 15 mm in, with the shorter block;
// otherwise A4 with the longer one. Either prints as custom paper, and the
// dialog's own margins come last.
TEST_F(OutListsVoucher, PaperByTheWidePaperTickAndTheDialogsMargins) {
    const struct {
        bool narrowPaper;
        bool ownMargins;
        double width, length, top, left, detail;
    } cases[] = {
        {true, false, 2410, 2796, 0, 150, 333},
        {false, false, 2100, 2970, 100, 100, 346},
        {true, true, 2410, 2796, 120, 200, 333},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.narrowPaper ? "241 mm" : "A4") + (c.ownMargins ? ", own margins" : ""));
        options.setChecked("cbPrn279", c.narrowPaper);
        options.setChecked("cbSelfPageMargin", c.ownMargins);
        options.setText("eTopMargin", "12");
        options.setText("eLeftMargin", "20");
        const auto& form = run(shipVoucher);
        const rpt::PageSetup& page = layout(form).page;
        EXPECT_EQ(page.paper, QPageSize::Custom);
        EXPECT_EQ(page.orientation, rpt::Orientation::Portrait);
        EXPECT_DOUBLE_EQ(page.width, c.width);
        EXPECT_DOUBLE_EQ(page.length, c.length);
        EXPECT_DOUBLE_EQ(page.topMargin, c.top);
        EXPECT_DOUBLE_EQ(page.leftMargin, c.left);
        EXPECT_DOUBLE_EQ(detailHeight(form), c.detail);
    }
}

TEST_F(OutListsVoucher, PrintedAtOnceOrRefused) {
    EXPECT_NE(printAtOnce(shipVoucher, "XS1"), nullptr);
    EXPECT_TRUE(log.last().previews.isEmpty());

    const std::size_t forms = log.forms.size();
    refused << "B2";
    for (const char* routine : {shipVoucher, taxDeliveryNote}) {
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        printing::routines().run(routine, {options, {}, "XS1", {}});
        ASSERT_EQ(messages.port.shown.size(), 1) << routine;
        EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
    }
    EXPECT_EQ(log.forms.size(), forms);
}

} // namespace outlistsvouchertest
