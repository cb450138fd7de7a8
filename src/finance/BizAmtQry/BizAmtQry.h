#pragma once

#include "core/dialogs/ChildForm.h"
#include "finance/BizAmtQry/BizAmtQrySql.h"
#include "platform/db/Dataset.h"

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTimeEdit;
class TComboSMEdit;
class TSMPanel;

namespace grid {
class DataGrid;
}
namespace purchasing {
enum class GoodsCommand;
}

// "营业额查询": the outbound bills entered within a time window, one row per
// bill with what it was to bring in, what it brought and what is still owed,
// and below them the goods lines of the bill in focus or of every bill of the
// window. It only reads.
class TBizAmtQry_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TBizAmtQry_F(const QString& instanceName = QStringLiteral("BizAmtQry_F"));

    QWidget* Panel1;
    QDateEdit* eStartDate;
    QTimeEdit* eStartTime;
    QDateEdit* eEndDate;
    QTimeEdit* eEndTime;
    TComboSMEdit* eOperator_Name;
    QLabel* lCo_Seller;
    TComboSMEdit* eCo_Seller;
    TComboSMEdit* eAmtMode_ID;
    TSMPanel* eAmtMode_Name;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnViewAllMemo;
    QPushButton* btnExit;
    QSplitter* Splitter1;
    grid::DataGrid* dxDBGrid1;
    grid::DataGrid* dxDBGrid2;
    QMenu* pmdxGrid;
    QMenu* pmdxGrid2;
    QAction* NRemainNum;
    QAction* NMaterial;
    QMenu* NHistory;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NViewAllField2;
    QAction* NEXCEL2;

    db::Dataset QBizAmt;
    db::Dataset QBizAmtMemo;

    void btnOKClick();
    void btnViewAllMemoClick();
    void btnExitClick();
    void N_EXCELClick();
    void NEXCEL2Click();
    void NPrintClick();
    void eOperator_NameBtnClick();
    void eCo_SellerBtnClick();
    void eAmtMode_IDBtnClick();
    void eAmtMode_IDChange();
    // False (after telling the user and focusing the end field) when the
    // window's start lies after its end.
    bool CheckDateRange();
    QString BuildWhere() const;
    void LoadBillLines();
    void EnableLineItems();
    // The opener's last step: the line columns the parameters, the product
    // kind and the price rights leave shown.
    Q_INVOKABLE void SetColumnVisibility();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void formClose() override;

  private:
    void buildFilterPanel();
    void buildHeadGrid();
    void buildLineGrid();
    finance::BizAmtFilter filter() const;
    bool headHasRows() const;
    bool linesHaveRows() const;
    QString lineText(const QString& field) const;
    void runGoodsCommand(purchasing::GoodsCommand command);
    void exportGrid(grid::DataGrid& grid, const QString& title, const QString& fileName,
                    const QString& secondLine);
};
