/*
 * Drives the data module's start (ACDMCreate) and shut-down (DataModuleDestroy) against a scratch
 * workstation folder whose INI files choose the database kind, the server and the database name.
 * The fixture points the home environment variable at that folder and records every connect
 * through RecordingConnector. It records every embedded database the module asks for through the
 * databaseFileMaker binding and answers message boxes from a script. Its destructor restores the
 * variable, the shared state and the title. The helper classes use Linux facilities: inotify
 * counts file opens, the immutable attribute makes a folder refuse writes, flock imitates another
 * engine's lock, and a stepping clock gets through a wait quickly.
 */
#include "core/startup/DataModule.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "core/startup/StartBmp.h"
#include "core/startup/SystemParameters.h"
#include "core/workstation/Settings.h"
#include "platform/db/Connection.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/ui/Application.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Counts the opens of one file of a folder as the kernel reports them.
class OpenCounter {
  public:
    // The watch is on the folder, not the file, so events for every entry arrive, and opens()
    // keeps only those whose name matches.
    OpenCounter(const QString& folder, const QByteArray& name)
        : fd_(inotify_init1(IN_NONBLOCK)), name_(name) {
        inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenCounter() { close(fd_); }
    // Drains every queued event and adds the matches to a running total. The loop stops on the
    // first empty read because the descriptor is non-blocking.
    int opens() {
        // Each inotify_event ends in a name of variable length, so the buffer is aligned for the
        // struct and the events are walked by their own lengths.
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = read(fd_, buffer, sizeof buffer)) > 0) {
            for (const char* at = buffer; at < buffer + length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Events for the watched folder itself carry no name (len 0) and are skipped.
                if (event->len > 0 && name_ == event->name)
                    ++opens_;
                // Each event takes its fixed header plus len bytes of name, padding included.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return opens_;
    }

  private:
    int fd_;
    QByteArray name_;
    int opens_ = 0;
};

// Records the connections asked for and answers as told.
class RecordingConnector final : public TMVars::DatabaseConnector {
  public:
    // Registering in the constructor sends the data module's connect calls here.
    RecordingConnector() { bindings().connector = this; }
    bool connectSqlServer(const QString& text, QString& error) override {
        // Only the server part of the connection text is kept, so "SERVER={db-host}" is recorded
        // as "SQL db-host".
        attempts << "SQL " + text.section("SERVER={", 1).section('}', 0, 0);
        // The error is set even on success, and the outcome is steered only through succeed.
        error = refusal;
        return succeed;
    }
    bool connectFirebird(const db::FirebirdLocation& location, QString& error) override {
        attempts << "FB " + location.database;
        error = refusal;
        return succeed;
    }
    // Set it to false to make every connect fail with refusal as the reason.
    bool succeed = true;
    QString refusal = "unavailable";
    QStringList attempts;
};

class DataModule : public testing::Test {
  protected:
    // savedHome is read before the variable is pointed at the scratch folder, so the destructor
    // can put the old value back.
    DataModule() : savedHome(qgetenv("ZUQSOFT_HOME")) {
        qputenv("ZUQSOFT_HOME", ws.folder().toLocal8Bit());
        ui::setApplicationTitle("药店管理系统");
        // Stands in for database creation. It records "path product", leaves an empty file at the
        // path and returns an empty error text.
        bindings().databaseFileMaker = [this](const QString& path, const QString& product) {
            made << path + " " + product;
            QFile(path).open(QIODevice::WriteOnly);
            return QString();
        };
    }
    ~DataModule() override {
        qputenv("ZUQSOFT_HOME", savedHome);
        TMVars::resetState();
        ui::setApplicationTitle({});
    }
    // Starts the module as a program whose executable is named kestrix. That name becomes the
    // product code, and the tests write kestrix.ini as the product file.
    void start() { dataModule.ACDMCreate("/opt/zuqsoft/bin/kestrix"); }

