#pragma once

#include "purchasing/Shared/BillLinesWindow.h"

class QAction;
class QMenu;
class QPushButton;

// The saved stocktaking sheets of the current unit, one row per sheet with
// its summed quantities and amounts, and the lines of the sheet under the
// cursor below; a sheet is browsed, modified, printed, deleted whole or
// trimmed line by line.
class TChkBillQry_F : public purchasing::BillLinesWindow {
    Q_OBJECT
  public:
    explicit TChkBillQry_F(const QString& instanceName = QStringLiteral("ChkBillQry_F"));

    QPushButton* btnUpdate;
    QPushButton* btnPrintChk;

    // The sheet list's own items.
    QAction* NinView;
    QAction* NInModify;
    QAction* NDel;

    // The line grid's menu.
    QMenu* PopupMenu1;
    QAction* NRemainNum;
    QAction* NMaterial;
    QMenu* NHis;
    QAction* NInOutHis;
    QAction* NInHis;
    QAction* NOutHis;
    QAction* NOutPriceHis;
    QAction* NHoldNum;
    QAction* NViewAllField2;
    QAction* NEXCEL2;
    QAction* NDelRow;

    void NinViewClick();
    void NInModifyClick();
    void btnPrintChkClick();
    void NDelClick();
    void NDelRowClick();
    void NRemainNumClick();
    void NMaterialClick();
    void NInOutHisClick();
    void NInHisClick();
    void NOutHisClick();
    void NOutPriceHisClick();
    void NHoldNumClick();
    void NEXCEL2Click();

    // The line columns the parameters hide; the openers call it last.
    Q_INVOKABLE void SetColumnVisibility() override;
    // The lines of the sheet under the cursor and the line commands.
    void LoadCheckLines();

  protected:
    QString FormFilters() const override;
    QString ShowAllSql() const override;
    void enableListCommands(bool rows) override;
    void showFocusedBill() override;

  private:
    void buildCommands();
    void buildLineGrid();
    void designBillGrid();
    void openSheet(QChar mode);
    void enableLineCommands(bool lines);
};
