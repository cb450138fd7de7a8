/*
 * Checks whether a code is referenced before it is deleted or edited, and whether the operator may
 * edit a client. guardUsed runs the use tests of a guard in their listed order. It skips tests
 * bound to another product kind and stops at the first count that is not "0", showing that test's
 * warning. The client-edit check counts the operator's own rows of the client for each right held.
 * DeleteGoodsNotInUse counts the goods matching a condition before and after its delete, to report
 * how many were deleted and how many kept.
 */
#include "codes/Guards/Guards.h"

#include "codes/Guards/GuardsSql.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"

namespace {

bool guardUsed(codes::Guard guard, const QString& key, const QString& extra) {
    for (const codes::UseTest& test : codes::GuardTests(guard)) {
        // A test with a null onlyKind applies to every product kind.
        if (!test.onlyKind.isNull() && TSysPara.ProductKind != test.onlyKind)
            continue;
        // Any text other than "0" counts as in use and stops the loop. That includes an empty
        // result from a failed query.
        if (TMVars::QueryScalarText(codes::BuildUseCountSql(test, key, extra)) != QLatin1String("0")) {
            TMVars::ShowWarning(test.message);
            return true;
        }
    }
    return false;
}

// The count of the operator's own rows of the client: none, or unreadable, refuses.
bool ownClientMissing(const QString& column, const QString& clientId, const QString& extra) {
    const QString count = TMVars::QueryScalarText(codes::BuildOwnClientCountSql(
        column, TsOperator.Operator_Name, clientId, TDBVar::state().CurComUnit_ID, extra));
    // An empty or "0" count refuses the edit.
    return count.isEmpty() || count == QLatin1String("0");
}

} // namespace

namespace TDBVar {

bool IsStorePosInUse(const QString& storeId, const QString& extra) {
    return guardUsed(codes::Guard::StorePos, storeId, extra);
}

bool IsSupplierInUse(const QString& supplierId, const QString& extra) {
    return guardUsed(codes::Guard::Supplier, supplierId, extra);
}

bool IsClientInUse(const QString& clientId, const QString& extra) {
    return guardUsed(codes::Guard::Client, clientId, extra);
}

bool IsCompanyUnitInUse(const QString& unitId, const QString& extra) {
    return guardUsed(codes::Guard::CompanyUnit, unitId, extra);
}

bool IsGoodsInUse(const QString& goodsId, const QString& extra) {
    // In product kind '1', ids beginning with "FW00" are refused before any query runs.
    if (TSysPara.ProductKind == QLatin1Char('1') && goodsId.startsWith(QLatin1String("FW00"))) {
        TMVars::ShowWarning(QStringLiteral("此代码已被系统使用，不能删除！"));
        return true;
    }
    return guardUsed(codes::Guard::Goods, goodsId, extra);
}

bool IsEarnTypeInUse(const QString& earnTypeId, const QString& extra) {
    return guardUsed(codes::Guard::EarnType, earnTypeId, extra);
}

bool IsPayTypeInUse(const QString& payTypeId, const QString& extra) {
    return guardUsed(codes::Guard::PayType, payTypeId, extra);
}

bool CanEditClient(const QString& clientId, const QString& extra) {
    // The two rights are checked one after the other. When CheckRight("XB") holds, the operator's
    // name must own rows in Input_Man1. When CheckRight("XD") holds, it must own rows in C_Seller.
    // Failing either one refuses the edit.
    if (CheckRight(QStringLiteral("XB")) && ownClientMissing(QStringLiteral("Input_Man1"), clientId, extra)) {
        TMVars::ShowWarning(QStringLiteral("您无权编辑其他人录入的客户"));
        return false;
    }
    if (CheckRight(QStringLiteral("XD")) && ownClientMissing(QStringLiteral("C_Seller"), clientId, extra)) {
        TMVars::ShowWarning("您无权编辑其他" + TSysPara.SellerTitle + "的客户");
        return false;
    }
    return true;
}

bool CanEditCode(const QString& table, const QString& code) {
    // Codes that are not in the table's BuiltInCodes may be edited without any warning.
    if (!codes::BuiltInCodes(table).contains(code))
        return true;
    TMVars::ShowWarning(QStringLiteral("此代码已被系统使用，不能编辑！"));
    return false;
}

bool IsCodeInUse(const QString& table, const QString& key) {
    // Each use column of the table is counted in turn. The first count that is not "0", or an
    // empty count, stops the loop with a warning.
    for (const QString& use : codes::CodeUseColumns(table)) {
        if (TMVars::QueryScalarText(codes::BuildCodeUseCountSql(use, key)) != QLatin1String("0")) {
            TMVars::ShowWarning(QStringLiteral("此代码已被使用，不能删除！"));
            return true;
        }
    }
    return false;
}

GoodsDeleteResult DeleteGoodsNotInUse(const QString& condition) {
    GoodsDeleteResult result;
    const QString countSql = codes::BuildGoodsCountSql(condition);
    bool counted = false;
    // If the first count cannot be parsed, the result is returned as constructed and nothing is
    // deleted.
    const int before = TMVars::QueryScalarText(countSql).toInt(&counted);
    if (!counted)
        return result;
    if (!TMVars::ExecSQL(codes::BuildDeleteFreeGoodsSql(condition)))
        return result;
    result.ok = true;
    // kept is the number of rows that still match after the delete. For example, 10 before and 3
    // after gives deleted 7 and kept 3, and the message is shown. An unparsable second count reads
    // as 0.
    result.kept = TMVars::QueryScalarText(countSql).toInt();
    result.deleted = before - result.kept;
    if (result.kept > 0)
        TMVars::ShowInfo("已删除" + QString::number(result.deleted) + "条，" + QString::number(result.kept) +
                         "条已被使用，未删除！");
    return result;
}

} // namespace TDBVar
