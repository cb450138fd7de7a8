// The one-off migration of per-bill values into outbound lines and
// settlements on the embedded engine: its stages on a database with rows, and
// the narrowing of the fills above 20000 points rows.

#include "support/ChainDatabase.h"

#include "schema/upgrade/StructureCheck.h"
#include "schema/upgrade/UpgradeChain.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using schema::ensureDatabaseStructure;
using testdb::Group;

namespace {

// A repair database from before the migration: no markers, one bill of two
// lines with its points row, stock entry, client and settlement, and
// `pointsRows` points rows in all.
void olderBills(ChainDatabase& db, int pointsRows) {
    // Dropping the four markers makes the migration treat every stage as not done.
    for (const char* marker : {"isToMemo", "isFromIn", "isToSettle", "isFromClient"})
        db.dropColumn("aIntegral", marker);
    // update or insert lets this statement run whether or not cClientType already holds row '01'.
    db.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售') "
            "matching (ClientType_ID)");
    db.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card) "
            "values('01','C001','张三','01','K1')");
    db.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,Unit_Price,Batch_No) "
            "values('01',7,'RK007','P001',3,'B1')");
    db.exec("insert into aIntegral(ComUnit_ID,Order_ID,ScoreOutBase_No,Individual_Integral,AmtMode_ID,Car_No,"
            "Work_Man) values('01',1,'XS001',10,2,'A123','李四')");
    // Two lines of bill XS001, RowNo 1 and 2, both pointing at stock entry RK007 and client C001.
    for (const char* line : {"1,1", "2,2"}) {
        db.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,RowNo,OutBase_No,Client_ID2,OutList_No,"
                    "OutInWare_No,Material_ID,PerOut_Date) values('01',%1,'XS001','C001',7,'RK007','P001',"
                    "'2006-01-20')")
                .arg(line));
    }
    db.exec("insert into bSettle(ComUnit_ID,Settle_No,RowNo,Client_ID,Input_Date) "
            "values('01','XS001',1,'C001','2006-01-20')");
    // The loop runs from i = 1 while i < pointsRows, so it adds pointsRows − 1 rows in unit '02'.
    // Together with the row above, that makes pointsRows points rows; for example, 20001 gives
    // 20000 plus 1.
    db.exec(QString("execute block as declare i int = 1; begin while (i < %1) do begin "
                    "insert into aIntegral(ComUnit_ID,Order_ID,ScoreOutBase_No) values('02', :i, 'F'); "
                    "i = i + 1; end end")
                .arg(pointsRows));
    // Version 340 places the database before the migration, so ensureDatabaseStructure runs it.
    db.setVersion("340");
}

} // namespace

TEST(Migration, StagesFillLinesAndSettlementsAndLeaveTheirMarkers) {
    ChainDatabase db(Group::Repair);
    olderBills(db, 1);
    // The long-upgrade message is answered in advance, and exactly one message must be shown.
    db.messages.port.answer(ui::AnswerOk);
    ASSERT_TRUE(ensureDatabaseStructure());
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_TRUE(db.messages.port.shown[0].text.startsWith("本次升级需较长时间"));
    EXPECT_EQ(db.version(), QString::number(currentStructureVersion));
    struct Fill {
        const char* sql;
        const char* expected;
    };
    // Only RowNo 1 takes the bill's points (10), while RowNo 2 gets 0. Both lines take the amount
    // mode, and the last check counts the four restored markers.
    const Fill fills[] = {
        {"select cast(Individual_Integral as integer) from aOutMemo where RowNo=1", "10"},
        {"select cast(Individual_Integral as integer) from aOutMemo where RowNo=2", "0"},
        {"select AmtMode_ID from aOutMemo where RowNo=2", "2"},
        {"select count(*) from aOutMemo where Input_DateTime=PerOut_Date", "2"},
        {"select Client_Name from aOutMemo where RowNo=2", "张三"},
        {"select cast(Unit_Price as integer) from aOutMemo where RowNo=1", "3"},
        {"select Batch_No from aOutMemo where RowNo=1", "B1"},
        {"select Car_No from bSettle", "A123"},
        {"select Work_Man from bSettle", "李四"},
        {"select Client_Name from bSettle", "张三"},
        {"select ClientType_Name from bSettle", "零售"},
        {"select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME='AINTEGRAL' and RDB$FIELD_NAME in "
         "('ISTOMEMO','ISFROMIN','ISTOSETTLE','ISFROMCLIENT')",
         "4"},
    };
    for (const Fill& fill : fills)
        EXPECT_EQ(db.scalar(fill.sql), QString::fromUtf8(fill.expected)) << fill.sql;
}

TEST(Migration, AboveTwentyThousandPointsRowsOnlyFirstLinesAreFilled) {
    // At 20000 points rows both lines get the amount mode; one more row and only the first line
    // does.
    for (const auto& [pointsRows, secondLineFilled] : {std::pair{20000, true}, std::pair{20001, false}}) {
        SCOPED_TRACE(pointsRows);
        ChainDatabase db(Group::Repair);
        olderBills(db, pointsRows);
        db.messages.port.answer(ui::AnswerOk);
        ASSERT_TRUE(ensureDatabaseStructure());
        EXPECT_EQ(db.scalar("select AmtMode_ID from aOutMemo where RowNo=1"), "2");
        // An empty string here means the second line's AmtMode_ID stayed unfilled.
        EXPECT_EQ(db.scalar("select AmtMode_ID from aOutMemo where RowNo=2"), secondLineFilled ? "2" : "");
    }
}
