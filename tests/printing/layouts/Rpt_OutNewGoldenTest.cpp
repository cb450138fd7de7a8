// The sales delivery note over the first 13 lines of the seeded outbound
// bill, six rows a page, filled by a small filler that does what its print
// routine will (the header, the paging, the line built under the header's
// rules), proven by its band texts and page images against the reviewed
// files. The other layouts of the form are proven through their routines.

#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"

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

namespace rptoutnewgolden {

using Rpt_OutNewGolden = printgolden::SeededLayouts;

TEST_F(Rpt_OutNewGolden, TheDeliveryNoteOfThirteenLinesAtSixAPage) {
    std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create("TRpt_OutNew_F");
    ASSERT_TRUE(form);
    db::Dataset& lines = form->query("ADOQOut");
    lines.setSql("select * from V_aOutMemo where OutBase_No = " + db::quote(printseed::outBill) +
                 " and RowNo <= 13 order by RowNo");
    ASSERT_TRUE(lines.open()) << lines.lastError().toStdString();
    rpt::Report& note = form->report("QuickRepXSSHD");
    namespace fb = printing::layouts;
    fb::setItemText(note, "lClient_NameOut2", printseed::clientName);
    fb::setItemText(note, "lPerOut_DateOut2", "开单日期：" + printseed::billDate);
    fb::setItemText(note, "lOutBase_NoOut2", "出库单号：" + printseed::outBill);
    fb::setItemText(note, "lComUnit_Name", printseed::unitName);
    fb::setItemText(note, "lPost_Addr", printseed::unitAddress);
    fb::setItemText(note, "lRptManOut2", "制单人：张三");
    fb::setItemText(note, "lTailSHD", "货物当面点清，过后概不负责");
    printing::FillerSteps::PageByRows(*form, lines.recordCount(), 6);
    fb::setItemText(note, "lOutPageCount", "/ 共 3 页");
    form->runTotals("BuildDeliveryLine");

    const auto pages = rpt::prepare(note);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 3);
    printgolden::expectBandText(*pages, "TRpt_OutNew_F/QuickRepXSSHD-13lines");
    printgolden::expectPageImages(*pages, "TRpt_OutNew_F/QuickRepXSSHD-13lines");
}

} // namespace rptoutnewgolden
