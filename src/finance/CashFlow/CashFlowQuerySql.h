#pragma once

#include "sales/CashFlow/CashFlow.h"

#include <QDate>
#include <QString>

#include <optional>

// The cash book window's statements and rules: the list of a date range and
// the adjustment booked by hand.
namespace finance {

// True when the range is refused: the start after the end (equal dates pass).
bool CashFlowRangeRefused(const QDate& start, const QDate& end);

// The condition of the list: the unit, the range up to midnight after the
// end date (so every row of the end date is in), and the operator when the
// filter holds anything but blanks, then compared exactly as typed.
QString CashFlowListWhere(const QString& unitId, const QDate& start, const QDate& end,
                          const QString& operatorFilter);

// The list's statement: the grid's columns in their order, on the condition.
QString CashFlowListSql(const QString& where);

inline const QString CashFlowAdjustmentType = QStringLiteral("金额调整");

// What the adjustment page holds when "确认调整&Q" is pressed.
struct CashFlowAdjustment {
    bool add = false; // "增加金额"; else "减少金额"
    QString amountText;
    QString operatorName;
    QString remark;
};

// The booking of an adjustment, its amount read as an exact decimal; none
// when the amount is empty, zero or no number.
std::optional<TZwVar::CashFlowBooking> CashFlowAdjustmentBooking(const CashFlowAdjustment& adjustment);

// "确实要 增加 金额(100)吗？": the question before the booking.
QString CashFlowAdjustmentQuestion(const CashFlowAdjustment& adjustment);

} // namespace finance
