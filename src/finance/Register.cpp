#include "finance/Register.h"

#include "core/ports/Bindings.h"

void registerFinance() {}
