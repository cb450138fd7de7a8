#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/EntryPorts.h"
#include "sales/OutMemo/OutMemoClient.h"
#include "sales/OutMemo/OutMemoPrices.h"
#include "sales/OutMemo/OutMemoSaveCheck.h"

#include <QDate>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class SelectedGoods;
class TComboSMEdit;
class TSMEdit;
class TSMPopupMenu;

namespace grid {
class DataGrid;
class StringGrid;
} // namespace grid
namespace db {
class Dataset;
}
namespace TDBVar {
struct BillSaveRequest;
}
namespace outmemo {
struct OutMemoSnapshot;
struct CheckResult;
struct OutMemoSaveInput;
} // namespace outmemo

// The outbound bill: sales, returns, branch distribution, transfers and loss
// reports in one form class, told apart by the outbound kind the opener sets
// before building it and by the bill type it sets afterwards. The menu's five
// windows carry their instance names; the cashier desk, the openers and the
// windows of other subsystems use the class name.
class TOutMemo_F : public BillEntryForm, public OutMemoPort {
    Q_OBJECT
    Q_PROPERTY(QString BillType READ billType WRITE setBillType)
    Q_PROPERTY(QString PosMode READ posMode WRITE setPosMode)
    Q_PROPERTY(QString DefaultQty READ defaultQty WRITE setDefaultQty)
  public:
    explicit TOutMemo_F(const QString& instanceName, QWidget* parent = nullptr);
    ~TOutMemo_F() override;

    // The bill type stored on every row: "1" sales, "2" transfer, "3" loss
    // report, "4" sales return, "5" branch distribution. The opener's port
    // (OutBillType) is the same field.
    QString billType() const { return OutBillType; }
    void setBillType(const QString& type) { OutBillType = type; }
    QString posMode() const { return FIsPos; }
    void setPosMode(const QString& mode) { FIsPos = mode; }
    QString defaultQty() const { return FDefOutNum; }
    void setDefaultQty(const QString& quantity) { FDefOutNum = quantity; }

    // 'N' sales and the cashier desk, 'Y' return, 'D' distribution, 'K'
    // transfer, 'B' loss report: the opener's choice, read while building.
    QChar FOutState = 'N';
    // 'A' new, 'E' modify, 'V' audit, '0' idle or browse: the base's
    // EditMode, which the openers set.
    QChar& FAction = EditMode;
    // "Y" at the cashier desk.
    QString FIsPos;
    // The quantity a new line starts with.
    QString FDefOutNum = QStringLiteral("1");

    // Tool bar.
    QFrame* Panel1;
    QPushButton* btnAdd;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnBill;
    QPushButton* btnQry;
    QPushButton* btnPrintBan;
    QPushButton* btnPrintOut;
    QPushButton* btnQuickPrint;
    QPushButton* btnPopMenu;
    QPushButton* btnLoadRecHis;
    QLabel* pOprHint;
    QLabel* lRetireHint;
    QLabel* lPosSaleTitle;

