#include "purchasing/InboundDelete/InboundDelete.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/OperationLog.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "documents/DeleteRights.h"
#include "purchasing/InboundDelete/InboundDeleteSql.h"

namespace purchasing {

namespace {

// The first row of the target as the guards and the log need it.
struct TargetRow {
    QString kindName;
    QString inNum;
    QString unitPrice;
    QString shouldAmt;
    QString realAmt;
};

// With paid amounts entered by finance, a bill whose line 1 is paid, or that
// has no line 1 to say it is not, has been settled.
bool settledByFinance(const QString& unit, const QString& billNo) {
    if (TSysPara.AccDefAmt != "Y")
        return false;
    const QString paid = TMVars::QueryScalarText(InboundPaidAmountSql(unit, billNo));
    return paid.isEmpty() || TMVars::TextToFloat(paid) != 0;
}

} // namespace

bool DeleteInboundRows(const InboundDeleteTarget& target, QWidget* parent) {
    Q_UNUSED(parent);
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString billNo = target.billNo.trimmed();
    const bool line = !target.listNo.trimmed().isEmpty();
    if (billNo.isEmpty())
        return false;
    if (!TDBVar::MayDeleteStockRows(QStringLiteral("W0")))
        return false;
    const QStringList values = TMVars::QueryRow(InboundTargetRowSql(unit, target));
    // Someone else deleted it meanwhile: the caller's reload shows it gone.
    if (values.isEmpty())
        return true;
    const TargetRow row{values.value(0), values.value(1), values.value(2), values.value(3), values.value(4)};
    if (!IsDeletableInboundKind(row.kindName)) {
        TMVars::ShowWarning("单据种类为[" + row.kindName + "]的不能删除");
        return false;
    }
    if (TMVars::QueryScalarText(InboundIssuedCountSql(unit, target)) > QLatin1String("0")) {
        TMVars::ShowWarning(InboundIssuedText());
        return false;
    }
    if (settledByFinance(unit, billNo)) {
        TMVars::ShowWarning(QStringLiteral("此单据已被财务结算，不能删除"));
        return false;
    }
    if (!TDBVar::ConfirmStockRowsDelete(line))
        return false;
    if (!TDBVar::SaveBill(BuildInboundDeleteRequest(unit, target, IsReturnInboundKind(row.kindName))))
        return false;
    if (line)
        TDBVar::WriteOperationLog("删除行 入库单号:" + billNo,
                                  {"数量：" + row.inNum + " 单价：" + row.unitPrice});
    else
        TDBVar::WriteOperationLog("删除单据 入库单号:" + billNo,
                                  {"应付金额" + row.shouldAmt + " 实付金额" + row.realAmt});
    return true;
}

} // namespace purchasing