    // Declared first, so the folder exists before the other members and is destroyed after them.
    TempWorkstation ws;
    QByteArray savedHome;
    ScriptedMessagesScope messages;
    RecordingConnector connector;
    QStringList made;
    // Declared last, so it is destroyed before the connector, the message scope and the folder it
    // uses.
    TDM_F dataModule;
};

} // namespace

// Hd5=FB picks the embedded Firebird database, DS is the local address and DN the database name.
// The first start therefore finds no Data/zuq.fdb and makes one.
TEST_F(DataModule, StartsInOrderAndMakesTheEmbeddedDatabaseOnFirstStart) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    ws.write("kestrix.ini", "[Connect]\nDS=127.0.0.1\nDN=zuq\n");
    start();

    EXPECT_EQ(TrSetup.ProductCode, "kestrix") << "the helpers come before the settings";
    EXPECT_EQ(TrSetup.Version, "v7.6.0");
    // The maker is handed a temporary ".building" name, and the file then appears under the final
    // name with no temporary left behind.
    EXPECT_EQ(made, QStringList({ws.path("Data/zuq.fdb.building") + " kestrix"}))
        << "made under a temporary name";
    EXPECT_TRUE(QFile::exists(ws.path("Data/zuq.fdb")));
    EXPECT_FALSE(QFile::exists(ws.path("Data/zuq.fdb.building")));
    EXPECT_EQ(connector.attempts, QStringList({"FB " + ws.path("Data/zuq.fdb")}));
    EXPECT_NE(TMVars::state().SharedQuery, nullptr);
    EXPECT_NE(TMVars::state().SharedQuery2, nullptr);
    // After a successful embedded start, the title gains the version and a trailing " F ".
    EXPECT_EQ(ui::applicationTitle(), QStringLiteral("药店管理系统 v7.6.0 F "));
    EXPECT_EQ(TSysPara.TitleWithVersion, QStringLiteral("药店管理系统 v7.6.0 F "));
    // A local server address makes the client not remote, while TitleRules shows that another host
    // name gives 'Y'.
    EXPECT_EQ(TrSetup.RemoteClient, QChar('N'));
}

TEST_F(DataModule, TitleRules) {
    // AppTitle replaces the base title only when IsApp_Title=Y. An empty AppTitle then leaves only
    // the blank and the version.
    struct Case {
        const char* localPara;
        const char* title;
    } cases[] = {
        {"", "药店管理系统 v7.6.0"},
        {"IsApp_Title=Y\n", "药店管理系统 v7.6.0"},
        {"IsApp_Title=Y\nAppTitle=康源大药房\n", "康源大药房 v7.6.0"},
        {"IsApp_Title=Y\nAppTitle=\n", " v7.6.0"},
        {"IsApp_Title=N\nAppTitle=康源大药房\n", "药店管理系统 v7.6.0"},
    };
    ws.write("kestrix.ini", "[Connect]\nDS=db-host\nDN=zuq\n");
    for (const Case& c : cases) {
        // The base title is set again in each round, so the previous round's result does not
        // become the next base.
        ui::setApplicationTitle("药店管理系统");
        ws.write("APara.ini", QByteArray("[LocalPara]\n") + c.localPara);
        start();
        EXPECT_EQ(ui::applicationTitle(), QString::fromUtf8(c.title)) << c.localPara;
        EXPECT_EQ(TrSetup.RemoteClient, QChar('Y'));
    }
}

// With the connect refused, no shared query is made and FailKind records "SVR". The title has the
// version but lacks the " F " that a successful embedded start adds.
TEST_F(DataModule, NoSharedQueriesWithoutAConnection) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    ws.write("kestrix.ini", "[Connect]\nDS=127.0.0.1\nDN=zuq\n");
    connector.succeed = false;
    // Queues the OK for the box that the failed connect shows.
    messages.port.answer(ui::AnswerOk);
    start();
    EXPECT_EQ(TMVars::state().SharedQuery, nullptr);
    EXPECT_EQ(TrSetup.FailKind, "SVR");
    EXPECT_EQ(ui::applicationTitle(), QStringLiteral("药店管理系统 v7.6.0"))
        << "start-up stopped at the connect";
}

