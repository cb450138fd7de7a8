#pragma once

// The stock grid reports of the report centre: six windows on the grid-report
// template and one branch per report, each filling and reading its rows
// inside one scratch run.
namespace reports {

// Registers the six windows under their instance and class names and adds
// their branches to the report centre's registry; a second call replaces the
// branches.
void registerGridReports();

} // namespace reports
