#pragma once

#include "reports/GridReports/GridReportForm.h"

// "进销存明细台帐": each day's stock-ins and outbound per goods item with the
// balance after them.
class TJXCMemo_F : public reports::GridReportForm {
    Q_OBJECT
  public:
    explicit TJXCMemo_F(const QString& instanceName = QStringLiteral("JXCMemo_F"), QWidget* parent = nullptr);

    void SetColumnVisibility() override;
    // "关联业务信息&H" and a double click: the business rows behind the
    // focused journal row.
    void btnLinkClick();
};
