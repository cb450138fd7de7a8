#include "reports/GridReports/GridReportsSql.h"

#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "reports/BeginRpt/BeginRptSql.h"

namespace reports::gridreports {

bool RunKCMemo(TDBVar::ScratchRun&, const RunTexts&, const GridReportRequest&, const FillStep&,
               db::Dataset&) {
    return false;
}

bool RunJXCMemo(TDBVar::ScratchRun&, const RunTexts&, const GridReportRequest&, const FillStep&,
                db::Dataset&) {
    return false;
}

} // namespace reports::gridreports
