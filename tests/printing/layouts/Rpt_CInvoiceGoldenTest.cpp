// The invoice list of two seeded outbound bills (the first five lines of the
// outbound bill at 13 % and the repair settlement at 6 %), five lines a
// page, filled by a small filler that does what its print routine will (the
// header from the bills, the paging, the totals), proven by its band texts
// and page images against the reviewed files.

#include "printing/layouts/Rpt_C/Rpt_C.h"

#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptcinvoicegolden {

namespace fb = printing::layouts;

class Rpt_CInvoiceGolden : public printgolden::SeededLayouts {
  protected:
    Rpt_CInvoiceGolden() {
        const struct {
            const QString& bill;
            int rate;
        } rates[] = {{printseed::outBill, 13}, {printseed::settleBill, 6}};
        for (const auto& r : rates)
            database.exec("update aOutMemo set Out_Tax = " + QString::number(r.rate) +
                          ", Valid_Date = '2026-04-30' where OutBase_No = " + db::quote(r.bill));
    }

    // The header and footer labels as the filler sets them.
    void fillHeader(rpt::Report& list, int pages) {
        const auto set = [&](const char* name, const QString& text) { fb::setItemText(list, name, text); };
        set("lClient_NameOut_6", "购货单位：" + printseed::clientName);
        set("lClient_ID2_6", "购货单位编号：" + printseed::clientId);
        set("lPerOut_DateOut_6", "开单日期：" + printseed::billDate);
        set("lOutBase_NoOut_6", "单据编号：" + printseed::outBill + "," + printseed::settleBill);
        set("lOutPageCount_6", QString("/ 共 %1 页").arg(pages));
        set("lRptManOut_6", "制单员：张三");
        set("lSellor_6", "业务员：李四");
        set("lHandleMan_6", "经办人：王五");
        set("lWWW1_6", "www.example.com");
        set("lTailSHD_6", "本清单随发票一并交付，请核对品名、数量和金额");
    }

    std::shared_ptr<const rpt::Document> invoiceList() {
        form = printing::layoutForms().create("TRpt_C_F");
        EXPECT_TRUE(form);
        db::Dataset& lines = form->query("ADOQuery1");
        lines.setSql("select * from V_aOutMemo where (OutBase_No = " + db::quote(printseed::outBill) +
                     " and RowNo <= 5) or OutBase_No = " + db::quote(printseed::settleBill) +
                     " order by OutBase_No desc, RowNo");
        EXPECT_TRUE(lines.open()) << lines.lastError().toStdString();
        rpt::Report& list = form->report("QuickRepOut_6");
        printing::FillerSteps::PageByRows(*form, lines.recordCount(), 5);
        fillHeader(list, form->PrnPageCount);
        form->runTotals("CacuInvoiceListTotals");
        lines.first();
        return rpt::prepare(list);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_CInvoiceGolden, TenLinesOfTwoBillsAtFiveAPage) {
    const auto document = invoiceList();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->pageCount(), 2);
    printgolden::expectBandText(*document, "TRpt_C_F/QuickRepOut_6-10lines");
    printgolden::expectPageImages(*document, "TRpt_C_F/QuickRepOut_6-10lines");
}

} // namespace rptcinvoicegolden
