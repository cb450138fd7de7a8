#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "documents/BillEntry/EntryPorts.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class QSpinBox;
class TSMEdit;

namespace mateflow {
struct FlowSheet;
}

// The monthly goods flow sheet (商品流向): per goods of a goods group, where
// it went in the month, kept per company unit and saved whole. The menu opens
// it as "MateFlow_F"; the saved-sheet opener creates it by class name for
// modify or browse.
class TMateFlow_F : public BillEntryForm, public MateFlowPort {
    Q_OBJECT
  public:
    explicit TMateFlow_F(const QString& instanceName = QStringLiteral("TMateFlow_F"),
                         QWidget* parent = nullptr);

    // The grid's columns.
    enum Column {
        colNo = 0,
        colClient_ID = 1,
        colClient_Name = 2,
        colMaterial_ID = 3,
        colMaterial_Name = 4,
        colMaterialUnit_Name = 5,
        colMaterial_Pattern = 6,
        colFlow_Dest = 7,
        colNumOfDate = 8,
        colFlow_Num = 9,
        colFlow_Fee = 10,
        colFlow_Amt = 11,
        colDuty_Man = 12,
        colFlow_Status = 13,
        colRemark = 14,
        ColumnCount = 15
    };

    // EditMode: 'A' a new sheet, 'E' a saved sheet in modify, '0' idle; the
    // opener's browse carries "浏览" in the caption. FlowPeriod is the month
    // the sheet was opened under ("YYYY-MM").
    // The status update ran: closing without saving keeps the saved flag.
    bool FStatusChanged = false;

    QFrame* Panel1 = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnExit = nullptr;
    QPushButton* btnOK = nullptr;
    QLabel* pOprHint = nullptr;
    QPushButton* btnQry = nullptr;
    QPushButton* btnStatus = nullptr;
    QFrame* pHead = nullptr;
    QLabel* lYear = nullptr;
    QSpinBox* eYear = nullptr;
    QLabel* lMonth = nullptr;
    QSpinBox* eMonth = nullptr;
    QPushButton* btnLoc = nullptr;
    QPushButton* btnHelp = nullptr;
    QPushButton* btnInsert = nullptr;
    QPushButton* btnDelete = nullptr;
    QLabel* lSelID = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;
    QFrame* pFoot = nullptr;
    QLabel* lNumSum = nullptr;
    TSMEdit* eNumSum = nullptr;
    QLabel* lSum_Amt = nullptr;
    TSMEdit* eSum_Amt = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* NLoc = nullptr;
    QMenu* NInsert = nullptr;
    QAction* NInsertBefore = nullptr;
    QAction* NInsertAfter = nullptr;
    QAction* NDelete = nullptr;

    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnStatusClick();
    void btnHelpClick();
    void btnLocClick();
    void btnDeleteClick();
    void NInsertBeforeClick();
    void NInsertAfterClick();
    void PopupMenu1Popup();

    void SetFlowGrid();
    void LoadFlowRows(QChar mode) override;
    void CacuFlowSum() override;
    // False, with the warning and the cursor on the cell, when a row may not
    // be saved; the quantity, fee and amount cells are normalised.
    bool CheckFlowRows();
    void FillFromGoodsGroup(const QString& groupName);
    void StartEntry();
    void SetEntryButtons(bool idle);
    void SetOprHint(const QString& text);

    // The grid's handlers.
    void StringGrid1SelectCell(int col, int row, bool& canSelect);
    void StringGrid1KeyPress(QChar& key);
    void StringGrid1KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void StringGrid1KeyUp();
    void StringGrid1Enter();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed,
                             bool current);

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildFace();
    void bindFace();
    bool browsing() const;
    // The sheet read off the grid, for the save.
    mateflow::FlowSheet sheetOfGrid() const;
    void backToIdle();
};
