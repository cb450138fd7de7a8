#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

struct TSysParaRecord;

// The takings query's statements and rules, built from values.
namespace finance {

// One row per outbound bill: its first line carries the bill's header values
// and totals.
QString BizAmtHeadBaseSql();
// The goods lines of outbound bills, before the bill or the window is added.
QString BizAmtLineBaseSql();

// The time window and the filters as the user entered them.
struct BizAmtFilter {
    QString unit;
    QDate startDate;
    QTime startTime;
    QDate endDate;
    QTime endTime;
    QString operatorName;
    QString seller;
    QString amtModeId;
};

// What is wrong with a window, if anything: its start after its end, by the
// day or, on one day, by the time of day.
enum class BizAmtRangeFault { None, StartDateAfterEnd, StartTimeAfterEnd };
BizAmtRangeFault CheckBizAmtRange(const BizAmtFilter& filter);
// The message of a fault; empty for none.
QString BizAmtRangeMessage(BizAmtRangeFault fault);

// The bills entered within the window, both ends included, of the unit; each
// filter that holds more than blanks is used as typed. Dates and times are
// written "YYYY-MM-DD HH:MM:SS" whatever the workstation's formats.
QString BuildBizAmtWhere(const BizAmtFilter& filter);
// The lines of one bill of the unit.
QString BuildBizAmtBillLinesSql(const QString& billNo, const QString& unit);
// The lines of every bill of the window.
QString BuildBizAmtAllLinesSql(const BizAmtFilter& filter);
// The salesman picker's condition when the names come from the bills.
QString BuildBizAmtSellerPickWhere(const QString& unit);

// The rights cached at login that the line grid depends on.
struct BizAmtRights {
    bool P1 = false; // cost
    bool P2 = false; // retail and sales prices
    bool P5 = false; // discount
};

// One line-grid column and whether the parameters, the product kind and the
// rights leave it shown. A column may appear twice; any rule that fails hides
// it.
struct BizAmtColumnRule {
    QString field;
    bool shown = true;
};
QList<BizAmtColumnRule> BizAmtLineColumnRules(const TSysParaRecord& para, const BizAmtRights& rights);

} // namespace finance
