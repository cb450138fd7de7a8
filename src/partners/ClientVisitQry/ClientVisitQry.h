#pragma once

#include "documents/QueryWindow/QueryWindow.h"

class QPushButton;

namespace grid {
class DataGrid;
}

// The fields of the visit query and the reminder, in grid order, with the
// car fields hidden outside the repair shops.
QList<QueryField> ClientVisitFields();
// The car due-date columns and the car number.
const QStringList& ClientVisitCarFields();
// Footer and group counts, the key order and the column order of both grids.
void SetUpClientVisitGrid(grid::DataGrid& grid, const QString& groupCountFormat);

// "客户回访查询": the unit's visits by visit date and conditions.
class TClientVisitQry_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TClientVisitQry_F(const QString& instanceName = QStringLiteral("ClientVisitQry_F"));

    QPushButton* btnReVisitWarn;

    void btnReVisitWarnClick();
    Q_INVOKABLE void SetGridColumns() override;
};
