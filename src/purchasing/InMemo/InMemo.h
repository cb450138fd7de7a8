#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/EntryPorts.h"
#include "documents/BillSave.h"
#include "purchasing/InMemo/InMemoBill.h"
#include "purchasing/InMemo/InMemoGrid.h"

#include <QDate>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class SelectedGoods;
class TComboSMEdit;
class TCustomSMEdit;
class TSMEdit;
class TSMPanel;
class TSMPopupMenu;

namespace grid {
class StringGrid;
}
namespace office {
class Sheet;
}
namespace paper {
enum class Kind;
}

// The stock-in bill: goods received into stock, purchase returns (negative
// quantities) and opening stock, one form class under the menu's three
// instance names and, modally, under its class name for the openers.
class TInMemo_F : public BillEntryForm, public InMemoPort {
    Q_OBJECT
    Q_PROPERTY(QString BillType READ billType WRITE setBillType)
  public:
    explicit TInMemo_F(const QString& instanceName, QWidget* parent = nullptr);
    ~TInMemo_F() override;

    QString billType() const { return InBillType; }
    void setBillType(const QString& type) { InBillType = type; }

    // The stock-in kind the menu set before building the form: 'N' stock-in,
    // 'Y' purchase return, 'I' opening stock.
    QChar InKind = 'N';
    // 'Y' while the grid holds an opening-stock fill.
    QChar IniFill = 'N';
    bool NoRowWarn = false;
    bool Saving = false;
    QDate LastIn_Date;
    QString LastStorePos_ID;
    QString LastSupplier_Com;
    QString SavedInWare_No;
    QString LocateCode;

    // Tool bar.
    QFrame* Panel1;
    QPushButton* btnAllIni;
    QPushButton* btnBigIni;
    QPushButton* btnAdd;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnBill;
    QPushButton* btnQry;
    QPushButton* btnPopMenu;
    QPushButton* btnPrintIn;
    QPushButton* btnQuickPrint;
    QLabel* pOprHint;
    QLabel* lRetireHint;

    // Header.
    QFrame* pHead;
    QLabel* lIn_Date;
    QDateEdit* eIn_Date;
    QLabel* lInWare_No;
    TSMEdit* eInWare_No;
    QLabel* lStorePos_ID;
    TComboSMEdit* eStorePos_ID;
    TSMPanel* eStorePos_Name;
    QLabel* lSupplier_Com;
    TComboSMEdit* eSupplier_Com;
    TSMPanel* eSupplierCom_Name;
    TComboSMEdit* mSupplier_Com;
    QLabel* lInvoice_No;
    TSMEdit* eInvoice_No;
    QLabel* lAmtMode_ID;
    TComboSMEdit* eAmtMode_ID;
    TSMPanel* eAmtMode_Name;
    QLabel* lSelID;
    QLabel* lBigType;
    QPushButton* btnInsert;
    QPushButton* btnDelete;
    QPushButton* btnLoc;
    QPushButton* btnHisPrice;
    QFrame* pPaperAudit;
    QFrame* pPaper;
    QLabel* lPaper_No;
    TComboSMEdit* ePaper_No;
    QFrame* pAudit;
    QLabel* lAudit_State;
    QComboBox* eAudit_State;
    QLabel* lAudit_Man;
    TComboSMEdit* eAudit_Man;
    QLabel* lAudit_Date;
    TComboSMEdit* eAudit_Date;

    grid::StringGrid* StringGrid1;

    // Foot.
    QFrame* pFoot;
    QLabel* lIn_Name;
    TComboSMEdit* eIn_Name;
    QLabel* lShould_Amt;
    TSMEdit* eShould_Amt;
    QLabel* lReal_Amt;
    TSMEdit* eReal_Amt;
    QLabel* lOwe_Amt;
    TSMEdit* eOwe_Amt;
    QLabel* lsPay_EndDays;
    TSMEdit* esPay_EndDays;
    QLabel* lShouldPay_Date;
    QDateEdit* eShouldPay_Date;
    QLabel* lTax_Rate;
    QComboBox* eTax_Rate;
    QPushButton* btnTax;
    QLabel* lRemark;
    TSMEdit* eInRemark;
    QLabel* lNumSum;
    TSMEdit* eNumSum;
    QGroupBox* gbCharge;
    QLabel* lAmt;
    TSMEdit* eAmt;
    QLabel* lChange;
    TSMEdit* eChange;
    QFrame* pLow;
    QLabel* lChk_Man;
    TComboSMEdit* eChk_Man;
    QLabel* lKeep_Man;
    TComboSMEdit* eKeep_Man;
    QLabel* lAcc_Man;
    TComboSMEdit* eAcc_Man;
    QLabel* lBuy_Man;
    TComboSMEdit* eBuy_Man;

