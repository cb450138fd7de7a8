// The statistics layout forms as the report runs find them: registered by
// class name with the other layout forms, each on the layout-form base.

#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/LayoutForms.h"
#include "reports/support/StatFixture.h"

#include <gtest/gtest.h>

namespace statformstest {

class StatForms : public statfixture::StatLayouts {};

TEST_F(StatForms, EveryReportFormIsRegisteredOnTheLayoutFormBase) {
    for (const char* name : {"TRptStat_F", "TRptStatSeller_F", "TRptStat1_F", "TRptStat2_F", "TRptStat3_F",
                             "TRptStat4_F", "TRptStatJXC_F", "TRptStatMoney_F"}) {
        std::unique_ptr<printing::LayoutForm> form = printing::layoutForms().create(name);
        ASSERT_TRUE(form) << name;
        EXPECT_TRUE(dynamic_cast<printing::layouts::LayoutFormBase*>(form.get())) << name;
    }
}

} // namespace statformstest
