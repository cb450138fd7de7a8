// The select text of a small described view in both dialects: words, empty
// dates, a row filter, DISTINCT, a Firebird word as a column name.

#include "schema/render/ViewText.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace schema;

namespace {

// Returns a new description on each call, so the three calls in the test below each get their own
// value. The base table is bCarPre, and cComUnit is joined on ComUnit_ID, as the expected text
// shows. ComUnit_Name is read from the joined table. Car_Status is rendered through a word list.
// Pick_Date is an empty date in both dialects, Input_Date only on SQL Server. The where text names
// PrePay_Amt unqualified, but it comes back prefixed with the base table.
ViewDescription carOrders() {
    return {.name = "V_Orders",
            .base = "bCarPre",
            .joins = {{"cComUnit", {}, true}},
            .columns = {"ComUnit_ID", "Statement", "ComUnit_Name", "Pick_Date", "Input_Date", "Car_Status"},
            .fromJoined = {{"cComUnit", {"ComUnit_Name"}}},
            .words = {{"Car_Status", "Car_Status", {{"N", "新车"}}, ""}},
            .emptyDatesAsNull = {"Pick_Date"},
            .emptyDatesAsNullOnSqlServer = {"Input_Date"},
            .where = "PrePay_Amt > 0",
            .distinct = true};
}

} // namespace

// Same description, two dialects. SQL Server tests an empty date against '' and leaves the word
// texts bare. Its else branch is an empty literal.
TEST(ViewText, EachDialectWritesItsOwnEmptyDatesWordsAndNames) {
    EXPECT_EQ(viewSelect(carOrders(), DbKind::SqlServer),
              "select distinct\n"
              "  bCarPre.ComUnit_ID,\n"
              "  bCarPre.Statement,\n"
              "  cComUnit.ComUnit_Name,\n"
              "  case when bCarPre.Pick_Date = '' then null else bCarPre.Pick_Date end as Pick_Date,\n"
              "  case when bCarPre.Input_Date = '' then null else bCarPre.Input_Date end as Input_Date,\n"
              "  case bCarPre.Car_Status when 'N' then '新车' else '' end as Car_Status\n"
              "from bCarPre\n"
              "  left join cComUnit on cComUnit.ComUnit_ID = bCarPre.ComUnit_ID\n"
              "where bCarPre.PrePay_Amt > 0");
    // Firebird tests an empty date against '1900-01-01' instead. Input_Date, listed only for SQL
    // Server, passes through unchanged. Both word branches are cast, the word to varchar(2) and
    // the empty else to varchar(1). Statement is written as the quoted upper-case "STATEMENT" with
    // no alias, so the view delivers that quoted name.
    EXPECT_EQ(
        viewSelect(carOrders(), DbKind::Firebird),
        "select distinct\n"
        "  bCarPre.ComUnit_ID,\n"
        "  bCarPre.\"STATEMENT\",\n"
        "  cComUnit.ComUnit_Name,\n"
        "  case when bCarPre.Pick_Date = '1900-01-01' then null else bCarPre.Pick_Date end as Pick_Date,\n"
        "  bCarPre.Input_Date,\n"
        "  case bCarPre.Car_Status when 'N' then cast('新车' as varchar(2)) else cast('' as varchar(1)) end "
        "as Car_Status\n"
        "from bCarPre\n"
        "  left join cComUnit on cComUnit.ComUnit_ID = bCarPre.ComUnit_ID\n"
        "where bCarPre.PrePay_Amt > 0");
    // viewColumns has to agree with what the Firebird select delivers. It keeps the described
    // order and swaps only Statement for "STATEMENT".
    EXPECT_EQ(viewColumns(carOrders(), DbKind::Firebird),
              QStringList(
                  {"ComUnit_ID", "\"STATEMENT\"", "ComUnit_Name", "Pick_Date", "Input_Date", "Car_Status"}));
}
