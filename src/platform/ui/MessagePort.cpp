#include "platform/ui/MessagePort.h"

#include <QtGlobal>

namespace ui {

namespace {
MessagePort* currentMessages = nullptr;
} // namespace

MessagePort& messages() {
    if (!currentMessages)
        qFatal("no message port installed");
    return *currentMessages;
}

void setMessages(MessagePort* port) {
    currentMessages = port;
}

} // namespace ui