// There is no kestrix.ini here. The start reports the missing file once, asks for termination and
// goes no further, so nothing is connected or made.
TEST_F(DataModule, ATerminationRequestStopsStartUpAtOnce) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    messages.port.answer(ui::AnswerOk);
    start();
    EXPECT_TRUE(ui::terminationRequested());
    EXPECT_EQ(messages.port.shown.size(), 1) << "only the missing product file is reported";
    EXPECT_TRUE(connector.attempts.isEmpty());
    EXPECT_TRUE(made.isEmpty());

    // The termination flag outlives a start, so it is cleared before the second case.
    ui::clearTerminationRequest();
    ws.write("APara.ini", "[Hold]\nHd5=SQL\n");
    // far-away is not the local address, so this is a remote SQL Server, and a server that does
    // not answer ends the program.
    ws.write("kestrix.ini", "[Connect]\nDS=far-away\nDN=zuq\n");
    TrSetup.ComputerName = "till-1";
    connector.succeed = false;
    messages.port.answer(ui::AnswerOk);
    start();
    EXPECT_TRUE(ui::terminationRequested()) << "a remote server that does not answer ends the program";
    EXPECT_EQ(TMVars::state().SharedQuery, nullptr);
}

// Hd1 is empty on the way in. Shut-down writes Hd1=1 back to the workstation file and releases the
// shared query.
TEST_F(DataModule, ShutDownWritesTheWorkstationSettingsBack) {
    ws.write("APara.ini", "[Hold]\nHd1=\nHd5=FB\n");
    ws.write("kestrix.ini", "[Connect]\nDS=127.0.0.1\nDN=zuq\n");
    start();
    dataModule.DataModuleDestroy();
    EXPECT_TRUE(ws.read("APara.ini").contains("Hd1=1\n"));
    EXPECT_EQ(TMVars::state().SharedQuery, nullptr);
}

// The splash, the start, parameter application, the POS settings and shut-down all use the
// workstation file, yet the kernel sees it opened only once. Later steps work from what was read,
// and the title from [LocalPara] still reaches TSysPara.
TEST_F(DataModule, OneStartAndShutDownReadTheWorkstationFileOnce) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n[LocalPara]\nIsApp_Title=Y\nAppTitle=康源大药房\n");
    ws.write("kestrix.ini", "[Connect]\nDS=127.0.0.1\nDN=zuq\n");
    // The counter is set up before the splash, so the splash's open is counted too.
    OpenCounter counter(ws.folder(), "APara.ini");
    TStartBmp_F splash;
    splash.FormCreate(ws.folder(), "kestrix");
    start();
    TDBVar::ApplySystemParameters({}, nullptr);
    TDBVar::LoadPosSettings();
    dataModule.DataModuleDestroy();

    EXPECT_EQ(counter.opens(), 1);
    EXPECT_EQ(TSysPara.AppTitle, QStringLiteral("康源大药房"));
    EXPECT_TRUE(ws.read("APara.ini").contains("Hd1=1\n"));
}

TEST_F(DataModule, ADatabaseNameThatIsNoFileNameIsRefusedAndLogged) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    // An empty name, a name that climbs out with "..", and a name with a folder part are each
    // refused before any file is made or any connect is tried.
    for (const char* name : {"", "../outside", "sub/zuq"}) {
        // The flag and the shown boxes are cleared each round, so the checks see only this round.
        ui::clearTerminationRequest();
        messages.port.shown.clear();
        ws.write("kestrix.ini", QByteArray("[Connect]\nDS=127.0.0.1\nDN=") + name + "\n");
        messages.port.answer(ui::AnswerOk);
        start();
        EXPECT_TRUE(ui::terminationRequested()) << name;
        ASSERT_EQ(messages.port.shown.size(), 1) << name;
        // The box says the name is invalid, and the same text is appended to error.log.
        EXPECT_TRUE(messages.port.shown[0].text.contains("无效")) << name;
        EXPECT_TRUE(QString::fromUtf8(ws.read("error.log")).contains(messages.port.shown[0].text)) << name;
    }
    EXPECT_TRUE(made.isEmpty());
    EXPECT_TRUE(connector.attempts.isEmpty());
    // error.log is created without read permission for group or others.
    EXPECT_EQ(QFile::permissions(ws.path("error.log")) & (QFile::ReadGroup | QFile::ReadOther), 0);
}