    // Header.
    QFrame* pHead;
    QLabel* lOut_Date;
    QDateEdit* eOut_Date;
    QLabel* lStorePos_ID;
    TComboSMEdit* eStorePos_ID;
    TSMEdit* eStorePos_Name;
    QLabel* lStorePos_ID2;
    TComboSMEdit* eStorePos_ID2;
    TSMEdit* eStorePos_Name2;
    QLabel* lClientType_ID;
    TComboSMEdit* eClientType_ID;
    TSMEdit* eClientType_Name;
    QLabel* lClient_ID2;
    TComboSMEdit* eClient_ID2;
    TSMEdit* eClient_Name;
    TComboSMEdit* mClient_Name;
    QLabel* lLeaguer_Card;
    TSMEdit* eLeaguer_Card;
    QLabel* lOutBase_No;
    TSMEdit* eOutBase_No;
    QLabel* lInvoice_No;
    TSMEdit* eInvoice_No;
    QLabel* lAmtMode_ID;
    TComboSMEdit* eAmtMode_ID;
    TSMEdit* eAmtMode_Name;
    QCheckBox* cbOtherAmtMode;
    QLabel* loBizType_ID;
    TComboSMEdit* eoBizType_ID;
    TSMEdit* eoBizType_Name;
    QLabel* lTrafficMode_ID;
    TComboSMEdit* eTrafficMode_ID;
    TSMEdit* eTrafficMode_Name;
    QLabel* lTraffic_Fee;
    TSMEdit* eTraffic_Fee;
    QCheckBox* cbTraffic_ToAmt;
    QLabel* lTotalOut_Agio;
    TSMEdit* eTotalOut_Agio;
    QPushButton* btnAgio;
    QCheckBox* cbCacuAgio;
    QLabel* lCo_Seller;
    TComboSMEdit* eCo_Seller;
    QLabel* lMediFlow_Code;
    TSMEdit* eMediFlow_Code;
    QLabel* lReceive_Man;
    TComboSMEdit* eReceive_Man;
    QCheckBox* cbIS_Invoice;
    TComboSMEdit* eInVoice_Type;
    QPushButton* btnInsert;
    QPushButton* btnDelete;
    QPushButton* btnLoc;
    QPushButton* btnHisPrice;
    // The double-click hint while a bill is entered, then the line count.
    QLabel* lSelID;
    QFrame* pPactHold;
    QLabel* lPaper_No;
    TComboSMEdit* ePaper_No;
    QFrame* pPactAudit;
    QLabel* lAudit_State;
    QComboBox* eAudit_State;
    QLabel* lAudit_Man;
    TComboSMEdit* eAudit_Man;
    QLabel* lAudit_Date;
    TComboSMEdit* eAudit_Date;
    QLabel* lClientRemark;
    TSMEdit* eClientRemark;
    QFrame* pCar;
    QLabel* lFix_No;
    TComboSMEdit* eFix_No;
    QComboBox* cbFix;
    QPushButton* btnCarFixQry;
    QLabel* lCar_No;
    TComboSMEdit* eCar_No;
    QLabel* lCar_Type;
    TSMEdit* eCar_Type;
    QLabel* lCar_KM;
    TSMEdit* eCar_KM;
    QLabel* lDrawMate_Man;
    TComboSMEdit* eDrawMate_Man;
    QCheckBox* cbCarMemo;

    grid::StringGrid* StringGrid1;
    grid::StringGrid* StringGridAmtMode;

    // Foot.
    QFrame* pBottom;
    QLabel* lOut_Name;
    TComboSMEdit* eOut_Name;
    QLabel* lOShould_Amt;
    TSMEdit* eOShould_Amt;
    QLabel* lOReal_Amt;
    TSMEdit* eOReal_Amt;
    QLabel* lOwe_Amt;
    TSMEdit* eOwe_Amt;
    QLabel* lGet_Days;
    TSMEdit* eGet_Days;
    QLabel* lOut_Tax;
    QComboBox* eOut_Tax;
    QPushButton* btnSetTax;
    QLabel* lOPreShould_Amt;
    TSMEdit* eOPreShould_Amt;
    QLabel* lClient_Prize;
    TSMEdit* eClient_Prize;
    QLabel* lRemark;
    TSMEdit* eOutRemark;
    QGroupBox* gbScore;
    QLabel* lBeginBalance;
    TSMEdit* eBeginBalance;
    QLabel* lEndBalance;
    TSMEdit* eEndBalance;
    QLabel* lIndividual_Integral;
    TSMEdit* eIndividual_Integral;
    QLabel* lProduct_AddCent;
    TSMEdit* eProduct_AddCent;
    QLabel* lEnlist_AddCent;
    TSMEdit* eEnlist_AddCent;
    QLabel* lHalve_Enjoyment;
    TSMEdit* eHalve_Enjoyment;
    QLabel* lOther_AddCent;
    TSMEdit* eOther_AddCent;
    QLabel* lIntegral_Consume;
    TSMEdit* eIntegral_Consume;
    QLabel* lBalance_Integral;
    TSMEdit* eBalance_Integral;
    QLabel* lNumSum;
    TSMEdit* eNumSum;
    QFrame* pBottom2;
    QLabel* lFitPrice;
    TSMEdit* eFitPrice;
    QLabel* lClientPriceSum;
    TSMEdit* eClientPriceSum;
    QLabel* lBuyAmtSum;
    TSMEdit* eBuyAmtSum;
    QLabel* lSaleProfit;
    TSMEdit* eSaleProfit;
    QFrame* pLow;
    QLabel* lChk_Man;
    TComboSMEdit* eChk_Man;
    QLabel* lKeep_Man;
    TComboSMEdit* eKeep_Man;
    QLabel* lAcc_Man;
    TComboSMEdit* eAcc_Man;
    QLabel* lCheck_Man2;
    TComboSMEdit* eCheck_Man2;
    QFrame* pCharge;
    QLabel* lAmtSum;
    TSMEdit* eAmtSum;
    QLabel* lAmt;
    TSMEdit* eAmt;
    QLabel* lChange;
    TSMEdit* eChange;
    QPushButton* btnPrnPos;
    QComboBox* ePosPara;

