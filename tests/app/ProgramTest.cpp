// Starts the real program as a product would be started, offscreen, and
// checks that it reaches its login form and shuts down cleanly.

#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/startup/DataModule.h"
#include "platform/ui/Application.h"
#include "schema/upgrade/UpgradeChain.h"
#include "support/ScriptedMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <gtest/gtest.h>

#include <csignal>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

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

// Starts the program, waits for its login form, asks it to quit; the
// program's output.
QByteArray runUntilLogin(const QString& home) {
    QProcess program;
    program.setProcessEnvironment(programEnvironment(home));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(ZQ_BIN_DIR) + "/kestrix", {});
    EXPECT_TRUE(program.waitForStarted(patientWaitMs));
    QByteArray output;
    while (!output.contains("login form shown") && program.waitForReadyRead(patientWaitMs))
        output += program.readAll();
    EXPECT_TRUE(output.contains("login form shown")) << output.toStdString();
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

    const QByteArray first = runUntilLogin(home);
    EXPECT_TRUE(QFile::exists(home + "Data/kestrix.fdb"));
    EXPECT_TRUE(first.contains("v7.6.0 F ")) << first.toStdString();
    const QByteArray apara = readFile(home + "APara.ini");
    EXPECT_TRUE(apara.contains("Hd1=1\n")) << apara.toStdString();
    EXPECT_TRUE(readFile(home + "kestrix.ini").contains("DS=127.0.0.1\n"));

    const QDateTime made = QFileInfo(home + "Data/kestrix.fdb").birthTime();
    const QByteArray second = runUntilLogin(home);
    EXPECT_FALSE(second.contains("无法建立数据库")) << second.toStdString();
    EXPECT_EQ(QFileInfo(home + "Data/kestrix.fdb").birthTime(), made)
        << "the second start opens the same file";
}

namespace {

// Waits until the file is created in the folder (the folder must exist).
bool waitForCreation(const QString& folder, const QByteArray& name) {
    const int fd = inotify_init1(IN_NONBLOCK);
    inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_CREATE);
    bool seen = false;
    pollfd watch{fd, POLLIN, 0};
    while (!seen && poll(&watch, 1, 120000) > 0) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t length = read(fd, buffer, sizeof buffer);
        for (const char* at = buffer; length > 0 && at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            seen = seen || (event->len > 0 && name == event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(fd);
    return seen;
}

QString structureVersion(const QString& file) {
    QString version;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", "program-test");
        database.setDatabaseName(file);
        database.setUserName("SYSDBA");
        database.setPassword("masterkey");
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec("select Para_Name from sPaEx where Para_ID='DBStruct_ID'") && query.next())
                version = query.value(0).toString().trimmed();
        }
    }
    QSqlDatabase::removeDatabase("program-test");
    return version;
}

} // namespace

