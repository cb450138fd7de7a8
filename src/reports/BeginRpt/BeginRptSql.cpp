#include "reports/BeginRpt/BeginRptSql.h"

namespace reports {

RunTexts BuildRunTexts(const QString& reportName, const ConditionView& view, const ConditionValues& values,
                       const BeginRptParams& params) {
    Q_UNUSED(reportName);
    Q_UNUSED(view);
    Q_UNUSED(values);
    Q_UNUSED(params);
    return {};
}

} // namespace reports