    TSMPopupMenu* PopupMenu1;
    TSMPopupMenu* PopupMenu_Act;

    // The port of the openers.
    Q_INVOKABLE void SetOutGrid() override;
    void ShowCarFields(bool visible) override;
    Q_INVOKABLE void ShowPaperMenus(bool visible) override;
    Q_INVOKABLE void SetTransferFace() override;
    Q_INVOKABLE void SetMateBadFace() override;
    void CacuOutSum(bool flag) override;
    // The client's debts, history and rebate (OutMemoClient.cpp).
    void ShowClientOweBills() override;
    void ShowClientHistorySums() override;
    void ShowPrizeShouldAmt() override;

    void btnCancelClick();
    // A preview: the save numbers the bill again inside its batch.
    void ShowNextOutBaseNo();
    void EnablePaperMenus(bool enabled);

    // ---- the cashier desk's face and layout (OutMemoPosFace.cpp)
    // What a cashier does not need is hidden, once, after the first new bill.
    Q_INVOKABLE void SetPosFace();
    // The workstation's layout choices of the desk, then the cursor.
    Q_INVOKABLE void ApplyPosFaceSet();
    // Where the cursor waits for the next sale, and its defaults.
    void SetPosCursor();

    // ---- the line grid (OutMemoGridEntry.cpp)
    void SetBarNoColumnWidth();
    void FocusFirstEntryCell();
    void SetEntryButtons(bool idle);
    void GoNextEntryRow();
    void RefreshRowStores();
    void LoadColWidths();
    // Set when the 100-row warning was silenced in this window.
    bool FNoRowWarn = false;
    // The goods code last located, for "locate next".
    QString FLocMaterial_ID;
    // The grid's handlers, bound once by the first SetOutGrid.
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGrid1KeyUp(int key);
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1DblClick();
    void StringGrid1Enter();
    void btnInsertClick();
    void NInsertBeforeClick();
    void NInsertAfterClick();
    void btnDeleteClick();
    void btnLocClick();
    void NPosNextClick();
    void NGoToClick();
    void NHideRemainNumClick();
    void NCopyToBoardClick();
    void NPasteClick();
    void NSetColWidthClick();
    // Every quantity times the dose (the number of doses of a recipe).
    void NDoseNumClick();
    // "前插一行" and "后插一行" under the insert button.
    TSMPopupMenu* SMPopupMenuBtn = nullptr;

    // ---- prices and totals of the lines (OutMemoTotals.cpp)
    void ApplyRowDiscount(int row);
    // The line's default discount, tax rate and points; the clients fill it.
    void SetRowAgioTaxScore(int row);
    // The business type's name and the caption of the list price column.
    void eoBizType_IDChange();
    void eoBizType_IDBtnClick();
    // Every line takes the catalogue price of the type, after asking.
    void RepriceAllRows(const QString& bizTypeId);
    void btnAgioClick();
    void SetAllDiscounts();
    void SetAllTaxRates();
    void ShowTotalAgio();
    void cbCacuAgioClick();
    // Keeps the tick's choice for the next runs; called when the form closes.
    void SaveCacuAgio();
    void btnHisPriceClick();
    // The stock-in prices of the current line's goods and batch, plus 10%.
    void N4Click();
    void ShowPosChange();
    void btnPrintOutClick(bool printAtOnce);
    void btnPrintBanClick();
    void bindTotalsHandlers();
    // Set by the save while it runs: the totals then leave the amount
    // received alone.
    bool FSaving = false;
    // The last bill saved in this window and the cash taken for it, which
    // the print buttons print while the next bill is entered.
    QString FLastOutBase_No;
    QString FLastOutAmt;

