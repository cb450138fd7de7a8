#pragma once

#include "reports/GridReports/GridReportForm.h"

// "入库日期预警": lots that came in long ago and still hold stock.
class TInDateWarn_F : public reports::GridReportForm {
    Q_OBJECT
  public:
    explicit TInDateWarn_F(const QString& instanceName = QStringLiteral("InDateWarn_F"),
                           QWidget* parent = nullptr);

    void SetColumnVisibility() override;
};
