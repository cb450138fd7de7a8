#include "reports/GridReports/InDateWarn/InDateWarn.h"

TInDateWarn_F::TInDateWarn_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {}

void TInDateWarn_F::SetColumnVisibility() {}
