/*
 * Keeps older programs off the database by storing the highest version, with the computer and time
 * that set it, in sPaEx and comparing the running version with it at start.
 */
#include "core/startup/ProgramVersion.h"

#include "core/ports/Messages.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/workstation/Folders.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessagePort.h"

namespace TDBVar {

namespace {

QString storedParam(const QString& key) {
    return TMVars::QueryScalarText("select Para_Name from sPaEx where Para_ID=" + db::quote(key));
}

void storeParam(const QString& key, const QString& value) {
    TMVars::ExecSQL(BuildExtParamWriteSql(key, value));
}

} // namespace

bool CheckProgramVersion() {
    const QString stored = storedParam("Cur_VersionNo");
    const QString& current = TrSetup.Version;
    // Plain text order, character by character, as the versions were always compared.
    if (QString::compare(stored, current, Qt::CaseSensitive) < 0) {
        storeParam("Cur_VersionComputer", TrSetup.ComputerName);
        storeParam("Cur_VersionTime", sys::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        // The number is written last, after the computer and time that the refusal message quotes.
        storeParam("Cur_VersionNo", current);
        return false;
    }
    if (stored == current)
        return false;
    const QString computer = storedParam("Cur_VersionComputer");
    const QString time = storedParam("Cur_VersionTime");
    const int answer = TMVars::AskYesNo(
        "必须升级到 " + stored + " 或更高版本才能继续使用，升级吗？\r\n原因：计算机：" + computer + " 于 " +
        time + " 将版本升级到了 " + stored + " ，不能再使用比 " + stored + " 低的版本，否则会出现数据不一致");
    if (answer == ui::AnswerYes)
        TMVars::OpenUpdatePage();
    // Termination is requested whatever the answer, so an older program never goes on.
    ui::requestTermination();
    return true;
}

} // namespace TDBVar
