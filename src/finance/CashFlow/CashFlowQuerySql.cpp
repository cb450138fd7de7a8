/*
 * Builds the cash-book list's SQL over aCashFlow and turns a typed adjustment into a booking
 * record, with no widget access.
 */
#include "finance/CashFlow/CashFlowQuerySql.h"

#include "core/text/DateHelpers.h"
#include "core/text/Money.h"
#include "platform/db/SqlText.h"

namespace finance {

bool CashFlowRangeRefused(const QDate& start, const QDate& end) {
    // The dates are compared as the texts DateToText gives, and greater means refused.
    return TMVars::DateToText(start) > TMVars::DateToText(end);
}

QString CashFlowListWhere(const QString& unitId, const QDate& start, const QDate& end,
                          const QString& operatorFilter) {
    // between includes both bounds, and the upper bound is the day after the end date. With an end
    // on the 5th, movements at any hour of the 5th fall inside the range.
    QString where = " and ComUnit_ID=" + db::quote(unitId) + " and  Biz_Time between " +
                    db::quote(TMVars::DateToText(start)) + " and " +
                    db::quote(TMVars::DateToText(end.addDays(1))) + " ";
    if (!operatorFilter.trimmed().isEmpty())
        where += " and Input_Man=" + db::quote(operatorFilter) + " ";
    return where;
}

QString CashFlowListSql(const QString& where) {
    return " select List_No,Biz_Type,Biz_Time,Add_Amt,Rid_Amt,HoldAmt,Input_Man,Remark from aCashFlow where "
           "1=1 " +
           where;
}

std::optional<TZwVar::CashFlowBooking> CashFlowAdjustmentBooking(const CashFlowAdjustment& adjustment) {
    const std::optional<TMVars::Money> amount = TMVars::Money::parse(adjustment.amountText);
    // Unparsable text and zero both give no booking.
    if (!amount || amount->isZero())
        return std::nullopt;
    // The exact decimal goes to one side only, and the other side gets "0".
    const QString exact = amount->toSqlText();
    TZwVar::CashFlowBooking booking;
    booking.businessType = CashFlowAdjustmentType;
    booking.added = adjustment.add ? exact : QStringLiteral("0");
    booking.removed = adjustment.add ? QStringLiteral("0") : exact;
    booking.operatorName = adjustment.operatorName;
    booking.remark = adjustment.remark;
    return booking;
}

QString CashFlowAdjustmentQuestion(const CashFlowAdjustment& adjustment) {
    // The question shows the amount as typed, not as parsed.
    return "确实要 " + QString(adjustment.add ? "增加" : "减少") + " 金额(" + adjustment.amountText + ")吗？";
}

} // namespace finance
