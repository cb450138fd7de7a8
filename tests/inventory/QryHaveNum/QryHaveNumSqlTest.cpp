// The stock window's searches as SQL Server runs them, and a quoted value
// finding its rows on Firebird.

#include "inventory/QryHaveNum/QryHaveNumSql.h"
#include "support/GoldenFiles.h"

#include "StockOnHandFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace inventory;

// Compares each built statement with a stored golden file under inventory/qryhavenum. The stock-in
// case passes the unit O'1, so its golden text shows how the quote is written.
TEST(QryHaveNumSql, SqlServerTexts) {
    const QStringList conditions = {" and (Material_ID = 'G1')", " and Use_Flag='Y' "};
    ExpectGoldenFiles(
        "inventory/qryhavenum",
        {
            {"summary", BuildStockOnHandSql(StockPageSql(StockPage::Sum), "01", {}, false)},
            {"detail-audited", BuildStockOnHandSql(StockPageSql(StockPage::Memo), "01", conditions, true)},
            {"stock-in-rows", BuildStockOnHandSql(StockPageSql(StockPage::InRec), "O'1", conditions, false)},
            {"by-supplier-overview",
             BuildStockOnHandSql(StockPageSql(StockPage::Supply) + " and Remain_Num >0 ", "01", {}, false)},
        });
}

class QryHaveNumSqlTest : public StockOnHandFixture {};

// The lot's unit is written as the SQL literal 0'' and stored as 0'. The search, given the raw 0',
// must quote it itself and find that one row.
TEST_F(QryHaveNumSqlTest, AUnitWithAQuoteIsAValue) {
    lot("0''", 1, "RK1", "2024-01-01", 1, "G1", "B1", "", 4, 1, 2, "'V'", "S1");
    db::Dataset query(TMVars::state().Connection);
    query.setSql(BuildStockOnHandSql(StockPageSql(StockPage::InRec), "0'", {}, true));
    ASSERT_TRUE(query.open());
    EXPECT_EQ(rows(query, {"ComUnit_ID", "Remain_Num"}), QStringList({"0'|3"}));
}

} // namespace
