#include "sales/Register.h"

#include "core/ports/Bindings.h"

void registerSales() {}
