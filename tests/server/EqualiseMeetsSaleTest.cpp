// A stocktaking sheet equalised on one workstation while another sells the
// same goods: the sale waits for the equalisation's commit and the stock
// ends at the count less the sale; an equalisation whose program dies
// before its commit leaves no adjustment, no mark and no sheet, and uses up
// no number.

#include "server/SharedDatabase.h"

#include <gtest/gtest.h>

namespace equalise_meets_sale_test {

// Unit U1 sells from store 1: G1 came in as lots of 3, 4 and 6.
void fill(SharedDatabase& db) {
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, OutBase_Fmt) values ('U1', '一店', "
            "'XS;YYMM00001')");
    db.exec("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', 1, '一库')");
    for (const auto& [lot, quantity] : {std::pair{1, 3}, {2, 4}, {3, 6}})
        db.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                        "StorePos_ID, In_Date, Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) values "
                        "('U1', %1, 'RK%1', 1, 'G1', 1, '2020-01-0%1', 7, %2, 0, 0, 'V')")
                    .arg(lot)
                    .arg(quantity));
}

QString stock(SharedDatabase& db) {
    return db.scalar("select cast(sum(In_Num - Out_Num) as integer) from aAuditor where Material_ID = 'G1'");
}

TEST(EqualiseMeetsSale, ASaleWaitsForTheEqualisationsCommit) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fill(db);
    Workstation counting(db.newWorkstation(), "equalise", {"G1", "5", "hold"});
    ASSERT_TRUE(counting.waitFor("holding")) << counting.output().toStdString();
    Workstation till(db.newWorkstation(), "outsale", {"G1"});
    EXPECT_TRUE(db.othersRun("with lock")) << till.output().toStdString();
    counting.tell("go");
    EXPECT_TRUE(counting.waitFor("equalised ")) << counting.output().toStdString();
    EXPECT_TRUE(till.waitFor("sold XS2406")) << till.output().toStdString();
    EXPECT_EQ(counting.finish(), 0);
    EXPECT_EQ(till.finish(), 0);
    EXPECT_EQ(stock(db), "4");
    EXPECT_EQ(db.scalar("select list(cast(In_Num as integer), ' ') from (select * from aAuditor where "
                        "iBillType_ID = 8 order by List_No)"),
              "-3 -4 -1");
}

TEST(EqualiseMeetsSale, AProgramDyingBeforeTheCommitLeavesNothing) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    fill(db);
    {
        Workstation counting(db.newWorkstation(), "equalise", {"G1", "5", "hold"});
        ASSERT_TRUE(counting.waitFor("holding")) << counting.output().toStdString();
        // Leaving the scope kills the program with its transaction open.
    }
    EXPECT_EQ(stock(db), "13");
    EXPECT_EQ(db.scalar("select count(*) from aAuditor where iBillType_ID = 8"), "0");
    EXPECT_EQ(db.scalar("select cast(sum(Back_Num) as integer) from aAuditor"), "0");
    EXPECT_EQ(db.scalar("select count(*) from aCheck"), "0");
    // The server has let the dead program's lock go: the next run goes
    // through under the day's first number, which the first one drew.
    Workstation again(db.newWorkstation(), "equalise", {"G1", "5"});
    EXPECT_TRUE(again.waitFor("equalised 240601001")) << again.output().toStdString();
    EXPECT_EQ(again.finish(), 0);
    EXPECT_EQ(stock(db), "5");
    EXPECT_EQ(db.scalar("select list(distinct trim(Chk_No)) from aCheck"), "240601001");
}

} // namespace equalise_meets_sale_test
