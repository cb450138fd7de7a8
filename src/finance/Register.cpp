#include "finance/Register.h"

#include "core/ports/Bindings.h"
#include "finance/GoAmt/GoAmt.h"
#include "finance/SupplierGet/SupplierGet.h"
#include "finance/SupplyIn/SupplyIn.h"

void registerFinance() {
    // The menu's windows under their instance names; the saved-receipt and
    // saved-payment openers' modal windows under the class names.
    bindings().forms.add({"SupplyIn_F"}, [] { return std::make_unique<TSupplyIn_F>("SupplyIn_F"); });
    bindings().forms.add({"TSupplyIn_F"}, [] { return std::make_unique<TSupplyIn_F>(); });
    bindings().forms.add({"GoAmt_F"}, [] { return std::make_unique<TGoAmt_F>("GoAmt_F"); });
    bindings().forms.add({"TGoAmt_F"}, [] { return std::make_unique<TGoAmt_F>(); });
    bindings().forms.add({"SupplierGet_F"}, [] { return std::make_unique<TSupplierGet_F>("SupplierGet_F"); });
}
