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

bool ConfirmStockRowsDelete(bool line) {
    return TMVars::AskYesNo(
               line ? QStringLiteral("确实要删除当前行吗？警告！删除的数据将永久丢失！")
                    : QStringLiteral("确实要删除本单据吗？严重警告！删除的数据将永久丢失，不能恢复！")) == 6;
}

} // namespace TDBVar
