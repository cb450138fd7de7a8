#pragma once

#include "core/ports/FormRequests.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;
class QRect;
class TComboSMEdit;

namespace grid {
class StringGrid;
}

// "仓库…数量表": one quantity per goods item and store of the unit side by
// side (orders, supplier receipts, stock-in, stock on hand, stock-out or open
// reservations by its kind letter), a total column and a totals row; saved
// as a spreadsheet. Modal; it only reads.
class TStoreNum_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TStoreNum_F(QWidget* parent = nullptr);
    ~TStoreNum_F() override;

    QChar Kind;
    QString ReportMan;
    QString ReportDate;
    QString PeriodText;
    QString ExtraWhere;
    // Goods whose quantities net to 0 stay in the table.
    bool PrintZero = false;
    // The store of each store column, in column order.
    QStringList StoreIds;

    QLabel *pCaption, *lMaterial_ID, *pMaterial_Name, *pTitle, *pSubTitle, *pFooter;
    TComboSMEdit* eMaterial_ID;
    QPushButton *btnOK, *btnSave, *btnExit;
    QCheckBox *cbOutNumCreateAddr, *cbOutNumCostPrice, *cbOutNumBatNo;
    grid::StringGrid* StringGrid1;

    void btnOKClick();
    void btnSaveClick();
    void btnExitClick();
    void eMaterial_IDBtnClick();
    void eMaterial_IDChange();
    void cbOutNumCreateAddrClick();
    void cbOutNumBatNoClick();

    // The origin, cost-price and batch columns shown by their ticks, then
    // every shown column fitted to its title.
    void ApplyColumnOptions();
    // The shown ticks into "APara.ini" [Prn].
    void SaveColumnOptions();

  protected:
    void formClose() override;

  private:
    void FormCreate();
    void StringGrid1DrawCell(QPainter& painter, int col, int row, const QRect& rect, bool fixed);
    bool fillTable();
};

namespace reports {

// Sets the window up for the request: kind, texts, the grid's header, the
// ticks of kind 'E'.
void ApplyStoreNumRequest(TStoreNum_F& form, const TDBVar::StoreNumRequest& request);
// The window for the request, shown modally.
void RunStoreNumRequest(const TDBVar::StoreNumRequest& request);

} // namespace reports
