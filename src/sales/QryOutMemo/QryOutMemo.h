#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "sales/OutboundQuery/OutboundRowActions.h"

class QAction;
class QLabel;
class QPushButton;

// The saved outbound lines of the current unit, one grid row per line, for
// the outbound kind letter the opener set. It also runs modally as the
// linked-rows window of a stock-in row or a caller's filter (a caption with
// "关联", the rows named by FixedWhere).
class TQryOutMemo_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TQryOutMemo_F(const QString& instanceName = QStringLiteral("QryOutMemo_F"));

    QPushButton* BtnOutmemo;
    QPushButton* btnAudit;
    QPushButton* btnPrintOut;
    QPushButton* btnPrintBan;
    QPushButton* btnLinkIn;
    QLabel* lCar_No;

    QAction* NInvoiceNum;
    QAction* NAudit;
    QAction* NAuditSeparator;
    QAction* NOutView;
    QAction* NOutModify;
    QAction* NModiAmtMode;
    QAction* NAllPaper;
    QAction* NIsPrice;
    QAction* NRemainNum;
    QAction* NMaterial;
    QAction* NPatternNum;
    QAction* NLink;
    QAction* NLinkIn;
    QAction* NCarFix;
    QAction* NSettle;
    QAction* NHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NHoldNum;
    QAction* NFW;
    QAction* NDelRow;
    QAction* N7;

    // The kind letter of the opener, kept for the window's life.
    const QChar OutKind;

    // The frame's add, then the car number the edit holds.
    void AddCondition();
    Q_INVOKABLE void SetColumnVisibility() override;
    void UpdateButtonStates();

    void BtnOutmemoClick();
    void btnAuditClick();
    void NModiAmtModeClick();
    void NOutViewClick();
    void btnPrintOutClick();
    void btnPrintBanClick();
    void NInvoiceNumClick();
    void NLinkInClick();
    void NCarFixClick();
    void NSettleClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NRemainNumClick();
    void NHoldNumClick();
    void NMaterialClick();
    void NPatternNumClick();
    void NAllPaperClick();
    void NIsPriceClick();
    void NFWClick();
    void NDelRowClick();
    void N7Click();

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
    void setReturnCaptions(bool returns);
    bool hasRows() const;
    sales::OutboundRow currentRow() const;
    void openBill(QChar mode);
    // The look-up on the focused row; the histories keep to its store.
    void lookUp(sales::OutboundLookUp what);
    void reopen();
};
