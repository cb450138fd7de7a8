#pragma once

#include <QCoreApplication>
#include <QTimer>

// The program's restart calls QCoreApplication::exit with no loop running,
// which leaves every later event loop (a modal window's too) to return at
// once; one run of the application's loop clears that for the tests after.
inline void reopenEventLoops() {
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}
