#include "purchasing/Register.h"

#include "core/ports/Bindings.h"
#include "purchasing/InMemo/OpeningStockSupplier.h"

void registerPurchasing() {
    bindings().openingStockSupplier = TDBVar::EnsureOpeningStockSupplier;
}
