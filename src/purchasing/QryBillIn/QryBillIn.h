#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "purchasing/Shared/QueryGrids.h"

class QAction;
class QMenu;
class QPushButton;

// The saved stock-in bills of the current unit, one line per bill, with the
// lines of the bill under the cursor underneath. One window per opening; the
// inbound kind letter set before it opens chooses which bills it lists.
class TQryBillIn_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TQryBillIn_F(const QString& instanceName = QStringLiteral("TQryBillIn_F"));

    db::Dataset QV_aAuditorMemo;
    const QString LineBaseSql;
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
    void ShowBillRows() override;

    // The focused row of the bill list or of the lines, trimmed; empty
    // without one.
    QString billText(const QString& field) const;
    QString lineText(const QString& field) const;

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;
    void UpdateCommands() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void goodsCommand(purchasing::GoodsCommand command);
    void buildCommands();
    void buildLineGrid();
    void designBillGrid();
    void FormCreate();
    void SetFieldVisibilities();
    void setDateCaptions(bool returns);
    bool headerHasRows() const;
    bool linesHaveRows() const;
    void openBill(QChar mode);
    void reopenBills();
    void reopenLines();
    db::Dataset& focusedBill();
};
