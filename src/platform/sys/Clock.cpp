#include "platform/sys/Clock.h"

namespace sys {

namespace {

class SystemClock final : public Clock {
  public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

const SystemClock systemClock;
const Clock* current = &systemClock;

} // namespace

const Clock& clock() {
    return *current;
}

void setClock(const Clock* replacement) {
    current = replacement ? replacement : &systemClock;
}

} // namespace sys
