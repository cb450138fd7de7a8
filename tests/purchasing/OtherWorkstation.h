#pragma once

#include "documents/BillSave.h"
#include "platform/db/Connection.h"

#include "support/TempDatabase.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>

// Another workstation saving its bill on its own connection; its check
// holds the unit's lock until this one is seen waiting for it.
class OtherWorkstation {
  public:
    // The request's own check does not run: it may read through the shared
    // connection, which belongs to the test's thread.
    OtherWorkstation(const QString& path, TDBVar::BillSaveRequest request)
        : OtherWorkstation(path, [request](TDBVar::BillSaveRunner&) {
              TDBVar::BillSaveRequest unchecked = request;
              unchecked.check = nullptr;
              return std::optional(unchecked);
          }) {}
    // The request built on this workstation's runner (a check that reads
    // through it): its own check runs first, then the lock is held.
    OtherWorkstation(const QString& path,
                     std::function<std::optional<TDBVar::BillSaveRequest>(TDBVar::BillSaveRunner&)> build) {
        thread_ = QThread::create([this, path, build] {
            {
                const db::FirebirdLocation settings{{}, path, TempDatabase::user, TempDatabase::password};
                QSqlDatabase connection = db::firebirdConnection("other-workstation", settings);
                QSqlDatabase watcher = db::firebirdConnection("other-watcher", settings);
                TDBVar::ConnectionBillSaveRunner runner(connection);
                std::optional<TDBVar::BillSaveRequest> request;
                if (connection.open() && watcher.open())
                    request = build(runner);
                if (request) {
                    request->check = [&, own = request->check](const QString& number) {
                        if (own) {
                            const TDBVar::BillSaveRefusal refusal = own(number);
                            if (!refusal.empty())
                                return refusal;
                        }
                        lockHeld.release();
                        sawWaiter = waitForWaiter(watcher);
                        return TDBVar::BillSaveRefusal{};
                    };
                    result = TDBVar::RunBillSave(*request, runner);
                }
                if (!result.saved)
                    lockHeld.release();
                connection.close();
                watcher.close();
            }
            QSqlDatabase::removeDatabase("other-workstation");
            QSqlDatabase::removeDatabase("other-watcher");
        });
        thread_->start();
    }
    ~OtherWorkstation() {
        thread_->wait();
        delete thread_;
    }
    void join() { thread_->wait(); }

    QSemaphore lockHeld;
    TDBVar::BillSaveResult result;
    // This connection was seen waiting for the lock while the other held it.
    std::atomic<bool> sawWaiter = false;

  private:
    static bool waitForWaiter(QSqlDatabase& watcher) {
        QDeadlineTimer deadline(patientWaitMs);
        while (!deadline.hasExpired()) {
            QSqlQuery waiting(watcher);
            waiting.exec(
                "select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$SQL_TEXT containing "
                "'with lock' and MON$ATTACHMENT_ID <> CURRENT_CONNECTION");
            const bool seen = waiting.next() && waiting.value(0).toInt() > 0;
            waiting.finish();
            watcher.commit();
            if (seen)
                return true;
            QThread::yieldCurrentThread();
        }
        return false;
    }

    QThread* thread_ = nullptr;
};
