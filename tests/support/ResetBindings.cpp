// Compiled into every test executable of core and later (an interface source
// of zq_testsupport), so its listener is registered before main runs: every
// test starts from the reset bindings, and a fake a test installs goes with
// the test. A test that names no workstation keeps the files the program
// writes to its system folder (grid layouts, exports) in a folder of its own
// process, never in the file system's root.

#include "core/ports/Bindings.h"
#include "core/records/TrSetup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ResetBindings final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        resetBindings();
        static QTemporaryDir systemFolder;
        if (TrSetup.SystemFolder.isEmpty())
            TrSetup.SystemFolder = systemFolder.path();
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBindings);
    return true;
}();

} // namespace
