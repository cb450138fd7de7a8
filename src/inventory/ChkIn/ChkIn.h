#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/EntryPorts.h"

#include <QStringList>

class QAction;
class QDateEdit;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QProgressBar;
class QPushButton;
class QRect;
class TComboSMEdit;
class TSMEdit;
class TSMPanel;

namespace inventory {
struct ChkFocus;
struct ChkSheet;
struct EqualiseOutcome;
enum class DifferenceQuestion;
} // namespace inventory

namespace TDBVar {
struct BillSaveRequest;
}

// The stocktaking sheet (盘点单): the clerk counts the goods of one store of
// the current company unit against their book quantity and saves the counts
// as the sheet's aCheck rows. The menu opens it as "ChkIn_F"; the saved-sheet
// opener creates it by class name, modal, to modify or browse a stored sheet.
class TChkIn_F : public BillEntryForm, public ChkInPort {
    Q_OBJECT
  public:
    explicit TChkIn_F(const QString& instanceName = QStringLiteral("TChkIn_F"), QWidget* parent = nullptr);

    // The grid's columns by role; the names in setGridColumnNames follow
    // them, and the opener fills a stored sheet through those names.
    enum Column {
        colNo = 0,
        colBar_No = 1, // barcode, or own code when scanning by own code
        colMaterial_ID = 2,
        colMaterial_Name = 3,
        colMaterial_Pattern = 4,
        colMaterialUnit_Name = 5,
        colColor_Name = 6,
        colBatch_No = 7,
        colValid_Date = 8,
        colRemain_Num = 9, // the book quantity
        colChk_Num = 10,   // the counted quantity
        colOdd_Num = 11,   // counted - book
        colCreate_Addr = 12,
        colCost_Price = 13,
        colRetail_Price = 14,
        colCost_Amt = 15, // the stock value
        colOdd_Amt = 16,  // the difference at the dictionary cost price
        colRow_Remark = 17,
        colList_No = 18, // the stored line's key in the unit, never shown
        ColumnCount = 19
    };

    // EditMode: 'A' a new sheet, 'E' a stored sheet in modify, '0' idle or
    // browse (the opener's browse carries "浏览" in the caption).
    // The lines were loaded for a store or part of it: Enter moves down the
    // rows and never adds one. Otherwise goods are entered one by one.
    bool FFixedLines = false;
    // One row was equalised on its own: the sheet must be saved whole.
    bool FRowEqualised = false;
    // The inbound numbers of the rows equalised one by one in a new sheet,
    // written under the number shown before the save; the save names the
    // sheet on them.
    QStringList FEqualisedInbound;
    // The number of the sheet last saved here, for the print button.
    QString FSavedChkNo;

    QFrame* Panel1 = nullptr;
    QPushButton* btnAgentSale = nullptr;
    QPushButton* btnAddBat = nullptr;
    QPushButton* btnAddWarePos = nullptr;
    QPushButton* btnAddBig = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnBill = nullptr;
    QPushButton* btnQry = nullptr;
    QPushButton* btnPrintChk = nullptr;
    QFrame* Panel2 = nullptr;
    QPushButton* btnAutoEqua = nullptr;
    QPushButton* btnAutoEquaQry = nullptr;
    QPushButton* btnCacu = nullptr;
    QPushButton* btnMateBad = nullptr;
    QPushButton* btnAutoInChkNum = nullptr;
    QLabel* pOprHint = nullptr;
    QFrame* pHead = nullptr;
    QLabel* lChk_Date = nullptr;
    QDateEdit* eChk_Date = nullptr;
    QLabel* lChk_No = nullptr;
    TSMEdit* eChk_No = nullptr;
    QLabel* lStorePos_ID = nullptr;
    TComboSMEdit* eStorePos_ID = nullptr;
    TSMPanel* eStorePos_Name = nullptr;
    QLabel* lChk_Man = nullptr;
    TComboSMEdit* eChk_Man = nullptr;
    QLabel* lRemark = nullptr;
    TSMEdit* eRemark = nullptr;
    QLabel* lHisKC = nullptr;
    QFrame* pTool = nullptr;
    QPushButton* btnLoc = nullptr;
    QPushButton* btnInsert = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnHelp = nullptr;
    QLabel* lSelID = nullptr;
    QLabel* lBigType = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;
    QFrame* pFoot = nullptr;
    QLabel* lSRemain_Num = nullptr;
    TSMEdit* eSRemain_Num = nullptr;
    QLabel* lSChk_Num = nullptr;
    TSMEdit* eSChk_Num = nullptr;
    QLabel* lSOdd_Num = nullptr;
    TSMEdit* eSOdd_Num = nullptr;
    QLabel* lSOdd_Amt = nullptr;
    TSMEdit* eSOdd_Amt = nullptr;
    QLabel* lCostAmt = nullptr;
    TSMEdit* eCostAmt = nullptr;
    QLabel* lSRemain_Amt = nullptr;
    TSMEdit* eSRemain_Amt = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* SMPopupMenuBtn = nullptr;

