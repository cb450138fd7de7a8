#pragma once

#include "platform/sys/Clock.h"

// A clock that stands still at the given moment while it is installed.
class FixedClock final : public sys::Clock {
  public:
    explicit FixedClock(QDateTime at) : at_(std::move(at)) { sys::setClock(this); }
    ~FixedClock() override { sys::setClock(nullptr); }
    QDateTime now() const override { return at_; }

  private:
    QDateTime at_;
};
