#include "sales/Register.h"

#include "core/ports/Bindings.h"
#include "sales/ChangeCasher/ChangeCasher.h"
#include "sales/Devices/PosDevices.h"
#include "sales/Devices/PosReceipt.h"

void registerSales() {
    bindings().posStylePreview = sales::writePosStylePreview;
    bindings().openCashBox = sales::openCashBox;
    bindings().clientScreen = sales::showOnClientScreen;
    bindings().forms.add({"TChangeCasher_F"}, [] { return std::make_unique<TChangeCasher_F>(); });
}
