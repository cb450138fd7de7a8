// The schema's own procedures in the upgrade chain: the procedure steps run
// twice, a missing caller, the refusal exception, a script runner that
// cannot run, and the same parameters in both dialects.

#include "support/ChainDatabase.h"

#include "schema/render/ProcedureText.h"
#include "schema/upgrade/ChainObjectSteps.h"
#include "schema/upgrade/StructureCheck.h"
#include "schema/upgrade/UpgradeChain.h"

#include "support/QtPrinters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace schema;
using testdb::Group;

namespace {

bool procedureStepsRun(Upgrade& upgrade) {
    if (!createFbRefusal(upgrade))
        return false;
    for (ProcedureStep step : {ProcedureStep::FbProcedures, ProcedureStep::FbAuditor,
                               ProcedureStep::FbOutMemoSupport, ProcedureStep::FbOutMemo}) {
        if (!createFbProcedures(upgrade, step))
            return false;
    }
    return true;
}

// The parameter names of a CREATE PROCEDURE header in order, upper case, the
// Firebird result columns last as SQL Server's output parameters are. A
// SQL Server procedure without output parameters hands its value back as a
// result set: its Firebird result columns are left out.
QStringList headerParameters(const QString& text, bool withResults = true) {
    static const QRegularExpression firebird(R"(\((.*?)\)\s*(?:returns\s*\((.*?)\)\s*)?as\b)",
                                             QRegularExpression::CaseInsensitiveOption |
                                                 QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression sqlServer(R"(CREATE PROCEDURE dbo\.\w+(.*?)\bAS\b)",
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression name(R"((?:^|,)\s*@?(\w+))");
    // SQL Server first: a header whose last type has a length, as in
    // "varchar(15)\nAS", also looks like a Firebird parameter list.
    QString list;
    if (const QRegularExpressionMatch m = sqlServer.match(text); m.hasMatch())
        list = m.captured(1);
    else if (const QRegularExpressionMatch f = firebird.match(text); f.hasMatch())
        list = f.captured(1) + (withResults ? "," + f.captured(2) : QString());
    // Types such as numeric(15, 2) hold commas of their own.
    list.remove(QRegularExpression(R"(\([^()]*\))"));
    QStringList names;
    for (QRegularExpressionMatchIterator it = name.globalMatch(list); it.hasNext();)
        names << it.next().captured(1).toUpper();
    return names;
}

bool handsBackThroughParameters(const QString& sqlServerText) {
    static const QRegularExpression headerEnd(R"(\bAS\b)");
    return sqlServerText.left(sqlServerText.indexOf(headerEnd)).contains(" output");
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
            EXPECT_TRUE(procedureStepsRun(upgrade)) << run << runner.lastError().toStdString();
        EXPECT_FALSE(upgrade.failed);
        EXPECT_EQ(db.scalar("select NEWNO from P_GETMAXNO_CARD('01', '')"), "000001");
    }
}

// The callers are dropped first when they exist, and nothing is tried when
// they do not.
TEST(ChainProcedures, ACallerIsDroppedFirstAndAMissingOneIsSkipped) {
    ChainDatabase db(Group::Repair);
    db.exec("create procedure P_BCARFIX returns (NEWNO varchar(15)) as begin "
            "select NEWNO from P_GETMAXNO_FIX('01', '2008-03-05', '') into :NEWNO; suspend; end");
    QtSqlRunner runner(db.database.connection());
    Upgrade upgrade{runner, DbKind::Firebird, "quentor", Products::Kind("quentor")};
    EXPECT_TRUE(procedureStepsRun(upgrade)) << runner.lastError().toStdString();
    EXPECT_EQ(db.scalar("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = 'P_BCARFIX'"), "0");
    EXPECT_TRUE(procedureStepsRun(upgrade)) << runner.lastError().toStdString();
}

TEST(ChainProcedures, RefusalExceptionIsCreatedWhenMissing) {
    ChainDatabase db;
    // The installed base's procedures name it: they go first, after the
    // chain's procedures that call them.
    for (const char* name : {"P_AOUTMEMO_I", "P_AOUTMEMO_E"})
        db.exec(QString("drop procedure ") + name);
    for (const char* name :
         {"P_AAUDITOR_I", "P_GETMAXNO_CARD", "P_NEWMATERIAL_MINI", "P_GETMAXNO_CLIENT_INVOICENO",
          "P_GETMAXNO_SELFSUPPLY", "P_GETMAXNO_SUPPLY", "P_GETMAXNO_CLIENT", "P_GETMAXNO_CHK",
          "P_GETMAXNO_HOLD", "P_GETMAXNO_PACTCLIENT", "P_GETMAXNO_PACT", "P_GETMAXNO_PRICE",
          "P_GETMAXNO_RECEIPT", "P_GETMAXNO_INDENT", "P_GETMAXNO_IN", "P_GETMAXNO_OUT", "P_NEWMATERIALUNIT",
          "U_NEXTNO"})
        db.exec(QString("drop procedure ") + name);
    db.exec("drop exception E_REFUSED");
    QtSqlRunner runner(db.database.connection());
    Upgrade upgrade{runner, DbKind::Firebird, "sorvane", Products::Kind("sorvane")};
    for (int run = 1; run <= 2; ++run)
        EXPECT_TRUE(createFbRefusal(upgrade)) << run << runner.lastError().toStdString();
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
    registerSchemaProcedures();
    int compared = 0;
    for (const ChainProcedure& procedure : registeredProcedures()) {
        if (procedure.step != ProcedureStep::SqlServer)
            continue;
        SCOPED_TRACE(procedure.name.toStdString());
        const QStringList sqlServer = headerParameters(procedure.script);
        EXPECT_FALSE(sqlServer.isEmpty());
        EXPECT_EQ(headerParameters(procedureText(DbKind::Firebird, procedure.name),
                                   handsBackThroughParameters(procedure.script)),
                  sqlServer);
        ++compared;
    }
    EXPECT_EQ(compared, 5);
}
