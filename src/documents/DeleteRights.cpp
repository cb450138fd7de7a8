#include "documents/DeleteRights.h"

#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"

namespace TDBVar {

bool MayDeleteStockRows(const QString& rightCode) {
    // A deleted row would give back stock a reservation may already count on.
    if (TsOperator.Operator_ID != QLatin1String("ADMIN") && isOn(TSysPara.ViewHold) &&
        !isOn(TSysPara.PermitOut)) {
        TMVars::ShowInfo(QStringLiteral("只有超级管理员才能执行此功能"));
        return false;
    }
    return CheckRight(rightCode);
}

} // namespace TDBVar
