#pragma once

#include "core/dialogs/ChildForm.h"
#include "core/grids/GridPrinter.h"
#include "platform/db/Dataset.h"

#include <QChar>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class TComboSMEdit;
class TSMEdit;
class TSMPanel;
class TSMPopupMenu;
namespace grid {
class DataGrid;
}

// "操作员设置": the operators, their passwords and groups. Passwords are
// never read back into the window: empty password fields on modify keep the
// stored one, typed ones replace it hashed.
class TOperator_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TOperator_F(QWidget* parent = nullptr);

    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnOKClick();
    void btnCancelClick();
    void btnExitClick();
    void btnGroupClick();
    void eOperator_IDBtnClick();
    void eGroup_IDBtnClick();
    void N_EXCELClick();
    void NPrintClick();
    void NViewAllRecClick();

    db::Dataset QCode;
    grid::DataGrid* dxDBGrid1;
    QLabel* lOperator_ID;
    QLabel* lOperator_Name;
    QLabel* lpassword1;
    QLabel* lpassword2;
    QLabel* lGroup_ID;
    TComboSMEdit* eOperator_ID;
    TSMEdit* eOperator_Name;
    TSMEdit* epassword1;
    TSMEdit* epassword2;
    TComboSMEdit* eGroup_ID;
    TSMPanel* eGroup_Name;
    QPushButton* btnGroup;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QLabel* pOprHint;
    TSMPopupMenu* PopupMenu1;
    QAction* NViewFixCol;
    // '0' browse, 'A' new, 'E' modify, 'D' delete.
    QChar EditMode = QLatin1Char('0');

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildPopupMenu();
    void openList(const QString& focusId);
    void showGridRow();
    bool validEntry();
    void backToBrowse(const QString& focusId);
    void enterPressedOn(QWidget* field);
};
