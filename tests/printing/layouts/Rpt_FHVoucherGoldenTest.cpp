// The shipping voucher over the first rows of the seeded outbound bill (two
// batches of one goods, a line of quantity zero the voucher leaves out, one
// more goods), filled as its print routine does it on A4 paper: three
// voucher blocks, then the summary copy; proven by its band texts and page
// images against the reviewed files.

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/SeededLayouts.h"

#include <gtest/gtest.h>

namespace rptfhvouchergolden {

class Rpt_FHVoucherGolden : public printgolden::SeededLayouts {
  protected:
    // What the seeded lines lack for the voucher: units, wholesale prices,
    // approval numbers, a discount, validity and the salesperson.
    Rpt_FHVoucherGolden() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("update aMaterial set Material_Unit = '1', Job_Price = 300, Pack_Num = 12, "
                      "Authorize_No = '国药准字Z20240001'");
        database.exec("update aOutMemo set Out_Agio = 0.95, Valid_Date = '2026-04-30', Co_Seller = '王业务' "
                      "where OutBase_No = " +
                      db::quote(printseed::outBill));
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        TSysPara.SellerTitle = "业务员";
    }

    std::shared_ptr<const rpt::Document> voucher(int rows) {
        form = printing::layoutForms().create("TRpt_FH_F");
        EXPECT_TRUE(form);
        db::Dataset& lines = form->query("ADOQueryOut");
        lines.setSql("select * from (" + printing::ShipVoucherSql({printseed::outBill, printseed::unit, {}}) +
                     ") v where RowNo <= " + QString::number(rows) + " order by RowNo");
        EXPECT_TRUE(lines.open()) << lines.lastError().toStdString();
        form->setField("VoucherRptMan", "张三");
        form->runTotals("BuildShipVoucherGrid");
        rpt::Report& layout = form->report("QuickRep_FHPZ");
        // Without the 279 mm tick: A4 with the design margins.
        layout.page.setPaper(QPageSize::A4, rpt::Orientation::Portrait);
        return rpt::prepare(layout);
    }

    std::unique_ptr<printing::LayoutForm> form;
};

TEST_F(Rpt_FHVoucherGolden, ThreeVouchersAndTheSummaryCopyOnA4) {
    const auto pages = voucher(4);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    printgolden::expectBandText(*pages, "TRpt_FH_F/QuickRep_FHPZ-3lines");
    printgolden::expectPageImages(*pages, "TRpt_FH_F/QuickRep_FHPZ-3lines");
}

} // namespace rptfhvouchergolden
