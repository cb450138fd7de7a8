#include "reports/GridReports/JXCMemo/JXCMemo.h"

TJXCMemo_F::TJXCMemo_F(const QString& instanceName, QWidget* parent)
    : reports::GridReportForm(instanceName, parent) {}

void TJXCMemo_F::SetColumnVisibility() {}

void TJXCMemo_F::btnLinkClick() {}
