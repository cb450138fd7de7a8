// Compiled into every test executable of core and later (an interface source
// of zq_testsupport), so its listener is registered before main runs: every
// test starts from the reset bindings, and a fake a test installs goes with
// the test.

#include "core/ports/Bindings.h"

#include <gtest/gtest.h>

namespace {

class ResetBindings final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { resetBindings(); }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBindings);
    return true;
}();

} // namespace
