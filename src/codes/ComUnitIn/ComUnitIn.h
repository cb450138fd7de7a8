#pragma once

#include "codes/ComUnitIn/ComUnitInSql.h"
#include "core/dialogs/ChildForm.h"

#include <QChar>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TSMEdit;

// "单位信息": the own unit (level "00"), the subordinate units ("02") or the
// superior and peer units ("04"), with their bill-number formats and
// member-card prefix. A unit of another level is also a client and a
// supplier of the current unit: its save keeps those rows in step.
class TcComUnitIn_F : public ChildForm {
    Q_OBJECT
    Q_PROPERTY(QString UnitLevel MEMBER UnitLevel)
  public:
    explicit TcComUnitIn_F(const QString& instanceName, QWidget* parent = nullptr);

    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnOKClick();
    void btnCancelClick();
    void btnExitClick();
    void btnQryClick();
    void rbPactFmt1Click();

    // The next code: the highest numeric one + 1, "1" for none.
    QString ProposeNextUnitId();
    // The row of the unit into the fields.
    void ShowUnitRecord(const QString& unitId);
    // False (after telling the user) when name or code is blank.
    bool CheckInput();
    // Stores PactFmtClient and CardTypePre from the radio buttons shown.
    void SaveNumberingParams();
    void MirrorUnitAsPartner(codes::MirrorKind kind, const codes::UnitRow& row);
    // Modify of one unit, opened by a record opener: its fields enabled but
    // the code, Save enabled.
    void OpenForModify(const QString& unitId);

    // "00" own unit, "02" subordinate, "04" superior or peer.
    QString UnitLevel = QStringLiteral("00");
    // '0' idle, 'A' new, 'E' modify, 'D' delete pending.
    QChar EditMode = QLatin1Char('0');

    TSMEdit* eComUnit_ID;
    TSMEdit* eComUnit_Name;
    TSMEdit* eCom_Short;
    TSMEdit* eCom_Abbr;
    TSMEdit* elinkMan_Name;
    TSMEdit* eTel;
    TSMEdit* eMobile;
    TSMEdit* eFax;
    TSMEdit* ePost_Addr;
    TSMEdit* ePostNo;
    TSMEdit* eE_Mail;
    TSMEdit* eWeb_Addr;
    TSMEdit* eClient_Bank;
    TSMEdit* eBank_AccNo;
    TSMEdit* eLicense_No;
    TSMEdit* eRemark;
    QPlainTextEdit* mOther_AccNo;
    QGroupBox* gbBillFmt;
    QGroupBox* gbPact;
    QGroupBox* gbCard;
    QRadioButton* rbPactFmt1;
    QRadioButton* rbPactFmt2;
    TSMEdit* eLeaguerCard_Pre;
    QRadioButton* rbCardY;
    QRadioButton* rbCardC;
    QRadioButton* rbCardI;
    QRadioButton* rbCardN;
    // Prefix edit, format list and row label of each bill-number format, in
    // the order of codes::NumberFormatColumns().
    QList<TSMEdit*> prefixEdits;
    QList<QComboBox*> formatBoxes;
    QList<QLabel*> formatLabels;
    QPushButton* btnQry;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QLabel* pOprHint;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildFormats();
    void FormCreate();
    // Entry controls on or off; clear empties them and shows the defaults.
    void setEditing(bool enabled, bool clear);
    void showRadioParams();
    void setCommandsIdle(bool idle);
    codes::UnitRow enteredRow() const;
    // The unit chosen for modify or delete: its code, empty when cancelled.
    QString chooseUnit();
    bool saveNew(const codes::UnitRow& row);
    bool saveChanges(const codes::UnitRow& row);
    // Delete: false when the unit is in use (nothing else runs then).
    bool deleteUnit(const codes::UnitRow& row);
    void afterSave(const codes::UnitRow& row);
    void backToIdle();
};

void registerCompanyUnits();
