#pragma once

#include "reports/GridReports/GridReportForm.h"

// "库存余额明细表": the stock of each goods item at the end of each day.
class TKCMemo_F : public reports::GridReportForm {
    Q_OBJECT
  public:
    explicit TKCMemo_F(const QString& instanceName = QStringLiteral("KCMemo_F"), QWidget* parent = nullptr);

    void SetColumnVisibility() override;
};
