#pragma once

#include "core/dialogs/ChildForm.h"

class QDateEdit;
class QLabel;
class QPainter;
class QPushButton;
class QRect;
class TComboSMEdit;
class TSMEdit;

namespace grid {
class StringGrid;
}

// "客户消费明细表": one client's purchases over a period, line by line, in a
// string grid. For a member whose card was ever topped up each line also
// shows the card balance left after it, worked back from the card's current
// balance. It only reads; the grid can be saved as a spreadsheet.
class TQryClientCardMemo_F : public ChildForm {
    Q_OBJECT
  public:
    enum Column {
        NoCol,
        DateCol,
        CodeCol,
        NameCol,
        SellerCol,
        AmountCol,
        BalanceCol,
        RemarkCol,
        ColumnCount
    };
    static constexpr int InitialRows = 16;

    explicit TQryClientCardMemo_F(const QString& instanceName = QStringLiteral("QryClientCardMemo_F"));

    QDateEdit* eStartDate = nullptr;
    QDateEdit* eEndDate = nullptr;
    TComboSMEdit* eClient_ID = nullptr;
    QLabel* eClient_Name = nullptr;
    TSMEdit* eLeaguer_Card = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnExit = nullptr;
    QLabel* pTitle = nullptr;
    QLabel* pSubTitle = nullptr;
    QLabel* pFooter = nullptr;
    QLabel* lSelID = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;

    // Columns, headings and the empty rows the window opens with.
    void SetupGrid();
    // True (after telling the user) when the run must not go on.
    bool CheckConditions();
    void RunStatement();
    void btnSaveClick();
    void btnExitClick();
    void eLeaguer_CardChange();
    void eClient_IDChange();
    void eClient_IDBtnClick();

  private:
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed);
    // The rows and, for a topped-up card, the balances, then the lines
    // around the grid; a failing statement (already said) leaves the grid
    // empty.
    void fillGrid();
};
