#include "reports/GridReports/GridReportsSql.h"

#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::gridreports {

bool RunReceiptStat(TDBVar::ScratchRun&, const RunTexts&, const GridReportRequest&, const FillStep&,
                    db::Dataset&) {
    return false;
}

bool RunInDateWarn(TDBVar::ScratchRun&, const RunTexts&, const GridReportRequest&, const FillStep&,
                   db::Dataset&) {
    return false;
}

bool RunKCHis(TDBVar::ScratchRun&, const RunTexts&, const GridReportRequest&, const FillStep&, db::Dataset&) {
    return false;
}

bool RunKCMonth(TDBVar::ScratchRun&, const RunTexts&, const GridReportRequest&, const FillStep&,
                db::Dataset&) {
    return false;
}

QList<QDate> MonthCutOffs(const QDate&, int, int) {
    return {};
}

} // namespace reports::gridreports
