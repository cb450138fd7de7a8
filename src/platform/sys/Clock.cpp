/*
 * Hands out the clock in use through one pointer, which starts at a static system clock.
 */
#include "platform/sys/Clock.h"

namespace sys {

namespace {

class SystemClock final : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

const SystemClock systemClock;
// Never null, because setClock falls back to systemClock.
const Clock* currentClock = &systemClock;

} // namespace

const Clock& clock() {
    return *currentClock;
}

void setClock(const Clock* replacement) {
    currentClock = replacement ? replacement : &systemClock;
}

} // namespace sys