    // ---- the goods of a line (OutMemoGoods.cpp)
    // Fills the row from the goods picker's choice, the cursor then going to
    // the column given.
    void FillRowFromPick(int row, int nextCol);
    // The goods of the barcode or own code in column 1; true when found. A
    // scan ends in Enter: unmatched, its text is left selected for the next
    // scan to replace, with the bell. whileTyping is the key-release look-up
    // of an own code being typed: unmatched, the text keeps growing.
    bool LookupByScanCode(int row, bool whileTyping = false);
    // Enter on a typed name in column 3.
    void SearchTypedName(int row);
    // The row's goods in the first store holding them, and a copy of the row
    // for each further store with an open remainder; renumbering the rows is
    // the caller's.
    struct RowStores;
    RowStores SplitRowByStores(int row);
    void ShowGoodsRemark(const QString& code);

    // ---- the pickers of a line (OutMemoPickers.cpp, OutMemoPickersFill.cpp)
    // The picker the row's mode and the switches call for, then the fill.
    void PickGoodsForRow();
    // The store picker of the current row (the row argument is the grid's).
    void PickRowStore(int row);
    // False when the 100-row warning stopped the entry.
    bool RowWarningLetsEntryGo();
    // The pickers by stock lot, by sold line and of the service items. A
    // where text lets them run from any column; row -1 without one searches
    // the row's code. The lot picker's where text and row together split a
    // short line: the chosen lot goes into a new row at that row.
    void PickBatchForRow(const QString& where, int row);
    void PickServiceForRow(const QString& where, int row);
    void PickSoldLineForRow(const QString& where, int row);
    void FillRowFromBatchPick(int nextCol, const QString& where, int row, bool soldLine);
    void FillServiceRow(int nextCol);
    // The bill a returned line was sold on, for the save.
    QString FHead_No;
    // Grid menu commands of a line.
    void NSelByTypeClick();
    void NSelFWClick();
    void NSplitNumClick();
    void NSplitPriceClick();
    void NRemainNumClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NBuyHisClick();
    void NQryToStoreClick();

    // ---- the new bill, the header and the window (OutMemoNew.cpp, OutMemoHeader.cpp)
    // The last bill saved in this window, which the next new bill starts
    // from; the save fills them.
    QString FLastStorePos_ID;
    QString FLastClient_ID2;
    QString FLastoBizType_ID;
    QString FLastOut_Tax;
    QDate FLastOut_Date;
    void btnAddClick();
    // On the desk, a new bill puts the cursor where the layout says
    // (OutMemoPosFace.cpp).
    virtual void PosNewBill();
    // "登记验方" and Alt+R: the bill's lines registered as a prescription
    // record, then the bill saved (OutMemoRecipe.cpp).
    virtual void RegisterRecipe();
    void NHelpClick();
    void PopupMenu1Popup();
    // A parameter counts as set when it is exactly "Y".
    static bool paraOn(const QString& value);
    static QString unitId();

    // ---- clients, cards and points (OutMemoClient.cpp)
    // The line's points: its value by the points rate, or by its goods' own
    // rates when each goods has them.
    void SetRowScore(int row);
    // Grid menu "积分×系数": the line's points at a typed coefficient.
    void NScoreMulClick();
    // The client a typed member card names, then the card's info.
    void eLeaguer_CardChange();
    // Set while the client pick writes the card: its lookup then stays off.
    bool FCardFromPick = false;
    // The card's latest discount, payment by card and the holder's line.
    void ShowCardInfo();
    // "本次结余分" and "累计结余分" from the seven points fields.
    void CacuScoreBalance();
    // "上期结余": the client's points balance over the saved bills.
    void ReadBeginBalance();
    // "积分查询" and "积分清零" of the points panel; clearing needs a client.
    QPushButton* btnScoreQry = nullptr;
    QPushButton* btnScoreClear = nullptr;
    void btnScoreQryClick();
    void btnScoreClearClick();
    void EnableScoreClear();
    // The paper number by client, when numbered so.
    void NextClientInvoiceNo();
    // The freight and rebate lines follow their fields: written, emptied or
    // added at the end.
    void SyncFreightLine();
    void SyncRebateLine();
    // Each line's last price to the client; with PriorSalePrice also its
    // list price.
    void FillClientLastPrices();
    // The client types the bill's kind may go to.
    QString ClientTypeFilter() const;
    void eClientType_IDBtnClick();
    void eClientType_IDChange();
    void eClient_ID2BtnClick();
    // The concise interface's pick by name: the name goes into mClient_Name
    // and the card's lookup runs; the client's discount, remark and points
    // stay as they were.
    void mClient_NameBtnClick();
    void eClient_ID2Change();
    // What a picked client brings: the fields of the client picker's row
    // (code, name, card, short name, type name, type, salesman).
    void TakeClientPick(const QStringList& fields, bool byName = false);
    // Where Enter in the client type, the client and the card goes.
    void eClientType_IDEnter();
    // Enter in mClient_Name passes that field: the next control follows it.
    void eClient_ID2Enter(QWidget* from = nullptr);
    void eLeaguer_CardEnter();
    // The debt: the receivable less the amount received. With
    // ORealAmtToNull an emptied receivable empties the amount received.
    void eOShould_AmtChange();
    void ShowOweAmt();
    void bindClientHandlers();
    // The client's owing bills: the panel under the header, their count and
    // sum; its two commands open the chosen bill to browse and to take its
    // debt, the third writes the list to a workbook.
    QFrame* pClientOwe = nullptr;
    grid::DataGrid* DBGridClientOwe = nullptr;
    QLabel* lOweCount = nullptr;
    QLabel* lClientOweSum = nullptr;
    TSMEdit* eClientOweSum = nullptr;
    std::unique_ptr<db::Dataset> QClientOwe;
    // fromMenu: the item must be enabled and shown, as the list's
    // double-click need not.
    void NViewOutMemoClick(bool fromMenu = true);
    void NModifyClick();
    void NXlSClick();

