#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "finance/IniAmt/IniAmtSql.h"

#include <QHash>

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;
class TComboSMEdit;
class TSMEdit;

// Opening balances (期初建帐): what every client owed the firm and the firm
// owed every supplier before the program was used, one opening row each,
// typed in a grid of all partners (or those of one category) and saved a
// whole tab at once.
class TIniAmt_F : public BillEntryForm {
    Q_OBJECT
  public:
    explicit TIniAmt_F(const QString& instanceName = QStringLiteral("IniAmt_F"), QWidget* parent = nullptr);

    // One tab's controls; the two tabs are twins.
    struct Page {
        const finance::OpeningSide* side = nullptr;
        QWidget* sheet = nullptr;
        QPushButton *btnAddBat = nullptr, *btnAddBig = nullptr, *btnOK = nullptr, *btnCancel = nullptr,
                    *btnQry = nullptr, *btnExit = nullptr, *btnLoc = nullptr;
        QLabel *lCount = nullptr, *lType = nullptr;
        grid::StringGrid* grid = nullptr;
        TComboSMEdit* eChk_Man = nullptr;
        TSMEdit *eDue = nullptr, *ePaid = nullptr, *eOwed = nullptr;
        // The further opening rows of a partner, by its first row's number.
        QHash<int, QList<int>> further;
    };

    QTabWidget* PageControl1 = nullptr;
    QLabel* pOprHint = nullptr;
    QMenu* PopupMenu1 = nullptr;
    Page receivables, payables;
    // 'Y' while a tab is being filled, '0' when idle.
    QChar Mode = QChar('0');

    Page& activePage();

    void btnAddBatClick(Page& page);
    void btnAddBigClick(Page& page);
    void btnOKClick(Page& page);
    void btnCancelClick(Page& page);
    void btnLocClick(Page& page);
    void NSetColWidthClick();

    void LoadOpening(Page& page, const QString& condition);
    // False when a cell holds no amount; the totals then stay as they were.
    bool CacuOpeningSum(Page& page);
    // True to stop a save.
    bool CheckOpening(Page& page);
    void SetGridColumns();
    void SetFillState(Page& page, bool idle);

    // The tab's rows as the grid holds them.
    QList<finance::OpeningRow> gridRows(const Page& page) const;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildPage(Page& page, const finance::OpeningSide& side, const QString& suffix);
    void bindPage(Page& page);
    void startFill(Page& page, const QString& hint, const QString& condition);
    void backToIdle(Page& page);
    void enterInGrid(Page& page);
    QString unitId() const;
};
