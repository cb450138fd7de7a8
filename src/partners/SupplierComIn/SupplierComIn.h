#pragma once

#include "core/dialogs/ChildForm.h"
#include "partners/SupplierComIn/SupplierComInSql.h"

#include <QChar>
#include <QMap>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TComboSMEdit;
class TSMEdit;

namespace TDBVar {
struct PartnerFormRequest;
}

// "供应商档案": suppliers one after another from the menu, or one supplier
// new, modified or audited for a list, a picker or a bill.
class TSupplierComIn_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TSupplierComIn_F(const QString& instanceName, QWidget* parent = nullptr);

    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnQryClick();
    void btnBatAddClick();

    void ShowSupplierRecord(const QString& recordSql);
    void SetOprHint(const QString& word);
    bool ValidateEntry();
    // The own number of the supply type and province, when both are known.
    void SuggestSupplySelfNo();
    void ApplyRequest(const TDBVar::PartnerFormRequest& request);

    QChar Mode = QLatin1Char('0');
    QString LastSupplyType;
    QString LastProvince;

    TSMEdit* eSupplierCom_ID;
    TSMEdit* eSupplySelf_ID;
    TComboSMEdit* eSupplyType_ID;
    TComboSMEdit* eProvince_ID;
    QLabel* eSupplyType_Name;
    QLabel* eProvince_Name;
    TSMEdit* eSupplierCom_Name;
    TSMEdit* eS_Abbr;
    TSMEdit* ePostNo;
    TComboSMEdit* eStartCo_Date;
    QComboBox* eCode_Status;
    QComboBox* eAudit_SState;
    QDateEdit* eGSPEnd_Date;
    QDateEdit* ePermitEnd_Date;
    QDateEdit* eLicenseEnd_Date;
    QDateEdit* eImPower_Date;
    QLabel* pOprHint;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnQry;
    QPushButton* btnBatAdd;

    QWidget* field(const QString& column) const { return fields_.value(column); }
    QString text(const QString& column) const;
    void setText(const QString& column, const QString& value);
    partners::SupplierValues enteredValues() const;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    void FormCreate();
    void setEntryEnabled(bool enabled, bool clear);
    bool ownNumbers() const;

    QMap<QString, QWidget*> fields_;
    // The borrowed-money pseudo-supplier keeps its own number.
    bool fixedSelfNo_ = false;
};