    // ---- the checks before the save (OutMemoCheckRun.cpp)
    // True when the save must not go on: the refusal has been shown and the
    // cursor put on the field or cell at fault. Cleaned values, filled
    // defaults and the codes of what was typed by name stay on the form.
    bool CheckOutMemo();
    // The modification log's statements of the last check that passed, for
    // the save to run in its transaction.
    QStringList FModLogStatements;

    // The stock keys the last check that passed read, for the check inside
    // the save's transaction.
    QList<outmemo::SaveStockKey> FSaveStockKeys;

    // ---- the save (OutMemoSaveRun.cpp)
    // "保存&S" and F5: the whole save; a refused or failed save keeps the
    // bill on screen with Save enabled.
    void btnOKClick();
    // The state of a linked quotation, contract or reservation, first among
    // the save's statements; the papers fill it.
    virtual QStringList PaperStatements(const QString& number);

    // ---- quotations, contracts and reservations taken into the bill (OutMemoPapers.cpp)
    // The link dropped from the bill's rows once its paper is left with
    // nothing delivered (a quotation: the bill's quantity total is 0); it
    // runs after the header, which writes the link onto every row again.
    QString PaperLinkDropStatement(const QString& number);
    // The takes of the function menu: right "CY", the paper picked in its
    // query window, then the header and the open lines with their stock and
    // held quantities, the paper panel shown.
    void LoadFromQuotation();
    void LoadFromContract();
    void LoadFromHoldSlip();
    // The linked paper opened for browsing, with the right its kind needs.
    void ePaper_NoBtnClick();
    // Grid menu "预留数量": what reservations hold of the line's goods.
    void NHoldNumClick();
    // The salesman's sales detail over every date and unit.
    void NSaleMemoClick();
    void bindPaperHandlers();
    // The cashier desk's steps around a save: before it (the display's
    // totals, the payment popup; false stops the save, nothing written) and
    // after its commit (receipt, cash total, display).
    // Both in OutMemoPosSale.cpp.
    virtual bool PosBeforeSave();
    virtual void PosAfterSave();
    // The save's request as built, just before it runs: a test's desk wraps
    // its check to act inside the transaction.
    virtual void SaveRequestBuilt(TDBVar::BillSaveRequest& /*request*/) {}
    // The payment popup of a new bill; true when the payment was confirmed
    // (OutMemoPopCharge.cpp).
    bool PopChargeForm();

