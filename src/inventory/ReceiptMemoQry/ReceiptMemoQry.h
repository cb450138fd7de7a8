#pragma once

#include "inventory/Shared/LineQuery.h"

class QAction;
class QMenu;
class QPushButton;

// The lines of the current unit's supplier receipts, one per line, with how
// much of each came into stock; service lines are left out of a search. A
// receipt is changed only in its entry form, which this window opens.
class TReceiptMemoQry_F : public inventory::LineQueryWindow {
    Q_OBJECT
  public:
    explicit TReceiptMemoQry_F(const QString& instanceName = QStringLiteral("ReceiptMemoQry_F"));

    QPushButton* BtnInmemo;

    QAction* NBrowse;
    QAction* NModify;
    QAction* NStockNum;
    QAction* NGoodsInfo;
    QMenu* NHistory;
    QAction* NOrderHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;

    void BtnInmemoClick();
    void NBrowseClick();
    void NStockNumClick();
    void NGoodsInfoClick();
    void NOrderHisClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();

    using QueryWindow::SetFieldVisibility;
    // The fields the parameters hide leave the condition list and the grid.
    void SetFieldVisibility();
    Q_INVOKABLE void SetColumnVisibility() override;
    void EnableRowActions() override;

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;

  private:
    void buildCommands();
    void openReceipt(QChar mode);
};

namespace inventory {

// The receipt line fields and their captions, in grid order.
QList<QueryField> ReceiptMemoFields();

} // namespace inventory