    TSMPopupMenu* PopupMenu1;
    QMenu* PopupMenu_Act;
    QMenu* SMPopupMenuBtn;

    // The port of the openers.
    void CacuInSum() override;

    Q_INVOKABLE void SetInGrid();
    void StartNewBill();
    void SetOprHint(const QString& text);
    void SetIdleButtons(bool idle);
    void ShowNextInWareNo();
    void FocusFirstCell();
    void MoveToNextRow();
    void LookupGoods();
    void FillRowFromPick(int nextCol);
    bool LookupBarcode();
    void SearchGoodsByName();
    void FillOpeningStock(const QString& filter);
    void CacuChange();

    // Line rules.
    void FillLastUnitPrice(int row);
    void FillPresetPrices(int row);
    QString GetLowestBuyPrice(const QString& goodsId) const;
    void RefreshLowestPrices();
    void PickStockBatchForRow(const QString& supplierFilter, int rowSearch);
    void FillRowFromStockBatch(int nextCol);
    void PickRowStore();
    void PickCreateDate();
    void CacuShouldAmt();
    void CacuOweAmt();
    void ClearPaidOnPayMode5();

    // Handlers.
    void btnAddClick();
    void btnCancelClick();
    void btnExitClick();
    void btnOKClick();
    void btnDeleteClick();
    void btnLocClick();
    void btnAllIniClick();
    void btnBigIniClick();
    void NSplitNumClick();
    void eSupplier_ComBtnClick();
    void eStorePos_IDBtnClick();
    void eAmtMode_IDBtnClick();
    void eAudit_StateChange();
    void StringGrid1Enter();
    void StringGrid1DblClick();
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGrid1KeyUp(int key);
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1MouseUp();
    void GridEnter();

    // The bill commands of the grid popup, the action menu and the print
    // buttons (InMemoCommands.cpp).
    void PopupMenu1Popup();
    void NWork_PriceClick();
    void NCost_PriceClick();
    void NSelByTypeClick();
    void FillRowFromTypePick(int row, const SelectedGoods& goods);
    void NZeroClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NRemainNumClick();
    void btnHisPriceClick();
    void NSupHisClick();
    void btnPrintInClick(const QObject* sender);
    void NPrnPriceLabelClick();
    void NInvoiceNumClick();
    void NCacuClick();
    void NHelpClick();

    // The links to a purchase order or supplier receipt (InMemoLinks.cpp):
    // the paper's open quantities loaded into a new bill, and the linked
    // paper browsed.
    void LoadPurchaseOrder();
    void LoadSupplierReceipt();
    void ePaper_NoBtnClick();

    // The bill in hand as values, and the line texts a check changed written
    // back into the grid.
    InMemoBill ReadBill() const;
    void WriteBackLines(const InMemoBill& bill);

    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    bool columnShown(int col) const;
    bool concise() const;
    QString unitId() const;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void loadPaper(paper::Kind kind);
    void afterNewBillSaved();
    void buildComponents();
    void buildMenus();
    void bindHandlers();
    void bindCommands();
    QString printedBillNo() const;
    void FormCreate();
    void setGridOptions(bool newBill);
    void fillPickedGoodsTail(int row);
    void fillFoundGoods(int row, const QStringList& goods);
    void goToColumn(int col);
    QList<inmemo::Column> columns_;

  public:
    // Grid tools: the import template, the spreadsheet import, the tax rate
    // of every line, row insertion, a saved line's store, column widths, the
    // clipboard and row navigation (InMemoImport.cpp, InMemoTools.cpp).
    void NExcelModelClick();
    void NExcelInClick();
    void ApplyTaxRateToRows();
    void NInsertBeforeClick();
    void NInsertAfterClick();
    void NChangeStoreClick();
    void NSetColWidthClick();
    void NCopyToBoardClick();
    void NPasteClick();
    void NGoToClick();
    void NPosNextClick();

  private:
    void bindGridTools();
    void importSheet(const QString& fileName);
    bool importSheetRow(const office::Sheet& sheet, int row);
    void insertRow(bool before);
};
