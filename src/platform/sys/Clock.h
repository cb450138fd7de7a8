#pragma once

#include <QDate>
#include <QDateTime>

namespace sys {

// The time the program works with; tests install a fixed one.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The same moment in milliseconds since 1970 (UTC), for timing steps of
    // a loop: the system's clock reads it without the local time zone.
    virtual qint64 msecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
    QDate today() const { return now().date(); }
};

// The clock in use: the system's unless another was installed.
const Clock& clock();
// Installs a clock (not owned); nullptr restores the system's.
void setClock(const Clock* replacement);

} // namespace sys