    // ---- the cash panel, the desk's options and the receipt button
    // (OutMemoCashPanel.cpp, OutMemoPosTicket.cpp)
    // The amount received changed: the change, the debt and the panel's total.
    void eOReal_AmtChange();
    void eAmtChange();
    // The panel's total: the amount received, or on the desk the receivable
    // while nothing is received, so that the change is what the customer
    // owes taken from the cash.
    void ShowAmtSum();
    void eAmtKeyPress(QChar& key);
    void eChangeKeyPress(QChar& key);
    void eAmtSumKeyPress(QChar& key);
    // An unpaid bill (mode "5") has no amount received.
    void ClearRealAmtWhenUnpaid();
    // Before the checks of a desk sale whose amount received is left empty
    // by OutRealAmtNULL: it takes the receivable, so that the payment mode and
    // the stored bill follow the cash. True when it was filled (a refused
    // save empties it again).
    bool TakeReceivableAsReceived();
    // The drawer with right "Y1"; false when the right was refused.
    bool OpenCashBoxWithRight();
    void ePosParaClick();
    // "打印小票&5" and F9: the receipt on the till's printer, or through the
    // system's print queue with PrnByNotepad.
    void btnPrnPosClick();
    // The receipt where the settings send it: the till's printer, or with
    // PrnByNotepad the system's print queue.
    void PrintPosTicketOnPrinter();
    // The receipt of the bill saved last (a new bill in entry) or of the open
    // one into target (a port or a file); true when it was written.
    bool PrintPosTicket(const QString& target);
    // The last stored sale as its receipt shows it, kept by the save
    // (OutMemoPosSale.cpp) for the receipt button while the next sale is
    // entered: quantity total, amount received, cash, change, preferential
    // total and payment mode's name.
    QString FPosNumSum;
    QString FPosORealAmt;
    QString FPosAmt;
    QString FPosChange;
    QString FPosFitPrice;
    QString FPosAmtModeName;
    // The receipt values as the bill on screen shows them.
    void KeepPosReceiptValues();
    void bindCashPanel();
    // The clinic record the bill was loaded from, written with the bill.
    QString FRecMedi_No;

    // ---- modify, audit and invoices (OutMemoAudit.cpp, OutMemoInvoices.cpp)
    // The questions the save of a saved bill asks: the audited-bill warning,
    // the audit state and the passing question. False stops the save (closeForm: the
    // window closes, as the warning answered No asks); letter is the state
    // the save stores.
    bool AskSavedBillAudit(QChar& letter, bool& closeForm);
    // After the commit: the invoice rows entered with a new bill, and the
    // lines' invoice states of a modified one.
    void RegisterSaleInvoices(const QString& number);
    void RefreshInvoiceStates(const QString& number);
    // The audit window's fields follow its state box; their buttons pick
    // the date and the operator.
    void eAudit_StateChange();
    void eAudit_DateBtnClick();
    void eAudit_ManBtnClick();
    // Grid menu "单据清零/作废": every quantity 0, written by the next save.
    void NZeroClick();
    // Grid menu "浏览销售开票信息" (Ctrl+F12): the current line's invoices,
    // browse only, on a saved bill being modified.
    void NInvoiceNumClick();

    // ---- the repair and receiving links (OutMemoLinks.cpp)
    // The repair order's links of the lines, as statements of the save.
    QStringList RepairLinkStatements(const QString& number, bool settled);
    // True when the saved bill is settled with a repair order.
    bool IsSettledRepairBill(const QString& number);
    // After the commit: the receiving rows lacking batch data take it from
    // the lots they were issued from.
    void CopyBatchToReceivingRows(const QString& number, const QString& receivingUnit);

    // ---- stock-in slips and prescriptions (OutMemoSlips.cpp, OutMemoRecipe.cpp)
    // "从入库单导入": the lines of a saved stock-in slip replace the grid's,
    // typically to pass a delivery on by a transfer; the slip's number is not
    // kept on the bill.
    void NLoadFromInClick();
    // "导入处方&M": a medical record picked, then its lines.
    void btnLoadRecHisClick();
    // The record's patient, doctor and lines fill the bill; the record is
    // written with the bill by its save. The clinic's direct sale calls it on
    // a form it has put into a new bill.
    Q_INVOKABLE void LoadRecipeRows(const QString& recordNo, const QString& chineseNo,
                                    const QString& westernNo);
    // A line loaded from a slip or a record, its goods, quantity and discount
    // written: the catalogue values, the sale price (recipePrice, when given,
    // is the prescription's and stands), the line's defaults and its stores.
    // Returns the row the next loaded line goes into, below the copies of
    // this one in further stores.
    int CompleteLoadedRow(int row, const std::optional<QString>& recipePrice);
    void bindSlipsAndRecipes();

    // ---- the further payment modes' grid (OutMemoAmtModes.cpp)
    // The tick "其它" shows the grid of further payment modes.
    void cbOtherAmtModeClick();
    // The name column's pick: the mode's code and name, then the amount.
    void PickOtherAmtMode();
    void StringGridAmtModeDblClick();
    void StringGridAmtModeKeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGridAmtModeKeyPress(QChar& key);
    void StringGridAmtModeKeyUp(int& key);
    // "删除一行" of the grid's menu and Alt+Delete: the current row, asked.
    void NDel2Click();
    void bindAmtModeGrid();

