#pragma once

#include "purchasing/Shared/BillLinesWindow.h"

class QAction;
class QMenu;
class QPushButton;

// The saved stock-in bills of the current unit, one line per bill, with the
// lines of the bill under the cursor underneath. One window per opening; the
// inbound kind letter set before it opens chooses which bills it lists.
class TQryBillIn_F : public purchasing::BillLinesWindow {
    Q_OBJECT
  public:
    explicit TQryBillIn_F(const QString& instanceName = QStringLiteral("TQryBillIn_F"));

    // The letter the window was opened for.
    const QChar InKind;

    QPushButton* BtnInmemo;
    QPushButton* btnPrintIn;
    QPushButton* btnAudit;
    QPushButton* btnPopMenu;

    // The bill list's own items.
    QAction* NAudit;
    QAction* NBrowse;
    QAction* NModify;
    QAction* NSpecial;
    QMenu* NLink;
    QAction* NSupplier;
    QAction* NViewAllBill;
    QAction* NPrintLabels;
    QAction* NHidePrice;
    QAction* NDelBill;

    // The line grid's menu.
    QMenu* pmdxGrid2;
    QAction* NInvoiceNum;
    QMenu* NLinkLine;
    QAction* NLinkOut;
    QAction* NStockNum;
    QAction* NGoodsInfo;
    QMenu* NHistory;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NPrintOneLabel;
    QAction* NViewAllField2;
    QAction* N_EXCEL2;
    QAction* NDelRow;

    QMenu* PopupMenu_Act;
    QAction* NChangePrice;

    void BtnInmemoClick();
    void NBrowseClick();
    void btnAuditClick();
    void NSpecialClick();
    void NChangePriceClick();
    void btnPopMenuClick();
    void btnPrintInClick();
    void NPrintLabelsClick();
    void NPrintOneLabelClick();
    void NSupplierClick();
    void NGoodsInfoClick();
    void NStockNumClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NLinkOutClick();
    void NInvoiceNumClick();
    void NViewAllBillClick();
    void NHidePriceClick();
    void N_EXCEL2Click();
    void NDelBillClick();
    void NDelRowClick();

    Q_INVOKABLE void SetGridColumns() override;

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;
    void enableListCommands(bool rows) override;
    void showFocusedBill() override;

  private:
    void buildCommands();
    void buildLineGrid();
    void designBillGrid();
    void FormCreate();
    void SetFieldVisibilities();
    void setDateCaptions(bool returns);
    void openBill(QChar mode);
    void reopenLines();
};
