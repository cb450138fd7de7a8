#include "reports/GridReports/ReceiptStat/ReceiptStat.h"

TReceiptStat_F::TReceiptStat_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {}

void TReceiptStat_F::SetColumnVisibility() {}
