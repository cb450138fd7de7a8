#include "reports/Warnings/Warnings.h"

#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "reports/StatLayouts/StatFiller.h"
#include "reports/Warnings/WarningsSql.h"

namespace reports::warnings {

namespace {

std::function<void()>& validityFilledHook() {
    static std::function<void()> hook;
    return hook;
}

// Left of every page: an item placed here is never printed.
constexpr double validityOffPage = -10000;

// The production-date column leaves the page; the validity column takes its
// place, its heading 30 units right of where the production date's stood.
void hideProductionDate(rpt::Report& layout) {
    auto& heading = layout.find<rpt::Label>(QStringLiteral("QRLabelCreate_Date"));
    auto& text = layout.find<rpt::DataText>(QStringLiteral("QRDBTextCreate_Date"));
    auto& validHeading = layout.find<rpt::Label>(QStringLiteral("QRLabelValid_Date"));
    auto& validText = layout.find<rpt::DataText>(QStringLiteral("QRDBTextValid_Date"));
    validHeading.left = heading.left + 30;
    validText.left = text.left;
    heading.left = validityOffPage;
    text.left = validityOffPage;
    layout.find<rpt::Shape>(QStringLiteral("QRShapeCreate_Date1")).left = validityOffPage;
    layout.find<rpt::Shape>(QStringLiteral("QRShapeCreate_Date2")).left = validityOffPage;
}

// Puts the function panel back and hides the bar however the run ends.
class ValidityRunEnd {
  public:
    ValidityRunEnd() = default;
    ~ValidityRunEnd() {
        TDBVar::SetReportFunctionCaption(TMVars::state().PendingCaption);
        TDBVar::HideProgress();
    }
    ValidityRunEnd(const ValidityRunEnd&) = delete;
    ValidityRunEnd& operator=(const ValidityRunEnd&) = delete;
};

} // namespace

void SetValidityFilledHook(std::function<void()> hook) {
    validityFilledHook() = std::move(hook);
}

} // namespace reports::warnings

namespace TZwVar {

void PrintValidDateWarning(const QString& storeId, const QString& storeName, const QString& operatorName,
                           const QString& reportDate, const QString& extraWhere, const QDate& limit,
                           QChar mode) {
    namespace w = reports::warnings;
    const bool asked = mode != QLatin1Char('N');
    if (!asked && TSysPara.AutoValidDateWarn != "Y")
        return;
    if (!TDBVar::CheckRight(QStringLiteral("T0"))) {
        TDBVar::HideProgress();
        return;
    }
    const w::ValidityRunEnd runEnd;
    TDBVar::SetReportFunctionCaption(QStringLiteral("正在计算有效期预警信息..."));
    const QString store = storeId.trimmed();
    if (asked)
        TDBVar::StepProgress(20);
    const QString limitText = limit.toString(QStringLiteral("yyyyMMdd"));

    // The rows are made and read inside one rolled-back run of their own, so
    // another workstation's run never sees them and nothing stays behind.
    // Nothing in the run waits for a person; the bar moves around it.
    db::Dataset rows;
    const bool read = TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        if (!run.exec(w::BuildValidityEmptySql()) ||
            !run.exec(w::BuildValidityFillSql(extraWhere, limitText)) ||
            !run.exec(w::BuildValidityFiguresSql(store, limitText)))
            return false;
        // A copy: the hook may replace itself while it runs.
        if (const std::function<void()> hook = w::validityFilledHook())
            hook();
        return run.read(w::BuildValidityPrintSql(TSysPara.HideDic_ValidWarn == "Y"), rows);
    });
    TDBVar::SetProgressPosition(100);

    // A failed statement has been shown once; saying there is nothing to
    // warn of would then be wrong, so nothing more is shown.
    if (!read) {
        TDBVar::HideProgress();
        return;
    }
    if (rows.recordCount() == 0) {
        TDBVar::HideProgress();
        if (asked)
            TMVars::ShowInfo(QStringLiteral("当前没有有效期预警信息！"));
        return;
    }
    reports::StatReport report;
    report.form = QStringLiteral("TRptStat_F");
    report.layout = QStringLiteral("QuickRepPeriodWarn");
    report.reportMan = operatorName;
    report.reportDate = reportDate;
    report.period =
        QStringLiteral("有效期在") + limit.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("之前");
    report.storeName = storeName;
    report.portrait = true;
    report.emptyMessage = QStringLiteral("当前没有有效期预警信息！");
    if (TSysPara.HideCrt_ValidWarn == "Y")
        report.adjust = [](printing::LayoutForm&, rpt::Report& layout) { w::hideProductionDate(layout); };
    reports::FillStatLayout(report, rows);
}

} // namespace TZwVar
