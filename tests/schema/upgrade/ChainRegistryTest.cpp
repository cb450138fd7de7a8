// The view and procedure steps run what is registered, for the product, and
// can run again: a procedure's callers are dropped before it.

#include "support/ChainDatabase.h"

#include "schema/upgrade/ChainRegistry.h"
#include "schema/upgrade/StructureCheck.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace schema;

namespace {

// Fills the registry for one test and empties it again on destruction. V_PARA is for every
// product, in the FbMain step. V_REPAIRONLY is only for the Repair group, in the FbStock step.
// P_INNER lists P_OUTER in its fourth field, and P_OUTER's body selects from P_INNER. On a second
// run, P_INNER can therefore be recreated only once its caller P_OUTER is out of the way.
struct RegistryScope {
    RegistryScope() {
        registerView({"V_PARA", ViewStep::FbMain, ProductGroup::All, {"PF1"}, "select PF1 from sPara"});
        registerView(
            {"V_REPAIRONLY", ViewStep::FbStock, ProductGroup::Repair, {"PF1"}, "select PF1 from sPara"});
        registerProcedure(
            {"P_INNER",
             ProcedureStep::FbProcedures,
             ProductGroup::All,
             {{"P_OUTER"}},
             "SET TERM ^ ; CREATE PROCEDURE P_INNER RETURNS (N integer) AS BEGIN N = 1; SUSPEND; "
             "END^ SET TERM ; ^"});
        registerProcedure({"P_OUTER",
                           ProcedureStep::FbOutMemo,
                           ProductGroup::All,
                           {},
                           "SET TERM ^ ; CREATE PROCEDURE P_OUTER RETURNS (N integer) AS BEGIN "
                           "SELECT N FROM P_INNER INTO :N; SUSPEND; END^ SET TERM ; ^"});
    }
    // Runs after the ChainDatabase below has been destroyed, because locals are destroyed in
    // reverse order.
    ~RegistryScope() { clearChainRegistry(); }
};

} // namespace

// The first run creates the objects. The second runs the same steps against a database that
// already holds them, which shows the steps can repeat.
TEST(ChainRegistry, StepsCreateTheRegisteredObjectsOfTheProductAndRunAgain) {
    RegistryScope registry;
    ChainDatabase db;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Queues a yes and then an ok for the dialogs of the upgrade. This is done inside the
        // loop, so each run gets its own pair.
        db.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        upgradeDatabaseStructure();
        EXPECT_EQ(db.messages.port.shown.last().text, "结构升级成功！");
        // Going through P_OUTER shows that P_INNER exists and that P_OUTER can call it.
        EXPECT_EQ(db.scalar("select N from P_OUTER"), "1");
        // V_PARA is for every product, so a count of 1 means V_REPAIRONLY was left out for this
        // database's product.
        EXPECT_EQ(db.scalar("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME in "
                            "('V_PARA','V_REPAIRONLY')"),
                  "1");
    }
}
