#include "app/Program.h"

#include "app/PlaceholderMain.h"
#include "app/TermSignal.h"
#include "core/Register.h"
#include "core/dialogs/QtMessagePort.h"
#include "core/records/MVarsState.h"
#include "core/records/Products.h"
#include "core/sql/ValueQueries.h"
#include "core/startup/DataModule.h"
#include "core/startup/StartBmp.h"
#include "core/startup/StartupQueries.h"
#include "core/startup/SystemParameters.h"
#include "core/workstation/ErrorLog.h"
#include "platform/sys/Workstation.h"
#include "platform/ui/Application.h"
#include "schema/Register.h"
#include "shell/Register.h"

#include <QApplication>

#include <cstdio>

namespace {

// What the login will do once it exists: the server's date, and the
// structure check, which loads the system parameters and brings an older
// database (a new one holds the installed base only) up to the current
// structure. The login's upgrade flag stays off: there is no login form to
// show the progress in.
void prepareSession(TDM_F& dataModule) {
    if (!dataModule.connected())
        return;
    TMVars::state().ServerDateText = TMVars::GetServerDateText();
    dataModule.EnsureDatabaseStructure();
}

} // namespace

void registerSubsystems() {
    registerCore();
    registerSchema();
    registerShell();
}

int runProgram(int argc, char** argv) {
    // A window program reads no console. The database engine prompts on
    // standard input when a backup ends early; it must read an end of file
    // there, not wait for a terminal nobody watches.
    if (!std::freopen("/dev/null", "r", stdin))
        qWarning("zuqsoft: standard input stays open");
    QApplication app(argc, argv);
    ui::setupApplication();
    QtMessagePort messagePort;
    ui::setMessages(&messagePort);
    registerSubsystems();

    // The product follows the name the program was started by (a product
    // link), not the file the link points to.
    const QString executable = QString::fromLocal8Bit(argv[0]);
    const QString productCode = TMVars::GetProductCode(executable);
    ui::setApplicationTitle(Products::DisplayName(productCode));

    auto splash = std::make_unique<TStartBmp_F>();
    splash->FormCreate(sys::workstationFolder(productCode), productCode);
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    TDM_F dataModule;
    int exitCode = 1;
    try {
        dataModule.ACDMCreate(executable);
        if (!ui::terminationRequested())
            prepareSession(dataModule);
    } catch (const std::exception& e) {
        TMVars::ReportFailure(QString::fromUtf8(e.what()));
        ui::requestTermination();
    }
    splash.reset();

    if (!ui::terminationRequested()) {
        PlaceholderMain mainWindow;
        mainWindow.show();
        quitOnTerminationSignals();
        qInfo("zuqsoft: main window shown: %s", qUtf8Printable(mainWindow.windowTitle()));
        exitCode = QApplication::exec();
    }
    dataModule.DataModuleDestroy();
    return exitCode;
}
