#include "documents/Register.h"

#include "core/ports/Bindings.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"

void registerDocuments() {
    Bindings& b = bindings();
    b.overdueHoldsExpiry = TDBVar::LapseOverdueHolds;
    b.companyNumberFormats = TDBVar::ReadCompanyNumberFormats;
}
