// The schema's own procedures in the upgrade chain: the procedure steps run
// twice, a missing caller, the refusal exception, a script runner that
// cannot run, and the same parameters in both dialects.

#include "support/ChainDatabase.h"

#include "schema/procedures/ProcedureSteps.h"

#include "schema/render/ProcedureText.h"
#include "schema/upgrade/ChainObjectSteps.h"
#include "schema/upgrade/StructureCheck.h"
#include "schema/upgrade/UpgradeChain.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace schema;
using testdb::Group;

namespace {

void dropEveryProcedure(ChainDatabase& db) {
    QtSqlRunner runner(db.database.connection());
    const QString names =
        "select list(trim(RDB$PROCEDURE_NAME), ' ') from RDB$PROCEDURES where RDB$SYSTEM_FLAG = 0";
    for (QString left = db.scalar(names); !left.isEmpty();) {
        for (const QString& name : left.split(' '))
            runner.exec("drop procedure " + name); // a called one fails until its callers are gone
        const QString next = db.scalar(names);
        ASSERT_NE(next, left) << "no procedure could be dropped: " << left.toStdString();
        left = next;
    }
}

// The parameter names of a CREATE PROCEDURE header in order, upper case.
QStringList parameterNames(QString list) {
    static const QRegularExpression name(R"((?:^|,)\s*@?(\w+))");
    // Types such as numeric(15, 2) hold commas of their own.
    list.remove(QRegularExpression(R"(\([^()]*\))"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = name.globalMatch(list); it.hasNext();)
        names << it.next().captured(1).toUpper();
    return names;
}

QString sqlServerHeader(const QString& text) {
    static const QRegularExpression header(R"(CREATE PROCEDURE dbo\.\w+(.*?)\bAS\b)",
                                           QRegularExpression::DotMatchesEverythingOption);
    return header.match(text).captured(1);
}

QStringList firebirdParameters(const QString& text, bool withResults) {
    static const QRegularExpression header(R"(\((.*?)\)\s*(?:returns\s*\((.*?)\)\s*)?as\b)",
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = header.match(text);
    return parameterNames(withResults ? m.captured(1) + "," + m.captured(2) : m.captured(1));
}

} // namespace

TEST(ChainProcedures, StepsRunTwiceOnEachProductGroupAndEndWithTrue) {
    for (Group group : {Group::General, Group::Drug, Group::Repair}) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        ChainDatabase db(group);
        QtSqlRunner runner(db.database.connection());
        Upgrade upgrade{runner, DbKind::Firebird, testdb::productOf(group),
                        Products::Kind(testdb::productOf(group))};
        for (int run = 1; run <= 2; ++run)
            EXPECT_TRUE(runFirebirdProcedureSteps(upgrade)) << run << runner.lastError().toStdString();
        EXPECT_FALSE(upgrade.failed);
        EXPECT_EQ(db.scalar("select NEWNO from P_GETMAXNO_CARD('01', '')"), "000001");
    }
}

// The callers are dropped first when they exist, and nothing is tried when
// they do not.
TEST(ChainProcedures, ACallerIsDroppedFirstAndAMissingOneIsSkipped) {
    ChainDatabase db(Group::Repair);
    const QString inputs = "select count(*) from RDB$PROCEDURE_PARAMETERS where RDB$PROCEDURE_NAME = "
                           "'P_BCARFIX' and RDB$PARAMETER_TYPE = 0";
    db.exec("drop procedure P_BCARFIX");
    db.exec("create procedure P_BCARFIX returns (NEWNO varchar(15)) as begin "
            "select NEWNO from P_GETMAXNO_FIX('01', '2008-03-05', '') into :NEWNO; suspend; end");
    QtSqlRunner runner(db.database.connection());
    Upgrade upgrade{runner, DbKind::Firebird, "quentor", Products::Kind("quentor")};
    EXPECT_TRUE(runFirebirdProcedureSteps(upgrade)) << runner.lastError().toStdString();
    EXPECT_EQ(db.scalar(inputs), "39");
    db.exec("drop procedure P_BCARFIX");
    EXPECT_TRUE(runFirebirdProcedureSteps(upgrade)) << runner.lastError().toStdString();
    EXPECT_EQ(db.scalar(inputs), "39");
}

TEST(ChainProcedures, RefusalExceptionIsCreatedWhenMissing) {
    ChainDatabase db;
    // Every procedure may name it: drop them all, each caller before the
    // procedures it calls (Firebird refuses the other way round).
    dropEveryProcedure(db);
    db.exec("drop exception E_REFUSED");
    QtSqlRunner runner(db.database.connection());
    Upgrade upgrade{runner, DbKind::Firebird, "sorvane", Products::Kind("sorvane")};
    for (int run = 1; run <= 2; ++run)
        EXPECT_TRUE(createFbInstalledProcedures(upgrade)) << run << runner.lastError().toStdString();
    EXPECT_EQ(db.scalar("select count(*) from RDB$EXCEPTIONS where RDB$EXCEPTION_NAME = 'E_REFUSED'"), "1");
}

TEST(ChainProcedures, AScriptRunnerThatCannotRunFailsTheUpgradeAndKeepsTheVersion) {
    ChainDatabase db;
    db.setVersion("340");
    TMVars::state().FbScriptReady = false;
    EXPECT_FALSE(ensureDatabaseStructure());
    EXPECT_EQ(db.version(), "340");
}

TEST(ChainProcedures, ParametersAreTheSameInBothDialects) {
    // SQL Server hands a value back in output parameters after its inputs, as
    // Firebird's result columns stand, or as a result set or through an input
    // it also writes (P_aClient's CLIENT_ID): Firebird's result columns have
    // twins only in the first case.
    registerSchemaProcedures();
    int compared = 0;
    for (const ChainProcedure& procedure : registeredProcedures()) {
        if (procedure.step != ProcedureStep::SqlServer)
            continue;
        SCOPED_TRACE(procedure.name.toStdString());
        const QStringList sqlServer = parameterNames(sqlServerHeader(procedure.script));
        EXPECT_FALSE(sqlServer.isEmpty());
        const QString text = procedureText(DbKind::Firebird, procedure.name);
        const QStringList inputs = firebirdParameters(text, false);
        EXPECT_EQ(sqlServer.size() > inputs.size() ? firebirdParameters(text, true) : inputs, sqlServer);
        ++compared;
    }
    // Every SQL Server procedure has its Firebird twin, and each is registered.
    EXPECT_EQ(compared, QDir(":/schema/sql/ms/proc").entryList(QDir::Files).size());
}
