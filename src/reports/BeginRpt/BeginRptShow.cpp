/*
 * Shows a branch's result in one of two ways. The stat-layout overloads fill in the centre's
 * maker, making date, period and store wherever the report left them empty, then call
 * FillStatLayout with 30 steps of progress. ShowGridReport reuses a listed grid window, or makes
 * one while main-window painting is paused, then brings it forward and sets its caption,
 * sub-title, footer and status text. FinishGridReport is meant to follow the fill. The counters
 * redrawLocks and redrawGeneration are shared by every ReportRedrawLock and by
 * ReleaseReportRedrawLock.
 */
#include "reports/BeginRpt/BeginRptShow.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridLayouts.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Form.h"
#include "reports/BeginRpt/BeginRpt.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace reports {

namespace beginrptshow {

// Paused painting: how many guards of the current generation hold it; an
// early release starts a new generation with none.
int redrawLocks = 0;
// Each guard keeps the generation it began in. For example, with two guards held the count is 2. A
// release sets it to 0 and moves on to the next generation, so both destructors later find an old
// generation and do nothing. Painting is therefore resumed exactly once.
int redrawGeneration = 0;

// The maker, making date, period and store of the report centre, where the
// report has not set its own.
StatReport withCentreLabels(TBeginRpt_F& form, StatReport report) {
    // Only empty labels are replaced, so any text the report set itself is kept.
    if (report.reportMan.isEmpty())
        report.reportMan = form.eRptMan->text();
    if (report.reportDate.isEmpty())
        report.reportDate = form.eRptDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (report.period.isEmpty())
        report.period = PeriodText(form.eStartDate->date(), form.eEndDate->date());
    if (!report.storeName)
        report.storeName = form.pStorePos_Name->Text();
    return report;
}

// The window's frame inside the main window's child area, or the window.
QWidget* outerWindow(ChildForm* window) {
    // A window shown in the MDI area has a QMdiSubWindow as its parent; a free window is its own
    // outer window.
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    return frame ? static_cast<QWidget*>(frame) : window;
}

void bringForward(ChildForm* window) {
    QWidget* outer = outerWindow(window);
    auto* frame = qobject_cast<QMdiSubWindow*>(outer);
    // Only a frame that belongs to an MDI area is made the active subwindow; the outer widget is
    // raised in every case.
    if (frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
    outer->raise();
}

// A grid window's named text: a label, a value box, or any widget with a
// text property.
void setChildText(ChildForm* window, const char* name, const QString& text) {
    QWidget* child = window->findChild<QWidget*>(QLatin1String(name));
    if (!child)
        return;
    // Panels take the text as their caption. Other widgets get the "text" property; on a widget
    // that has no such property, Qt only adds a dynamic property and nothing visible changes.
    if (auto* panel = qobject_cast<TSMPanel*>(child))
        panel->setCaption(text);
    else
        child->setProperty("text", text);
}

// Made, shown in the child area, sized and set up; null without the right or
// when the registered window is no child window.
ChildForm* makeGridWindow(const QString& caption, const GridReportSetup& grid) {
    // Set before the right check, so the caption stays pending even when the check fails and no
    // window is made.
    TMVars::state().PendingCaption = caption;
    // Held for the whole build; its destructor resumes painting on every return, including the two
    // returns of null.
    const ReportRedrawLock lock;
    // An empty right skips the check.
    if (!grid.right.isEmpty() && !TDBVar::CheckRight(grid.right))
        return nullptr;
    auto* window = qobject_cast<ChildForm*>(bindings().forms.open(grid.instance));
    if (!window)
        return nullptr;
    QWidget* outer = outerWindow(window);
    // The width becomes two pixels less than the primary screen's, so a 1024-pixel screen gives
    // 1022; the height is kept. On an 800-pixel-wide screen the window is maximized instead.
    const int screenWidth = QGuiApplication::primaryScreen()->size().width();
    outer->resize(screenWidth - 2, outer->height());
    if (screenWidth == 800)
        outer->showMaximized();
    if (grid.loadGridLayout) {
        for (grid::DataGrid* grid : window->findChildren<grid::DataGrid*>())
            TMVars::LoadGridLayout(*grid);
    }
    TMVars::InitFormControls(window);
    if (grid.setUp)
        grid.setUp(*window);
    // Listed only when nothing is listed yet under the instance name, so a window is never listed
    // twice.
    if (!TMVars::FindChildForm(grid.instance))
        TMVars::RegisterChildForm(window);
    return window;
}

} // namespace beginrptshow

// Only the first guard (count 0 to 1) pauses painting; nested guards only add to the count.
ReportRedrawLock::ReportRedrawLock() : generation_(beginrptshow::redrawGeneration) {
    if (beginrptshow::redrawLocks++ == 0)
        TDBVar::LockMainFormRedraw();
}

ReportRedrawLock::~ReportRedrawLock() {
    // A guard from an older generation leaves the count alone; the last guard of the current
    // generation resumes painting.
    if (generation_ == beginrptshow::redrawGeneration && --beginrptshow::redrawLocks == 0)
        TDBVar::UnlockMainFormRedraw();
}

// Does nothing when no guard holds painting. Otherwise it zeroes the count and starts a new
// generation, so the guards still alive cannot resume painting a second time.
void ReleaseReportRedrawLock() {
    if (beginrptshow::redrawLocks == 0)
        return;
    beginrptshow::redrawLocks = 0;
    ++beginrptshow::redrawGeneration;
    TDBVar::UnlockMainFormRedraw();
}

bool ShowStatLayout(TBeginRpt_F& form, StatReport report, const QString& sql) {
    report = beginrptshow::withCentreLabels(form, std::move(report));
    // The SQL overload leaves the 30 progress steps to FillStatLayout; the dataset overload steps
    // them itself.
    report.rowsProgress = 30;
    return FillStatLayout(report, sql);
}

bool ShowStatLayout(TBeginRpt_F& form, StatReport report, db::Dataset& rows) {
    report = beginrptshow::withCentreLabels(form, std::move(report));
    // The branch has read the rows already.
    TDBVar::StepProgress(30);
    return FillStatLayout(report, rows);
}

ChildForm* ShowGridReport(TBeginRpt_F& form, const GridReportSetup& grid) {
    const QString caption = form.ReportName();
    // A listed window is restored with showNormal and reused. The right check, the layout load and
    // setUp are then skipped, since only makeGridWindow runs them.
    ChildForm* window = TMVars::FindChildForm(grid.instance);
    if (window)
        beginrptshow::outerWindow(window)->showNormal();
    else
        window = beginrptshow::makeGridWindow(caption, grid);
    if (!window)
        return nullptr;
    beginrptshow::bringForward(window);
    window->setWindowTitle(caption);
    // Built from the unit name, then the period when withPeriod is set, then the store text; each
    // part is followed by three spaces except the last.
    QString subTitle =
        QStringLiteral("  单位名称：") + TDBVar::state().CurComUnit_Name + QStringLiteral("   ");
    if (grid.withPeriod)
        subTitle += PeriodText(form.eStartDate->date(), form.eEndDate->date()) + QStringLiteral("   ");
    subTitle += form.StoreText();
    beginrptshow::setChildText(window, "pSubTitle", subTitle);
    beginrptshow::setChildText(window, "pFooter",
                               QStringLiteral("  制表人：") + form.eRptMan->text() +
                                   QStringLiteral("   制表日期：") +
                                   form.eRptDate->date().toString(QStringLiteral("yyyy-MM-dd")));
    if (auto* stating = window->findChild<QWidget*>(QStringLiteral("lStating"))) {
        stating->setProperty("text", QStringLiteral("正在统计..."));
        stating->show();
    }
    return window;
}

void FinishGridReport(ChildForm& window, db::Dataset& rows) {
    // Field formats are applied only to an open dataset; the save button needs an open dataset
    // with at least one record.
    if (rows.isOpen())
        TMVars::SetQueryFieldFormats(rows);
    // The grid-report windows name their save button "btnSave".
    if (auto* save = window.findChild<QWidget*>(QStringLiteral("btnSave")))
        save->setEnabled(rows.isOpen() && rows.recordCount() > 0);
    if (auto* stating = window.findChild<QWidget*>(QStringLiteral("lStating"))) {
        stating->setProperty("text", QString());
        stating->hide();
    }
    TDBVar::HideProgress();
}

} // namespace reports
