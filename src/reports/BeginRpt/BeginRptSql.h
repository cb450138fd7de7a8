#pragma once

#include "reports/BeginRpt/BeginRptConditions.h"

#include <QDate>
#include <QString>

// The shared texts of a report run, built once from the condition values and
// handed to the report's branch. Every code enters through db::quote; dates
// are written as yyyy-MM-dd.
namespace reports {

// What the condition fields hold at the run, whether shown or not.
struct ConditionValues {
    QString unit; // the current company unit
    QDate start, end;
    QString bigClass, midClass, tinyClass, goods, store, client, seller;
    bool notFW = true, agentSale = false, printZero = true, kuNone = false;
    bool notFW2 = true, kuNone2 = true;
    bool shift = false;
    int fromHour = 1, toHour = 24;
};

struct RunTexts {
    QString CommonWhere;   // unit, classes, consignment, client and shift fragments
    QString PeriodText;    // "统计日期：" …
    QString InAuditWhere;  // stock-in lots
    QString OutAuditWhere; // outbound lines
    QString NoServiceWhere;
    QString InStoreWhere, OutStoreWhere;
    QString DeliverDateWhere, OutDateWhere, InDateWhere;
    QString ShiftText;
    QString ZeroHaving;
    QString NoTransferWhere; // " and a.oBillType_ID<>2 " when transfers are left out
    // The big class "FW" unticks "不包含服务项目": the form shows it so.
    bool notFWUnchecked = false;
};

// `view` is what the rules show for the report (a field on the hidden tab
// still counts when the rules made it visible), `values` what the fields
// hold.
RunTexts BuildRunTexts(const QString& reportName, const ConditionView& view, const ConditionValues& values,
                       const BeginRptParams& params);

// The expression as a decimal of four places: money is summed and compared
// in these, so a total equals the sum of its printed rows to the cent.
QString Decimal(const QString& expression);
// "sum(" + Decimal(quantity) + "*" + Decimal(price) + ")".
QString DecimalProductSum(const QString& quantity, const QString& price);

// "统计日期：" + start + " 至 " + end, or only the start when both are the
// same day.
QString PeriodText(const QDate& start, const QDate& end);

} // namespace reports
