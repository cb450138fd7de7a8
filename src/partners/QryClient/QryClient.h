#pragma once

#include "documents/QueryWindow/QueryWindow.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The client list of the current unit, and in its reminder uses the clients
// whose birthday, membership, licence, permit or GSP certificate falls due.
class TQryClient_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TQryClient_F(const QString& instanceName);

    QWidget* pWarn;
    QLabel* lMaxDays;
    QSpinBox* eMaxDays;
    QLabel* lBirth_Cal;
    QComboBox* eBirth_Cal;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnWarnExit;
    QWidget* pCommands;
    QPushButton* btnAudit;
    QPushButton* btnEdit;
    QPushButton* btnDel;
    QPushButton* btnScoreQry;
    QPushButton* btnBuyHis;
    QPushButton* btnSetAuditState;
    QAction* NScoreQry;
    QAction* NBuyHis;
    QAction* NSetCodeStatus;
    QAction* N1;
    QAction* NSendMsgAll;

    // The reminder filter of the use; empty in the plain query.
    QString WarnWhere;

    void btnOKClick();
    void btnDelClick();
    void btnEditClick();
    void btnAuditClick();
    void btnScoreQryClick();
    void btnBuyHisClick();
    void btnSetAuditStateClick();
    void NSetCodeStatusClick();
    void N1Click();
    void NSendMsgAllClick();
    // Cn_Birth of the listed lunar birthdays, then the list again.
    void UpdateSolarBirthDates();
    Q_INVOKABLE void SetGridColumns() override;

    // The id of the current row, empty without rows.
    QString currentClientId() const;
    QString currentText(const QString& field) const;
    void locateClient(const QString& clientId);

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;
    QString ShowAllSql() const override;
    void UpdateCommands() override;

  private:
    void FormCreate();
    void SetFieldVisibilities();
    bool lunarChosen() const;
    void showSolarBirthColumn(bool shown);
    void openRecord(QChar mode, const char* right);
};
