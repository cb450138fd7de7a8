#pragma once

#include "core/dialogs/ChildForm.h"

#include <QChar>
#include <QHash>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TSMEdit;

// "操作员组权限": the operator groups and the function codes each holds, one
// check box per code on the pages of the rights catalogue.
class TsGroupPower_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TsGroupPower_F(QWidget* parent = nullptr);

    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnOKClick();
    void btnCancelClick();
    void btnExitClick();
    void btnSelectAllClick();
    void btnSelectNoneClick();
    // Unticks every box, then ticks those of the group's stored codes.
    void LoadGroupRights(const QString& groupId);
    // The box by its name ("cAA", "cbAU"); null for an unknown name.
    QCheckBox* box(const QString& name) const { return boxes_.value(name); }

    QLabel* lGroup_ID;
    TSMEdit* eGroup_ID;
    QLabel* lGroup_Name;
    TSMEdit* eGroup_Name;
    QLabel* lHint;
    QPushButton* btnSelectAll;
    QPushButton* btnSelectNone;
    QTabWidget* PageControl1;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QLabel* pOprHint;
    // '0' browse, 'A' new, 'E' modify, 'D' delete.
    QChar EditMode = QLatin1Char('0');

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildPages();
    void showForInstallation();
    bool validEntry();
    void backToBrowse();
    void enterEditMode(QChar mode, const QString& hint);

    QHash<QString, QCheckBox*> boxes_;
};
