// The main of every test executable: a QApplication (offscreen unless a
// platform was chosen), ZQ_TEST_DATA naming the folder of test data files
// unless it is set, message and file-dialog ports that fail on any
// unexpected box or dialog. (Tests of core and later also start with nothing
// bound: see ResetBindings.cpp.)

#include "platform/ui/Application.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"

#include <QApplication>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
