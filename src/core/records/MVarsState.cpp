#include "core/records/MVarsState.h"

#include "platform/sys/Clock.h"

namespace TMVars {

namespace {

State fresh() {
    State s;
    s.LoginDate = sys::clock().today();
    s.LoginDateText = s.LoginDate.toString(QStringLiteral("yyyy-MM-dd"));
    return s;
}

// Made on first use, so that the clock a test installs is the one read.
State& current() {
    static State s = fresh();
    return s;
}

} // namespace

State& state() {
    return current();
}

void resetState() {
    current() = fresh();
}

void SetLoginDate(const QDate& date) {
    current().LoginDate = date;
    current().LoginDateText = date.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace TMVars
