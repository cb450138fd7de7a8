/*
 * Runs a throwaway Firebird server with a copy of the general template database and keeps one
 * "view" connection on the test's thread, through which exec, scalar and othersRun read and write.
 * openConnection and saveOnOwnConnection give each worker thread an attachment of its own, made,
 * used and removed on that thread. saveTwoAtOnce pauses the first save inside its check, starts
 * the second, and uses othersRun on the monitoring tables to see the second blocked on the lock
 * before letting the first finish. newWorkstation writes a settings folder, and Workstation reruns
 * this test binary as a child process, driven by stdin lines and read through "@@ " markers in its
 * output.
 */
#include "server/SharedDatabase.h"

#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Connection.h"
#include "support/QtPrinters.h"
#include "support/Waits.h"
#include "support/db/TemplateDatabases.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The product name is used both for the server and as the name of each workstation's connection
// ini file.
const QString product = testdb::productOf(testdb::Group::General);

// True only when the whole content was written; newWorkstation ignores the result.
bool writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Each step runs only while error is still empty, so error keeps the first failure's text; tests
// then stop on ASSERT_EQ(db.error, QString()).
SharedDatabase::SharedDatabase()
    : server(product, TMVars::FirebirdPassword), connectionName_("shared-test-view") {
    error = server.error();
    if (error.isEmpty())
        error = testdb::ensureTemplates();
    // QFile::copy does not overwrite, so this fails if the server's database file already exists.
    if (error.isEmpty() && !QFile::copy(testdb::templatePath(testdb::Group::General), server.databaseFile()))
        error = "cannot copy the template database";
    if (error.isEmpty()) {
        QSqlDatabase connection = db::firebirdConnection(
            connectionName_, {server.host(), server.alias(), FirebirdServer::user, TMVars::FirebirdPassword});
        if (!connection.open())
            error = db::errorText(connection.lastError());
    }
    EXPECT_EQ(error, QString());
}

SharedDatabase::~SharedDatabase() {
    // The view connection exists only if the constructor got as far as adding it.
    if (QSqlDatabase::contains(connectionName_)) {
        QSqlDatabase::database(connectionName_, false).close();
        QSqlDatabase::removeDatabase(connectionName_);
    }
}

QSqlDatabase SharedDatabase::connection() const {
    // Passing false leaves the connection closed if detach closed it; scalar reopens it, exec does
    // not.
    return QSqlDatabase::database(connectionName_, false);
}

void SharedDatabase::exec(const QString& sql) {
    QSqlQuery query(connection());
    EXPECT_TRUE(query.exec(sql)) << db::errorText(query.lastError()).toStdString() << "\n"
                                 << sql.toStdString();
}

// Failures come back as "error: ..." text rather than failing here, so the caller's EXPECT_EQ
// prints the message; values are trimmed so blank-padded CHAR columns compare as plain text.
QString SharedDatabase::scalar(const QString& sql) {
    QSqlDatabase database = connection();
    if (!database.isOpen())
        database.open();
    QSqlQuery query(database);
    if (!query.exec(sql) || !query.next())
        return "error: " + db::errorText(query.lastError());
    return query.value(0).toString().trimmed();
}

QSqlDatabase SharedDatabase::openConnection(const QString& name) const {
    QSqlDatabase connection = db::firebirdConnection(
        name, {server.host(), server.alias(), FirebirdServer::user, TMVars::FirebirdPassword});
    // On failure the unopened connection is still returned; callers test isOpen.
    EXPECT_TRUE(connection.open()) << db::errorText(connection.lastError()).toStdString();
    return connection;
}

TDBVar::BillSaveResult SharedDatabase::saveOnOwnConnection(const QString& name,
                                                           const TDBVar::BillSaveRequest& request) const {
    // The builder runs within this call, while request is still alive.
    return saveOnOwnConnection(name, [&request](TDBVar::BillSaveRunner&) { return request; });
}

TDBVar::BillSaveResult SharedDatabase::saveOnOwnConnection(
    const QString& name, const std::function<TDBVar::BillSaveRequest(TDBVar::BillSaveRunner&)>& build) const {
    TDBVar::BillSaveResult result;
    {
        QSqlDatabase connection = openConnection(name);
        if (!connection.isOpen()) {
            result.error = db::errorText(connection.lastError());
        } else {
            TDBVar::ConnectionBillSaveRunner runner(connection);
            // The builder receives the runner so a request can read through the same connection it
            // writes on.
            result = TDBVar::RunBillSave(build(runner), runner);
            connection.close();
        }
    }
    // Removed only after the block has dropped the last handle to the connection.
    QSqlDatabase::removeDatabase(name);
    return result;
}

UnitU1Scope::UnitU1Scope() {
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TDBVar::state().CurComUnit_ID = "U1";
}

// Clears the TDBVar state, including CurComUnit_ID, so the next case starts from a reset state.
UnitU1Scope::~UnitU1Scope() {
    TDBVar::resetState();
}

