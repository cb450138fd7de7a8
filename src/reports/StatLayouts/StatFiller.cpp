#include "reports/StatLayouts/StatFiller.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/routines/FillerSteps.h"
#include "reports/StatLayouts/StatLayoutItems.h"

#include <memory>

namespace reports {

namespace {

namespace steps = printing::FillerSteps;
using printing::layouts::setItemText;

// A label the layout names; a layout without that label is left as it is.
void setNamed(rpt::Report& layout, const QString& label, const QString& text) {
    if (!label.isEmpty())
        setItemText(layout, label, text);
}

void setHeaderLabels(rpt::Report& layout, const StatLayoutItems& items, const StatReport& report) {
    setNamed(layout, items.unit, QStringLiteral("单位名称：") + TDBVar::state().CurComUnit_Name);
    setNamed(layout, items.maker, QStringLiteral("制表人：") + report.reportMan);
    setNamed(layout, items.date, QStringLiteral("制表日期：") + report.reportDate);
    setNamed(layout, items.period, report.period);
    if (report.storeName)
        setNamed(layout, items.store,
                 report.storeName->trimmed().isEmpty() ? QStringLiteral("所有仓库")
                                                       : QStringLiteral("仓库：") + *report.storeName);
}

// The form of a report whose right the operator holds, its header labels
// set; null (after the right's or the form's box, or a log line for a layout
// that is no statistics table) when there is none.
std::unique_ptr<printing::LayoutForm> createForm(const StatReport& report, const StatLayoutItems*& items) {
    if (!report.right.isEmpty() && !steps::CheckRight(report.right))
        return nullptr;
    items = statLayoutItemsOf(report.form, report.layout);
    if (!items) {
        qWarning("zuqsoft: %s.%s is no statistics table", qPrintable(report.form), qPrintable(report.layout));
        return nullptr;
    }
    std::unique_ptr<printing::LayoutForm> form = steps::CreateForm(report.form);
    if (form)
        setHeaderLabels(form->report(report.layout), *items, report);
    return form;
}

// A landscape design printed upright keeps its paper's width, so the table
// still fits across it.
void setPaper(rpt::Report& layout, bool portrait) {
    layout.page.setCustom(layout.page.width, layout.page.length);
    if (portrait)
        layout.page.orientation = rpt::Orientation::Portrait;
}

// The rows' pages to the preview, or the report's message for none. The
// page count is the one the pages come to; the preview makes them again with
// the count in place.
bool show(printing::LayoutForm& form, const StatLayoutItems& items, const StatReport& report, int rowCount) {
    if (rowCount == 0) {
        TDBVar::HideProgress();
        TMVars::ShowInfo(report.emptyMessage);
        return false;
    }
    rpt::Report& layout = form.report(report.layout);
    if (report.adjust)
        report.adjust(form, layout);
    setPaper(layout, report.portrait);
    const std::shared_ptr<const rpt::Document> pages = rpt::prepare(layout);
    const int pageCount = pages ? pages->pageCount() : 1;
    setNamed(layout, items.pageCount,
             QStringLiteral(" / 共 ") + QString::number(pageCount) + QStringLiteral(" 页"));
    TDBVar::HideProgress();
    form.preview(report.layout);
    return true;
}

} // namespace

bool FillStatLayout(const StatReport& report, const QString& sql) {
    const TDBVar::ProgressRun progress;
    const StatLayoutItems* items = nullptr;
    const std::unique_ptr<printing::LayoutForm> form = createForm(report, items);
    if (!form)
        return false;
    TDBVar::StepProgress(20);
    // A statement that fails has said why and leaves no rows: the report's
    // message follows, as for an empty result.
    db::Dataset& rows = form->query(items->query);
    const bool opened = steps::OpenQuery(rows, sql);
    TDBVar::StepProgress(report.rowsProgress);
    return show(*form, *items, report, opened ? rows.recordCount() : 0);
}

bool FillStatLayout(const StatReport& report, db::Dataset& rows) {
    const TDBVar::ProgressRun progress;
    const StatLayoutItems* items = nullptr;
    const std::unique_ptr<printing::LayoutForm> form = createForm(report, items);
    if (!form)
        return false;
    // The form bound the layout to its own query when it made it; the rows
    // handed over replace them, and the layout's handlers read whatever the
    // layout prints.
    form->report(report.layout).dataSource = std::make_shared<rpt::DatasetSource>(rows);
    return show(*form, *items, report, rows.isOpen() ? rows.recordCount() : 0);
}

} // namespace reports
