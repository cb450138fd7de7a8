#include "sales/Register.h"

#include "core/ports/Bindings.h"
#include "sales/Devices/PosReceipt.h"

void registerSales() {
    bindings().posStylePreview = sales::writePosStylePreview;
}
