#pragma once

#include "documents/QueryWindow/QueryWindow.h"

class QAction;
class QPushButton;

// The stock-in lines of the current unit, one grid row per lot, in the view
// of the inbound kind letter the opener set. It also runs modally as the
// linked-rows window of an outbound row or a ledger line (a caption with
// "关联", the rows named by FixedWhere) and embedded in the manager's
// overview.
class TQryAuditor_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TQryAuditor_F(const QString& instanceName);

    QPushButton* btnLinkOut;
    QPushButton* BtnInmemo;
    QPushButton* btnPrintIn;
    QPushButton* btnAudit;
    QPushButton* btnRemainNum;

    QAction* NInvoice;
    QAction* NAudit;
    QAction* NInBrowse;
    QAction* NInModify;
    QAction* NSpecial;
    QAction* NViewAllBill;
    QAction* NHidePrice;
    QAction* NFW;
    QAction* NLink;
    QAction* NLinkOut;
    QAction* NRemain;
    QAction* NMaterial;
    QAction* NHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NPrintOneLabel;
    QAction* NDelRow;

    // The kind letter of the opener, kept for the window's life.
    const QChar InKind;

    void BtnInmemoClick();
    void NInBrowseClick();
    void btnAuditClick();
    void NSpecialClick();
    void btnPrintInClick();
    void btnRemainNumClick();
    void NInvoiceClick();
    void NLinkOutClick();
    void NRemainClick();
    void NMaterialClick();
    void NPrintOneLabelClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NFWClick();
    void NViewAllBillClick();
    void NHidePriceClick();
    void NDelRowClick();

    Q_INVOKABLE void SetGridColumns() override;

    // The focused row's value of the field, trimmed; empty without rows.
    QString currentText(const QString& field) const;

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;
    // 显示所有记录 keeps the caller's rows: a linked-rows window never shows
    // more than the rows it was opened for.
    QString ShowAllSql() const override;
    void UpdateCommands() override;

  private:
    void buildCommands();
    void arrangeGrid();
    void SetFieldVisibilities();
    void setDateCaptions(bool returns);
    bool hasRows() const;
    // The bill of the focused row in the stock-in form; true when it saved.
    void openBill(QChar mode);
    QString rowStore() const;
};
