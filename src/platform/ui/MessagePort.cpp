#include "platform/ui/MessagePort.h"

#include <QtGlobal>

namespace ui {

namespace {
MessagePort* current = nullptr;
} // namespace

MessagePort& messages() {
    if (!current)
        qFatal("no message port installed");
    return *current;
}

void setMessages(MessagePort* port) {
    current = port;
}

} // namespace ui
