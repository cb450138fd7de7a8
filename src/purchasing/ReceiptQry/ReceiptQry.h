#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "purchasing/Shared/QueryGrids.h"

class QAction;
class QMenu;
class QPushButton;

// The saved supplier receipts of the current unit, one line per receipt,
// with the rows of the receipt under the cursor underneath. The menu's one
// window "ReceiptQry_F", and the stock-in form's modal picker, which shows
// 信息回带&G.
class TReceiptQry_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TReceiptQry_F(const QString& instanceName = QStringLiteral("TReceiptQry_F"));

    db::Dataset QV_aAuditorMemo;
    const QString LineBaseSql;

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
    void ShowBillRows() override;

    // The focused row of the receipt list or of the lines, trimmed; empty
    // without one.
    QString receiptText(const QString& field) const;
    QString lineText(const QString& field) const;

  protected:
    QString RightsLimits() const override;
    void UpdateCommands() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildCommands();
    void buildLineGrid();
    void designReceiptGrid();
    void SetFieldVisibilities();
    bool listHasRows() const;
    bool linesHaveRows() const;
    void reopenReceipts();
    void openReceipt(QChar mode);
    void runGoodsCommand(purchasing::GoodsCommand command);
};
