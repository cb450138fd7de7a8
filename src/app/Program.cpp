#include "app/Program.h"

#include "app/PlaceholderMain.h"
#include "app/TermSignal.h"
#include "core/Products.h"
#include "core/QtMessagePort.h"
#include "core/Settings.h"
#include "core/StartBmp.h"
#include "core/StartupQueries.h"
#include "core/TrSetup.h"
#include "platform/ui/Application.h"

#include <QApplication>

int runProgram(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::setupApplication();
    QtMessagePort messagePort;
    ui::setMessages(&messagePort);

    // The product follows the name the program was started by (a product
    // link), not the file the link points to.
    const QString executable = QString::fromLocal8Bit(argv[0]);
    TMVars::InitSetupRecord(executable);
    ui::setApplicationTitle(Products::DisplayName(TrSetup.ProductCode));

    auto splash = std::make_unique<TStartBmp_F>();
    splash->FormCreate(TrSetup.ProgramFolder, TrSetup.ProductCode);
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    TDBVar::ReadSettingsFiles();
    TrSetup.Version = QStringLiteral("v7.6.0");
    splash.reset();
    if (ui::terminationRequested())
        return 1;

    PlaceholderMain mainWindow;
    mainWindow.show();
    quitOnTerminationSignals();
    qInfo("zuqsoft: main window shown");
    const int exitCode = QApplication::exec();

    TDBVar::WriteAParaSettings();
    return exitCode;
}
