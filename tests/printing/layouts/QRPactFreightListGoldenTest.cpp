// The freight list over the first 8 lines of the seeded outbound bill, six
// rows a page, filled by a small filler that does what its print routine
// will (the header and the client's contact block, the footer at the height
// the dialog's print gives it, the paging, the line built under the header's
// rules), proven by its band texts and page images against the reviewed
// files.

#include "printing/layouts/QRPact/QRPact.h"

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

namespace qrpactfreightlistgolden {

using QRPactFreightListGolden = printgolden::SeededLayouts;

TEST_F(QRPactFreightListGolden, TheFreightListOfEightLinesAtSixAPage) {
    std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create("TQRPact_F");
    ASSERT_TRUE(form);
    db::Dataset& lines = form->query("ADOQOut");
    lines.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(printseed::outBill) +
                 " and RowNo <= 8 order by RowNo");
    ASSERT_TRUE(lines.open()) << lines.lastError().toStdString();
    rpt::Report& list = form->report("QuickRepHYFS");
    namespace fb = printing::layouts;
    const struct {
        const char* item;
        QString text;
    } header[] = {
        {"lOStorePos_Name", "仓库：一号库"},
        {"lPerOut_DateOut2", "出库日期：" + printseed::billDate},
        {"lOutBase_NoOut2", "出库单号：" + printseed::outBill},
        {"lCo_Seller", "业务员：李四"},
        {"lClient_NameOut2", printseed::clientName},
        {"lClient_Postaddr", "地址：杭州市西湖区文三路100号"},
        {"lClient_Tel", "电话：0571-88886666"},
        {"lMobile", "手机号：13800138000"},
        {"lReceive_Man", "王五"},
        {"lInvoice_No", "FP2405001"},
        {"lAim_Addr", "浙江省杭州市西湖区文三路一百号"}, // 30 bytes: 10 pt
        {"lClientFax", "0571-88886667"},
        {"lOutRemark", "轻拿轻放"},
        {"lPact_No1", "HT2405001"},
        {"lComUnit_Name", printseed::unitName},
        {"lPost_Addr", printseed::unitAddress},
        {"lTelOut2", "0571-12345678"},
        {"lRptManOut2", "制单人：张三"},
        {"lTrafficMode_Name", "汽运"},
        {"lWWW1", "www.example.com"},
        {"lOutPageCount", "/ 共 2 页"},
    };
    for (const auto& h : header)
        fb::setItemText(list, h.item, h.text);
    for (rpt::Band& band : list.bands)
        if (band.name == "PageFooterBandOut")
            band.height = 173;
    printing::FillerSteps::PageByRows(*form, lines.recordCount(), 6);
    form->runTotals("BuildOutListLine");

    const auto pages = rpt::prepare(list);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TQRPact_F/QuickRepHYFS-8lines");
    printgolden::expectPageImages(*pages, "TQRPact_F/QuickRepHYFS-8lines");
}

} // namespace qrpactfreightlistgolden
