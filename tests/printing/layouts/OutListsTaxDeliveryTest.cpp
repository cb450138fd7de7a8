// The delivery note with tax's filler: the form's fields for the block from
// the dialog, the big-font paper, and a bill with a discount not above 0
// refused whole before anything is prepared.

#include "OutListsBlockBill.h"

#include "printing/engine/PrintOptions.h"

#include <gtest/gtest.h>

namespace outliststaxdeliverytest {

const char* const taxDeliveryNote = "TZwVar.PrintTaxDeliveryNote";

class OutListsTaxDelivery : public outlistsblock::BlockBill {
  protected:
    OutListsTaxDelivery() = default;
};

TEST_F(OutListsTaxDelivery, ServiceItemsLeftOutWhateverTheDialogSays) {
    for (const bool printServices : {false, true}) {
        options.setChecked("cbPrnFW", printServices);
        EXPECT_EQ(run(taxDeliveryNote).queryRows.at("ADOQueryOut"), 3) << printServices;
    }
}

TEST_F(OutListsTaxDelivery, FieldsForTheBlockFromTheDialog) {
    const struct {
        bool noCode, noTel, companyAddress, bigFont;
    } cases[] = {{false, false, false, false}, {true, true, true, true}, {true, false, true, false}};
    for (const auto& c : cases) {
        options.setChecked("cbNotPrnNo", c.noCode);
        options.setChecked("cbNotPrnTel", c.noTel);
        options.setChecked("cbPrnComAddr", c.companyAddress);
        options.setChecked("cbBigRptFont", c.bigFont);
        const auto& form = run(taxDeliveryNote);
        EXPECT_EQ(form.fields.at("VoucherRptMan").toString(), "张三");
        EXPECT_EQ(form.fields.at("HideGoodsCode").toBool(), c.noCode);
        EXPECT_EQ(form.fields.at("HideComTel").toBool(), c.noTel);
        EXPECT_EQ(form.fields.at("HideComAddr").toBool(), !c.companyAddress);
        EXPECT_EQ(form.fields.at("BigFont").toBool(), c.bigFont);
        EXPECT_EQ(form.totals, QStringList({"CheckTaxDeliveryAgio", "BuildTaxDeliveryGrid"}));
        EXPECT_EQ(form.previews, QStringList{"QuickRep_FHD"});
    }
}

// The big font's 220 x 297 mm page with narrow margins and an 11 pt report
// font; otherwise the design page. Both as custom paper with the longer block.
TEST_F(OutListsTaxDelivery, BigFontPaper) {
    const struct {
        bool bigFont;
        double width, length, left, right, top, bottom, points;
    } cases[] = {
        {false, 2100, 2970, 100, 100, 100, 100, 9},
        {true, 2200, 2970, 100, 100, 50, 50, 11},
    };
    for (const auto& c : cases) {
        options.setChecked("cbBigRptFont", c.bigFont);
        const auto& form = run(taxDeliveryNote);
        const rpt::PageSetup& page = layout(form).page;
        EXPECT_EQ(page.paper, QPageSize::Custom);
        EXPECT_DOUBLE_EQ(page.width, c.width);
        EXPECT_DOUBLE_EQ(page.length, c.length);
        EXPECT_DOUBLE_EQ(page.leftMargin, c.left);
        EXPECT_DOUBLE_EQ(page.rightMargin, c.right);
        EXPECT_DOUBLE_EQ(page.topMargin, c.top);
        EXPECT_DOUBLE_EQ(page.bottomMargin, c.bottom);
        EXPECT_DOUBLE_EQ(layout(form).font.points, c.points);
        EXPECT_DOUBLE_EQ(detailHeight(form), 346);
    }
}

// A discount of 0 or less on any line, however late: the message naming it
// and no note at all, neither built nor printed.
TEST_F(OutListsTaxDelivery, DiscountNotAboveZeroPrintsNothing) {
    const struct {
        double discount;
        const char* shown;
    } cases[] = {{0, ""}, {-0.5, "-0.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        database.exec(QString("update aOutMemo set Out_Agio=%1 where RowNo=4").arg(c.discount));
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(printAtOnce(taxDeliveryNote, "XS1"), nullptr);
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, QString("扣率值必须大于0 [不能是：%1 ]").arg(c.shown));
        EXPECT_EQ(log.last().totals, QStringList{"CheckTaxDeliveryAgio"});
        EXPECT_TRUE(log.last().previews.isEmpty());
    }
}

} // namespace outliststaxdeliverytest
