#pragma once

#include "purchasing/Shared/BillLinesWindow.h"

class QAction;
class QMenu;
class QPushButton;

// The saved supplier receipts of the current unit, one line per receipt,
// with the rows of the receipt under the cursor underneath. The menu's one
// window "ReceiptQry_F", and the stock-in form's modal picker, which shows
// 信息回带&G.
class TReceiptQry_F : public purchasing::BillLinesWindow {
    Q_OBJECT
  public:
    explicit TReceiptQry_F(const QString& instanceName = QStringLiteral("TReceiptQry_F"));

    QPushButton* BtnInmemo;
    QPushButton* btnDel;
    QPushButton* btnNewInDent;
    QPushButton* btnGetInfor;
    QPushButton* btnAutoIn;

    // The receipt list's own items.
    QAction* NInModify;
    QAction* NinView;

    // The line grid's menu.
    QMenu* PopupMenu1;
    QAction* NRemainNum;
    QAction* NMaterial;
    QAction* NInDentHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NViewAllField2;

    void BtnInmemoClick();
    void NinViewClick();
    void btnDelClick();
    void btnNewInDentClick();
    void btnGetInforClick();
    void btnAutoInClick();
    void NRemainNumClick();
    void NMaterialClick();
    void NInDentHisClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();

    Q_INVOKABLE void SetGridColumns() override;

    // The focused receipt's value, trimmed; empty without one.
    QString receiptText(const QString& field) const { return billText(field); }

  protected:
    QString RightsLimits() const override;
    void enableListCommands(bool rows) override;
    void showFocusedBill() override;

  private:
    void buildCommands();
    void buildLineGrid();
    void designReceiptGrid();
    void SetFieldVisibilities();
    void openReceipt(QChar mode);
};
