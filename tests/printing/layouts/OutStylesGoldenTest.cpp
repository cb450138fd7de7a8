// The outbound styles 21 to 27 as their routines print the seeded stock-out
// bill on the installed layouts, ten rows a page, proven by their band texts
// and page images against the reviewed files.

#include "printing/layouts/OutStyles/OutStyles.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/rpt/Document.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/Register.h"
#include "printing/support/PrintGolden.h"
#include "printing/support/PrintSeed.h"
#include "printing/support/RoutinePrints.h"

#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace outstylesgolden {

// Fixture whose constructor fixes all the global state the golden prints depend on, so each test
// starts from the seeded bills, a fixed login date, a shown salesperson and fixed dialog texts.
class OutStylesGolden : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    OutStylesGolden() {
        // The expectation fails and shows the returned text unless seeding returns an empty
        // string.
        EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
        TMVars::SetLoginDate(QDate(2024, 5, 2));
        TSysPara.ViewSeller = "Y";
        TsOperator.Operator_Name = "操作员甲";
        TDBVar::state().CurComUnit_Name = printseed::unitName;
        printing::layouts::registerPrintLayouts();
        printing::outstyles::RegisterOutStyles();
        options.setText("eTitleOut", "出库单");
        options.setText("eRptMan", "张三");
        options.setText("eTail", "请核对后签收，谢谢");
        // Ten rows a page, so the golden page images and band texts depend on this count.
        options.setText("eRowCount_Max", "10");
    }
};

TEST_F(OutStylesGolden, StylesOfTheSeededBill) {
    const struct {
        int style;
        const char* routine;
    } styles[] = {
        {21, "TZwVar.PrintOutPickupNote"},       {22, "TZwVar.PrintOutAuditorNote"},
        {23, "TZwVar.PrintOutWrapNote"},         {24, "TZwVar.PrintOutQualifiedNote"},
        {25, "TZwVar.PrintOutPiecesNote"},       {26, "TZwVar.PrintOutStoreNote"},
        {27, "TZwVar.PrintOutDistributionNote"},
    };
    for (const auto& s : styles) {
        // Tags any failure inside this iteration with the routine's name, since all seven styles
        // share one test.
        SCOPED_TRACE(s.routine);
        const auto pages = printAtOnce(s.routine, printseed::outBill);
        // Stops this test before dereferencing when no document came back.
        ASSERT_TRUE(pages);
        // For style 21 this gives "TRpt_FH_F/QuickRepOut_21-routine", the name of both its
        // band-text and page-image files.
        const QString name = QString("TRpt_FH_F/QuickRepOut_%1-routine").arg(s.style);
        printgolden::expectBandText(*pages, name);
        printgolden::expectPageImages(*pages, name);
    }
}

} // namespace outstylesgolden
