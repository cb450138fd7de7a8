#include "reports/BeginRpt/BeginRptTree.h"

namespace reports {

std::vector<ReportGroup> ReportGroups(QChar mode, const BeginRptParams& params) {
    Q_UNUSED(mode);
    Q_UNUSED(params);
    return {};
}

bool IsDirectReport(const QString& reportName, const BeginRptParams& params) {
    Q_UNUSED(reportName);
    Q_UNUSED(params);
    return false;
}

} // namespace reports
