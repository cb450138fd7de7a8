#pragma once

#include "core/text/Money.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "finance/Settlement/SettlementRules.h"

#include <QList>
#include <QMap>
#include <QStringList>

class QDateEdit;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QProgressBar;
class QPushButton;
class QRect;
class QTreeWidget;
class QTreeWidgetItem;
class TComboSMEdit;
class TSMEdit;

namespace finance {

struct SettlementSide;
struct SettlementSave;

// The words and component names in which the receipt window and the payment
// window differ; everything else of their face is the same.
struct SettlementFace {
    QString caption;        // "来款录入"
    QString partnerWord;    // "客户"
    QString partnerEdit;    // "eClient_ID2"
    QString partnerName;    // "eClient_Name"
    QString historyName;    // "btnBuyHis"
    QString historyWord;    // "客户历史"
    QString dateEdit;       // "eCome_Date"
    QString dateWord;       // "来款日期"
    QString amountWord;     // "来款金额"
    QString advanceWord;    // "预收款": the amount's label in set-off mode
    QString remainderWord;  // what the remainder becomes: "预收款项"
    QString modeWord;       // "收款": the start button, the hint
    QString queryName;      // "btnComeQry"
    QString detailWord;     // "实收查询&R"
    QString dueWord;        // "应收查询&Q"
    QString dueColumnWord;  // the list's open amount: "应收金额"
    QString paidColumnWord; // the grid's column 5: "实收金额"
    QString dateColumnWord; // the grid's column 3: "收款日期"
    // The grid's column names, index by index (what the opener fills).
    QStringList gridColumns;
    // The list's columns: names and titles, in the order shown.
    QStringList listColumns;
    QStringList listTitles;
    bool client = true;
};

// The window both the client receipt and the supplier payment are: the
// operator picks the partner, states the amount (or uses the partner's
// advance), marks open bills, and the amount is spread over them in the
// order marked. The list dxTreeList1 holds the open bills; grid row n + 1 of
// StringGrid1 belongs to list row n.
class SettlementForm : public BillEntryForm {
    Q_OBJECT
  public:
    // Grid columns shared by both sides; the receipt adds colSeller.
    enum Column {
        colNo = 0,
        colSavedNo = 1, // the saved line's number in modify, never shown
        colBill = 2,
        colDate = 3,
        colDue = 4, // never shown
        colPaid = 5,
        colSetOff = 6, // shown in advance mode
        colRemain = 7, // never shown
        colInvoice = 8,
        colHandler = 9,
        colRemark = 10,
        colRidMark = 11, // shown in advance mode
        colSeller = 12,  // the receipt's only
    };
    // The list's columns by name.
    int listColumn(const QString& name) const;

    SettlementForm(const SettlementFace& face, const QString& instanceName, QWidget* parent);

    const SettlementFace& face() const { return face_; }
    virtual const SettlementSide& side() const = 0;

    QFrame* Panel1 = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnPartnerQry = nullptr; // 查询/修改: btnComeQry | btnGoQry
    QPushButton* btnQry = nullptr;
    QPushButton* btnBill = nullptr;
    QPushButton* btnOther = nullptr;
    QPushButton* btnCacu = nullptr;
    QLabel* pOprHint = nullptr;
    QFrame* pHead = nullptr;
    QLabel* lPartner = nullptr;
    TComboSMEdit* ePartner = nullptr;  // eClient_ID2 | eSupplierCom_ID
    TSMEdit* ePartnerName = nullptr;   // eClient_Name | eSupplierCom_Name
    QPushButton* btnHistory = nullptr; // btnBuyHis | btnSupHis
    QLabel* lThisSum = nullptr;
    TSMEdit* eThisSum = nullptr;
    QLabel* lHaveSum = nullptr;
    TSMEdit* eHaveSum = nullptr;
    QLabel* lRemainSum = nullptr;
    TSMEdit* eRemainSum = nullptr;
    QFrame* pComeInfor = nullptr;
    QLabel* lDate = nullptr;
    QDateEdit* eDate = nullptr; // eCome_Date | eGo_Date
    QLabel* lCheQue_No = nullptr;
    TSMEdit* eCheQue_No = nullptr;
    QLabel* lInvoice_No = nullptr;
    TSMEdit* eInvoice_No = nullptr;
    QLabel* lRemark = nullptr;
    TSMEdit* eRemark = nullptr;
    QFrame* pOut = nullptr;
    QTreeWidget* dxTreeList1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;