// Three starts. The first makes the database without asking. The second finds it and removes a
// stale ".building" file. The third finds it gone and makes a new one only when the user answers
// Yes.
TEST_F(DataModule, ALostDatabaseIsReplacedOnlyWhenTheUserSaysSo) {
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    ws.write("kestrix.ini", "[Connect]\nDS=127.0.0.1\nDN=zuq\n");
    start();
    ASSERT_EQ(made.size(), 1) << "the first start makes it without a word";
    dataModule.DataModuleDestroy();

    ws.write("Data/zuq.fdb.building", "left by a start that died");
    // Drops the loaded workstation file, so the next start reads it again as a new process would.
    TDBVar::ForgetAParaFile();
    start();
    EXPECT_EQ(made.size(), 1) << "an existing database is opened";
    EXPECT_FALSE(QFile::exists(ws.path("Data/zuq.fdb.building")));
    dataModule.DataModuleDestroy();

    ASSERT_TRUE(QDir(ws.path("Data")).removeRecursively());
    TDBVar::ForgetAParaFile();
    // Answering No to the lost-file warning ends the program, makes nothing and writes the loss to
    // error.log.
    messages.port.answer(ui::AnswerNo);
    start();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "WarningYesNo");
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("严重错误：数据库文件 " + ws.path("Data/zuq.fdb") +
                                                       " 丢失！"));
    EXPECT_TRUE(ui::terminationRequested());
    EXPECT_EQ(made.size(), 1);
    EXPECT_FALSE(QFile::exists(ws.path("Data/zuq.fdb")));
    EXPECT_TRUE(QString::fromUtf8(ws.read("error.log")).contains("丢失"));

    ui::clearTerminationRequest();
    // The same situation answered Yes makes the database again.
    messages.port.answer(ui::AnswerYes);
    start();
    EXPECT_FALSE(ui::terminationRequested());
    EXPECT_EQ(made.size(), 2);
    EXPECT_TRUE(QFile::exists(ws.path("Data/zuq.fdb")));
}

namespace {

// A folder that refuses new files, for root too (whom permissions do not
// stop): through the immutable attribute where the file system has one.
class ReadOnlyFolder {
  public:
    // First allows the owner only read and execute. Root can still write after that, so if a probe
    // file can be written the folder gets the immutable flag, and immutable_ records whether
    // setting it worked.
    explicit ReadOnlyFolder(const QString& path) : path_(path) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (!writable())
            return;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // Reading the flags first means the immutable bit is added to the existing attributes
        // rather than replacing them.
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            immutable_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0)
            ::close(fd);
    }
    // The immutable flag is cleared first, because Linux refuses permission changes on an
    // immutable entry. The owner then gets write access again so the folder can be removed.
    ~ReadOnlyFolder() {
        if (immutable_) {
            const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            ::close(fd);
        }
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Creating and removing a probe file covers permission bits, root's override and the immutable
    // flag in one step.
    bool writable() const {
        QFile probe(path_ + "/probe");
        const bool opened = probe.open(QIODevice::WriteOnly);
        if (opened)
            probe.remove();
        return opened;
    }

  private:
    QString path_;
    bool immutable_ = false;
};

} // namespace

