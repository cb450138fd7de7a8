#pragma once

#include "documents/QueryWindow/QueryWindow.h"

class QPushButton;
class QSpinBox;

// The supplier list of the current unit, and in its reminder uses the
// suppliers whose licence, permit, GSP certificate or power of attorney
// falls due.
class TQrycSupplierCom_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TQrycSupplierCom_F(const QString& instanceName);

    QWidget* pWarn;
    QSpinBox* eMaxDays;
    QPushButton* btnOK;
    QPushButton* btnSave;
    QPushButton* btnWarnExit;
    QWidget* pCommands;
    QPushButton* btnAudit;
    QPushButton* btnEdit;
    QPushButton* btnDel;
    QPushButton* btnSupHis;
    QPushButton* btnSetAuditState;
    QAction* NSupHis;
    QAction* NSetCodeStatus;
    QAction* N5;

    QString WarnWhere;

    void btnOKClick();
    void btnDelClick();
    void btnEditClick();
    void btnAuditClick();
    void btnSupHisClick();
    void btnSetAuditStateClick();
    void NSetCodeStatusClick();
    void N5Click();
    Q_INVOKABLE void SetGridColumns() override;

    QString currentText(const QString& field) const;
    void locateSupplier(const QString& supplierId);

  protected:
    QString FormFilters() const override;
    void UpdateCommands() override;

  private:
    void openRecord(QChar mode, const char* right);
};
