#pragma once

#include <QString>

// The statement of the salesman's sales table: the salesman's outbound lines
// summed per unit, goods name, client, date and price.
namespace reports {

struct SellerDetailFilter {
    QString extraWhere; // the caller's condition over `a`, starting with " and "; may be empty
    QString salesman;
    bool nonZeroOnly = false; // groups whose quantities cancel out are left out
    bool auditedOnly = false; // only audited lines count
};

QString BuildSellerSalesDetailSql(const SellerDetailFilter& filter);

} // namespace reports
