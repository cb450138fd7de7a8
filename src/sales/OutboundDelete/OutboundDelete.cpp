#include "sales/OutboundDelete/OutboundDelete.h"

namespace outbound {

bool DeleteOutboundRows(const OutboundDeleteTarget& target, QWidget* parent) {
    Q_UNUSED(target);
    Q_UNUSED(parent);
    return false;
}

bool ConvertOutboundFromPoints(QWidget* parent) {
    Q_UNUSED(parent);
    return false;
}

} // namespace outbound