    // ---- the desk's layout dialog (OutMemoPosFaceSet.cpp)
    // "界面设置": the layout dialog; after OK the desk takes the new layout.
    void NPosFaceSetClick();

    // ---- the form's own loader and repair orders (OutMemoLoad.cpp, OutMemoRepair.cpp)
    // A saved bill from the caller's query (standing on its rows) into this
    // open window, changed under the mode letter; nothing without a row or
    // when a guard refuses.
    void LoadOutMemo(db::Dataset& query, QChar mode);
    // "报修单查询&D": an order chosen in the repair subsystem's query window
    // starts a new bill (when none is under entry) and is taken.
    void btnCarFixQryClick();
    // The order pickers of eFix_No (key 3, by number) and eCar_No (key 4, by
    // car number), then the order taken.
    void PickRepairOrderBy(int keyIndex);
    // The order of eFix_No: its bill reopened when an order keeps one bill,
    // else its car, client and items taken into the new bill.
    void LoadRepairOrder();
    // The order's items as lines of quantity 1 below the named lines.
    void AppendRepairItems();
    // cbFix: 1 browses the order, 2 modifies it.
    void cbFixActivated(int index);
    void bindRepairHandlers();

  private:
    // ---- modify, audit and invoices (OutMemoAudit.cpp)
    void bindAuditHandlers();

    // ---- the checks before the save (OutMemoCheckRun.cpp)
    // The header, the grids and the state as the checks read them, and the
    // values they cleaned or filled put back.
    outmemo::OutMemoSnapshot checkSnapshot() const;
    void takeCheckedValues(const outmemo::OutMemoSnapshot& s);
    // Shows a refusal, whichever check gave it, and puts the cursor where it
    // points; true, for CheckOutMemo to return.
    bool refuseSave(const outmemo::CheckResult& refusal);

    // ---- the save (OutMemoSaveRun.cpp, OutMemoSaveInput.cpp)
    // What the save stores, read off the checked form; letter is the audit
    // state stored, settled a saved bill settled with a repair order.
    outmemo::OutMemoSaveInput saveInput(QChar letter, bool settled);
    // After the commit: the number shown, the next bill's keys and files,
    // then the next bill or the window closed.
    void afterOutMemoSaved(const QString& number, bool isNew);

    // ---- clients, cards and points (OutMemoClient.cpp)
    void buildClientOwePanel();
    void pickClientBy(bool byName);
    void syncPseudoLine(const QString& name, const std::optional<outmemo::PseudoLine>& line);
    // ---- the goods of a line (OutMemoGoods.cpp)
    struct GoodsFill;

    // ---- prices and totals (OutMemoTotals.cpp)
    outmemo::OutLine readLine(int row) const;
    QList<outmemo::OutLine> readLines() const;
    void writePricedCells(int row, const outmemo::OutLine& line);
    void ShowTotalOnClientScreen();
    // The total the customer display was last sent; a run that leaves it
    // unchanged sends nothing.
    std::optional<QString> FSentTotal;

    void buildComponents();
    void buildToolBar(QWidget* parent);
    void buildHeader(QWidget* parent);
    void buildFoot(QWidget* parent);
    void buildMenus();
    void FormCreate();
    void FormShow();
    void bindHandlers();
    // The handler, guarded, runs when the named menu item is triggered.
    void onCommand(const char* item, void (TOutMemo_F::*handler)());
    void bindHeaderHandlers();
    // Enter in a header field: the focus goes where the bill's order says.
    void focusGrid();
    void eStorePos_IDEnter();
    void eAmtMode_IDEnter();
    void eStorePos_ID2Enter();

    // The pickers of a line (OutMemoPickers*.cpp).
    void bindPickerHandlers();
    void afterGoodsPicked(int row, bool defaultZero, bool serviceMoves, bool quantity);
    void fillCategoryRow(int row, const SelectedGoods& goods, bool ticked);

    // ---- the line grid (OutMemoGrid*.cpp)
    void bindGrid();
    void GridEnter();
    void insertRow(bool before);
    bool columnShown(int col) const;
    bool concise() const;
    bool gridBound_ = false;

  protected:
    bool closeQuery() override;
    void formClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
