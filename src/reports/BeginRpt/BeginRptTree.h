#pragma once

#include "reports/BeginRpt/BeginRptParams.h"

#include <QString>
#include <QStringList>

#include <vector>

// The groups and reports of the report centre's tree for a mode, with the
// parameters' gates already applied and the later groups numbered after the
// groups present.
namespace reports {

struct ReportGroup {
    QString caption; // "1.采购报表"
    QStringList reports;
};

std::vector<ReportGroup> ReportGroups(QChar mode, const BeginRptParams& params);

// The reports of mode 'A' that open a window of their own when clicked
// instead of being run by the run button.
enum class DirectReport {
    None,
    ClientDebt,         // "客户欠款表"
    ClientCollection,   // "客户收款汇总表"
    ClientSales,        // "客户销售汇总表"
    ClientConsumption,  // "客户消费明细表"
    SalesProfit,        // "销售利润表"
    UnsalableGoods,     // "滞销" + goods word + "预警"
    StockDwell,         // "库存滞留周期表"
    CollectionReminder, // "收款提示表"
    PaymentReminder,    // "付款提示表"
    OperatorDailySales  // "登录人员销售日报"
};

DirectReport DirectReportOf(const QString& reportName, const BeginRptParams& params);
bool IsDirectReport(const QString& reportName, const BeginRptParams& params);

} // namespace reports
