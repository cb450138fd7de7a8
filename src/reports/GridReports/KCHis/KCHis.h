#pragma once

#include "reports/GridReports/GridReportForm.h"

// "库存历史表": stock before, at the end of and after the period.
class TKCHis_F : public reports::GridReportForm {
    Q_OBJECT
  public:
    explicit TKCHis_F(const QString& instanceName = QStringLiteral("KCHis_F"), QWidget* parent = nullptr);

    // "最新库存" shown (or hidden for good), as "显示最新库存" says.
    void ShowCurrentStock(bool shown);
};
