#pragma once

#include "codes/Stuff/StuffSql.h"
#include "core/dialogs/ChildForm.h"

#include <QChar>

class QLabel;
class QPushButton;
class TComboSMEdit;
class TSMEdit;

// "员工管理": the employee list, one employee at a time. Employees belong to
// no company unit.
class TStuff_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TStuff_F(QWidget* parent = nullptr);

    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnOKClick();
    void btnCancelClick();
    void btnExitClick();
    void btnQryClick();
    void eStuff_NameBtnClick();

    // Shows the employee and starts Modify ('E', edits enabled) or Delete
    // ('D', shown only). False, and nothing changed, when there is no such
    // employee.
    bool OpenRecord(QChar mode, const QString& stuffId);

    QWidget* Panel1;
    QLabel* lStuff_Name;
    QLabel* lStuff_Abbr;
    QLabel* lStuff_No;
    QLabel* lDuty;
    QLabel* lTel;
    QLabel* lStuff_Addr;
    QLabel* lRemark;
    TComboSMEdit* eStuff_Name;
    TSMEdit* eStuff_Abbr;
    TSMEdit* eStuff_No;
    TSMEdit* eDuty;
    TSMEdit* eTel;
    TSMEdit* eStuff_Addr;
    TSMEdit* eRemark;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnQry;
    QLabel* pOprHint;

    // '0' idle, 'A' new, 'E' modify, 'D' delete.
    QChar EditMode = QLatin1Char('0');
    // The employee being modified or deleted.
    QString StuffID;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void pickAndOpen(QChar mode);
    void setModeButtons(bool idle);
    void backToIdle(bool focusNew);
    StuffValues enteredValues() const;
    void nameEnter();
};

// Registers the employee form and the employee query by name.
void registerStaff();
