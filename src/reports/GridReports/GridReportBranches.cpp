/*
 * Registers six stock grid report windows and turns each entry of a static table into a
 * report-centre branch under the key 'A'. When a branch runs, the report centre's condition values
 * are copied into one request. The window is opened with the branch's setup, and the branch's
 * prepare hook writes its sub-title or hint lines. The branch's fill then builds and reads rows
 * inside one scratch run, reporting each step through a callback that can stop it. The rows
 * replace the window's QStat only when the fill succeeded, and only then does the finish hook run.
 */
#include "core/ports/Bindings.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/sys/Clock.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "reports/BeginRpt/BeginRptShow.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/GridReports/GridReports.h"
#include "reports/GridReports/GridReportsSql.h"
#include "reports/GridReports/InDateWarn/InDateWarn.h"
#include "reports/GridReports/JXCMemo/JXCMemo.h"
#include "reports/GridReports/KCHis/KCHis.h"
#include "reports/GridReports/KCMemo/KCMemo.h"
#include "reports/GridReports/KCMonth/KCMonth.h"
#include "reports/GridReports/ReceiptStat/ReceiptStat.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace reports::gridreports {

namespace gridbranches {

using Fill = bool (*)(TDBVar::ScratchRun&, const RunTexts&, const GridReportRequest&, const FillStep&,
                      db::Dataset&);

// One report: its window, the texts the window shows before the fill, the
// fill itself, and what the window does with the rows.
struct GridBranch {
    // The report's title, read as UTF-8; registerGridReports uses it as the branch's name in the
    // report centre.
    const char* name;
    // Copied on each run; runGridReport swaps its setUp for one that sets column visibility first
    // and then calls the branch's own setUp.
    GridReportSetup setup;
    Fill fill;
    // The window's own set-up when it is made, after its column visibility.
    std::function<void(GridReportForm& window, const GridReportRequest& request)> setUp;
    // Runs after the window is shown and before the fill. Each of the three hooks may be empty and
    // is then skipped.
    std::function<void(TBeginRpt_F& form, GridReportForm& window, const GridReportRequest& request)> prepare;
    std::function<void(GridReportForm& window)> finish;
};

// The mid class and goods item are taken only when the centre shows those conditions, so a hidden
// field never narrows the report. skipZero needs both the shown option and its ticked value.
GridReportRequest requestOf(const TBeginRpt_F& form) {
    const ConditionValues values = form.Values();
    GridReportRequest request;
    request.unit = values.unit;
    request.bigClass = values.bigClass;
    if (form.Shown.midClass)
        request.midClass = values.midClass;
    request.tinyClass = values.tinyClass;
    if (form.Shown.goods)
        request.goods = values.goods;
    request.start = values.start;
    request.end = values.end;
    // Read once here, so the in-date limit, the hints and the month cut-offs all use the same day.
    request.today = sys::clock().today();
    request.skipZero = form.Shown.printZero && values.printZero;
    request.inDateWarnMonths = form.eInDateWarnMonth->value();
    request.currentStock = form.cbViewCurKC->isChecked();
    request.monthCutDay = form.eBeginDay->value();
    request.monthCount = form.eMonthNum->value();
    request.goodsWord = TSysPara.GoodsWord;
    return request;
}

// The rows are made and read inside one rolled-back run, so another
// workstation never sees them and a run that stops leaves nothing. Between
// statements the status label names the step and the bar moves; a closing
// report centre stops the fill.
void runGridReport(TBeginRpt_F& form, const RunTexts& texts, const GridBranch& branch) {
    const GridReportRequest request = requestOf(form);
    GridReportSetup setup = branch.setup;
    // Captures branch and the local request by reference, so the set-up must run while this
    // function is still on the stack.
    setup.setUp = [&branch, &request](ChildForm& made) {
        if (auto* grid = qobject_cast<GridReportForm*>(&made)) {
            grid->SetColumnVisibility();
            if (branch.setUp)
                branch.setUp(*grid, request);
        }
    };
    // A QPointer, because the window can be closed while the fill runs; it becomes null then, and
    // every later use checks it. It is also null when the shown window is not a GridReportForm.
    const QPointer<GridReportForm> window = qobject_cast<GridReportForm*>(ShowGridReport(form, setup));
    if (!window)
        return;
    if (branch.prepare)
        branch.prepare(form, *window, request);
    // The step callback returns false once the centre is gone or closing, or the window is gone.
    // Each fill chains its statements with &&, so a false step stops the rest of the run.
    const QPointer<TBeginRpt_F> centre(&form);
    const FillStep step = [&](const QString& status, int progress) {
        if (!centre || centre->ClosingFlag || !window)
            return false;
        window->lStating->setText(status);
        TDBVar::StepProgress(progress);
        return true;
    };
    // A separate dataset on the window's connection, so a failed or stopped fill leaves QStat as
    // it was.
    db::Dataset rows(window->QStat.connection());
    const bool read = TDBVar::RunScratchReport(
        [&](TDBVar::ScratchRun& run) { return branch.fill(run, texts, request, step, rows); });
    // Checked again, because the window may have closed during the run.
    if (!window)
        return;
    if (read) {
        window->QStat = std::move(rows);
        window->RowsRead();
    }
    // Called even when the read failed, and then on the old QStat.
    FinishGridReport(*window, window->QStat);
    if (read && branch.finish)
        branch.finish(*window);
}

// By default the grid layout is loaded and the period is shown; the in-date warning turns the
// period off, and the journal and month reports skip the layout.
GridReportSetup setupOf(const char* instance, const char* right, bool loadGridLayout = true,
                        bool withPeriod = true) {
    GridReportSetup setup;
    setup.instance = QString::fromLatin1(instance);
    setup.right = QString::fromLatin1(right);
    setup.loadGridLayout = loadGridLayout;
    setup.withPeriod = withPeriod;
    return setup;
}

// The store text of the sub-title, followed by the mid and small classes
// when they are filled in.
void classSubTitle(TBeginRpt_F& form, GridReportForm& window, const GridReportRequest&) {
    // Example: sub-title "S" with mid class "M" and small class "T" becomes "S 中类：M 小类：T". An
    // empty class name adds nothing.
    QString subTitle = window.pSubTitle->text();
    if (form.Shown.midClass && !form.pMidType_Name->Text().isEmpty())
        subTitle += QStringLiteral(" 中类：") + form.pMidType_Name->Text();
    if (!form.pMaterialTinyType_Name->Text().isEmpty())
        subTitle += QStringLiteral(" 小类：") + form.pMaterialTinyType_Name->Text();
    window.pSubTitle->setText(subTitle);
}

// pHInt shows today moved back by the same number of months that InDateWarnLimit gives the fill,
// so the hint and the rows agree.
void inDateWarnHints(TBeginRpt_F&, GridReportForm& window, const GridReportRequest& request) {
    const int months = request.inDateWarnMonths;
    window.lHint->setText(QStringLiteral("入库日期在") + QString::number(months) +
                          QStringLiteral("月前且有库存的列出"));
    window.lHint->show();
    window.pHInt->setText(QStringLiteral("入库日期在") +
                          request.today.addMonths(-months).toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral("之前"));
    window.pHInt->show();
}

void historyHint(TBeginRpt_F&, GridReportForm& window, const GridReportRequest& request) {
    window.pHInt->setText(QStringLiteral("期初库存：截至于") +
                          request.start.toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral("前一天的库存    本期库存：截至于") +
                          request.end.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("的库存"));
    window.pHInt->show();
}

// Used as a setUp hook; it acts only when the window is a TKCHis_F.
void currentStockColumn(GridReportForm& window, const GridReportRequest& request) {
    if (auto* history = qobject_cast<TKCHis_F*>(&window))
        history->ShowCurrentStock(request.currentStock);
}

// The cut-offs come from the same today, cut day and count that RunKCMonth passes to MonthCutOffs,
// so the column headings match the filled columns.
void monthHint(TBeginRpt_F&, GridReportForm& window, const GridReportRequest& request) {
    window.pHInt->setText(QStringLiteral("每月截至日：") + QString::number(request.monthCutDay) +
                          QStringLiteral("号的前一天"));
    window.pHInt->show();
    if (auto* months = qobject_cast<TKCMonth_F*>(&window))
        months->ShowMonths(MonthCutOffs(request.today, request.monthCutDay, request.monthCount));
}

// The journal's link and its save button follow whether it has rows.
void journalButtons(GridReportForm& window) {
    // A dataset that is not open counts as empty, so both buttons stay disabled.
    const bool any = window.QStat.isOpen() && window.QStat.recordCount() > 0;
    window.btnLink->setEnabled(any);
    window.btnSave->setEnabled(any);
}

// Built once on first call and never changed afterwards, so the references to its entries held by
// the branch closures stay valid.
const std::vector<GridBranch>& branches() {
    static const std::vector<GridBranch> all = [] {
        std::vector<GridBranch> list;
        list.push_back(
            {"采购销售一览表", setupOf("ReceiptStat_F", "VN"), RunReceiptStat, {}, classSubTitle, {}});
        list.push_back({"入库日期预警",
                        setupOf("InDateWarn_F", "WC", true, false),
                        RunInDateWarn,
                        {},
                        inDateWarnHints,
                        {}});
        list.push_back({"库存余额明细表", setupOf("KCMemo_F", "D3"), RunKCMemo, {}, {}, {}});
        list.push_back(
            {"进销存明细台帐", setupOf("JXCMemo_F", "VN", false), RunJXCMemo, {}, {}, journalButtons});
        list.push_back(
            {"库存历史表", setupOf("KCHis_F", "D3"), RunKCHis, currentStockColumn, historyHint, {}});
        list.push_back({"月份库存表", setupOf("KCMonth_F", "D3", false), RunKCMonth, {}, monthHint, {}});
        return list;
    }();
    return all;
}

// The factory closure holds its own copy of the instance name, so every form it makes is named
// after it.
template <typename Form> void addForm(const char* instance, const char* className) {
    const QString name = QString::fromLatin1(instance);
    bindings().forms.add({name, QString::fromLatin1(className)},
                         [name] { return std::make_unique<Form>(name); });
}

} // namespace gridbranches

} // namespace reports::gridreports

namespace reports {

// The forms are registered before the branches. Each branch closure holds a reference into the
// static table from branches().
void registerGridReports() {
    using namespace gridreports::gridbranches;
    addForm<TReceiptStat_F>("ReceiptStat_F", "TReceiptStat_F");
    addForm<TInDateWarn_F>("InDateWarn_F", "TInDateWarn_F");
    addForm<TKCMemo_F>("KCMemo_F", "TKCMemo_F");
    addForm<TJXCMemo_F>("JXCMemo_F", "TJXCMemo_F");
    addForm<TKCHis_F>("KCHis_F", "TKCHis_F");
    addForm<TKCMonth_F>("KCMonth_F", "TKCMonth_F");
    for (const GridBranch& branch : branches())
        addReportBranch(
            QLatin1Char('A'), QString::fromUtf8(branch.name),
            [&branch](TBeginRpt_F& form, const RunTexts& texts) { runGridReport(form, texts, branch); });
}

} // namespace reports
