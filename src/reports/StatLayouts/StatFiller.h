#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Dataset;
}
namespace rpt {
class Report;
}
namespace printing {
class LayoutForm;
}

// The steps every statistics table goes through once its rows are chosen:
// the report's right, the layout form, the unit, maker, date, period and
// store labels, the rows, the page count and the preview. The form is
// released when the preview holds its pages.
namespace reports {

struct StatReport {
    QString right; // checked first; empty: none
    QString form;  // "TRptStat_F"
    QString layout;
    QString reportMan;
    QString reportDate;
    QString period;                   // the period label's text as the report words it
    std::optional<QString> storeName; // "仓库：" + name, "所有仓库" when empty
    bool portrait = false;            // a landscape design printed on a portrait page
    QString emptyMessage = QStringLiteral("没有满足条件的记录！");
    // Added to the progress once the statement's rows are read; a caller
    // that moved the bar before the fill gives less.
    int rowsProgress = 50;
    // The report's own changes to the layout (titles, moved or rebound
    // columns, totals it hands over), made before the pages are counted.
    std::function<void(printing::LayoutForm& form, rpt::Report& layout)> adjust;
};

// Opens `sql` on the layout's query. False when the right is missing, the
// form cannot be made, the statement fails or it has no rows (after the
// report's message); true once the preview shows the pages.
bool FillStatLayout(const StatReport& report, const QString& sql);
// The same over rows a report has already read: a report computed in a
// scratch table reads its rows inside its run, which is rolled back.
bool FillStatLayout(const StatReport& report, db::Dataset& rows);

} // namespace reports
