#pragma once

#include "core/dialogs/ChildForm.h"
#include "partners/ClientVisit/ClientVisitSql.h"

#include <QChar>
#include <QList>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TComboSMEdit;
class TSMEdit;

// "客户回访": the calls back to clients, one after another, with the car due
// dates of the repair shops.
class TClientVisit_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TClientVisit_F(const QString& instanceName = QStringLiteral("ClientVisit_F"),
                            QWidget* parent = nullptr);

    void btnAddClick();
    void btnModifyClick();
    void btnDelClick();
    void btnOKClick();
    void btnCancelClick();
    void btnQryClick();

    void SetOprHint(const QString& word);
    void SetListButtons(bool enabled);
    void LoadVisitRecord();
    bool ValidateEntry();
    partners::ClientVisitValues enteredValues() const;

    // '0' idle, 'A' new, 'E' modify, 'D' delete.
    QChar Mode = QLatin1Char('0');
    // The visit being modified or deleted; 0 for a new one.
    int ListNo = 0;

    QLabel* pOprHint;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnQry;
    TComboSMEdit* eClient_ID;
    QLabel* eClient_Name;
    QDateEdit* eVisit_Date;
    TComboSMEdit* eVisit_Mode;
    TComboSMEdit* eClient_Satis;
    TComboSMEdit* eVisit_Man;
    TComboSMEdit* eReVisit_Date;
    QComboBox* eIs_ReVisit;
    QGroupBox* gbDate;
    QDateEdit* eDriveCard_Date;
    QDateEdit* eYearChk_Date;
    QDateEdit* eRoadFee_Date;
    QDateEdit* eSecondFix_Date;
    QDateEdit* eInsure_Date;
    QDateEdit* eMaintain_Date;
    QPlainTextEdit* eMatter_Advice;
    TSMEdit* eRemark;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void FormCreate();
    void setEntryEnabled(bool enabled);
    void clearEntry();
    void afterReVisitDate();
    void focusAdviceEnd();
    // The chooser of the unit's visits; the chosen one is loaded. False when
    // none was chosen.
    bool pickVisitRecord();
    QList<QDateEdit*> carDates() const;
};
