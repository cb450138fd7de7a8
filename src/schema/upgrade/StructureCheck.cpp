/*
 * Decides whether the connected database needs the upgrade chain, and runs it either after login
 * or on the menu command. Both paths build one Upgrade on a CoreRunner and first stop when other
 * workstations are attached to a Firebird server. Then they walk the stages from chainStages. The
 * login path compares the version stored in sPaEx with currentStructureVersion and writes the new
 * number only when the chain returned true and no statement marked the run failed. The menu path
 * neither reads nor writes that number.
 */
#include "schema/upgrade/StructureCheck.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/Products.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/text/NumberText.h"
#include "platform/ui/MessagePort.h"
#include "platform/ui/WaitCursor.h"
#include "schema/upgrade/CoreRunner.h"
#include "schema/upgrade/UpgradeChain.h"

namespace schema {

namespace {

// The database kind comes from IsFirebird(). The product code is lower-cased, as the Upgrade field
// requires, and the product kind is looked up from that lower-cased code.
Upgrade upgradeOnSharedConnection(CoreRunner& runner) {
    const QString productCode = TrSetup.ProductCode.toLower();
    return {runner, IsFirebird() ? DbKind::Firebird : DbKind::SqlServer, productCode,
            Products::Kind(productCode)};
}

// Only a Firebird server has other workstations; an embedded file is opened
// by this program alone.
bool othersInTheWay(CoreRunner& runner) {
    // The && order means the attachment count is queried only on a Firebird server, so SQL Server
    // and embedded files never run the MON$ query.
    return IsFirebird() && TrSetup.FbEmbedded != 'Y' && refusedForOtherAttachments(runner);
}

// The version is kept as text in Para_Name of the DBStruct_ID row and converted here.
int storedVersion() {
    return TMVars::TextToInt(
        TMVars::QueryScalarText("select Para_Name from sPaEx where Para_ID='DBStruct_ID'"));
}

bool upgradeAndRecord() {
    CoreRunner runner;
    if (othersInTheWay(runner))
        return false;
    Upgrade upgrade = upgradeOnSharedConnection(runner);
    if (!runChain(upgrade))
        return false;
    // When the run is marked failed, the write is never attempted and false is returned. For
    // example, a stored 350 stays 350, so the next login runs the chain again.
    const bool recorded = !upgrade.failed && TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql(
                                                 "DBStruct_ID", QString::number(currentStructureVersion)));
    // The login progress steps even when the version was not recorded.
    TDBVar::StepLoginProgress(1);
    if (TDBVar::state().LoginUpgrading)
        TMVars::ShowWarning(
            "务必将所有使用本软件的其它电脑都升级到当前版本，否则会出现数据不一致的严重错误！");
    return recorded;
}

struct CursorEnd {
    ~CursorEnd() { ui::restoreCursor(); }
};

} // namespace

// Both parameter sets are loaded before the version test, so they are loaded even when no upgrade
// follows.
bool ensureDatabaseStructure() {
    CursorEnd cursorEnd;
    ui::showWaitCursor();
    TDBVar::LoadSystemParameters();
    TDBVar::LoadPosSettings();
    // A stored 352 or higher returns true without the chain; 351 runs it.
    if (storedVersion() >= currentStructureVersion)
        return true;
    return upgradeAndRecord();
}

void upgradeDatabaseStructure() {
    if (TMVars::AskWarningYesNo("确实要升级数据库结构吗？") != ui::AnswerYes)
        return;
    TDBVar::ProgressRun progress;
    CoreRunner runner;
    if (othersInTheWay(runner))
        return;
    Upgrade upgrade = upgradeOnSharedConnection(runner);
    for (const QList<ChainStep>& stage : chainStages(upgrade.kind)) {
        // The bar advances 20 before each stage. SQL Server has four stages; Firebird has three
        // plus the extra 20 below, so both reach 80.
        TDBVar::StepProgress(20);
        // The first failing step ends the command without the success message, and nothing is
        // recorded either way.
        for (const ChainStep& step : stage) {
            if (!step(upgrade))
                return;
        }
    }
    if (upgrade.kind == DbKind::Firebird)
        TDBVar::StepProgress(20);
    // Success is shown only when no statement marked the run, even though every step returned
    // true.
    if (!upgrade.failed)
        TMVars::ShowInfo("结构升级成功！");
}

} // namespace schema
