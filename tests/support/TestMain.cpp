// The main of every test executable: a QApplication (offscreen unless a
// platform was chosen), ZQ_TEST_DATA naming the folder of test data files
// unless it is set, message and file-dialog ports that fail on any
// unexpected box or dialog, and every test starting with nothing bound.

#include "core/ports/Bindings.h"
#include "platform/ui/Application.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"

#include <QApplication>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Every test starts from the reset bindings: a fake a test installs goes with
// the test.
class ResetBindings final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { resetBindings(); }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZQ_TEST_DATA"))
        qputenv("ZQ_TEST_DATA", ZQ_TEST_DATA_DIR);
    QApplication app(argc, argv);
    ui::setupApplication();
    ScriptedMessages strict;
    ui::setMessages(&strict);
    ScriptedFileDialogs strictDialogs;
    ui::setFileDialogs(&strictDialogs);
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetBindings);
    return RUN_ALL_TESTS();
}
