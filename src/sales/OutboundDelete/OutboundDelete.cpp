#include "sales/OutboundDelete/OutboundDelete.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlTransaction.h"
#include "documents/DeleteRights.h"
#include "sales/OutboundDelete/OutboundDeleteSql.h"

namespace outbound {

namespace {

// The target's row as the refusals and the log read it.
struct TargetRow {
    QString kindName;
    QString amtModeId;
    QString holdNo;
    QString pactNo;
    QString shouldAmt;
    QString realAmt;
    QString quantity;
    QString unitPrice;
};

// The first refusal of the target's own row, in the order they are told;
// empty when none holds.
QString rowRefusal(const TargetRow& row, bool line) {
    if (!IsDeletableOutboundKind(row.kindName))
        return "单据种类为[" + row.kindName + "]的不能删除";
    // Paid by stored-value card (mode -1): the procedure gives the card back
    // only what a whole bill paid.
    if (line && row.amtModeId == QLatin1String("-1"))
        return QStringLiteral("付款方式为储值卡刷卡的不能按行删除！");
    if (isOn(TSysPara.ViewHold) && !row.holdNo.isEmpty())
        return QStringLiteral("此单据由预留单生成，不能删除");
    if (line && isOn(TSysPara.ViewPact) && !row.pactNo.isEmpty())
        return QStringLiteral("此单据由合同生成，不能删除");
    return {};
}

MoneyRules moneyRules() {
    return {isOn(TSysPara.AccDefAmt), TSysPara.ProductKind == '4'};
}

} // namespace

bool DeleteOutboundRows(const OutboundDeleteTarget& target, QWidget* parent) {
    Q_UNUSED(parent);
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString billNo = target.billNo.trimmed();
    const bool line = !target.orderId.trimmed().isEmpty();
    if (billNo.isEmpty())
        return false;
    if (!TDBVar::MayDeleteStockRows(QStringLiteral("W1")))
        return false;
    const QStringList values = TMVars::QueryRow(OutboundTargetRowSql(unit, target));
    // Someone else deleted it meanwhile: the caller's reload shows it gone.
    if (values.isEmpty())
        return true;
    const TargetRow row{values.value(0), values.value(1), values.value(2), values.value(3),
                        values.value(4), values.value(5), values.value(6), values.value(7)};
    if (const QString refusal = rowRefusal(row, line); !refusal.isEmpty()) {
        TMVars::ShowWarning(refusal);
        return false;
    }
    const MoneyRules rules = moneyRules();
    // Read again under the lock by the delete itself; here so that the
    // question is not asked in vain.
    const int money = TMVars::QueryScalarText(OutboundMoneyRefusalSql(unit, billNo, rules)).toInt();
    if (money != int(MoneyRefusal::None)) {
        TMVars::ShowWarning(MoneyRefusalText(MoneyRefusal(money)));
        return false;
    }
    if (!TDBVar::ConfirmStockRowsDelete(line))
        return false;
    const DeleteLog log =
        line ? DeleteLog{"删除行 出库单号:" + billNo, "数量：" + row.quantity + " 单价：" + row.unitPrice}
             : DeleteLog{"删除单据 出库单号:" + billNo,
                         "应收金额" + row.shouldAmt + " 实收金额" + row.realAmt};
    return TDBVar::SaveBill(BuildOutboundDeleteRequest(TSysPara.ProductKind, unit, target, rules, log));
}

bool ConvertOutboundFromPoints(QWidget* parent) {
    Q_UNUSED(parent);
    if (TMVars::AskWarningYesNo(QStringLiteral("确实要从出库子表转换数据吗？估计需要较长时间")) != 6)
        return false;
    TDBVar::ProgressRun progress;
    // All or nothing: "转换完毕！" then means every column was filled, and a
    // failure leaves the lines as they were.
    const QStringList statements = BuildPointsConversionSql();
    TDBVar::StepProgress(5);
    if (!TMVars::ExecInOneTransaction(statements, [](qsizetype) { TDBVar::StepProgress(5); }))
        return false;
    TMVars::ShowInfo(QStringLiteral("转换完毕！"));
    return true;
}

} // namespace outbound
