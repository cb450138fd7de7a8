// The stocktaking queries' statements: quoted values run on Firebird, and
// the SQL Server texts as golden files.

#include "documents/BillSave.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "inventory/ChkBillQry/ChkBillQrySql.h"
#include "inventory/ChkQry/ChkQrySql.h"
#include "platform/db/Dataset.h"
#include "support/GoldenFiles.h"

#include "StocktakingQueryFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace inventory;

// The texts cover a sheet search grouped by sheet, the show-all view, the own lines of a quoted
// sheet number, and deletes of a whole sheet (no line number) and of line "4".
TEST(StocktakingQueriesSql, SqlServerTexts) {
    ExpectGoldenFiles(
        "inventory/chkqry",
        {
            {"bill-search", BuildQueryWindowSql(ChkBillBaseSql(), "01",
                                                {" and (Chk_Date between '2006-01-01' and '2006-01-20')",
                                                 " and (Chk_Num >= '5')"},
                                                {}, ChkBillGroupBy())},
            {"bill-show-all", BuildChkBillShowAllSql(ChkBillBaseSql())},
            {"bill-lines-own", BuildChkBillLinesSql(ChkBillLineBaseSql(), true, "O'Brien", "PD'3", "01")},
            {"sheet-delete", TDBVar::BillSaveBatchSql(BuildChkDeleteRequest("PD'3", {}, "01"), true)},
            {"line-delete", TDBVar::BillSaveBatchSql(BuildChkDeleteRequest("PD001", "4", "01"), true)},
        });
}

class StocktakingQueriesSqlTest : public StocktakingQueryFixture {};

// A quote in a sheet number or an operator's name is a value like any other.
TEST_F(StocktakingQueriesSqlTest, QuotedValuesFindAndDeleteTheirSheet) {
    // Two lines of sheet PD'3, both entered by O'Brien, with List_No 7 and 8, are added to the
    // fixture's sheets.
    database.exec("insert into aCheck (ComUnit_ID, List_No, Chk_No, Row_No, Input_Man) values "
                  "('01', 7, 'PD''3', 1, 'O''Brien')");
    database.exec("insert into aCheck (ComUnit_ID, List_No, Chk_No, Row_No, Input_Man) values "
                  "('01', 8, 'PD''3', 2, 'O''Brien')");
    db::Dataset rows(TMVars::state().Connection);
    // Given the raw quotes, the own-lines query must find both lines of PD'3, in List_No order.
    rows.setSql(BuildChkBillLinesSql(ChkBillLineBaseSql(), true, "O'Brien", "PD'3", "01"));
    ASSERT_TRUE(rows.open());
    EXPECT_EQ(column(rows, "List_No"), QStringList({"7", "8"}));
    rows.setSql(
        BuildQueryWindowSql(ChkBillBaseSql(), "01", {" and (Chk_No = 'PD''3')"}, {}, ChkBillGroupBy()));
    ASSERT_TRUE(rows.open());
    EXPECT_EQ(column(rows, "Chk_No"), QStringList({"PD'3"}));
    rows.close();
    EXPECT_TRUE(TDBVar::SaveBill(BuildChkDeleteRequest("PD'3", "7", "01")));
    EXPECT_EQ(lines("Chk_No='PD''3'"), "PD'3:8");
    // With no line number the whole sheet goes, and the fixture's six lines are all that remain.
    EXPECT_TRUE(TDBVar::SaveBill(BuildChkDeleteRequest("PD'3", {}, "01")));
    EXPECT_EQ(lines(), "PD001:1 PD001:2 PD001:3 PD002:4 PD002:5 PD009:1");
}

} // namespace
