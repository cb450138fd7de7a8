#pragma once

#include "documents/BillEntry/EntryPorts.h"
#include "sales/PaperEntry/PaperEntryForm.h"

// The quotation (报价单): the sales document entry form on aOutPrice, with
// its number, its save statements and its printed price list. The menu
// opens it as "OutPrice_F"; the quotation opener creates it by class name.
class TOutPrice_F : public salesdoc::PaperEntryForm, public OutPricePort {
    Q_OBJECT
  public:
    explicit TOutPrice_F(const QString& instanceName = QStringLiteral("TOutPrice_F"),
                         QWidget* parent = nullptr);

    // The quotation's names of the template's document controls.
    QDateEdit* const ePrice_Date;
    TSMEdit* const ePrice_No;
    QLabel* const ePrice_State;
    TComboSMEdit* const ePrice_Name;

    void CacuPriceSum() override;
    // "打印价目表&B": the last saved quotation in new mode, else the one shown.
    void btnOutPriceClick();

  protected:
    QString NumberPreviewSql(const QDate& date) const override;
    TDBVar::BillSaveRequest BuildSaveRequest() override;
};
