#include "schema/upgrade/UpgradeChain.h"

#include "core/ports/Messages.h"
#include "core/sql/FirebirdSupport.h"
#include "core/workstation/ErrorLog.h"
#include "schema/upgrade/ChainObjectSteps.h"
#include "schema/upgrade/FirebirdTableStep.h"
#include "schema/upgrade/SqlServerSteps.h"

namespace schema {

namespace {

ChainStep fbProcedures(ProcedureStep step) {
    return [step](Upgrade& upgrade) { return createFbProcedures(upgrade, step); };
}

// The embedded database's page cache, set in its header for the next start.
// A cache left as it was only reads slower: the chain goes on, the failure is
// logged.
bool sizeFbPageCache(Upgrade& upgrade) {
    const QString buffers = upgrade.runner.scalarText("select MON$PAGE_BUFFERS from MON$DATABASE");
    if (buffers.isEmpty() || buffers.toInt() >= TMVars::EmbeddedPageBuffers)
        return true;
    const QString error = TMVars::SizeEmbeddedPageCache(
        upgrade.runner.scalarText("select MON$DATABASE_NAME from MON$DATABASE"));
    if (!error.isEmpty())
        TMVars::LogFailure(QStringLiteral("数据库缓存页数未能设置：") + error);
    return true;
}

} // namespace

QList<QList<ChainStep>> chainStages(DbKind kind) {
    if (kind == DbKind::SqlServer) {
        return {{createSqlServerTables}, {upgradeSqlServerColumns}, {createMsViews}, {createMsProcedures}};
    }
    return {{upgradeFirebirdTables, sizeFbPageCache},
            {createFbViews},
            {createFbInstalledProcedures, fbProcedures(ProcedureStep::FbProcedures),
             fbProcedures(ProcedureStep::FbAuditor), fbProcedures(ProcedureStep::FbOutMemoSupport),
             fbProcedures(ProcedureStep::FbOutMemo)}};
}

bool runChain(Upgrade& upgrade) {
    for (const QList<ChainStep>& stage : chainStages(upgrade.kind)) {
        for (const ChainStep& step : stage) {
            if (!step(upgrade))
                return false;
        }
    }
    return true;
}

bool refusedForOtherAttachments(StatementRunner& runner) {
    const QString others =
        runner.scalarText("select count(*) from MON$ATTACHMENTS where MON$ATTACHMENT_ID <> "
                          "CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0");
    // A count that cannot be read stops nothing: the chain then behaves as it
    // always did.
    if (others.isEmpty() || others == "0")
        return false;
    TMVars::ShowWarning(QStringLiteral("其他电脑正在使用数据库，不能升级数据库结构！请先关闭其他电脑上的本软"
                                       "件，再重新登录或运行升级数据库结构命令。"));
    return true;
}

} // namespace schema
