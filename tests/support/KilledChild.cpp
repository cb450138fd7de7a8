/*
 * Runs this test binary again as a child process so a test can be killed at a chosen moment, and
 * gives the child side its signal. The parent reads the child's output until it holds the ready
 * line, the child ends or the patient wait runs out, and kills it in every case.
 */
#include "support/KilledChild.h"

#include "support/Waits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <future>

QByteArray RunChildUntilReadyAndKill(const QString& test, const char* variable, const QString& value) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(variable), value);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    QByteArray output;
    QDeadlineTimer deadline(patientWaitMs);
    // Reads in slices of up to a second, so a child that already ended or never says ready does
    // not hold the parent past the deadline.
    while (!output.contains("ready\n") && child.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        child.waitForReadyRead(1000);
        output += child.readAllStandardOutput();
    }
    child.kill();
    child.waitForFinished(patientWaitMs);
    return output;
}

void SayReadyAndWaitToBeKilled() {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    // The future of a promise that is never set blocks for good, so only the parent's kill ends
    // the child.
    std::promise<void>().get_future().wait();
    std::abort(); // never reached: the parent kills the child
}
