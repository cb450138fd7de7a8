#include "reports/GridReports/KCMonth/KCMonth.h"

TKCMonth_F::TKCMonth_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {}

void TKCMonth_F::ShowMonths(const QList<QDate>&) {}
