#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "inventory/QryHaveNum/QryHaveNumSql.h"
#include "purchasing/Shared/QueryGrids.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QTabWidget;

// What a store holds, on four pages: by store and goods, by lot and
// validity date, by stock-in row and by supplier, each over its own view and
// grid. The grid commands, the field list and the conditions follow the
// active page. It opens from the menu as a child window and is also placed
// in the manager's overview, where only the summary page shows.
class TQryHaveNum_F : public QueryWindow {
    Q_OBJECT
    // Each page's statement; a caller may append " and ..." fragments before
    // RunQuery, and 显示所有记录 reopens it as it stands.
    Q_PROPERTY(QString FixedWhereSum MEMBER FixedWhereSum)
    Q_PROPERTY(QString FixedWhereMemo MEMBER FixedWhereMemo)
    Q_PROPERTY(QString FixedWhereInRec MEMBER FixedWhereInRec)
    Q_PROPERTY(QString FixedWhereSupply MEMBER FixedWhereSupply)
  public:
    explicit TQryHaveNum_F(const QString& instanceName = QStringLiteral("QryHaveNum_F"));

    QTabWidget* PageControl1;
    QWidget* tsSum;
    QWidget* tsMemo;
    QWidget* tsInRec;
    QWidget* tsHaveSupply;
    // dxDBGrid1 (summary) and dxDBGrid2 (detail) are the frame's members.
    grid::DataGrid* dxDBGrid3;
    grid::DataGrid* dxDBGrid4;
    db::Dataset QMemo;
    db::Dataset QInRec;
    db::Dataset QHaveSupply;

    QCheckBox* cbMateState;
    QPushButton* btnRemainNum;
    QPushButton* btnHelp;

    QAction* NPatternNum;
    QAction* NLink;
    QAction* NLinkOut;
    QAction* NRemainNum;
    QAction* NMaterial;
    QAction* NHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NHoldNum;
    QAction* NIsPrice;
    QAction* NChangeOutNum;
    QAction* NAutoOut_Num;
    QAction* NUpdate;
    QAction* NUpdateValidDate;
    QAction* NUpdateSupplierCom;

    QString FixedWhereSum;
    QString FixedWhereMemo;
    QString FixedWhereInRec;
    QString FixedWhereSupply;

    // The shown columns of all four grids by the switches and price rights;
    // the callers' last step.
    Q_INVOKABLE void SetColumnVisibility() override;
    using QueryWindow::SetFieldVisibility;
    // The same rules on the pages' fields; the stock-in prices stay offered.
    void SetFieldVisibility();
    // "我想查询" of the active page, and the conditions it cannot run
    // dropped.
    void BuildFieldList();
    // The "hide disabled goods" condition first, then the panel's.
    void AddCondition();
    // The active page's search; the conditions, the unit and the filters.
    Q_INVOKABLE void RunQuery();
    // The drill-downs follow whether the active page has rows.
    void EnableRowActions();
    // A caller hides or shows a page by its name ("tsMemo", ...).
    Q_INVOKABLE void SetPageShown(const QString& pageName, bool shown);

    void bAppendClick();
    void PageControl1Change();
    void pmdxGridPopup();
    void btnRemainNumClick();
    void btnHelpClick();
    void NPatternNumClick();
    void NLinkOutClick();
    void NRemainNumClick();
    void NMaterialClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NHoldNumClick();
    void NIsPriceClick();
    // The ledger repairs; the window reads the ledger again after a write.
    void NAutoOut_NumClick();
    void NChangeOutNumClick();
    void NUpdateValidDateClick();
    void NUpdateSupplierComClick();

    inventory::StockPage activePage() const;
    grid::DataGrid& pageGrid(inventory::StockPage page) const;
    db::Dataset& pageQuery(inventory::StockPage page);
    const db::Dataset& pageQuery(inventory::StockPage page) const;
    QString pageStatement(inventory::StockPage page) const;
    // The active page's focused row's value, trimmed; empty without rows.
    QString currentText(const QString& field) const;
    // The colour of a cell of the page's grid; invalid for the grid's own.
    QColor cellColour(inventory::StockPage page, int record, int column) const;

  protected:
    grid::DataGrid& commandGrid() override;
    db::Dataset& commandQuery() override;
    QString ShowAllSql() const override;
    QString ExportTitle() const override;
    void UpdateCommands() override;
    void formClose() override;

  private:
    void buildPages();
    void buildCommands();
    void designGrid(inventory::StockPage page);
    QList<QueryField> pageFields(inventory::StockPage page) const;
    bool hasRows() const;
    void afterDrillDown();
    void goodsCommand(purchasing::GoodsCommand command);
};

namespace inventory {

// The manager's overview's answer to what the stores still hold: the
// window fills the panel without a border or condition panel, lists only
// the summary of goods in stock and is not among the open windows.
TQryHaveNum_F* EmbedStockOnHand(QWidget* panel);

} // namespace inventory
