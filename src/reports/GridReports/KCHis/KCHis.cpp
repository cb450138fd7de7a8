#include "reports/GridReports/KCHis/KCHis.h"

TKCHis_F::TKCHis_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {}

void TKCHis_F::ShowCurrentStock(bool) {}
