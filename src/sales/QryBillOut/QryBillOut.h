#pragma once

#include "purchasing/Shared/BillLinesWindow.h"
#include "sales/OutboundQuery/OutboundRowActions.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;

// The saved outbound bills of the current unit, one line per bill, with the
// lines of the bill under the cursor underneath. The outbound kind letter set
// before each search chooses the bill types listed. The same window is the
// receivables-due warning (instance "QryBillOutWarn_F", its warning panel
// shown), the repair settlement's pick of a bill ("带回报修信息&G" shown) and
// the modal view of one bill a repair order links to.
class TQryBillOut_F : public purchasing::BillLinesWindow {
    Q_OBJECT
  public:
    explicit TQryBillOut_F(const QString& instanceName = QStringLiteral("TQryBillOut_F"));

    QPushButton* BtnOutmemo;
    QPushButton* btnAudit;
    QPushButton* btnPrintOut;
    QPushButton* btnPrintBan;
    QPushButton* btnGetCarInfor;
    QPushButton* btnPopMenu;

    // The warning panel: the day count and its own search.
    QWidget* pWarn;
    QSpinBox* eMaxDays;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnWarnExit;
    // The due filter the warning panel's search builds; empty elsewhere.
    QString WarnWhere;

    // The bill list's own items.
    QAction* NOutView;
    QAction* NOutModify;
    QAction* NAudit;
    QAction* NModiAmtMode;
    QAction* NEditSettle;
    QAction* NViewSettle;
    QMenu* NLink;
    QAction* NClientInfo;
    QAction* NCarFix;
    QAction* NSettle;
    QAction* NHead_No;
    QAction* NAllPaper;
    QAction* NIsPrice;
    QMenu* NFixState;
    QAction* NFixNoStateToL;
    QAction* NDel;

    // The function menu under " 功能&L →".
    QMenu* PopupMenu_Act;
    QAction* NMutiInvoiceList;
    QAction* NEditSettle2;

    // The line grid's menu.
    QMenu* pmdxGrid2;
    QAction* NInvoiceNum;
    QMenu* NLinkLine;
    QAction* NLinkIn;
    QAction* NRemainNum;
    QAction* NHoldNum;
    QAction* NMaterial;
    QMenu* NHistory;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NViewAllField2;
    QAction* N_EXCEL2;
    QAction* NDelRow;

    void BtnOutmemoClick();
    void NOutViewClick();
    void btnAuditClick();
    void NModiAmtModeClick();
    void NDelClick();
    void NDelRowClick();
    void btnPrintOutClick();
    void NMutiInvoiceListClick();
    void btnPrintBanClick();
    void NInvoiceNumClick();
    void NClientInfoClick();
    void NCarFixClick();
    void NSettleClick();
    void NHead_NoClick();
    void NFixNoStateToLClick();
    void NAllPaperClick();
    void NIsPriceClick();
    void NLinkInClick();
    void NRemainNumClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NHoldNumClick();
    void NMaterialClick();
    void N_EXCEL2Click();
    void btnGetCarInforClick();
    void btnPopMenuClick();
    void btnOKClick();

    using QueryWindow::SetFieldVisibility;
    // The list's fields the parameters and the product kind hide leave the
    // condition panel; with them the commands those switches govern.
    void SetFieldVisibility();
    // The columns and fields the parameters, the product kind and the price
    // rights hide, also past "显示所有列"; the openers call it last.
    Q_INVOKABLE void SetColumnVisibility() override;
    // The car columns and the car-number box of the repair trade.
    void SetCarColumns();
    // The commands the list's rows allow.
    void SetActionState();
    // The lines of the bill under the cursor and the commands its states
    // allow.
    void LoadBillLines();

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;
    QString ShowAllSql() const override;
    void enableListCommands(bool rows) override;
    void showFocusedBill() override;

  private:
    void buildPanel();
    void buildCommands();
    void buildLineGrid();
    void designBillGrid();
    void FormCreate();
    void setDateCaptions(bool returns);
    void openBill(QChar mode, bool reloadAfterSave);
    void reopenLines();
    bool warning() const;
    bool linesShown() const;
    // The focused line with its bill's number and repair order.
    sales::OutboundRow focusedRow() const;
    void lineLookUp(sales::OutboundLookUp lookUp, bool goodsOnly);
};

namespace TDBVar {

// The outbound bill query, modal, on one bill of the current unit: the
// material requisition a repair order or settlement links to (right "CJ").
void ShowLinkedMaterialRequisition(const QString& billNo);

} // namespace TDBVar
