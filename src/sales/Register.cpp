#include "sales/Register.h"

#include "core/ports/Bindings.h"
#include "sales/ChangeCasher/ChangeCasher.h"

void registerSales() {
    bindings().forms.add({"TChangeCasher_F"}, [] { return std::make_unique<TChangeCasher_F>(); });
}
