// Which products get the clinic and the repair procedures, and the repair
// procedures an upgrade removes from a product that has no repair.

#include "support/ChainDatabase.h"

#include "schema/procedures/ProcedureSteps.h"

#include "schema/upgrade/ChainObjectSteps.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace schema;
using testdb::Group;

namespace {

const QString clinicProcedures =
    "'P_GRECHIS', 'P_GRECIFEE', 'P_GRECICN', 'P_GRECIWEST', 'P_GRECMODAL', 'P_GRECIPE', 'P_GMEDICARE'";
const QString repairProcedures = "'P_BCARFIX', 'P_BCARPRE', 'P_BCARSUBFIX', 'P_BSETTLE', 'P_BSETTLE_D'";

struct GateCase {
    Group group;
    QString clinic; // how many of each group exist
    QString repair;
};

const GateCase gateCases[] = {
    {Group::General, "0", "0"},
    {Group::Drug, "7", "0"},
    {Group::Repair, "0", "5"},
};

QString countOf(ChainDatabase& db, const QString& names) {
    return db.scalar("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME in (" + names + ")");
}

} // namespace

TEST(ProcedureGates, EachGroupIsInstalledForItsProductsOnly) {
    for (const GateCase& c : gateCases) {
        SCOPED_TRACE(testdb::productOf(c.group).toStdString());
        ChainDatabase db(c.group);
        EXPECT_EQ(countOf(db, clinicProcedures), c.clinic);
        EXPECT_EQ(countOf(db, repairProcedures), c.repair);
    }
}

// A database that once ran as the repair product and now runs as the parts
// product: the settlement and pre-order procedures call the receivable
// procedure, so they must go before it is replaced, and nothing brings them
// back.
TEST(ProcedureGates, ThePartsProductLosesTheRepairCallersOfTheReceivableProcedure) {
    ChainDatabase db(Group::General);
    const QString call =
        "execute procedure P_aShouldGet('A', 'U1', 0, '', '', '2008-03-05', 0, '', 1, 0, '', "
        "'', '2008-03-05', '', 0, 'N', -1, '')";
    db.exec("create procedure P_bSettle as begin " + call + "; end");
    db.exec("create procedure P_BCARPRE as begin " + call + "; end");
    QtSqlRunner runner(db.database.connection());
    Upgrade upgrade{runner, DbKind::Firebird, "ombrant", Products::Kind("ombrant")};
    EXPECT_TRUE(runFirebirdProcedureSteps(upgrade)) << runner.lastError().toStdString();
    EXPECT_EQ(countOf(db, repairProcedures), "0");
    EXPECT_EQ(countOf(db, "'P_ASHOULDGET'"), "1");
}
