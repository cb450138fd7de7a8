// The delivery note with tax over the seeded stock-out bill, opened with the
// statement of its print routine and given a discount, in its normal width
// and in the big-font width without goods codes and company lines; proven by
// its band texts and page images against the reviewed files.

#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptfhtaxdeliverygolden {

class Rpt_FHTaxDeliveryGolden : public printgolden::SeededLayouts {
  protected:
    // The bill's first seven rows (the second a further batch of the first
    // goods, the third of quantity 0), sold at a discount, one with a
    // circulation code and a remark.
    Rpt_FHTaxDeliveryGolden() : dialogScope(options) {
        const QString bill = db::quote(printseed::outBill);
        database.exec("delete from aOutMemo where OutBase_No = " + bill + " and RowNo > 7");
        database.exec("update aOutMemo set Out_Agio = 0.9 where OutBase_No = " + bill);
        database.exec("update aOutMemo set MediFlow_Code = '81234567890123456789', Row_Remark = '易碎轻放' "
                      "where OutBase_No = " +
                      bill + " and RowNo = 1");
        options.setText("eTitleOut", "发货单(含税)");
        options.setText("eTail", "收货后请当面清点，如有疑问请于三日内联系。");
    }

    std::shared_ptr<const rpt::Document> note(bool bigFont) {
        form = printing::layoutForms().create("TRpt_FH_F");
        EXPECT_TRUE(form);
        db::Dataset& rows = form->query("ADOQueryOut");
        rows.setSql(printing::OrderedByRow(
            printing::TaxDeliveryNoteSql({printseed::outBill, printseed::unit, TDBVar::PrintItemChoices{}})));
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        form->setField("VoucherRptMan", "张三");
        form->setField("BigFont", bigFont);
        form->setField("HideGoodsCode", bigFont);
        form->setField("HideComTel", bigFont);
        form->setField("HideComAddr", bigFont);
        rpt::Report& layout = form->report("QuickRep_FHD");
        if (bigFont) {
            // What the filler does for the big font: wider custom paper,
            // narrower top and bottom margins, the report's font at 11 pt.
            layout.page.setCustom(2200, 2970);
            layout.page.topMargin = layout.page.bottomMargin = 50;
            layout.page.leftMargin = layout.page.rightMargin = 100;
            layout.font.points = 11;
        }
        form->runTotals("CheckTaxDeliveryAgio");
        EXPECT_FALSE(form->field("TaxDeliveryAgioRefused").toBool());
        form->runTotals("BuildTaxDeliveryGrid");
        return rpt::prepare(layout);
    }

    printing::MemoryOptions options;
    printing::CurrentDialogScope dialogScope;
    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_FHTaxDeliveryGolden, TheNoteOfSixLinesThreeToAPage) {
    const auto pages = note(false);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_FH_F/QuickRep_FHD-6lines");
    printgolden::expectPageImages(*pages, "TRpt_FH_F/QuickRep_FHD-6lines");
}

TEST_F(Rpt_FHTaxDeliveryGolden, TheBigFontNoteWithoutCodesOrCompanyLines) {
    const auto pages = note(true);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_FH_F/QuickRep_FHD-wide-6lines");
    printgolden::expectPageImages(*pages, "TRpt_FH_F/QuickRep_FHD-wide-6lines");
}

} // namespace rptfhtaxdeliverygolden
