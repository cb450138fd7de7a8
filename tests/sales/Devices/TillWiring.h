#pragma once

#include "core/records/SysPara.h"
#include "sales/Devices/PosDevices.h"

#include <QString>

// A till wired as a cashier's desk is: the receipt printer and the cash
// drawer on one port, the customer display on another, a receipt of style 1
// on 55 mm paper printed after every save, and each device write bounded by
// a short wait. The wait is the process's: restoreTillWait() gives it back.
inline void wireTill(const QString& printerPort, const QString& displayPort) {
    sales::forgetDisplayWarning();
    sales::setDeviceWaitMs(1000);
    TSysPara.LPTPort = printerPort;
    TSysPara.CashBoxPort = printerPort;
    TSysPara.CashBoxNotNullLine = "Y";
    TSysPara.PrintPOSAfterSave = "Y";
    TSysPara.PosSelStyle = "1";
    TSysPara.PosPageWidth = "55mm";
    TSysPara.PosCopys = "1";
    TSysPara.UseClientScreen = "Y";
    TSysPara.ClientScreenPort = displayPort;
}

inline void restoreTillWait() {
    sales::setDeviceWaitMs(5000);
}
