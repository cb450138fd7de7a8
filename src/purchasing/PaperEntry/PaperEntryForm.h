#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "purchasing/PaperEntry/PaperGrid.h"

#include <QList>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class TComboSMEdit;
class TSMEdit;
class TSMPanel;
class SelectedGoods;

namespace grid {
class StringGrid;
}

// The shared base of the purchase order (TInDent_F) and the supplier
// receipt (TReceipt_F): their twin grid with its entry, pickers, barcode,
// single store, lowest price, category pick, totals, tax rate, widths and
// clipboard. Each form adds its header, faces, save and registration.
//
// The base makes the grid and its menus (StringGrid1, PopupMenu1,
// SMPopupMenuBtn) in its constructor; the form's face places StringGrid1 and
// creates the other components below under these names, then calls
// SetUpPaperGrid() once.
class PaperEntryForm : public BillEntryForm {
    Q_OBJECT
  public:
    using Role = paper::Role;

    PaperEntryForm(paper::Kind kind, const QString& instanceName, QWidget* parent = nullptr);
    ~PaperEntryForm() override;

    paper::Kind kind() const { return kind_; }
    bool isOrder() const { return kind_ == paper::Kind::Order; }

    // The unit's stores, read once when the form is made.
    int StoreCount = 0;

    // Made by the base.
    grid::StringGrid* StringGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* SMPopupMenuBtn = nullptr; // "前插一行", "后插一行" under "插入一行&I"

    // Made by the form's face.
    QPushButton* btnOK = nullptr; // "保存&S", "入库&S" in the stock-in face
    QPushButton* btnLoc = nullptr;
    QPushButton* btnInsert = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnTax = nullptr;
    QLabel* lTax_Rate = nullptr;
    QComboBox* eTax_Rate = nullptr;
    QDateEdit* eDeliver_Date = nullptr;
    TComboSMEdit* eSupplierCom_ID = nullptr;
    TSMPanel* eSupplierCom_Name = nullptr;
    TComboSMEdit* mSupplier_Com = nullptr;
    QCheckBox* cbAllIn = nullptr;
    QLabel* lSelID = nullptr;
    QLabel* lNumSum = nullptr;
    TSMEdit* eNumSum = nullptr;
    QLabel* lInI_Sum = nullptr;
    TSMEdit* eInI_Sum = nullptr;
    QLabel* lOdd_Sum = nullptr;
    TSMEdit* eOdd_Sum = nullptr;
    QLabel* lSumThis = nullptr;
    TSMEdit* eSumThis = nullptr;
    QLabel* lShould_Amt = nullptr;
    TSMEdit* eShould_Amt = nullptr;
    QLabel* lInTax_Amt = nullptr;
    TSMEdit* eInTax_Amt = nullptr;

    // Binds the grid, the menus, btnLoc, btnInsert, btnTax and cbAllIn, reads
    // StoreCount and builds the grid (SetPaperGrid). Called once by the form
    // after its face is made.
    void SetUpPaperGrid();

    // The columns for the switches, renumbering, the first cell, the fitted
    // and the saved widths (SetInDentGrid, SetReceiptGrid).
    void SetPaperGrid();
    void GotoFirstCell();
    // Amounts, remaining quantities and every total (CacuInDentSum,
    // CacuReceiptSum); false when a quantity failed and the totals were kept.
    bool CacuPaperSum();

    // Grid entry.
    void PickGoodsForRow();
    bool FindGoodsByBarcode();
    void FillSingleStore();
    QString GetLowestBuyPrice(const QString& goodsId) const;
    void RefreshLowestPrices();
    void PickRowStore();
    void PickCreateDate();
    void MoveToNextRow();
    void ApplyTaxRateToRows();
    void LoadColWidths();

    // Handlers.
    void StringGrid1Enter();
    void StringGrid1DblClick();
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGrid1KeyUp(int key);
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1MouseUp();
    void PopupMenu1Popup();
    void btnLocClick();
    void cbAllInClick();
    void NSelByTypeClick();
    void NRemainNumClick();
    void NIndentHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NInOutHisClick();
    void NCopyToBoardClick();
    void NPasteClick();
    void NSetColWidthClick();
    void NInsertBeforeClick();
    void NInsertAfterClick();

    // Cells by role; -1 and "" where the paper has no such column.
    int col(paper::Role role) const { return paper::ColumnOf(kind_, role); }
    QString cell(paper::Role role, int row) const;
    void setCell(paper::Role role, int row, const QString& text);
    bool columnShown(paper::Role role) const;
    // The save button reads "入库&S": the paper is turned into stock-in.
    bool stockInFace() const;
    bool concise() const;
    QString unitId() const;

    // One goods of the category pick into a line; a ticked goods brings its
    // price as the list shows it.
    void FillRowFromTypePick(int row, const SelectedGoods& goods, bool ticked);

    void FillPickedGoods();
    void SearchGoodsByName();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed,
                             bool current);

  private:
    void buildMenus();
    void bindGrid();
    paper::GridSwitches switches() const;
    int firstEntryColumn() const;
    // The column, or the next shown one after it; the next row past the last.
    void goToColumn(int col);
    void nextColumn();
    void handleEnter();
    void fillFoundGoods(int row, const QStringList& goods);
    void fillLowestPrice(int row);
    void fillStock(int row);
    void insertRow(bool before);

    paper::Kind kind_;
    QList<paper::Column> columns_;
};