// A database that cannot be made ends the start with the reason; the login
// form would only refuse every operator of a database that is not there.
TEST_F(DataModule, ADatabaseThatCannotBeMadeEndsTheStartWithTheReason) {
    // For each case the start must end with one box that joins the path and the reason with CR LF.
    // It must connect nothing and leave no ".building" or ".lock" file.
    struct Case {
        const char* name;
        std::function<void(TempWorkstation&)> prepare;
        QString engineError; // empty: the engine makes the file
        QString reason;
    };
    // The engine's own error text is passed through unchanged as the reason.
    const QString fullDisk =
        "I/O error during \"write\" operation for file \"zuq.fdb.building\"\nError while "
        "trying to write to file\nNo space left on device";
    // The read-only case only makes the folder here. ReadOnlyFolder is applied later, chosen by
    // the "只读" (read-only) word in the reason.
    const QList<Case> cases = {
        {"a read-only Data folder",
         [](TempWorkstation& w) { QDir().mkpath(w.path("Data")); },
         {},
         "数据目录 " + ws.path("Data") + " 只读或没有写入权限"},
        {"a file named Data",
         [](TempWorkstation& w) { w.write("Data", "not a folder"); },
         {},
         "无法建立数据目录 " + ws.path("Data")},
        {"a full disk", [](TempWorkstation&) {}, fullDisk, fullDisk},
    };
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    ws.write("kestrix.ini", "[Connect]\nDS=127.0.0.1\nDN=zuq\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::clearTerminationRequest();
        messages.port.shown.clear();
        // Data may be a folder or, after the second case, a file, so both are removed and each
        // case starts from nothing.
        QDir(ws.path("Data")).removeRecursively();
        QFile::remove(ws.path("Data"));
        c.prepare(ws);
        std::optional<ReadOnlyFolder> readOnly;
        if (c.reason.contains("只读")) {
            readOnly.emplace(ws.path("Data"));
            // If the folder can still be written, the case is reported as failed and skipped
            // instead of checked.
            if (readOnly->writable()) {
                ADD_FAILURE() << "this file system lets the folder be written";
                continue;
            }
        }
        // With no maker bound, the folder faults are what stop the database being made. In the
        // full-disk case, the bound maker fails with the engine's text.
        if (c.engineError.isEmpty())
            bindings().databaseFileMaker = nullptr;
        else
            bindings().databaseFileMaker = [&c](const QString&, const QString&) { return c.engineError; };
        messages.port.answer(ui::AnswerOk);
        start();
        EXPECT_TRUE(ui::terminationRequested());
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text,
                  "无法建立数据库 " + ws.path("Data/zuq.fdb") + "\r\n" + c.reason);
        EXPECT_TRUE(connector.attempts.isEmpty());
        EXPECT_FALSE(QFile::exists(ws.path("Data/zuq.fdb.building")));
        EXPECT_FALSE(QFile::exists(ws.path("Data/zuq.fdb.lock")));
    }
}

namespace {

// A clock that moves on by 50 seconds each time it is read.
class SteppingClock final : public sys::Clock {
  public:
    // Installs itself as the program clock for its lifetime and uninstalls itself on destruction.
    SteppingClock() { sys::setClock(this); }
    ~SteppingClock() override { sys::setClock(nullptr); }
    // Each read moves the time 50 seconds on, so a two-minute wait is over after three reads:
    // 9:00:50, 9:01:40, then 9:02:30, which is 150 seconds later. at is mutable because now() is
    // const.
    QDateTime now() const override { return at = at.addSecs(50); }

