/*
 * Builds the quotation form on the shared paper entry form, pointing the quotation's control names
 * at the base form's controls and supplying its totals hook and number preview.
 */
#include "sales/OutPrice/OutPrice.h"

#include "documents/Numbering.h"
#include "platform/ui/HandlerGuard.h"

#include <QPushButton>

TOutPrice_F::TOutPrice_F(const QString& instanceName, QWidget* parent)
    : PaperEntryForm(salesdoc::Kind::Quotation, instanceName, parent), ePrice_Date(eDate), ePrice_No(eNo),
      ePrice_State(eState), ePrice_Name(eDuty) {
    // The price list button is connected only when present.
    if (btnOutPrice)
        connect(btnOutPrice, &QPushButton::clicked, this,
                [this] { ui::guarded([this] { btnOutPriceClick(); }); });
}

void TOutPrice_F::CacuPriceSum() {
    CacuLines();
}

QString TOutPrice_F::NumberPreviewSql(const QDate& date) const {
    return TDBVar::NextPriceNoSql(date);
}
