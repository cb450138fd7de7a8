// Starts the real program as a product would be started, offscreen, and
// checks that it reaches its login form and shuts down cleanly.

#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "core/startup/DataModule.h"
#include "core/startup/StartBmp.h"
#include "maint/Backup/Backup.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Application.h"
#include "schema/Register.h"
#include "schema/upgrade/UpgradeChain.h"
#include "support/ScriptedMessages.h"
#include "support/db/TemplateDatabases.h"

#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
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

// A value of the extended parameters, read from the database file.
QString paraValue(const QString& file, const QString& id) {
    QString value;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", "program-test");
        database.setDatabaseName(file);
        database.setUserName("SYSDBA");
        database.setPassword("masterkey");
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec("select Para_Name from sPaEx where Para_ID='" + id + "'") && query.next())
                value = query.value(0).toString().trimmed();
        }
    }
    QSqlDatabase::removeDatabase("program-test");
    return value;
}

QString structureVersion(const QString& file) {
    return paraValue(file, "DBStruct_ID");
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

// This test process started as the program from the workstation folder (and
// HOME in it, as the program's children have it), up to its login.
class RunHere {
  public:
    explicit RunHere(const QString& home)
        : savedHome_(qgetenv("ZUQSOFT_HOME")), savedUserHome_(qgetenv("HOME")) {
        qputenv("ZUQSOFT_HOME", home.toLocal8Bit());
        qputenv("HOME", home.toLocal8Bit());
        dataModule.ACDMCreate(QStringLiteral(ZQ_BIN_DIR) + "/kestrix");
    }
    ~RunHere() {
        TMVars::state().Connection.close();
        TMVars::resetState();
        ui::clearTerminationRequest();
        qputenv("ZUQSOFT_HOME", savedHome_);
        qputenv("HOME", savedUserHome_);
    }
    TDM_F dataModule;

  private:
    QByteArray savedHome_;
    QByteArray savedUserHome_;
};

// A start of the program inside this test from the same workstation folder,
// which is expected to end the start; the texts of the boxes it showed.
QStringList startHereToo(const QString& home) {
    QStringList shown;
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    RunHere second(home);
    EXPECT_TRUE(ui::terminationRequested());
    for (const auto& box : messages.port.shown)
        shown << box.text;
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

namespace {

// A workstation folder whose database is a copy of the new pharmacy database.
void prepareWorkstation(const QString& home) {
    writeFile(home + "APara.ini", "[Hold]\nHd5=FB\n");
    writeFile(home + "kestrix.ini", "[Connect]\nDS=(local)\nDN=kestrix\n");
    ASSERT_EQ(testdb::ensureTemplates(), QString());
    ASSERT_TRUE(QDir().mkpath(home + "Data"));
    ASSERT_TRUE(QFile::copy(testdb::templatePath(testdb::Group::Drug), home + "Data/kestrix.fdb"));
    QFile::setPermissions(home + "Data/kestrix.fdb", QFile::ReadOwner | QFile::WriteOwner);
}

// Starts what the program starts as a child of the test, its output merged,
// so that the test sees the new run; ends it with SIGTERM. The child inherits
// the files open here, as Qt's detached start does.
class ChildShell final : public sys::Shell {
  public:
    ChildShell() {
        program.setProcessChannelMode(QProcess::MergedChannels);
        sys::setShell(this);
    }
    ~ChildShell() override {
        sys::setShell(nullptr);
        end();
    }
    bool openUrl(const QString&) override { return false; }
    bool startDetached(const QString& path, const QStringList& arguments) override {
        program.start(path, arguments);
        return program.waitForStarted(patientWaitMs);
    }
    bool copyFile(const QString&, const QString&) override { return false; }
    void end() {
        if (program.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(program.processId()), SIGTERM);
        EXPECT_TRUE(program.waitForFinished(patientWaitMs));
        EXPECT_EQ(program.exitCode(), 0);
    }

    QProcess program;
};

} // namespace

// The restore ends the run that made it and starts the program anew, which
// opens the restored database at once: the run that ends lets go of it first.
TEST(Program, ARestoreStartsTheProgramAgainOnTheDataAsBackedUp) {
    QTemporaryDir temp;
    const QString home = temp.path() + '/';
    prepareWorkstation(home);
    ChildShell shell;
    {
        ScriptedMessagesScope messages;
        RunHere run(home);
        ASSERT_TRUE(run.dataModule.connected());
        ASSERT_TRUE(
            TMVars::ExecSQL("insert into sPaEx(Para_ID,Para_Name) values('RestoreCheck','backed up')"));
        ASSERT_TRUE(TDBVar::BackupDatabase(home + "mine.datf", false));
        ASSERT_TRUE(TMVars::ExecSQL("update sPaEx set Para_Name='changed' where Para_ID='RestoreCheck'"));
        messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(TDBVar::RestoreDatabase(home + "mine.datf", true));
        EXPECT_EQ(messages.port.shown.value(0).text, "恢复成功，需要重新登录，请点击确定");
    }
    const QByteArray output = outputUntilLogin(shell.program);
    EXPECT_TRUE(output.contains("login form shown")) << output.toStdString();
    shell.end();
    EXPECT_EQ(paraValue(home + "Data/kestrix.fdb", "RestoreCheck"), "backed up");
    EXPECT_FALSE(QFile::exists(home + "error.log")) << readFile(home + "error.log").toStdString();
}

// A restarted run that finds the database still held waits, saying so, and
// goes on to its login once the run before lets go.
TEST(Program, ARestartedRunWaitsUntilTheRunBeforeLetsGoOfTheDatabase) {
    QTemporaryDir temp;
    const QString home = temp.path() + '/';
    prepareWorkstation(home);
    ChildShell shell;
    QByteArray output;
    {
        RunHere before(home);
        ASSERT_TRUE(before.dataModule.connected());
        // As the desktop's shell starts it: the database file held here is
        // not handed down.
        sys::keepOpenFilesFromChildren();
        shell.startDetached(QStringLiteral(ZQ_BIN_DIR) + "/kestrix", {restartedRunArgument});
        while (!output.contains("waiting for the run before") &&
               shell.program.waitForReadyRead(patientWaitMs))
            output += shell.program.readAll();
        ASSERT_TRUE(output.contains("waiting for the run before")) << output.toStdString();
        TDM_F::ReleaseDatabase();
    }
    output += outputUntilLogin(shell.program);
    EXPECT_TRUE(output.contains("login form shown")) << output.toStdString();
    shell.end();
    EXPECT_FALSE(QFile::exists(home + "error.log")) << readFile(home + "error.log").toStdString();
}

namespace {

// The texts a label shows each time it is painted, repeats left out.
class PaintedTexts final : public QObject {
  public:
    explicit PaintedTexts(QLabel* label) : label_(label) { label->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && (texts.isEmpty() || texts.last() != label_->text()))
            texts << label_->text();
        return false;
    }
    QStringList texts;

  private:
    QLabel* label_;
};

} // namespace

// The first start makes the database on the one GUI thread: the splash
// shows each phase, and what it is building, while it works.
TEST(Program, TheFirstStartShowsOnTheSplashWhatItBuilds) {
    QTemporaryDir temp;
    const QString home = temp.path() + '/';
    writeFile(home + "APara.ini", "[Hold]\nHd5=FB\n");
    writeFile(home + "kestrix.ini", "[Connect]\nDS=(local)\nDN=kestrix\n");
    registerSchema();
    TStartBmp_F splash;
    splash.FormCreate(home, "kestrix");
    splash.show();
    PaintedTexts painted(splash.lStep);
    {
        ScriptedMessagesScope messages;
        RunHere run(home);
        ASSERT_TRUE(run.dataModule.connected());
    }
    const auto firstIndex = [&painted](const QString& start) {
        for (qsizetype i = 0; i < painted.texts.size(); ++i)
            if (painted.texts[i].startsWith(start))
                return i;
        return qsizetype(-1);
    };
    const QStringList order = {"正在建立数据库……", "正在建立数据库：", "正在检查数据库结构……",
                               "正在检查数据库结构：", "正在连接数据库……"};
    qsizetype previous = -1;
    for (const QString& start : order) {
        const qsizetype at = firstIndex(start);
        EXPECT_GT(at, previous) << start.toStdString() << " in " << painted.texts.join(" | ").toStdString();
        previous = std::max(previous, at);
    }
}
