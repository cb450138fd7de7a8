#pragma once

#include "core/dialogs/ChildForm.h"
#include "partners/ClientIn/ClientInSql.h"

#include <QChar>
#include <QMap>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTabWidget;
class TComboSMEdit;
class TCustomSMEdit;
class TSMEdit;

namespace TDBVar {
struct PartnerFormRequest;
}

// "客户档案": the entry of clients and members, one after another from the
// menu, or one client new, modified or audited for a list, a picker or a bill.
class TClientIn_F : public ChildForm {
    Q_OBJECT
  public:
    explicit TClientIn_F(const QString& instanceName, QWidget* parent = nullptr);

    void btnAddClick();
    void btnOKClick();
    void btnCancelClick();
    void btnQryClick();
    void btnBatAddClick();

    // The current row of an open client view into the fields.
    void ShowClientRecord(const QString& recordSql);
    // word + "记录" in the hint; an empty word goes back to idle.
    void SetOprHint(const QString& word);
    // Checks in their order; the first failure is told, focused and false.
    bool ValidateEntry();
    void SuggestMemberCardNo();
    void ApplyClientTypePage();
    // The opener's request applied: caption, mode, record, locks.
    void ApplyRequest(const TDBVar::PartnerFormRequest& request);

    // '0' idle, 'A' new, 'E' modify or audit.
    QChar Mode = QLatin1Char('0');
    QString DefaultClientType;
    QString DefaultCardType;

    TSMEdit* eClient_ID;
    TComboSMEdit* eClientType_ID;
    TComboSMEdit* eCardType_ID;
    TComboSMEdit* eProvince_ID;
    TComboSMEdit* eCity_ID;
    TComboSMEdit* eBalanceMode_ID;
    TComboSMEdit* eCertifiType_ID;
    TSMEdit* eClient_Name;
    TSMEdit* eC_Abbr;
    TSMEdit* eLeaguerCard_Pre;
    TSMEdit* eLeaguer_Card;
    TSMEdit* ePact_Prefix;
    TSMEdit* ePostNo;
    TSMEdit* eIDcard;
    TComboSMEdit* eBirthDay;
    TComboSMEdit* eEnrollmentBeg_Date;
    TComboSMEdit* eEnrollmentEnd_Date;
    TComboSMEdit* eStartCo_Date;
    QComboBox* eSex;
    QComboBox* eBirth_Cal;
    QComboBox* eCode_Status;
    QComboBox* eAudit_CState;
    QComboBox* eTick_Level;
    QComboBox* eAgio_Rate;
    QCheckBox* cbUn_Invoice;
    QDateEdit* eGSPEnd_Date;
    QDateEdit* ePermitEnd_Date;
    QDateEdit* eLicenseEnd_Date;
    QTabWidget* pcClient;
    QLabel* pOprHint;
    QPushButton* btnAdd;
    QPushButton* btnModify;
    QPushButton* btnDel;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnExit;
    QPushButton* btnQry;
    QPushButton* btnBatAdd;
    QPushButton* btnClientProperty;

    // The entry field of a column, null for none.
    QWidget* field(const QString& column) const { return fields_.value(column); }
    // The name panel of a code column.
    QLabel* namePanel(const QString& column) const { return names_.value(column); }
    QString text(const QString& column) const;
    void setText(const QString& column, const QString& value);
    // What a save writes, before the database kind's adjustments.
    partners::ClientValues enteredValues() const;

  protected:
    bool closeQuery() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void build();
    void FormCreate();
    void clientTypeChanged();
    void cardTypeChanged();
    void setEntryEnabled(bool enabled, bool clear);
    bool saveNew(partners::ClientValues values);
    bool saveChanges(partners::ClientValues values);
    bool duplicateStops(const QString& clientId, const QString& card, const QString& name);
    bool cardShown() const;
    bool pactShown() const;
    void fail(QWidget* control, const QString& message, bool error = false);

    QMap<QString, QWidget*> fields_;
    QMap<QString, QLabel*> names_;
    QString shownCard_; // the card number the shown client had
};

namespace ui {
class Form;
}
namespace partners {
// The modal run of the record forms the openers ask for; tests replace it.
extern std::function<void(ui::Form& form)> RunRecordForm;
} // namespace partners
