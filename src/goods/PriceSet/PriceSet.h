#pragma once

#include "goods/PriceSet/PriceSetSql.h"
#include "platform/ui/Form.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <set>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TSMEdit;
namespace grid {
class StringGrid;
}
namespace TDBVar {
struct PriceSetRequest;
}

// The batch price editor: loads the goods (mode 'M') or service items ('F')
// of a class or of the whole catalogue into a string grid, applies batch
// formulas to whole columns and saves each row with one statement of its own.
class TPriceSet_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPriceSet_F(QWidget* parent = nullptr);
    ~TPriceSet_F() override;

    // Mode 'M' goods or 'F' service items; set before the form is shown.
    void SetServiceMode(QChar mode) { ServiceMode = mode; }
    void SetServiceGrid();

    void btnAddBatClick();
    void btnAddBigClick();
    void btnMidClick();
    void btnTinyClick();
    void btnOKClick();
    void btnCancelClick();
    void btnLocClick();
    void btnHelpClick();
    void btnAgioClick();
    void btnPerRetailClick();
    void btnAutoCostPriceClick();
    // Runs the batch formula of that combo index (0 does nothing).
    void eAutoCacuPriceClick(int index);
    // Enter on the current cell, as the grid's key handler runs it.
    void GridEnter();
    // F2 or a double click: the unit or colour picker on the current cell.
    void PickCurrentCell();
    // After a key release: re-checks and re-sums the rows changed since the
    // last pass (all rows after a load, a formula or a row move).
    void CacuPriceSum();
    // Marks a row changed for the next recalculation.
    void RowChanged(int row);
    void FillEmptyPrices(int row);
    bool CheckRowsBeforeSave();
    // The grid took the focus: Save, the formulas and locate are offered.
    void GridEntered();
    void LockName(bool locked);

    QChar ServiceMode = 'M';
    QChar EditMode = '0';

    grid::StringGrid* StringGrid1;
    QPushButton *btnAddBat, *btnAddBig, *btnMid, *btnTiny, *btnOK, *btnCancel, *btnExit, *btnCacu, *btnLoc,
        *btnHelp, *btnAgio, *btnPerRetail, *btnAutoCostPrice;
    QComboBox* eAutoCacuPrice;
    TSMEdit *eTotal_Agio, *ePerRetail;
    QLabel *pOprHint, *lSelID, *lRowCount, *lHint, *lTotal_Agio, *lPerRetail;
    QWidget *pSum, *pSet, *pAgio, *pPerRetail;
    QLineEdit *eSumCost, *eSumRetail, *eSumJob, *eSumFirst, *eSumLowestAmt, *eSumLowestNum, *eSumTopNum,
        *eSumWeight, *eSumMidPack, *eSumPack;
    QWidget *lSumWeight, *lSumLowestAmt;
    QAction *NFixName, *N1;

  protected:
    bool closeQuery() override;
    void formClose() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void InitPriceGrid();
    void LoadPriceLines(const QString& filter);
    // False with a warning when the count statement gives 0.
    bool CatalogueHasRows(const QString& countSql);
    // Edit mode 'A' with the hint, the grid opened for editing and loaded.
    void StartLoad(const QString& hint, const QString& selection, const QString& filter);
    void SetLoadButtons(bool load);
    void SetOprHint(const QString& hint);
    void BackToIdle();
    bool CheckRowNumbers(int row);
    QStringList rowCells(int row) const;
    void writeTotals();
    void fullRecalc();
    void goToCost(int row);
    bool visibleCol(int col) const;
    bool refusedBarcode(int row, const QHash<QString, int>& barCounts, const QHash<QString, int>& rowOfId);
    void setAllRows(int col, const std::function<QString(int row)>& value, bool namedOnly);

    QList<bool> shown_;
    // The texts each row was loaded with, by goods code (rows can be moved).
    QHash<QString, QStringList> loaded_;
    // The recalculation's state of each row: what it added to the sums, and
    // which rows wait for a check or failed it.
    enum RowState : char { Dirty, Counted, Skipped, Failed };
    std::vector<RowState> rowState_;
    std::vector<PriceTotals> rowTotals_;
    std::set<int> dirty_;
    std::set<int> failed_;
    PriceTotals totals_;
    QString caption_;
};

void ApplyPriceSetRequest(TPriceSet_F& form, const TDBVar::PriceSetRequest& request);
void RunPriceSetRequest(const TDBVar::PriceSetRequest& request);
