#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillSave.h"
#include "sales/PaperEntry/PaperKind.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QAction;
class QCheckBox;
class QDateEdit;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class SelectedGoods;
class TComboSMEdit;
class TSMEdit;
class TSMPanel;

namespace grid {
class StringGrid;
}

namespace salesdoc {

// The entry form the quotation, the sales contract and the reservation slip
// share: header, goods grid with its look-ups and popups, discounts and
// totals, the checks before a save and the save procedure. A kind differs by
// its description (PaperKind) and by the few routines it overrides: its
// number, its save statements, its print.
//
// The document-specific controls carry the kind's names as object names
// (ePrice_Date, ePact_No, eDuty_Name), which the openers address; their
// members here have neutral names.
class PaperEntryForm : public BillEntryForm {
    Q_OBJECT
  public:
    PaperEntryForm(Kind kind, const QString& instanceName, QWidget* parent = nullptr);
    ~PaperEntryForm() override;

    const PaperKind& paperKind() const { return KindOf(kind_); }

    // ---- state (EditMode is FAction: 'A' new, 'E' modify, '0' idle or
    // browse; OpenedByOpener is FByOpener)
    QString FLastClient_ID2;
    QDate FLastDate; // invalid: none
    QString FLastoBizType_ID;
    QString FLastNo; // the number the last save drew; printed by btnOutPrice
    bool FCardLookup = false;
    // The catalogue updates of goods typed by name that CreateMissingGoods
    // found: they run inside the document's save, so a refused or failed
    // save changes no goods record.
    QStringList FGoodsUpdates;

    // ---- components
    QFrame* Panel1 = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnBill = nullptr;
    QPushButton* btnCacu = nullptr;
    QPushButton* btnOutPrice = nullptr; // "打印价目表&B"; the slip has none
    QLabel* pOprHint = nullptr;

    QFrame* pHead = nullptr;
    QLabel* lDate = nullptr;
    QDateEdit* eDate = nullptr; // ePrice_Date
    QLabel* lLeaguer_Card = nullptr;
    TSMEdit* eLeaguer_Card = nullptr;
    QLabel* lClientType_ID = nullptr;
    TComboSMEdit* eClientType_ID = nullptr;
    TSMPanel* eClientType_Name = nullptr;
    QLabel* lClient_ID2 = nullptr;
    TComboSMEdit* eClient_ID2 = nullptr;
    TSMPanel* eClient_Name = nullptr;
    QPushButton* btnBuyHis = nullptr; // on eClient_Name
    TComboSMEdit* mClient_Name = nullptr;
    QLabel* lTotalOut_Agio = nullptr;
    TSMEdit* eTotalOut_Agio = nullptr;
    QPushButton* btnAgio = nullptr;
    QLabel* lNo = nullptr;
    TSMEdit* eNo = nullptr; // ePrice_No
    QLabel* loBizType_ID = nullptr;
    TComboSMEdit* eoBizType_ID = nullptr;
    TSMPanel* eoBizType_Name = nullptr;
    QCheckBox* cbCacuAgio = nullptr;
    QLabel* eState = nullptr; // ePrice_State
    QLabel* lSelID = nullptr;
    QPushButton* btnHisPrice = nullptr; // the quotation only
    QPushButton* btnLoc = nullptr;
    QPushButton* btnInsert = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnHelp = nullptr;

    grid::StringGrid* StringGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* NSelByType = nullptr;
    QAction* NRemainNum = nullptr;
    QAction* NOutPriceHis = nullptr;
    QAction* NInOutHis = nullptr;
    QAction* NInHis = nullptr;
    QAction* NOutHis = nullptr;
    QAction* NLoc = nullptr;
    QMenu* NInsert = nullptr;
    QAction* NInsBefore = nullptr;
    QAction* NInsAfter = nullptr;
    QAction* NDelete = nullptr;
    QAction* NSetColWidth = nullptr;
    QMenu* SMPopupMenuBtn = nullptr;
    QAction* NInsertBefore = nullptr;
    QAction* NInsertAfter = nullptr;

    QFrame* pFoot = nullptr;
    QLabel* lNumSum = nullptr;
    TSMEdit* eNumSum = nullptr;
    QLabel* lSum_Amt = nullptr;
    TSMEdit* eSum_Amt = nullptr;
    QLabel* lFitPrice = nullptr;
    TSMEdit* eFitPrice = nullptr;
    QLabel* lDuty = nullptr;
    TComboSMEdit* eDuty = nullptr; // ePrice_Name
    QLabel* lRemark = nullptr;
    TSMEdit* eRemark = nullptr;

