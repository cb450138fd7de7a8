#pragma once

#include "documents/QueryWindow/QueryWindow.h"

class QAction;
class QLabel;

// "已发提成查询": the salesmen's commissions of the unit that have been paid.
class TSalePrizeQry_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TSalePrizeQry_F(const QString& instanceName = QStringLiteral("SalePrizeQry_F"));

    QLabel* lHint;
    QAction* NMaterial;

    void NMaterialClick();

  protected:
    QString FormFilters() const override;
};
