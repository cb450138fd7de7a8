#include "reports/support/BeginRptFixture.h"

#include <QComboBox>

using BeginRptOpen = BeginRptFixture;

// The menu sets the mode as text.
TEST_F(BeginRptOpen, TakesTheModeTheMenuSetsAsText) {
    auto form = openReportCentre(QLatin1Char('B'));
    EXPECT_EQ(form->RptMode, QLatin1Char('B'));
    EXPECT_EQ(form->property("RptMode").toString(), "B");
}
