#pragma once

#include "purchasing/Shared/BillLinesWindow.h"

class QAction;
class QMenu;
class QPushButton;

// The purchase orders of the current unit, one line per order, with the
// lines of the order under the cursor underneath. The menu's window, and the
// modal picker of the receipt and stock-in forms, which hands an order back
// through "到回执单&R".
class TInDentQry_F : public purchasing::BillLinesWindow {
    Q_OBJECT
  public:
    explicit TInDentQry_F(const QString& instanceName = QStringLiteral("InDentQry_F"));

    QPushButton* BtnInmemo;
    QPushButton* btnPrintIn;
    QPushButton* btnDel;
    QPushButton* btnNewInDent;
    // The hand-back of the pickers; hidden in the menu's window.
    QPushButton* btnGetInfor;
    QPushButton* btnAutoIn;

    // The order list's own items.
    QAction* NBrowse;
    QAction* NModify;

    // The line grid's menu.
    QMenu* PopupMenu1;
    QAction* NStockNum;
    QAction* NGoodsInfo;
    QMenu* NHistory;
    QAction* NOrderHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NViewAllField2;

    void BtnInmemoClick();
    void NBrowseClick();
    void btnPrintInClick();
    void btnDelClick();
    void btnNewInDentClick();
    void btnGetInforClick();
    void btnAutoInClick();
    void NStockNumClick();
    void NGoodsInfoClick();
    void NOrderHisClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();

    Q_INVOKABLE void SetGridColumns() override;

  protected:
    QString RightsLimits() const override;
    void enableListCommands(bool rows) override;
    void showFocusedBill() override;

  private:
    void buildCommands();
    void buildLineGrid();
    void designOrderGrid();
    void SetFieldVisibilities();
    void openOrder(QChar mode);
};
