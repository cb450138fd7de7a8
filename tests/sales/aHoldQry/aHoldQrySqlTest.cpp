// What a reservation slip's state allows in its query window, and the hold
// days the window's opening gives the slips that had none.

#include "sales/aHoldQry/aHoldQrySql.h"
#include "../../documents/DocumentsFixture.h"

#include <gtest/gtest.h>

namespace ahold_qry_sql_test {

TEST(aHoldQryGuards, OnlyALiveSlipChangesAndOnlyAnUndeliveredOneGoes) {
    const struct {
        const char* state;
        paperqry::PaperCommands commands; // modify, delete, hand back, browse
    } cases[] = {
        {"未出库", {true, true, true, true}},      {"部分出库 ", {true, false, true, true}},
        {"全部出库", {false, false, false, true}}, {"超额出库", {false, false, false, true}},
        {"失效", {false, false, false, true}},
    };
    for (const auto& c : cases)
        for (const bool admin : {false, true})
            EXPECT_EQ(aholdqry::CommandsByState(c.state, admin), c.commands) << c.state << " admin " << admin;
}

TEST(aHoldQrySql, SlipsWithoutHoldDaysGetNoneAndKeepTheirOwn) {
    DocumentsDatabase db;
    db.exec("insert into aHold (ComUnit_ID, List_No, Hold_No, RowNo, Hold_Days) values ('U1', 1, 'YL1', 1, "
            "NULL)");
    db.exec(
        "insert into aHold (ComUnit_ID, List_No, Hold_No, RowNo, Hold_Days) values ('U1', 2, 'YL2', 1, 5)");

    db.exec(aholdqry::HoldDaysRepairSql());

    EXPECT_EQ(
        db.scalar("select list(trim(Hold_No) || ' ' || Hold_Days, '; ') from (select Hold_No, Hold_Days "
                  "from aHold order by Hold_No)"),
        "YL1 0; YL2 5");
}

} // namespace ahold_qry_sql_test
