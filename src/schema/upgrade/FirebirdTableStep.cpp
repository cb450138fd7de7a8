#include "schema/upgrade/FirebirdTableStep.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "schema/render/FirebirdBlocks.h"
#include "schema/upgrade/OutMemoMigration.h"

namespace schema {

namespace {

// Groups of the step; the login bar advances after each. A group with a
// message shows it when it fails, on top of the database's own.
struct Group {
    Steps steps;
    QString failureMessage = {};
};

QList<Group> groups(QChar productKind) {
    using namespace firebird;
    const Steps outInWareFill{{"aOutMemo", outInWareFillSql()}};
    return {
        {beforeColumnSteps() + chainTableSteps(DbKind::Firebird, productKind) + keyRebuildSteps()},
        {outInWareFill,
         "升级时出现严重错误，请用超级管理员登录，然后运行系统菜单下的升级数据库结构命令进行修复！"},
        {addedColumnSteps(DbKind::Firebird, productKind, blockMarkers())},
        {keyAndClassSteps(productKind) + wideningSteps(productKind)},
        {indexSteps(DbKind::Firebird, productKind) + repairSteps()},
    };
}

} // namespace

Steps firebirdTableSteps(QChar productKind) {
    Steps steps;
    for (const Group& group : groups(productKind))
        steps += group.steps;
    return steps;
}

bool upgradeFirebirdTables(Upgrade& upgrade) {
    for (const Group& group : groups(upgrade.productKind)) {
        if (!upgrade.run(group.steps)) {
            if (!group.failureMessage.isEmpty())
                TMVars::ShowError(group.failureMessage);
            return false;
        }
        TDBVar::StepLoginProgress(1);
    }
    return migrateOutMemoColumns(upgrade);
}

} // namespace schema
