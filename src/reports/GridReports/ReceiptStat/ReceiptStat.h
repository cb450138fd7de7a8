#pragma once

#include "reports/GridReports/GridReportForm.h"

// "采购销售一览表": supplier receipts, stock and sales per goods item.
class TReceiptStat_F : public reports::GridReportForm {
    Q_OBJECT
  public:
    explicit TReceiptStat_F(const QString& instanceName = QStringLiteral("ReceiptStat_F"),
                            QWidget* parent = nullptr);

    void SetColumnVisibility() override;
};
