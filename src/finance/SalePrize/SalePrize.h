#pragma once

#include "documents/BillEntry/BillEntryForm.h"
#include "finance/SalePrize/SalePrizeSql.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TComboSMEdit;

// The salesperson commission ledger (业务员销售提成台帐): one salesperson's
// sales collected in a year or a month, each with its tax share, commission,
// award or penalty by how fast the money came in, net commission and cash to
// pay; the manager signs rows off with a payout date and saves them.
class TSalePrize_F : public BillEntryForm {
    Q_OBJECT
  public:
    explicit TSalePrize_F(const QString& instanceName = QStringLiteral("SalePrize_F"),
                          QWidget* parent = nullptr);

    QPushButton *btnAdd = nullptr, *btnOK = nullptr, *btnCancel = nullptr, *btnExit = nullptr,
                *btnQry = nullptr, *btnSave = nullptr, *btnSetPercent = nullptr, *btnHelp = nullptr;
    TComboSMEdit* eCo_Seller = nullptr;
    QSpinBox *eYear = nullptr, *eMonth = nullptr;
    QCheckBox* cbIsMonth = nullptr;
    QRadioButton *rbUnpaid = nullptr, *rbPaid = nullptr, *rbAll = nullptr;
    QComboBox* eWardSellerMode = nullptr;
    QLabel *lWardSellerMode = nullptr, *lNote = nullptr;
    grid::StringGrid* StringGrid1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    // 'A' once 提成 was pressed.
    QChar Mode = QChar('0');

    // The settings as they stand: the parameters, the local ones and the
    // chosen reward mode.
    finance::PrizeSettings settings() const;
    QString sellerWord() const;
    bool sellerChosen() const;

    void SetGridColumns();
    void LoadPrizeLines();
    void CacuPrizeSum();
    // True to stop a save.
    bool CheckPrizeLines();
    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnSaveClick();
    void btnHelpClick();
    void btnSetPercentClick();
    void LockClientColumns(bool locked);

    // The data rows, from row 2 to the row before the totals.
    QList<finance::PrizeLine> gridLines() const;
    int totalsRow() const;

  protected:
    bool closeQuery() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void pickSeller();
    void writeLine(int row, const finance::PrizeLine& line);
    // The computed cells of a row, and the totals row.
    void writeComputed(int row, const finance::PrizeLine& line);
    void writeTotals(const finance::PrizeTotals& totals);
    // Empties the data rows and sets the row count.
    void clearRows(int rowCount);
    void backToIdle();
    void enterInGrid();
    void toggleFixed();
    int rewardModeIndex_ = 0;
    // The data rows loaded; the totals row follows them.
    int lineCount_ = 0;
    bool loading_ = false;
};
