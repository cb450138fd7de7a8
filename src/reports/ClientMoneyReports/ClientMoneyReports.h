#pragma once

// The report centre's client reports (ranking, what each client bought, one
// client's purchases, the quantities per client), the daily and monthly
// money reports and the six quantity tables per store: one branch per
// report name, each building its statement from the run's shared texts and
// showing it as a printed statistics table, or handing the run to the
// window that owns the report.
namespace reports {

// Adds every branch of these reports to the report centre's registry; a
// second call replaces them.
void registerClientMoneyReports();

} // namespace reports
