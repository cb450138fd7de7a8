#pragma once

#include "reports/StatLayouts/StatFiller.h"

#include <QString>

#include <functional>

class ChildForm;
class TBeginRpt_F;
namespace db {
class Dataset;
}

// The two ways a report branch shows its result: a printed statistics table
// with the report centre's labels, or a grid report window.
namespace reports {

// The table with the maker, making date and store of the report centre
// ("所有仓库" when the store's name panel is blank); +30 progress after the
// rows are read. False when nothing was shown.
bool ShowStatLayout(TBeginRpt_F& form, StatReport report, const QString& sql);
bool ShowStatLayout(TBeginRpt_F& form, StatReport report, db::Dataset& rows);

struct GridReportSetup {
    QString instance; // "KCMemo_F"
    QString right;    // checked only when the window is not open yet
    bool loadGridLayout = true;
    bool withPeriod = true; // the sub-title carries the period text
    // The window's own set-up, once, after its controls are set up.
    std::function<void(ChildForm& window)> setUp;
};

// Brings the grid window forward (made, set up and listed on first use) with
// the report's caption, sub-title and footer and "正在统计..." shown; null
// when the right is missing or the window cannot be made.
ChildForm* ShowGridReport(TBeginRpt_F& form, const GridReportSetup& grid);

// The main window's painting paused while a report window is built, resumed
// when the guard ends or, for a run an error ends first, by
// ReleaseReportRedrawLock, whichever comes first: never twice.
class ReportRedrawLock {
  public:
    ReportRedrawLock();
    ~ReportRedrawLock();
    ReportRedrawLock(const ReportRedrawLock&) = delete;
    ReportRedrawLock& operator=(const ReportRedrawLock&) = delete;

  private:
    // Guards taken before an early release have nothing left to resume.
    int generation_;
};
// Resumes painting when a ReportRedrawLock still holds it paused.
void ReleaseReportRedrawLock();

// After the fill: the window's rows formatted, its save button enabled only
// with rows, the status label emptied and hidden, the progress hidden.
void FinishGridReport(ChildForm& window, db::Dataset& rows);

} // namespace reports