    // The handlers.
    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void ePartnerBtnClick();
    void ePartnerChange();
    void eThisSumChange();
    void eInvoice_NoChange();
    // A mark switched on the list row: the bill's part of the amount.
    void dxTreeList1MarkToggleClick(int listRow, bool marked);
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1KeyUp();
    void StringGrid1MouseUp();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed);

    // Own routines.
    void SetOprHint(const QString& modeWord);
    void SetAddState(bool enabled);
    void SetGridColumns();
    // Lists the chosen partner's open bills after the amount question.
    void LoadOpenBills();
    void CacuRemainSum();
    void CacuHaveSum();
    // The checks before a save; true when the save must not go on (the box
    // shown and the focus on the field to mend).
    bool CheckSettlement();

    bool advanceMode() const;
    // The amounts as the fields show them (grouped or plain).
    TMVars::Money amount() const;
    TMVars::Money setOffAmount() const;
    TMVars::Money remainAmount() const;
    // The settlement as the list and the grid hold it.
    Settlement settlementOfForm() const;
    // The save's input read off the form.
    SettlementSave saveOfForm() const;

  protected:
    // What the two windows do their own way.
    virtual QString partnerPickWhere() const = 0;
    virtual void pickPartner(const QString& text, const QString& where) = 0;
    virtual QString partnerNameSql(const QString& code) const = 0;
    virtual bool historyShown(const QString& code) const { return !code.isEmpty(); }
    virtual void showHistory() = 0;
    virtual void openDetailQuery() = 0;
    virtual void openOtherQuery() = 0;
    virtual void openDueQuery() = 0;
    virtual void openPartnerQuery() = 0;
    // The saved receipt's number and reversal statements the opener prepared.
    virtual QString editedNumber() const = 0;
    virtual QString reversalSql() const = 0;
    // Cancel asks before giving up the entry.
    virtual bool cancelAsks() const { return true; }
    // After the bills are listed.
    virtual void billsListed(int count) { Q_UNUSED(count); }
    // The saved receipt's kind letter.
    virtual QString savedKindSql(const QString& number) const = 0;

    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Writes the settlement into the list's marks and the grid.
    void showSettlement(const Settlement& settlement);
    // Fills the list and the grid with the open bills, unmarked.
    void listBills(const Settlement& settlement);
    QList<OpenBill> readOpenBills() const;
    // After a save refused for a bill another workstation settled
    // meanwhile: the bills as they now stand, unmarked, the amount kept.
    void relistBills();
    void clearEntry();
    void backToIdle();
    void setAmountText(const TMVars::Money& value);

    QString unitId() const;
    QString partnerCode() const;

  private:
    void buildFace();
    void bindFace();
    void showEvent(QShowEvent* event) override;
    void placeBody();
    // A saved receipt the opener loaded: its kind, its lines as saved and
    // what its bills owe now, before the operator changes anything.
    void prepareModify();

    SettlementFace face_;
    // The list's height as last given; the grid fills the rest of body_.
    QWidget* body_ = nullptr;
    int listHeight_ = 188;
    int placedListHeight_ = 188;
    bool togglingMark_ = false;
    bool modifyPrepared_ = false;
    QChar savedKind_;
    QList<SettlementLine> savedLines_;
    QMap<QString, TMVars::Money> modifyOpen_;
};

} // namespace finance
