#pragma once

// The bill the voucher and the delivery note with tax print, for their
// fillers' tests: unit 01 "东方药业", bill XS1 for the clinic C1 of three
// goods lines at discount 0.9 and a service line (a goods code beginning
// "FW"). The fillers run on the program's own form, recorded.

#include "core/records/DBVarState.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/OutLists/OutLists.h"
#include "printing/support/RoutinePrints.h"

#include "../routines/TestLayoutForm.h"
#include "support/ServicesFixture.h"

namespace outlistsblock {

class BlockBill : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    BlockBill() {
        TDBVar::state().CurComUnit_Name = QStringLiteral("东方药业");
        noteRights();
        const char* const goods[][2] = {
            {"P1", "阿莫西林胶囊"}, {"P2", "维C银翘片"}, {"P3", "板蓝根颗粒"}, {"FW01", "送货服务"}};
        for (const auto& g : goods)
            database.exec(QString("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                                  "Use_Flag) values('%1','%2','-','2006-01-20','Y')")
                              .arg(g[0], QString::fromUtf8(g[1])));
        for (const char* g : {"P1", "P2", "FW01", "P3"})
            addLine(g, 0.9);
        testlayouts::registerRecordedForms(
            {"TRpt_FH_F"}, log, {"VoucherRptMan", "BigFont", "HideGoodsCode", "HideComTel", "HideComAddr"});
        printing::outlists::RegisterOutLists();
        options.setText("eRptMan", "张三");
    }

    void addLine(const char* goods, double discount) {
        ++order_;
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "Out_UnitPrice,Out_Agio,PerOut_Date,Client_ID2,Client_Name) "
                    "values('01',%1,'XS1',%1,'%2',10,11.7,%3,'2024-05-01','C1','西湖诊所')")
                .arg(order_)
                .arg(goods)
                .arg(discount));
    }

    // The form the routine filled, after its preview.
    const testlayouts::FormRecord& run(const char* routine) {
        const std::size_t before = log.forms.size();
        EXPECT_TRUE(printing::routines().run(routine, {options, {}, "XS1", {}}));
        EXPECT_EQ(log.forms.size(), before + 1);
        return log.last();
    }
    static const rpt::Report& layout(const testlayouts::FormRecord& form) {
        return form.reports.begin()->second;
    }
    static double detailHeight(const testlayouts::FormRecord& form) {
        for (const rpt::Band& band : layout(form).bands)
            if (band.kind == rpt::BandKind::Detail)
                return band.height;
        return 0;
    }

    testlayouts::Log log;
    int order_ = 0;
};

} // namespace outlistsblock
