// The main of every test executable: a QApplication (offscreen unless a
// platform was chosen), ZQ_TEST_DATA naming the folder of test data files
// unless it is set, message and file-dialog ports that fail on any
// unexpected box or dialog, and an empty current folder that must stay empty:
// a file written by a relative path (a program folder the test left empty)
// would land wherever the tests were started, the checkout too. (Tests of
// core and later also start with nothing bound: see ResetBindings.cpp.)

#include "platform/ui/Application.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cstdio>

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
    const QTemporaryDir current;
    QDir::setCurrent(current.path());
    const int failed = RUN_ALL_TESTS();
    const QStringList written =
        QDir(current.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (written.isEmpty())
        return failed;
    std::fprintf(stderr, "written into the current folder instead of a test's own: %s\n",
                 qPrintable(written.join(", ")));
    return 1;
}