  private:
    mutable QDateTime at = QDateTime(QDate(2006, 1, 20), QTime(9, 0));
};

// The lock another process's database engine holds on the file it has open,
// until released.
class EngineLock {
  public:
    // Takes a non-blocking exclusive flock, as another process's engine would. The lock lasts
    // while the descriptor stays open.
    explicit EngineLock(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY)) {
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~EngineLock() { release(); }
    // Closing the descriptor lets go of the lock. fd_ becomes -1 so the destructor does not close
    // it again.
    void release() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// Refuses a locked file as the engine does.
class LockRespectingConnector final : public TMVars::DatabaseConnector {
  public:
    LockRespectingConnector() { bindings().connector = this; }
    // Unregisters on destruction, because each round creates a new one.
    ~LockRespectingConnector() override { bindings().connector = nullptr; }
    bool connectSqlServer(const QString&, QString&) override { return false; }
    // Counts each call. It succeeds unless the file is exclusively locked, and in that case fails
    // with the engine's "already opened" text.
    bool connectFirebird(const db::FirebirdLocation& location, QString& error) override {
        ++attempts;
        if (!sys::lockedExclusively(location.database))
            return true;
        error = "Database already opened with engine instance, incompatible with current";
        return false;
    }
    int attempts = 0;
};

// The run before lets go of its lock when this run says that it waits.
EngineLock* lockToRelease = nullptr;
// Set by the handler when the module logs that it waits.
bool waitTold = false;
// Installed as the Qt message handler. On the wait message it notes the wait and, if the case asks
// for it, drops the lock, as if the earlier run exited during the wait.
void releaseWhenWaitedFor(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("waiting for the run before"))
        return;
    waitTold = true;
    if (lockToRelease)
        lockToRelease->release();
}

} // namespace

// A run started by the one before it (after a restore) may find the
// database still locked by that run: it waits for the lock to go, two
// minutes at most, before it asks the engine, and only then takes the file
// for another program's. A run started by hand is told at once.
TEST_F(DataModule, ARestartedRunWaitsForTheRunBeforeToLetGoOfTheDatabase) {
    // restarted sets the module's flag, and letGo releases the lock when the wait is announced.
    // inUse is whether the start must end with the box saying another program on this machine uses
    // the database.
    struct Case {
        const char* name;
        bool restarted;
        bool letGo;
        bool inUse;
    };
    const Case cases[] = {
        {"restarted, let go while it waits", true, true, false},
        {"restarted, held for ever", true, false, true},
        {"started by hand", false, true, true},
    };
    ws.write("APara.ini", "[Hold]\nHd5=FB\n");
    ws.write("kestrix.ini", "[Connect]\nDS=127.0.0.1\nDN=zuq\n");
    ASSERT_TRUE(QDir().mkpath(ws.path("Data")));
    ws.write("Data/zuq.fdb", "the restored database");
    const QtMessageHandler previous = qInstallMessageHandler(releaseWhenWaitedFor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::clearTerminationRequest();
        messages.port.shown.clear();
        // The clock, the lock and the connector are new each round, so every case starts at 9:00
        // with the file locked.
        SteppingClock clock;
        EngineLock lock(ws.path("Data/zuq.fdb"));
        lockToRelease = c.letGo ? &lock : nullptr;
        waitTold = false;
        LockRespectingConnector engine;
        if (c.inUse)
            messages.port.answer(ui::AnswerOk);
        dataModule.restarted = c.restarted;
        start();
        EXPECT_EQ(waitTold, c.restarted);
        // Whether or not the start waits, the engine is asked exactly once, so it sees the lock as
        // it stands after any wait.
        EXPECT_EQ(engine.attempts, 1) << "the engine is asked once, after the wait";
        EXPECT_EQ(ui::terminationRequested(), c.inUse);
        QStringList shown;
        for (const auto& box : messages.port.shown)
            shown << box.text;
        EXPECT_EQ(shown, c.inUse ? QStringList{"数据库正在被本机的另一个程序使用！"} : QStringList());
        EXPECT_EQ(TMVars::state().SharedQuery != nullptr, !c.inUse);
    }
    // Restores the previous handler and clears the global, so later tests are unaffected.
    qInstallMessageHandler(previous);
    lockToRelease = nullptr;
    // The restored file exists, so it is opened and never made again.
    EXPECT_TRUE(made.isEmpty());
}
