#pragma once

#include "inventory/Shared/LineQuery.h"

class QAction;
class QMenu;
class QPushButton;

// The rows of the current unit's monthly goods flow sheets. A month's sheet
// opens in its entry form from any of its rows, and can be deleted whole.
class TMateFlowQry_F : public inventory::LineQueryWindow {
    Q_OBJECT
  public:
    explicit TMateFlowQry_F(const QString& instanceName = QStringLiteral("MateFlowQry_F"));

    QPushButton* BtnInmemo;

    QAction* NBrowse;
    QAction* NModify;
    QAction* NStockNum;
    QAction* NGoodsInfo;
    QMenu* NHistory;
    QAction* NChkHis;
    QAction* NDel;

    void BtnInmemoClick();
    void NBrowseClick();
    void NStockNumClick();
    void NGoodsInfoClick();
    void NChkHisClick();
    void NDelClick();

    void EnableRowActions() override;

  private:
    void buildCommands();
    void openSheet(QChar mode);
};

namespace inventory {

// The goods flow fields and their captions, in grid order; the destination
// and fee are named for hospitals in the medical products.
QList<QueryField> MateFlowFields(QChar productKind);

} // namespace inventory