    // ---- the form's face and life cycle (PaperEntryForm.cpp,
    // PaperEntryFace.cpp)
    void SetupGrid();
    void LoadColumnWidths();
    void SetIdleState(bool idle);
    void SetOperationHint(const QString& text);
    void FocusGrid();
    void SaveAutoDiscountSetting();
    void btnAddClick();
    void btnCancelClick();
    void btnExitClick();
    void btnHelpClick();
    void btnCacuClick();
    void btnBillClick();
    void NSetColWidthClick();
    void eDateChange();
    void cbCacuAgioClick();

    // ---- the header (PaperEntryHeader.cpp)
    void eClientType_IDBtnClick();
    void eClientType_IDChange();
    void eClient_ID2BtnClick();
    void eClient_ID2Change();
    void eLeaguer_CardChange();
    void eoBizType_IDBtnClick();
    void eoBizType_IDChange();
    void eDutyBtnClick();
    void btnAgioClick();
    void btnBuyHisClick();

    // ---- the grid (PaperEntryGrid.cpp)
    void PickGoodsForRow();
    void FillRowFromPicker();
    void LookupScannedCode();
    void FillRowFromCategoryPick(int row, const ::SelectedGoods& goods);
    void GoToNextRow();
    void DefaultRowDiscount(int row);
    void ApplyRowDiscount();
    void ApplyTotalDiscount();
    void RepriceForBusinessType(const QString& newBizTypeId);
    // Every line and the totals (CacuPriceSum, CacuPactSum, CacuHoldSum);
    // false when a quantity stopped it and the totals were kept.
    bool CacuLines();
    void StringGrid1Enter();
    void StringGrid1DblClick();
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGrid1KeyUp(int key);
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1MouseUp();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed,
                             bool current);
    void PopupMenu1Popup();
    void btnDeleteClick();
    void btnLocClick();
    void btnHisPriceClick();
    void NInsertBeforeClick();
    void NInsertAfterClick();
    void NSelByTypeClick();
    void NRemainNumClick();
    void NOutPriceHisClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();

    // ---- the checks before a save (PaperEntryCheckRun.cpp): true refuses
    bool CheckBeforeSave();
    void CreateMissingGoods();

    // ---- the save procedure (PaperEntrySave.cpp)
    void btnOKClick();

    // ---- cells by role; -1 and "" where the kind has no such column
    int col(Role role) const { return ColumnOf(kind_, role); }
    QString cell(Role role, int row) const;
    void setCell(Role role, int row, const QString& text);
    bool columnShown(Role role) const;
    bool concise() const;
    QString unitId() const;

    // ---- what a kind tells the grid
    // The store whose stock the lines show and whose histories the popups
    // list; empty: every store.
    virtual QString LineStoreId() const { return {}; }
    // The goods picker's conditions and mode (PickGoods' 'M': the whole
    // catalogue).
    virtual QString GoodsPickWhere() const { return {}; }
    virtual QChar GoodsPickMode() const { return QLatin1Char('M'); }
    // The category selection's big-class condition.
    virtual QString CategoryPickWhere() const { return {}; }

  protected:
    // ---- what a kind gives the template
    // The statement whose first value is the number preview for the date.
    virtual QString NumberPreviewSql(const QDate& date) const = 0;
    // The whole document, checked and complete, as one save.
    virtual TDBVar::BillSaveRequest BuildSaveRequest() = 0;
    // The kind's own steps after New's defaults (the contract's seller, the
    // slip's store); nothing by default.
    virtual void NewDocumentDefaults() {}
    // After every line and the template's totals are recomputed: the
    // kind's own columns and totals (the contract's remaining quantities).
    virtual void LinesComputed() {}
    // A client picked in new mode; false takes it out again (the contract's
    // numbering per client refuses a client without a prefix).
    virtual bool ClientPicked() { return true; }
    // On Cancel and after a new document's save: the histories of the edits
    // that keep one (the responsible person; the contract's clauses too).
    virtual void SaveEditHistories();

    // F5 saves; the close question "数据尚未保存，要保存吗？"; on close the
    // automatic discount is stored and the menu instance leaves the list.
    void keyPressEvent(QKeyEvent* event) override;
    bool closeQuery() override;
    void formClose() override;

  private:
    void buildFace();
    void bindFace();
    GridSwitches switches() const;

    Kind kind_;
    QList<Column> columns_;
};

} // namespace salesdoc
