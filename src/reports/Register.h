#pragma once

// Adds the statistics reports' layout forms to printing::layoutForms() and
// binds the report entries the earlier subsystems call.
void registerReports();
