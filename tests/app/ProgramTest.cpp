// Starts the real program as a product would be started, offscreen, and
// checks that it reaches its main window and shuts down cleanly.

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QProcessEnvironment programEnvironment(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUQSOFT_HOME", home);
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

} // namespace

// Starts the program, waits for its main window, asks it to quit; the
// program's output.
QByteArray runUntilMainWindow(const QString& home) {
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(ZQ_BIN_DIR) + "/kestrix", {});
    EXPECT_TRUE(program.waitForStarted(patientWaitMs));
    QByteArray output;
    while (!output.contains("main window shown") && program.waitForReadyRead(patientWaitMs))
        output += program.readAll();
    EXPECT_TRUE(output.contains("main window shown")) << output.toStdString();
    ::kill(pid_t(program.processId()), SIGTERM);
    EXPECT_TRUE(program.waitForFinished(patientWaitMs));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    return output + program.readAll();
}

TEST(Program, FirstStartMakesTheDatabaseAndEveryStartWritesSettingsBack) {
    QTemporaryDir temp;
    const QString home = temp.path() + '/';
    writeFile(home + "APara.ini", "[Hold]\nHd1=  \nHd5=FB\n");
    writeFile(home + "kestrix.ini", "[Connect]\nDS=(local)\nDN=kestrix\n");

    const QByteArray first = runUntilMainWindow(home);
    EXPECT_TRUE(QFile::exists(home + "Data/kestrix.fdb"));
    EXPECT_TRUE(first.contains("v7.6.0 F ")) << first.toStdString();
    const QByteArray apara = readFile(home + "APara.ini");
    EXPECT_TRUE(apara.contains("Hd1=1\n")) << apara.toStdString();
    EXPECT_TRUE(readFile(home + "kestrix.ini").contains("DS=127.0.0.1\n"));

    const QDateTime made = QFileInfo(home + "Data/kestrix.fdb").birthTime();
    const QByteArray second = runUntilMainWindow(home);
    EXPECT_FALSE(second.contains("无法建立数据库")) << second.toStdString();
    EXPECT_EQ(QFileInfo(home + "Data/kestrix.fdb").birthTime(), made)
        << "the second start opens the same file";
}
