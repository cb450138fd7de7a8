#include "platform/ui/MessagePort.h"

#include <QtGlobal>

namespace ui {

namespace {
MessagePort* currentMessages = nullptr;
// Per thread: a save on a thread of its own holds its lock there only.
thread_local int locksHeld = 0;
} // namespace

MessagePort& messages() {
    if (!currentMessages)
        qFatal("no message port installed");
    assertNoLockHeld("message box");
    return *currentMessages;
}

LockHeldScope::LockHeldScope() {
    ++locksHeld;
}

LockHeldScope::~LockHeldScope() {
    --locksHeld;
}

void assertNoLockHeld(const char* what) {
    Q_ASSERT_X(locksHeld == 0, what, "shown while other workstations wait for a lock this one holds");
    Q_UNUSED(what);
}

void setMessages(MessagePort* port) {
    currentMessages = port;
}

} // namespace ui
