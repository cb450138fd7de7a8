/*
 * Fills the shared bindings table with the document layer's functions, so code that only reaches
 * bindings() can call them.
 */
#include "documents/Register.h"

#include "core/ports/Bindings.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"

void registerDocuments() {
    Bindings& b = bindings();
    b.overdueHoldsExpiry = TDBVar::LapseOverdueHolds;
    b.companyNumberFormats = TDBVar::ReadCompanyNumberFormats;
    b.openStockInBill = TDBVar::BrowseStockInBill;
    b.openStockOutBill = TDBVar::BrowseStockOutBill;
    // Turns the optional result into the out-parameter form: when nothing is found, held keeps
    // whatever value the caller passed in.
    b.heldNum = [](const QString& itemId, const QString& storeId, const QString& paperNo,
                   const QString& paperLabel, QString& held) {
        if (const std::optional<QString> found = TDBVar::GetHeldNum(itemId, storeId, paperNo, paperLabel))
            held = *found;
    };
}
