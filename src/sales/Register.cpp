#include "sales/Register.h"

#include "core/ports/Bindings.h"
#include "sales/Devices/PosDevices.h"

void registerSales() {
    bindings().openCashBox = sales::openCashBox;
    bindings().clientScreen = sales::showOnClientScreen;
}
