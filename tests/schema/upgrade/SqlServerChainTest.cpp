// The SQL Server steps with scripted probe answers: the marker rules that let
// the chain go on after a failure without the version being written, and the
// one-off migration's statements.

#include "support/ScriptedRunner.h"

#include "core/records/Products.h"
#include "schema/upgrade/OutMemoMigration.h"
#include "schema/upgrade/SqlServerSteps.h"
#include "schema/upgrade/UpgradeChain.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

using namespace schema;

namespace {

// Fragments of the probe queries. ScriptedRunner matches them to return a scripted answer of "1"
// (present) or "0" (absent).
const QString supplyTypeMarker = "object_id(N'[dbo].[cSupplyType]')";
const QString supplySelfMarker = "name = 'SupplySelf_ID'";

// The kind is SQL Server and the product defaults to sorvane.
Upgrade sqlServerUpgrade(ScriptedRunner& runner, const QString& product = "sorvane") {
    return {runner, DbKind::SqlServer, product, Products::Kind(product)};
}

} // namespace

// Each step is run twice, once with its marker absent and once with it present, while one
// statement is made to fail. The step returns true only when the marker already existed,
// upgrade.failed is set in both runs, and the failing statement is the last one issued.
TEST(SqlServerChain, MarkersLetTheChainGoOnAfterAFailureButMarkTheRunFailed) {
    struct Case {
        const char* name;
        bool (*step)(Upgrade&);
        QString marker;
        const char* failing;
    };
    const Case cases[] = {
        {"table step", createSqlServerTables, supplyTypeMarker, "create table [dbo].[aIndent]"},
        {"column step", upgradeSqlServerColumns, supplySelfMarker, "add [SellerLow_Price]"},
    };
    for (const Case& c : cases) {
        for (const bool markerBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (markerBefore ? ", marker present" : ", marker missing"));
            TempWorkstation workstation;
            ScriptedRunner runner;
            // The isTo and isFrom probes answer "1" so the migration's marker columns read as
            // present.
            runner.answers = {{c.marker, markerBefore ? "1" : "0"}, {"isTo", "1"}, {"isFrom", "1"}};
            runner.failWhenContaining = c.failing;
            Upgrade upgrade = sqlServerUpgrade(runner);
            EXPECT_EQ(c.step(upgrade), markerBefore);
            EXPECT_TRUE(upgrade.failed);
            EXPECT_TRUE(runner.statements.last().contains(c.failing)) << "nothing runs after the failure";
        }
    }
}

TEST(SqlServerChain, ChainRunsEveryStepWhenNothingFails) {
    TempWorkstation workstation;
    ScriptedRunner runner;
    runner.answers = {{"isTo", "1"}, {"isFrom", "1"}};
    Upgrade upgrade = sqlServerUpgrade(runner, "kestrix");
    EXPECT_TRUE(runChain(upgrade));
    EXPECT_FALSE(upgrade.failed);
    // Table creation comes before the column steps, and the aOutMemo column comes before the
    // supplier column.
    EXPECT_LT(runner.indexOf("create table [dbo].[cSupplyType]"), runner.indexOf("add [OutInWare_No]"));
    EXPECT_LT(runner.indexOf("add [OutInWare_No]"), runner.indexOf("add [SupplySelf_ID]"));
}

TEST(SqlServerChain, MigrationOfARepairDatabaseRunsEveryStageOnce) {
    TempWorkstation workstation;
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    ScriptedRunner runner;
    Upgrade upgrade = sqlServerUpgrade(runner, "quentor");
    ASSERT_TRUE(migrateOutMemoColumns(upgrade));
    ASSERT_EQ(messages.port.shown.size(), 1);
    const QStringList expectedInOrder{
        "if (select count(*) from syscolumns where name = 'Get_Days' and id = "
        "object_id(N'[dbo].[aOutMemo]')) = 0",
        "update aOutMemo set Individual_Integral=(select top 1 h.Individual_Integral from aIntegral h where "
        "h.Order_ID=aOutMemo.Order_ID and h.ScoreOutBase_No=aOutMemo.OutBase_No and "
        "h.ComUnit_ID=aOutMemo.ComUnit_ID) where RowNo=1 and Individual_Integral is NULL",
        "update aOutMemo set Car_Type=(select top 1 h.Car_Type from aIntegral h where h.ScoreOutBase_No = "
        "aOutMemo.OutBase_No and h.ComUnit_ID=aOutMemo.ComUnit_ID and h.Car_Type<>'') where Car_Type is NULL",
        "alter table [dbo].[aIntegral] add [isToMemo] char(1) null",
        "update aClient set ClientType_ID=substring(Client_ID,1,2) where "
        "ClientType_ID<>substring(Client_ID,1,2) "
        "and len(Client_ID)=8",
        "alter table [dbo].[aIntegral] add [isFromIn] char(1) null",
        "update bSettle set Car_Type=(select top 1 h.Car_Type from aOutMemo h where h.OutBase_No = "
        "bSettle.Settle_No "
        "and h.RowNo=1 and h.ComUnit_ID=bSettle.ComUnit_ID and h.Car_Type<>'') where Car_Type is NULL",
        "alter table [dbo].[aIntegral] add [isToSettle] char(1) null",
        "alter table [dbo].[aIntegral] add [isFromClient] char(1) null",
    };
    // Starting at −1, each fragment must be found after the one before it, so a fragment that is
    // missing (index −1) or out of order fails.
    int previous = -1;
    for (const QString& part : expectedInOrder) {
        const int at = runner.indexOf(part);
        EXPECT_GT(at, previous) << part.toStdString();
        previous = at;
    }
    // No CREATE INDEX statement runs on SQL Server.
    EXPECT_EQ(runner.indexOf("CREATE INDEX"), -1) << "the Fix_No index is Firebird's";
}