SavedAtOnce saveTwoAtOnce(SharedDatabase& db, const SaveBuilder& first, const SaveBuilder& second) {
    QSemaphore holding;
    QSemaphore go;
    // The first request's own check, if any, runs first; then the wrapper signals holding and
    // blocks on go, so the first save stays inside its open transaction until released, and its
    // own refusal is still returned.
    const auto holdingFirst = [&](TDBVar::BillSaveRunner& runner) {
        TDBVar::BillSaveRequest request = first(runner);
        request.check = [own = request.check, &holding, &go](const QString& number) {
            const TDBVar::BillSaveRefusal refusal = own ? own(number) : TDBVar::BillSaveRefusal{};
            holding.release();
            go.acquire();
            return refusal;
        };
        return request;
    };
    SavedAtOnce run;
    std::thread one([&] { run.results[0] = db.saveOnOwnConnection("at-once-one", holdingFirst); });
    // Stays false if the first save never reached its check within patientWaitMs.
    run.held = holding.tryAcquire(1, patientWaitMs);
    std::thread two([&] { run.results[1] = db.saveOnOwnConnection("at-once-two", second); });
    // Waiting means a statement of another attachment containing "with lock" is active.
    run.waited = run.held && db.othersRun("with lock");
    // Released whatever held and waited turned out to be, so the first thread is never left
    // blocked.
    go.release();
    one.join();
    two.join();
    return run;
}

SavedAtOnce saveTwoAtOnce(SharedDatabase& db, const TDBVar::BillSaveRequest& first,
                          const TDBVar::BillSaveRequest& second) {
    // The captured references outlive both threads, which are joined before returning.
    return saveTwoAtOnce(
        db, [&first](TDBVar::BillSaveRunner&) { return first; },
        [&second](TDBVar::BillSaveRunner&) { return second; });
}

bool SharedDatabase::othersRun(const QString& text) {
    // Polls every 20 ms until patientWaitMs runs out, counting active statements (MON$STATE = 1)
    // of attachments other than the view connection.
    for (QDeadlineTimer deadline(patientWaitMs); !deadline.hasExpired(); QThread::msleep(20))
        if (scalar("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> "
                   "CURRENT_CONNECTION and MON$SQL_TEXT containing '" +
                   text + "'") != "0")
            return true;
    return false;
}

void SharedDatabase::detach() {
    // scalar reopens the view connection on its next use.
    connection().close();
}

QString SharedDatabase::newWorkstation() {
    // Each folder is owned by workstations_ and deleted along with the SharedDatabase.
    workstations_.push_back(std::make_unique<QTemporaryDir>());
    const QString folder = workstations_.back()->path() + '/';
    writeFile(folder + "APara.ini", "[Hold]\nHd1=U1\nHd5=FB\nFbEmbedded=N\n");
    // The Connect section's DS and DN point at this server's host and alias.
    writeFile(folder + product + ".ini",
              ("[Connect]\nDS=" + server.host() + "\nDN=" + server.alias() + "\n").toUtf8());
    return folder;
}

Workstation::Workstation(const QString& folder, const QString& mode, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZUQSOFT_HOME", folder);
    environment.insert("HOME", folder);
    environment.insert("ZQ_WORKSTATION_MODE", mode);
    environment.insert("ZQ_WORKSTATION_ARGUMENTS", arguments.join(' '));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // PR_SET_PDEATHSIG makes the kernel kill the child if the test process dies first.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Reruns this same binary limited to Workstation.Child; its mode and arguments travel in the
    // environment set above.
    process_.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Workstation.Child"});
}

Workstation::~Workstation() {
    // Kills a still-running child so the test does not leave it behind.
    if (!finished()) {
        process_.kill();
        process_.waitForFinished(patientWaitMs);
    }
}

bool Workstation::waitFor(const QString& start, QString* rest) {
    // Matches only at the start of a line; rest receives the trimmed text after the marker up to
    // the end of that line.
    const QByteArray marker = "\n@@ " + start.toUtf8();
    QDeadlineTimer deadline(patientWaitMs);
    for (;;) {
        const qsizetype at = output_.indexOf(marker, seen_);
        // A marker without its closing newline counts as not yet seen, so more output is read.
        const qsizetype end = at < 0 ? -1 : output_.indexOf('\n', at + 1);
        if (end >= 0) {
            if (rest)
                *rest =
                    QString::fromUtf8(output_.mid(at + marker.size(), end - at - marker.size())).trimmed();
            // seen_ points at the closing newline, which may itself begin the next "\n@@ " marker,
            // and a later call never matches this one again.
            seen_ = end;
            return true;
        }
        if (deadline.hasExpired())
            return false;
        // After an idle second with the child gone, the remaining output is read once; without the
        // marker the wait fails at once, otherwise the loop goes on parsing until the deadline.
        if (!process_.waitForReadyRead(1000) && finished()) {
            output_ += process_.readAll();
            if (output_.indexOf(marker, seen_) < 0)
                return false;
            continue;
        }
        output_ += process_.readAll();
    }
}

void Workstation::tell(const QString& line) {
    process_.write((line + '\n').toUtf8());
    process_.waitForBytesWritten(patientWaitMs);
}

int Workstation::finish() {
    // Closing stdin gives the child end of input; a crashed or killed child reports -1.
    process_.closeWriteChannel();
    process_.waitForFinished(patientWaitMs);
    output_ += process_.readAll();
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}
