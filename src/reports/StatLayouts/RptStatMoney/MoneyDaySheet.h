#pragma once

namespace TDBVar {
struct MoneyDayReportRequest;
}

namespace reports {

// One day's receipts and payments (the request's statement) on the daily
// money table QuickRepDay, titled with the request's caption. The daily
// money window has checked its own right, so none is asked here.
void moneyDayReport(const TDBVar::MoneyDayReportRequest& request);

} // namespace reports
