#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "purchasing/Shared/QueryGrids.h"

class QAction;
class QMenu;
class QPushButton;

// The saved stocktaking lines of the current unit, one grid row per line,
// whoever entered them; from a line its sheet is browsed, modified, printed
// or deleted, whole or by that line.
class TChkQry_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TChkQry_F(const QString& instanceName = QStringLiteral("ChkQry_F"));

    QPushButton* BtnInmemo;
    QPushButton* btnPrintChk;

    QAction* NInModify;
    QAction* NinView;
    QAction* NRemainNum;
    QAction* NMaterial;
    QMenu* NHis;
    QAction* NChkHis;
    QAction* NInOutHis;
    QAction* NOutHis;
    QAction* NInHis;
    QAction* NDel;
    QAction* NDelRow;

    void NInModifyClick();
    void NinViewClick();
    void btnPrintChkClick();
    void NRemainNumClick();
    void NMaterialClick();
    void NChkHisClick();
    void NInOutHisClick();
    void NOutHisClick();
    void NInHisClick();
    void NDelClick();
    void NDelRowClick();

    using QueryWindow::SetFieldVisibility;
    // The fields the parameters hide leave the condition list.
    void SetFieldVisibility();
    Q_INVOKABLE void SetColumnVisibility() override;
    // The commands follow whether the last search found rows; a delete
    // leaves them as they are.
    void SetMenuStates();

    // The focused row's value of the field, trimmed; empty without rows.
    QString lineText(const QString& field) const;

  protected:
    void UpdateCommands() override;

  private:
    void buildCommands();
    void designGrid();
    bool hasRows() const;
    void openSheet(QChar mode);
    void goodsCommand(purchasing::GoodsCommand command);
    void reopen();
};

namespace inventory {

// The stocktaking fields and their captions, in grid order.
QList<QueryField> ChkLineFields();

// Deletes a sheet of the unit, or one line of it by its key, once the
// operator holds "XA" and says yes; true when it went.
bool DeleteStockCheck(const QString& chkNo, const QString& listNo = {});

} // namespace inventory
