#pragma once

#include <QDate>
#include <QString>

// The statement of the operators' daily sales report: the outbound lines
// entered from an hour of one day to an hour of another, summed per unit,
// operator, entry day and hour, class and goods name.
namespace reports {

struct SellerDayRange {
    QDate start;
    int startHour = 12; // lines of the start day from this hour on
    QDate end;
    int endHour = 12; // lines of the end day before this hour
    bool omitZeroQuantity = false;
    bool auditedOnly = false;
    bool withoutServices = false; // goods whose id begins with "FW" are left out
};

QString BuildSellerDayReportSql(const SellerDayRange& range);

} // namespace reports
