#include "app/Program.h"

#include "app/TermSignal.h"
#include "codes/Register.h"
#include "core/Register.h"
#include "core/dialogs/QtMessagePort.h"
#include "core/records/Products.h"
#include "core/records/TrSetup.h"
#include "core/startup/DataModule.h"
#include "core/startup/StartBmp.h"
#include "core/startup/StartupQueries.h"
#include "core/startup/SystemParameters.h"
#include "core/workstation/ErrorLog.h"
#include "documents/Register.h"
#include "finance/Register.h"
#include "goods/Register.h"
#include "inventory/Register.h"
#include "maint/Register.h"
#include "partners/Register.h"
#include "platform/sys/Workstation.h"
#include "platform/ui/Application.h"
#include "printing/Register.h"
#include "purchasing/Register.h"
#include "reports/Register.h"
#include "sales/Register.h"
#include "schema/Register.h"
#include "shell/Main/Main.h"
#include "shell/Register.h"
#include "shell/login/LoginForm.h"

#include <QApplication>

#include <cstdio>

void registerSubsystems() {
    registerCore();
    registerSchema();
    registerShell();
    registerMaint();
    registerDocuments();
    registerCodes();
    registerGoods();
    registerPartners();
    registerPurchasing();
    registerSales();
    registerInventory();
    registerFinance();
    registerPrinting();
    registerReports();
}

int runSession() {
    // The login makes the main window; closing the login without a login
    // ends the program. The login does not compose the window's caption: it
    // is the application title.
    std::unique_ptr<TMain_F> mainWindow;
    shell::setMainWindowMaker([&mainWindow] {
        if (TrSetup.MainCaption.isEmpty())
            TrSetup.MainCaption = ui::applicationTitle();
        mainWindow = std::make_unique<TMain_F>();
        return mainWindow.get();
    });
    quitOnTerminationSignals();
    qInfo("zuqsoft: login form shown: %s", qUtf8Printable(ui::applicationTitle()));
    int exitCode = 0;
    if (shell::runLogin(shell::LoginUse::First) && mainWindow && !ui::terminationRequested()) {
        qInfo("zuqsoft: main window shown: %s", qUtf8Printable(mainWindow->windowTitle()));
        exitCode = QApplication::exec();
    }
    shell::setMainWindowMaker({});
    return exitCode;
}

int runProgram(int argc, char** argv) {
    // A window program reads no console. The database engine prompts on
    // standard input when a backup ends early; it must read an end of file
    // there, not wait for a terminal nobody watches.
    if (!std::freopen("/dev/null", "r", stdin))
        qWarning("zuqsoft: standard input stays open");
    ui::preferChineseDates();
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
    dataModule.restarted = QCoreApplication::arguments().contains(restartedRunArgument);
    int exitCode = 1;
    try {
        dataModule.ACDMCreate(executable);
    } catch (const std::exception& e) {
        TMVars::ReportFailure(QString::fromUtf8(e.what()));
        ui::requestTermination();
    }
    splash.reset();

    if (!ui::terminationRequested())
        exitCode = runSession();
    dataModule.DataModuleDestroy();
    return exitCode;
}
