#include "reports/BeginRpt/BeginRptShow.h"

#include "reports/BeginRpt/BeginRpt.h"

namespace reports {

bool ShowStatLayout(TBeginRpt_F& form, StatReport report, const QString& sql) {
    Q_UNUSED(form);
    return FillStatLayout(report, sql);
}

bool ShowStatLayout(TBeginRpt_F& form, StatReport report, db::Dataset& rows) {
    Q_UNUSED(form);
    return FillStatLayout(report, rows);
}

ChildForm* ShowGridReport(TBeginRpt_F& form, const GridReportSpec& spec) {
    Q_UNUSED(form);
    Q_UNUSED(spec);
    return nullptr;
}

void FinishGridReport(ChildForm& window, db::Dataset& rows) {
    Q_UNUSED(window);
    Q_UNUSED(rows);
}

} // namespace reports
