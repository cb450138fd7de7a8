/*
 * Answers whether the logged-in operator holds a function code and loads that operator into the
 * global TsOperator. checkOperatorRight and CheckOwnRecordRight read TsOperator's Operator_ID,
 * Operator_Name and Group_ID, and count the group's rows in sGroupPower through the texts built in
 * RightsSql. The superadministrator is answered without a query. LoadOperator must replace
 * TsOperator before it asks for the cached flags, because every check reads the identity of the
 * current operator from that global.
 */
#include "shell/rights/Rights.h"

#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/text/Gbk.h"
#include "platform/text/Trim.h"
#include "shell/rights/FunctionCodes.h"
#include "shell/rights/RightsSql.h"

namespace {

const QString superAdministrator = QStringLiteral("ADMIN");

// An exact comparison of the stored ID: no trimming, and letter case counts.
bool isSuperAdministrator() {
    return TsOperator.Operator_ID == superAdministrator;
}

} // namespace

namespace shell {

bool checkOperatorRight(const QString& code) {
    const RightKind kind = rightKind(code);
    // The superadministrator holds every positive and silent code but no restriction, so a
    // restriction never narrows what that operator can do.
    if (isSuperAdministrator())
        return kind != RightKind::Restriction;
    // A code that is not two characters long is refused without a query and without a message.
    if (code.size() != 2)
        return false;
    const QString count = TMVars::QueryScalarText(BuildGroupPowerCountSql(TsOperator.Group_ID, code));
    // A count(*) always gives a row: an empty answer is a failed query.
    const bool held = count.isEmpty() ? kind == RightKind::Restriction : count != QLatin1String("0");
    // Only a positive code shows a refusal. Silent codes and restrictions return quietly. For
    // example, with the count "0": a positive code returns false after the message, and a
    // restriction returns false with no message.
    if (!held && kind == RightKind::Positive)
        TMVars::ShowInfo(QStringLiteral("权限不够，请与超级管理员联系！"));
    return held;
}

} // namespace shell

namespace TDBVar {

// The operator's own records are always allowed. The name is compared with Operator_Name as
// LoadOperator stored it, which is cut by text::gbkLeft to 10.
bool CheckOwnRecordRight(const QString& enteringName) {
    if (isSuperAdministrator() || enteringName == TsOperator.Operator_Name)
        return true;
    const QString count = TMVars::QueryScalarText(shell::BuildGroupPowerCountSql(TsOperator.Group_ID, "VI"));
    // A group holding "VI" is limited to its own records, so only a count of "0" allows the
    // record. An empty answer from a failed query also shows the warning and refuses.
    if (count == QLatin1String("0"))
        return true;
    TMVars::ShowWarning(QStringLiteral("对不起，权限不够，您只能操作以您身份录入的数据！"));
    return false;
}

bool LoadOperator(const QString& operatorId) {
    db::Dataset query;
    if (!TMVars::OpenQuery(query, shell::BuildOperatorViewSql(operatorId)))
        return false;
    // An empty result means the ID is unknown. This case gets its own message.
    if (query.recordCount() == 0) {
        TMVars::ShowError(QStringLiteral("读取操作员信息失败：操作员 ") + operatorId +
                          QStringLiteral(" 不存在！"));
        return false;
    }
    // The new record is built apart and assigned whole, so no field of the previous operator
    // survives. It must be in TsOperator before the checks below, which read its ID and group.
    TsOperatorRecord loaded;
    loaded.Operator_ID = operatorId;
    loaded.Operator_Name = text::gbkLeft(text::trim(query.text("Operator_Name")), 10);
    loaded.Group_ID = text::trim(query.text("Group_ID"));
    loaded.Group_Name = text::trim(query.text("Group_Name"));
    TsOperator = loaded;
    // None of these codes shows a refusal.
    TsOperator.P2 = shell::checkOperatorRight("P2");
    TsOperator.P1 = shell::checkOperatorRight("P1");
    TsOperator.P3 = shell::checkOperatorRight("P3");
    TsOperator.P4 = shell::checkOperatorRight("P4");
    TsOperator.P5 = shell::checkOperatorRight("P5");
    TsOperator.P6 = shell::checkOperatorRight("P6");
    TsOperator.VT = shell::checkOperatorRight("VT");
    TsOperator.XF = shell::checkOperatorRight("XF");
    TsOperator.WO = shell::checkOperatorRight("WO");
    TsOperator.WN = shell::checkOperatorRight("WN");
    TsOperator.WM = shell::checkOperatorRight("WM");
    return true;
}

} // namespace TDBVar
