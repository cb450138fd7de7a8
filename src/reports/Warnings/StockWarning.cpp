#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "reports/StatLayouts/StatFiller.h"
#include "reports/Warnings/Warnings.h"
#include "reports/Warnings/WarningsSql.h"

namespace reports::stockwarning {

// The function panel names the run while it computes and gets the pending
// caption back however the run ends.
class RunCaption {
  public:
    RunCaption() { TDBVar::SetReportFunctionCaption(QStringLiteral("正在计算库存预警信息...")); }
    ~RunCaption() { TDBVar::SetReportFunctionCaption(TMVars::state().PendingCaption); }
    RunCaption(const RunCaption&) = delete;
    RunCaption& operator=(const RunCaption&) = delete;
};

// The layout's labels, upright paper and, with wholesale prices shown, the
// price column on the wholesale price (its heading follows the same switch).
StatReport layoutFor(const QString& storeName, const QString& operatorName, const QString& reportDate) {
    StatReport report;
    report.form = QStringLiteral("TRptStat_F");
    report.layout = QStringLiteral("QuickRepOwe");
    report.reportMan = operatorName;
    report.reportDate = reportDate;
    report.storeName = storeName;
    report.portrait = true;
    if (isOn(TSysPara.JobPriceSale))
        report.adjust = [](printing::LayoutForm&, rpt::Report& layout) {
            layout.find<rpt::DataText>(QStringLiteral("QRDBText13")).dataField = QStringLiteral("Job_Price");
        };
    return report;
}

} // namespace reports::stockwarning

namespace TZwVar {

void PrintStockWarning(const QString& storeName, const QString& operatorName, const QString& reportDate,
                       const QString& extraWhere, QChar mode) {
    // The start-up run ('N') happens only while the shop switches it on and
    // never speaks when nothing is short; a user's request always answers.
    const bool startup = mode == QLatin1Char('N');
    if (startup && !isOn(TSysPara.PF10))
        return;
    const TDBVar::ProgressRun progress;
    if (!TDBVar::CheckRight(QStringLiteral("D1")))
        return;
    const reports::stockwarning::RunCaption caption;
    const auto step = [startup](int delta) {
        if (!startup)
            TDBVar::StepProgress(delta);
    };
    step(20);

    QString where = extraWhere;
    if (isOn(TSysPara.Need_InAudit))
        where += QStringLiteral(" and a.Audit_State='V' ");
    const bool byStore = !storeName.trimmed().isEmpty();
    db::Dataset rows;
    // A statement that fails has said why; it ends as a run without rows.
    const bool opened = TMVars::OpenQuery(rows, reports::warnings::BuildStockWarningSql(where, byStore));
    step(30);
    if (!opened || rows.recordCount() == 0) {
        TDBVar::HideProgress();
        if (!startup)
            TMVars::ShowInfo(QStringLiteral("当前没有库存预警信息！"));
        return;
    }
    step(30);
    reports::FillStatLayout(reports::stockwarning::layoutFor(storeName, operatorName, reportDate), rows);
}

} // namespace TZwVar
