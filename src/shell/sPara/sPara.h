#pragma once

#include "platform/ui/Form.h"

#include <QHash>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TComboSMEdit;
class TCustomSMEdit;

namespace spara {
struct ParaRow;
}

// The system-parameter dialog: every parameter of the parameter record, the
// workstation's own values and the point-of-sale devices on eleven tabs. It
// loads its values when it is created and writes them all on OK.
class TsPara_F : public ui::Form {
    Q_OBJECT
  public:
    explicit TsPara_F(QWidget* parent = nullptr);

    void LoadParas();
    void LoadLocalParas();
    // True when the OK must stop.
    bool CheckParas();
    void btnOKClick();
    void btnCancelClick();
    // False when the database refused the batch: the shared parameters then
    // keep their old values and the form stays open.
    bool SaveParas();
    void SaveLocalParas();
    void ApplyBatchOutRule();
    void ApplySelfDefRule();

    // The cashier desk's reduced mode: the device tab alone, without the
    // cashier-management switch and its note.
    void ShowDeviceTabOnly();

    // The control of the table by name.
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QCheckBox* tick(const char* name) const;
    QAbstractButton* button(const char* name) const;
    QComboBox* list(const char* name) const;
    TCustomSMEdit* edit(const char* name) const;
    // Whether the control and the groups around it are shown on their page,
    // whichever page is in front.
    bool shown(const QWidget* widget) const;

    QTabWidget* PageControl1;
    QTabWidget* PageControlPOS;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPlainTextEdit* MemoPosStyle;

  protected:
    bool closeQuery() override;

  private:
    void buildControls();
    void bindRules();
    void FormCreate();
    void applyProductKindRules();
    void selectTab(const char* name);
    void showTick(const char* name, bool visible, bool checkedWhenHidden);

    QString loadedValue(const spara::ParaRow& row) const;
    void setControlValue(const spara::ParaRow& row, const QString& value);
    QString controlValue(const spara::ParaRow& row) const;
    // What the save writes for the row, after the rules of the save.
    QString savedValue(const spara::ParaRow& row) const;

    // The rules of the controls, run on every change.
    void cbHideClientClick();
    void cbHideScoreClick();
    void cbPermitOutClick();
    void cbAuditClick();
    void PageControlPOSChange();
    void btnOpenCashBoxClick();
    void BitBtn1Click();
    void chooseFolder(QChar pathKind);
    void applyPosLineLimits();
    void applyFactorVisibility(const char* typeList, const char* factorEdit);

    QHash<QString, QWidget*> controls_;
    QHash<QString, QButtonGroup*> radioGroups_;
    bool fourDirAtOpening_ = false;
};

namespace TDBVar {

// The main window's command "参数设置": right "AB", the dialog shown modally,
// then the navigation page refreshed.
void OpenSystemParameters();

} // namespace TDBVar

namespace shell {

// The cashier desk's parameter choice: the device tab alone, no right needed.
void OpenDeviceParameters();

} // namespace shell
