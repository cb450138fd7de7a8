/*
 * Runs the stock window's ledger repairs: each asks or checks first, runs one statement built by
 * StockRepairSql, and reports. The recount and the two fills go through execWithProgress, which
 * shows a progress bar only while the statement runs. ChangeOutNum runs its one-row update without
 * the bar.
 */
#include "inventory/QryHaveNum/StockRepair.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "inventory/QryHaveNum/StockRepairSql.h"
#include "platform/ui/MessagePort.h"

#include <optional>

namespace inventory {

namespace {

// The bar is hidden before any message: the statement's own error box
// comes from ExecSQL while it still shows.
bool execWithProgress(const QString& sql) {
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    return TMVars::ExecSQL(sql);
}

// The success message comes only after the statement succeeds; on failure ExecSQL's own error is
// the only message.
bool fillDone(const QString& sql) {
    if (!execWithProgress(sql))
        return false;
    TMVars::ShowInfo(QStringLiteral("更新完毕"));
    return true;
}

} // namespace

bool RecountOutNum() {
    if (TMVars::AskYesNo(QStringLiteral("确实要自动校验库存吗？\r\n"
                                        "注：此操作将使 入库表的累计出库总数＝出库表的实际出库总数")) !=
        ui::AnswerYes)
        return false;
    // NeedAudit decides whether only passed outbound rows count toward the recount.
    if (!execWithProgress(BuildOutNumRecountSql(isOn(TSysPara.NeedAudit)))) {
        TMVars::ShowError(QStringLiteral("校验失败，请重试！"));
        return false;
    }
    TMVars::ShowInfo(QStringLiteral("校验成功！请重新查看库存数量是否正确？"));
    return true;
}

bool ChangeOutNum(const QString& listNo, const QString& inWareNo, const QString& currentOutNum) {
    // The right is checked before the question is asked, so a refused operator sees no input box.
    if (!TDBVar::CheckRight(QStringLiteral("XH")))
        return false;
    QString typed = currentOutNum;
    // typed starts as the current quantity, so the box offers it. Any result other than 1 leaves
    // the row untouched.
    if (TMVars::InputValue(QStringLiteral("请输入校验后的累计出库数量"), typed, 0, QChar()) != 1)
        return false;
    // Non-numbers, infinities and values above 13 integer digits are refused here, and nothing is
    // written.
    const std::optional<QString> outNum = OutNumText(typed);
    if (!outNum) {
        TMVars::ShowWarning(QStringLiteral("请输入正确的数字"));
        return false;
    }
    return TMVars::ExecSQL(
        BuildOutNumCorrectionSql(*outNum, TDBVar::state().CurComUnit_ID, listNo, inWareNo));
}

bool FillValidDates() {
    return fillDone(BuildFillValidDateSql());
}

bool FillSuppliers() {
    return fillDone(BuildFillSupplierSql());
}

} // namespace inventory
