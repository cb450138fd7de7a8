/*
 * Builds the statements that number and insert one cash-book row, and bundles them into a
 * bill-save request. The number statement runs first; the insert is then built from the number it
 * yields. Both statements are scoped to the same unit.
 */
#include "sales/CashFlow/CashFlowSql.h"

#include "core/records/TrSetup.h"
#include "platform/db/SqlText.h"

namespace TZwVar {

namespace {

// A blank amount becomes 0. Otherwise the trimmed text is quoted and cast, so " 12.5 " becomes
// cast('12.5' as numeric(18,4)) and is never read as a float.
QString decimal(const QString& amount) {
    const QString text = amount.trimmed();
    return "cast(" + db::quote(text.isEmpty() ? QStringLiteral("0") : text) + " as numeric(18,4))";
}

} // namespace

QString CashFlowNumberSql(const QString& unitId) {
    // The unit's highest list number plus one; for a unit without rows, coalesce makes the first
    // number 1.
    const QString next = "coalesce(max(List_No),0)+1 from aCashFlow where ComUnit_ID=" + db::quote(unitId);
    if (IsFirebird())
        return "select " + next + " into RltNo";
    return "declare @NewNo varchar(20) select @NewNo=" + next + " select @NewNo";
}

QString CashFlowInsertSql(const QString& unitId, const QString& number, const CashFlowBooking& booking,
                          const QDateTime& at) {
    const QString added = decimal(booking.added);
    const QString removed = decimal(booking.removed);
    // The select aggregates without grouping, so it yields exactly one row even for a unit's first
    // booking, whose balance is then 0 + added − removed. With earlier rows netting 300 and 200
    // added, HoldAmt is 500.00.
    return "insert into aCashFlow(ComUnit_ID,List_No,Biz_Type,Biz_Time,Add_Amt,Rid_Amt,HoldAmt,Input_Man,"
           "Remark) select " +
           db::quote(unitId) + "," + (number.isEmpty() ? QStringLiteral("@NewNo") : db::quote(number)) + "," +
           db::quote(booking.businessType) + "," + db::quote(at.toString("yyyy-MM-dd HH:mm:ss")) + "," +
           added + "," + removed +
           ",round(coalesce(sum(cast(coalesce(Add_Amt,0)-coalesce(Rid_Amt,0) as numeric(18,4)))," + "0)+" +
           added + "-" + removed + ",2)," + db::quote(booking.operatorName) + "," +
           db::quote(booking.remark) + " from aCashFlow where ComUnit_ID=" + db::quote(unitId);
}

TDBVar::BillSaveRequest CashFlowSaveRequest(const QString& unitId, const CashFlowBooking& booking,
                                            const QDateTime& at) {
    TDBVar::BillSaveRequest request;
    request.unitId = unitId;
    request.numberStatement = CashFlowNumberSql(unitId);
    // Captures by value because the save calls this later, after it has drawn the number.
    request.statements = [unitId, booking, at](const QString& number) {
        return QStringList{CashFlowInsertSql(unitId, number, booking, at)};
    };
    return request;
}

} // namespace TZwVar
