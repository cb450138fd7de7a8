#pragma once

#include "printing/layouts/QRPact/OutListLine.h"

#include <QString>

// The sales delivery note prints the freight list's detail line under the
// same header rules (OutListLine.h); its placed items go by names of their
// own: "DeliveryLabel1" … and "DeliveryRule1" ….
namespace printing::layouts::delivery {

inline const outlist::LineNames& deliveryLineNames() {
    static const outlist::LineNames names{QStringLiteral("DeliveryLabel"), QStringLiteral("DeliveryRule")};
    return names;
}

inline QString deliveryLabelName(int index) {
    return deliveryLineNames().labelName(index);
}

} // namespace printing::layouts::delivery
