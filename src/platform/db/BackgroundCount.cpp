/*
 * Runs row counts on worker threads, one at a time, each on a throwaway clone of a named
 * connection. start() keeps only the newest statement, launch() hands it to a thread inside a
 * shared Run, and finish() either starts the waiting statement or records the result and emits
 * counted. finish() is reached from the thread's finished signal or from wait(). The worker
 * publishes its Firebird attachment in the Run so that the destructor can cancel it.
 */
#include "platform/db/BackgroundCount.h"

#include "platform/db/FbStatement.h"

#include <QSqlQuery>
#include <QThread>
#include <QUuid>

#include <atomic>

namespace db {

// The Run is shared by the worker's lambda and the finished handler, so it lives until both let go
// of it.
struct BackgroundCount::Run {
    QString statement;
    QThread* thread = nullptr;
    std::optional<int> rows;
    // The worker's attachment while its statement runs, so that it can be
    // cancelled from the window's thread; 0 before and after.
    std::atomic<isc_db_handle> attachment{0};
};

namespace {

std::optional<int> countOnOwnConnection(const QString& connectionName, const QString& statement,
                                        std::atomic<isc_db_handle>& attachment) {
    // A fresh name per count keeps concurrent clones from replacing each other in Qt's connection
    // registry.
    const QString name = QStringLiteral("count-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<int> rows;
    {
        QSqlDatabase connection = QSqlDatabase::cloneDatabase(connectionName, name);
        if (connection.open()) {
            attachment = firebirdAttachment(connection);
            QSqlQuery query(connection);
            // rows stays empty if the clone does not open, the statement fails or it returns no
            // row; a cancelled statement also fails here.
            if (query.exec(statement) && query.next())
                rows = query.value(0).toInt();
            query.finish();
            attachment = 0;
            connection.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

} // namespace

BackgroundCount::~BackgroundCount() {
    hasNext_ = false;
    if (!running_)
        return;
    // The handle is copied because fb_cancel_operation takes a pointer. fb_cancel_raise makes the
    // running statement fail, so the thread ends without finishing the count.
    if (isc_db_handle handle = running_->attachment) {
        ISC_STATUS_ARRAY status = {};
        fb_cancel_operation(status, &handle, fb_cancel_raise);
    }
    running_->thread->wait();
    delete running_->thread;
}

void BackgroundCount::start(const QSqlDatabase& connection, const QString& statement) {
    connectionName_ = connection.connectionName();
    next_ = statement;
    // A statement asked while another runs replaces any statement already waiting: after start(A),
    // then B and C during A, B never runs.
    hasNext_ = true;
    if (!running_)
        launch();
}

void BackgroundCount::launch() {
    auto run = std::make_shared<Run>();
    run->statement = next_;
    hasNext_ = false;
    // The name is copied so the worker never reads the member from its own thread.
    const QString connectionName = connectionName_;
    run->thread = QThread::create([run, connectionName] {
        run->rows = countOnOwnConnection(connectionName, run->statement, run->attachment);
    });
    running_ = run;
    connect(run->thread, &QThread::finished, this, [this, run] { finish(run); });
    run->thread->start();
}

// Runs once per count, from the thread's finished signal or from wait().
void BackgroundCount::finish(const std::shared_ptr<Run>& run) {
    // A run can reach finish() twice, from the signal and from wait(); this check makes the later
    // call do nothing.
    if (running_ != run)
        return;
    running_.reset();
    // This blocks until the thread has ended, which is how wait() waits for the count.
    run->thread->wait();
    run->thread->deleteLater();
    // A superseded result is dropped without a signal, so only the statement asked last is
    // reported.
    if (hasNext_) {
        launch();
        return;
    }
    lastStatement_ = run->statement;
    lastRows_ = run->rows;
    emit counted(run->statement, !run->rows.has_value(), run->rows.value_or(0));
}

std::optional<int> BackgroundCount::wait() {
    // The loop is needed because finish may launch the waiting statement: with A running and C
    // waiting, the first pass launches C and the second reports it.
    while (running_) {
        const std::shared_ptr<Run> run = running_; // finish() lets go of running_
        finish(run);
    }
    return lastRows_;
}

} // namespace db
