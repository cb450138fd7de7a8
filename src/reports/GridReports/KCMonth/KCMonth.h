#pragma once

#include "reports/GridReports/GridReportForm.h"

#include <QDate>
#include <QList>

// "月份库存表": stock at up to twelve month ends.
class TKCMonth_F : public reports::GridReportForm {
    Q_OBJECT
  public:
    explicit TKCMonth_F(const QString& instanceName = QStringLiteral("KCMonth_F"), QWidget* parent = nullptr);

    // The month columns of the cut-offs (newest first) captioned "YYYY-MM月"
    // and shown; the others hidden.
    void ShowMonths(const QList<QDate>& cutOffs);
};
