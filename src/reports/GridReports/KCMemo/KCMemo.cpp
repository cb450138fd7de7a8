#include "reports/GridReports/KCMemo/KCMemo.h"

TKCMemo_F::TKCMemo_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {}

void TKCMemo_F::SetColumnVisibility() {}
