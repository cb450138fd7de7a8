#pragma once

#include "inventory/Shared/LineQuery.h"

class QAction;
class QMenu;
class QPushButton;

// The lines of the current unit's drug maintenance records, one per line,
// whoever entered them. A record is changed only in its entry form, which
// this window opens, and printed from any of its lines.
class TMediCareQry_F : public inventory::LineQueryWindow {
    Q_OBJECT
  public:
    explicit TMediCareQry_F(const QString& instanceName = QStringLiteral("MediCareQry_F"));

    QPushButton* BtnInmemo;
    QPushButton* btnPrintList;

    QAction* NBrowse;
    QAction* NModify;
    QAction* NStockNum;
    QAction* NGoodsInfo;
    QMenu* NHistory;
    QAction* NChkHis;
    QAction* NInOutHis;
    QAction* NOutHis;
    QAction* NInHis;

    void BtnInmemoClick();
    void NBrowseClick();
    void btnPrintListClick();
    void NStockNumClick();
    void NGoodsInfoClick();
    void NChkHisClick();
    void NInOutHisClick();
    void NOutHisClick();
    void NInHisClick();

    void EnableRowActions() override;

  private:
    void buildCommands();
    void openRecord(QChar mode);
};

namespace inventory {

// The maintenance line fields and their captions, in grid order.
QList<QueryField> MediCareFields();

} // namespace inventory