TEST(Program, AFirstStartKilledWhileBuildingLeavesNoDatabaseTheNextStartTrusts) {
    QTemporaryDir temp;
    const QString home = temp.path() + '/';
    writeFile(home + "APara.ini", "[Hold]\nHd5=FB\n");
    writeFile(home + "kestrix.ini", "[Connect]\nDS=(local)\nDN=kestrix\n");
    ASSERT_TRUE(QDir().mkpath(home + "Data"));

    QProcess program;
    program.setProcessEnvironment(programEnvironment(home));
    program.start(QStringLiteral(ZQ_BIN_DIR) + "/kestrix", {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const bool building = waitForCreation(home + "Data", "kestrix.fdb.building");
    const QString input =
        QFileInfo("/proc/" + QString::number(program.processId()) + "/fd/0").symLinkTarget();
    ::kill(pid_t(program.processId()), SIGKILL);
    program.waitForFinished(20000);
    ASSERT_TRUE(building) << "the new database is built under a temporary name";
    EXPECT_EQ(input, "/dev/null") << "the engine's console prompts must find no open input";
    EXPECT_FALSE(QFile::exists(home + "Data/kestrix.fdb"));

    runUntilLogin(home);
    EXPECT_FALSE(QFile::exists(home + "Data/kestrix.fdb.building"));
    EXPECT_EQ(structureVersion(home + "Data/kestrix.fdb"), QString::number(schema::currentStructureVersion));
}

namespace {

// Starts the program from the workstation folder, its output merged.
void startProgram(QProcess& program, const QString& home) {
    program.setProcessEnvironment(programEnvironment(home));
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(ZQ_BIN_DIR) + "/kestrix", {});
}

// The program's output up to its login form.
QByteArray outputUntilLogin(QProcess& program) {
    QByteArray output;
    while (!output.contains("login form shown") && program.waitForReadyRead(patientWaitMs))
        output += program.readAll();
    return output;
}

// A start of the program inside this test from the same workstation folder,
// which is expected to end the start; the texts of the boxes it showed.
QStringList startHereToo(const QString& home) {
    const QByteArray savedHome = qgetenv("ZUQSOFT_HOME");
    qputenv("ZUQSOFT_HOME", home.toLocal8Bit());
    QStringList shown;
    {
        ScriptedMessagesScope messages;
        messages.port.answer(ui::AnswerOk);
        TDM_F second;
        second.ACDMCreate(QStringLiteral(ZQ_BIN_DIR) + "/kestrix");
        EXPECT_TRUE(ui::terminationRequested());
        for (const auto& box : messages.port.shown)
            shown << box.text;
        TMVars::resetState();
        ui::clearTerminationRequest();
    }
    qputenv("ZUQSOFT_HOME", savedHome);
    return shown;
}

} // namespace

// A second start from the same workstation folder while the first makes the
// database: it waits for the first instead of taking the first's temporary
// file for a leftover, and then finds the database made and in use.
TEST(Program, ASecondFirstStartWaitsForTheDatabaseTheFirstMakes) {
    QTemporaryDir temp;
    const QString home = temp.path() + '/';
    writeFile(home + "APara.ini", "[Hold]\nHd5=FB\n");
    writeFile(home + "kestrix.ini", "[Connect]\nDS=(local)\nDN=kestrix\n");
    ASSERT_TRUE(QDir().mkpath(home + "Data"));
    QProcess first;
    startProgram(first, home);
    ASSERT_TRUE(waitForCreation(home + "Data", "kestrix.fdb.building"));

    QStringList made;
    bindings().databaseFileMaker = [&made](const QString& path, const QString&) {
        made << path;
        return QStringLiteral("a second database is not made");
    };
    EXPECT_EQ(startHereToo(home), QStringList({"数据库正在被本机的另一个程序使用！"}));
    EXPECT_TRUE(made.isEmpty());

    const QByteArray output = outputUntilLogin(first);
    EXPECT_TRUE(output.contains("login form shown")) << output.toStdString();
    EXPECT_FALSE(output.contains("无法建立数据库")) << output.toStdString();
    ::kill(pid_t(first.processId()), SIGTERM);
    EXPECT_TRUE(first.waitForFinished(patientWaitMs));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(structureVersion(home + "Data/kestrix.fdb"), QString::number(schema::currentStructureVersion));
    EXPECT_FALSE(QFile::exists(home + "Data/kestrix.fdb.building"));
}

TEST(Program, ASecondProgramOnTheEmbeddedDatabaseEndsWithAClearMessage) {
    QTemporaryDir temp;
    const QString home = temp.path() + '/';
    writeFile(home + "APara.ini", "[Hold]\nHd5=FB\n");
    writeFile(home + "kestrix.ini", "[Connect]\nDS=(local)\nDN=kestrix\n");
    QProcess first;
    startProgram(first, home);
    const QByteArray output = outputUntilLogin(first);
    ASSERT_TRUE(output.contains("login form shown")) << output.toStdString();

    EXPECT_EQ(startHereToo(home), QStringList({"数据库正在被本机的另一个程序使用！"}));
    EXPECT_TRUE(readFile(home + "error.log").contains("数据库正在被本机的另一个程序使用！"));
    ::kill(pid_t(first.processId()), SIGTERM);
    EXPECT_TRUE(first.waitForFinished(20000));
}
