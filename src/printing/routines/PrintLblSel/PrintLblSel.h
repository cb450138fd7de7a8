#pragma once

#include "platform/db/Dataset.h"
#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class TComboSMEdit;
class TSMEdit;
class TSMProgressBar;
namespace grid {
class DataGrid;
}

// The price-label list window "选择打印价签": goods searched by class and
// abbreviation above, the shared list of goods to label below (aMateSel,
// list "JQ", the same for every workstation and company unit, kept until it
// is cleared). The operator adds goods one by one or all at once, removes
// one entry or clears the list, finds a listed item, corrects its retail
// price, refreshes the stock figures and prints labels through the print
// dialog of kind "价签".
class TPrintLblSel_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TPrintLblSel_F(QWidget* parent = nullptr);
    ~TPrintLblSel_F() override;

    // The goods search (rows of V_aMaterial) and the list (rows of V_aMateSel
    // by position). Each one's current row follows its grid's focused row.
    db::Dataset QSearch;
    db::Dataset QPrintList;
    // The search statement before its conditions.
    QString SearchBaseSql;

    void bAppendClick();
    void cbNotInListClick();
    void cbRemainLarge0Click();
    void eMaterial_BigTypeBtnClick();
    void eMidType_IDBtnClick();
    void eMaterial_TinyTypeBtnClick();
    void eMaterial_BigTypeChange();
    void eMidType_IDChange();
    void eMaterial_TinyTypeChange();
    void eM_AbbrChange();
    void btnAddClick();
    void btnAddAllClick();
    void btnDelClick();
    void btnDelAllClick();
    void btnSearchClick();
    void btnChangePriceClick();
    void btnViewRemainClick();
    void btnPrintPriceClick();
    void btnExitClick();

    QString BuildSearchWhere() const;
    void RunSearch();
    void RefreshPrintList();
    void SetColumnVisibility();

    // The current row of a query; -1 when it has none.
    int searchRecord() const;
    int listRecord() const;

    QGroupBox *gbSearch, *gbList;
    QWidget *pFilter, *pListButtons;
    QLabel *lMidType, *lPercent;
    TComboSMEdit *eMaterial_BigType, *eMidType_ID, *eMaterial_TinyType;
    TSMEdit *eMaterialBigType_Name, *eMidType_Name, *eMaterialTinyType_Name, *eM_Abbr;
    QCheckBox *cbRemainLarge0, *cbNotInList;
    QPushButton *bAppend, *btnAddAll, *btnAdd, *btnViewRemain, *btnExit;
    QPushButton *btnPrintPrice, *btnDelAll, *btnDel, *btnSearch, *btnChangePrice;
    grid::DataGrid *dxDBGrid1, *dxDBGrid2;
    TSMProgressBar* SMProgressBar1;

  private:
    bool searchHasRows() const;
    bool listHasRows() const;
    bool openSearch(const QString& sql);
    void openList();
    void setListButtons();
    void setStockShown(bool shown);
    void putSearchOn(const QString& goodsId);
    void putListOnRowNo(int rowNo);
    void putGridOn(grid::DataGrid* grid, int record);
    void showProgress(int done, int total);
    void hideProgress();
    QString searchText(const char* field) const;
    QString listText(const char* field) const;
    bool classChosen(TComboSMEdit* edit, const QString& warning);
    void takePickedClass(TComboSMEdit* edit);
};

namespace printing {

// Shows the window modally and frees it: the goods catalogue's list of price
// labels.
void ShowPriceLabelChoice();

} // namespace printing
