#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "purchasing/Shared/QueryGrids.h"

class QAction;
class QMenu;
class QPushButton;

// The lines of the current unit's purchase orders, one per line, service
// lines left out of a search.
class TInDentMemoQry_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TInDentMemoQry_F(const QString& instanceName = QStringLiteral("InDentMemoQry_F"));

    QPushButton* BtnInmemo;
    QPushButton* btnPrintIn;

    QAction* NBrowse;
    QAction* NModify;
    QAction* NStockNum;
    QAction* NGoodsInfo;
    QMenu* NHistory;
    QAction* NOrderHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;

    void BtnInmemoClick();
    void NBrowseClick();
    void btnPrintInClick();
    void NStockNumClick();
    void NGoodsInfoClick();
    void NOrderHisClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();

    Q_INVOKABLE void SetGridColumns() override;
    // Modify by the focused line's order state.
    void UpdateModifyCommand();

    // The focused line's value, trimmed; empty without rows.
    QString lineText(const QString& field) const;

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;
    void UpdateCommands() override;

  private:
    void goodsCommand(purchasing::GoodsCommand command);
    void buildCommands();
    void designGrid();
    void SetFieldVisibilities();
    bool hasRows() const;
    void openOrder(QChar mode);
};
