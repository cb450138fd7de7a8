/*
 * Prints one day's money sheet. It fills the QuickRepDay layout of TRptStatMoney_F through
 * FillStatLayout with the request's statement, sets the period to the day as "yyyy-MM-dd" and sets
 * the title to the request's caption.
 */
#include "reports/StatLayouts/RptStatMoney/MoneyDaySheet.h"

#include "core/ports/FormRequests.h"
#include "printing/layouts/LayoutFormBase.h"
#include "reports/StatLayouts/StatFiller.h"

namespace reports {

void moneyDayReport(const TDBVar::MoneyDayReportRequest& request) {
    StatReport report;
    report.form = QStringLiteral("TRptStatMoney_F");
    report.layout = QStringLiteral("QuickRepDay");
    report.reportMan = request.preparer;
    report.reportDate = request.reportDate;
    report.period = request.day.toString(QStringLiteral("yyyy-MM-dd"));
    // The caption is captured by value, so the adjust step holds its own copy of the request's
    // caption.
    report.adjust = [caption = request.caption](printing::LayoutForm&, rpt::Report& layout) {
        printing::layouts::setItemText(layout, QStringLiteral("lTitle"), caption);
    };
    FillStatLayout(report, request.sql);
}

} // namespace reports
