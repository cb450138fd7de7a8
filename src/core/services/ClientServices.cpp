/*
 * Handles clients of the current company unit: clearing a client's points and making sure the
 * walk-in client exists. Both limit their SQL to the unit, through unitFilter or the quoted unit
 * id. ClearClientPoints sums the points on the first rows of the client's bills and books the
 * negative sum on the latest bill's first row. It checks that this row still exists, and only then
 * logs the clearing and reports success.
 */
#include "core/services/ClientServices.h"

#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/services/OperationLog.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/ui/MessagePort.h"

namespace TDBVar {

namespace {

QString unitFilter() {
    return " and ComUnit_ID=" + db::quote(state().CurComUnit_ID);
}

} // namespace

// Returns false with no further message when the right check fails or the user answers no.
bool ClearClientPoints(const QString& clientId) {
    if (!CheckRight("XM") || TMVars::AskYesNo("确实要将当前客户的积分清零吗？") == ui::AnswerNo)
        return false;
    const QString client = db::quote(clientId);
    const QString sum =
        TMVars::QueryScalarText("select sum(Balance_Integral) from aOutMemo where Client_ID2=" + client +
                                unitFilter() + " and RowNo=1 ");
    // An empty or zero sum counts as already cleared.
    if (TMVars::TextToFloat(sum) == 0) {
        TMVars::ShowInfo("积分已为零");
        return false;
    }
    // The first row of the latest bill: a bill's later lines carry no points.
    const QString latest = TMVars::QueryScalarText("select " + TSQLLang.FirstRowsWord +
                                                   " 1 Order_ID from aOutMemo where Client_ID2=" + client +
                                                   unitFilter() + " and RowNo=1 order by Order_ID DESC ");
    // The sum is written back in its shortest form so that the total over the client's rows
    // becomes zero; for example, a sum of 12.5 books Balance_Integral-(12.5) on the latest row.
    const QString amount = QString::number(TMVars::TextToFloat(sum), 'g', QLocale::FloatingPointShortest);
    const QString row =
        " where Client_ID2=" + client + " and Order_ID=" + db::quote(latest) + unitFilter() + " and RowNo=1 ";
    // The update changed the row only when the row is still there afterwards
    // (a bill deleted meanwhile leaves nothing to clear).
    const bool cleared =
        !latest.isEmpty() &&
        TMVars::ExecSQL(" update aOutMemo set Balance_Integral=Balance_Integral-(" + amount + ")" + row) &&
        TMVars::QueryScalarText("select count(*) from aOutMemo" + row) == QLatin1String("1");
    // An empty latest id, a failed update or a missing row all end here, before any log line is
    // written.
    if (!cleared) {
        TMVars::ShowWarning("积分清零失败");
        return false;
    }
    // Details are stored in the state before the log line is written.
    TMVars::state().LogDetails = {" 时间:" + TMVars::state().LoginDateText + " 客户编号:" + clientId};
    WriteOperationLog("积分:" + sum + "被清零 ");
    TMVars::ShowInfo(" 客户编号为" + clientId + "的积分清零成功！");
    return true;
}

// Inserts only when the count for gr001 in this unit is exactly "0".
void EnsureWalkInClient() {
    const QString unit = db::quote(state().CurComUnit_ID);
    if (TMVars::QueryScalarText(
            " select count(*) from aClient where Client_ID='gr001' and ComUnit_ID=" + unit + " ") != "0")
        return;
    TMVars::ExecSQL(
        "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,C_Abbr,Code_Status) values(" +
        unit + ",'gr001','普通个人客户','01','PTGRKH','使用')");
}

} // namespace TDBVar
