#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "purchasing/Shared/QueryGrids.h"

class QAction;
class QMenu;
class QPushButton;

// The purchase orders of the current unit, one line per order, with the
// lines of the order under the cursor underneath. The menu's window, and the
// modal picker of the receipt and stock-in forms, which hands an order back
// through "到回执单&R".
class TInDentQry_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TInDentQry_F(const QString& instanceName = QStringLiteral("InDentQry_F"));

    db::Dataset QV_aAuditorMemo;
    const QString LineBaseSql;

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
    void ShowBillRows() override;

    // The focused order or line, trimmed; empty without one.
    QString billText(const QString& field) const;
    QString lineText(const QString& field) const;

  protected:
    QString RightsLimits() const override;
    void UpdateCommands() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void goodsCommand(purchasing::GoodsCommand command);
    void buildCommands();
    void buildLineGrid();
    void designOrderGrid();
    void SetFieldVisibilities();
    bool headerHasRows() const;
    bool linesHaveRows() const;
    void openOrder(QChar mode);
    void reopenOrders();
    db::Dataset& focusedOrder();
};