    // The five starts: each asks for the store and what it needs, then
    // starts a sheet; a cancelled picker leaves the window idle.
    void btnAddClick();
    void btnAddBatClick();
    void btnAddBigClick();
    void btnAgentSaleClick();
    void btnAddWarePosClick();
    void btnOKClick();
    void btnCancelClick();
    void btnPrintChkClick();
    void btnAutoEquaQryClick();
    void btnAutoInChkNumClick();
    void btnLocClick();
    void btnDeleteClick();
    void btnHelpClick();
    void NInsertBeforeClick();
    void NInsertAfterClick();
    void NRemainNumClick();
    void NChkHisClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NCopyToBoardClick();
    void NSetColWidthClick();
    void PopupMenu1Popup();

    // Equalises every row of the sheet and saves it, all in one
    // transaction: the checks first, then the adjustment rows and the sheet
    // with the books they leave.
    void btnAutoEquaClick();
    // Equalises the current row at once (a stored sheet's line with it);
    // the sheet must then be saved.
    void NAutoEqualClick();

    // The loss report: the outbound bill in its loss-report face, modal over
    // the sheet; a saved report moves stock, so the books are read again.
    void btnMateBadClick();

    // The equalisations' guards and questions. Each answers false when the
    // run must not go on; the refusal or the question was the box.
    // The equalise button shown and WK not held (ADMIN always may).
    bool MayEqualise();
    // The questions before the whole sheet is equalised, on the counted
    // total as the foot shows it; a total of 0 adds two more.
    bool ConfirmSheetEqualise();
    // The questions before the current row is equalised, for its difference
    // book - counted as the grid shows it; none for a difference of 0.
    bool ConfirmRowEqualise(double difference);
    // A stored sheet's row whose stock moved since its book was read: the
    // warning, then MarkChangedBook. Always false for a new sheet, whose book
    // may be a past one on purpose.
    bool CheckBookChanged(int row);
    // The row takes the stock as its book and the mark "●" on its number,
    // and the cursor goes to its count; the warning is the caller's.
    void MarkChangedBook(int row, const QString& stock);
    // Every row with goods reads its book again (per batch when batches are
    // listed); the differences stay as they were until the next edit. With
    // progress the sheet's bar runs from 10 to 100 and is hidden after;
    // without, the bar is left as the caller has it.
    void RereadBooks(bool withProgress);

    void CacuCheckSum() override;
    void SetGridColumns();
    void SetStartButtons(bool enabled);
    // An empty text also makes the window idle (mode '0').
    void SetOperationHint(const QString& text);
    // Fills the grid with the book of the sheet's store narrowed by the
    // condition (empty, or beginning with " and "), as of the check date.
    void LoadStockLines(const QString& extraWhere);
    void PickGoodsForRow();
    void FindGoodsByScanCode();
    void MoveToNextRow();
    void FocusFirstCell();
    void LoadColumnWidths();

    // The grid's handlers.
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGrid1KeyUp(int key);
    void StringGrid1Enter();
    void StringGrid1MouseUp();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed,
                             bool current);

    // The check date lies before today: the book is read as of that day.
    bool historicalBook() const;
    bool columnShown(int col) const;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildFace();
    void buildMenus();
    void bindFace();
    bool browsing() const;
    // The store picker of every start; false when cancelled.
    bool pickStore();
    void startSheet(const QString& hint, bool fixedLines, const QString& extraWhere);
    void showNumberPreview();
    void backToIdle();
    void pressEnter();
    // The book of the row's goods in the sheet's store as of the check date.
    void fillBook(int row, const QString& batch);
    // The row's goods' stock in the sheet's store now, in the quantity
    // format; of the row's batch when batches are listed.
    QString currentBook(int row) const;
    QString storeId() const;
    // The header and every grid row, as the checks and the save read them.
    inventory::ChkSheet sheetOfForm() const;
    void showEqualised(const inventory::ChkSheet& sheet, const inventory::EqualiseOutcome& outcome);
    // The cursor where a refused check points.
    void focusCheckRefusal(const inventory::ChkFocus& focus);
    // The checks on the form's sheet; their cleaned values go back into the
    // form, and a refusal shows its box and points at the place to mend.
    bool checkSheetOfForm(inventory::ChkSheet& sheet, inventory::DifferenceQuestion difference);
    // One save; after a refusal the save button is enabled again.
    bool saveSheet(const TDBVar::BillSaveRequest& request);
    // A saved sheet: printable, its checker remembered; a stored sheet's
    // window closes, a new one goes idle.
    void endSavedSheet(const inventory::ChkSheet& sheet);
};
