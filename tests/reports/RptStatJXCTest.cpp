// The purchase-sales-stock table's services: a service row prints no sales
// or stock quantity, the two quantity totals are the ones handed to the form
// (without services, exact), the other totals are sums that keep services.

#include "reports/StatLayouts/RptStatJXC/RptStatJXC.h"
#include "core/records/Operator.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/ShownPreviews.h"
#include "reports/support/StatFixture.h"

#include <gtest/gtest.h>

namespace rptstatjxctest {

using shownpreviews::filledTexts;

class StockFlow : public statfixture::StatLayouts {
  protected:
    StockFlow() {
        TsOperator.P1 = true;
        TsOperator.P2 = true;
        form = printing::layoutForms().create("TRptStatJXC_F");
    }

    // The fixture rows with the service given a sale and a stock figure, so
    // that blank cells and totals without it show.
    db::Dataset& openRows(const QHash<QString, QStringList>& values) {
        db::Dataset& rows = form->query("QStat");
        rows.setSql(statfixture::statRowsSql(
            {"Material_ID", "Material_Name", "MaterialBigType_Name", "MaterialUnit_Name", "Material_Pattern",
             "Prior_Num", "In_Num", "In_Amt", "PerOut_Num", "CurOut_Amt", "Remain_Num", "Remain_Amt"},
            values));
        EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
        return rows;
    }

    std::unique_ptr<printing::LayoutForm> form;
};

const QHash<QString, QStringList> serviceFigures = {
    {"Prior_Num", {"100", "5", "4"}},    {"In_Num", {"50", "-5", "2"}},
    {"PerOut_Num", {"30", "-2", "1"}},   {"Remain_Num", {"120", "-3", "7"}},
    {"CurOut_Amt", {"564", "-24", "5"}},
};

TEST_F(StockFlow, ServiceRowsPrintNoSalesOrStockAndLeaveTheQuantityTotals) {
    ASSERT_TRUE(form);
    openRows(serviceFigures);
    rpt::Report& layout = form->report("QuickRepJXC");
    rptstatjxc::handQuantityTotals(*form, *layout.dataSource);
    const auto pages = rpt::prepare(layout);
    ASSERT_TRUE(pages);
    const auto quantity = [](const char* value) { return TMVars::FormatQuantity(QString(value)); };
    // Sales and stock: the service's cells blank, its figures out of the totals.
    EXPECT_EQ(filledTexts(*pages, 1, "QRDBText9"), quantity("30") + "|" + quantity("-2"));
    EXPECT_EQ(filledTexts(*pages, 1, "QRDBText11"), quantity("120") + "|" + quantity("-3"));
    EXPECT_EQ(filledTexts(*pages, 1, "lSaleNumTotal"), quantity("28"));
    EXPECT_EQ(filledTexts(*pages, 1, "lRemainNumTotal"), quantity("117"));
    // The other columns print the service and sum it.
    EXPECT_EQ(filledTexts(*pages, 1, "QRDBText7"),
              quantity("50") + "|" + quantity("-5") + "|" + quantity("2"));
    EXPECT_EQ(filledTexts(*pages, 1, "QRExpr1"), quantity("109"));
    EXPECT_EQ(filledTexts(*pages, 1, "QRExpr2"), quantity("47"));
    EXPECT_EQ(filledTexts(*pages, 1, "QRExpr4"), TMVars::FormatAmountGrouped(QString("545")));
}

TEST_F(StockFlow, HandedTotalsAreExactSumsOfTheRowsWithoutServices) {
    ASSERT_TRUE(form);
    const struct {
        QStringList ids;
        QStringList sold;
        QStringList remaining;
        const char* soldTotal;
        const char* remainingTotal;
    } cases[] = {
        // Tenths that drift as floating sums add up exactly.
        {{"'YP1'", "'YP2'", "'YP3'"}, {"0.1", "0.2", "0.3"}, {"1.1", "2.2", "3.3"}, "0.6", "6.6"},
        // Only the leading "FW" marks a service.
        {{"'FW1'", "'YPFW'", "'YP3'"}, {"3", "4", "5"}, {"6", "7", "8"}, "9", "15"},
        {{"'FW1'", "'FW2'", "'FW3'"}, {"3", "4", "5"}, {"6", "7", "8"}, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.join(",").toStdString());
        QStringList ids;
        for (const QString& id : c.ids)
            ids << "cast(" + id + " as varchar(20))";
        db::Dataset& rows =
            openRows({{"Material_ID", ids}, {"PerOut_Num", c.sold}, {"Remain_Num", c.remaining}});
        rpt::Report& layout = form->report("QuickRepJXC");
        const rptstatjxc::QuantityTotals totals = rptstatjxc::serviceFreeTotals(*layout.dataSource);
        EXPECT_EQ(totals.sold.toSqlText(), c.soldTotal);
        EXPECT_EQ(totals.remaining.toSqlText(), c.remainingTotal);
        EXPECT_EQ(layout.dataSource->currentRow(), 0);
        rows.close();
    }
}

} // namespace rptstatjxctest
