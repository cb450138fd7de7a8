#include "reports/BeginRpt/BeginRptConditions.h"

namespace reports {

ConditionView ReportConditions(QChar mode, const QString& reportName, const BeginRptParams& params) {
    Q_UNUSED(mode);
    Q_UNUSED(reportName);
    Q_UNUSED(params);
    return {};
}

QString FirstGoodsSql(bool sqlServer) {
    Q_UNUSED(sqlServer);
    return {};
}

} // namespace reports
