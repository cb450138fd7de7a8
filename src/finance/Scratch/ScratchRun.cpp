/*
 * Runs a scratch-table report on a cloned connection with a unique name and then undoes all of its
 * writes. RunScratchReport opens the clone and hands the body a ConnectionScratchRun. Afterwards
 * it rolls the run back, closes the connection and shows the first failure once.
 * ConnectionScratchRun starts its transaction lazily, on the first statement, read or connection()
 * call, and refuses every later call once one has failed. On Firebird, a whole-table emptying of a
 * scratch table issued before the transaction starts is committed on its own.
 */
#include "finance/Scratch/ScratchRun.h"

#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/FbStatement.h"
#include "platform/ui/MessagePort.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace TDBVar {

namespace {

// The first error wins: failedSql_ and error_ are set once, and from then on every exec, read and
// begin returns false.
class ConnectionScratchRun final : public ScratchRun {
  public:
    explicit ConnectionScratchRun(QSqlDatabase connection) : connection_(std::move(connection)) {}

    bool exec(const QString& sql) override {
        if (failed())
            return false;
        // Only statements issued before the transaction has begun qualify; once it has begun, an
        // emptying statement runs inside it like any other.
        if (!begun_ && IsFirebird()) {
            // Committed at once, before the run's snapshot starts: that
            // snapshot then sees none of the rows it removed.
            if (!EmptiedScratchTable(sql).isEmpty()) {
                const QString error = db::execFirebirdStatement(connection_, sql);
                // An empty error text means success, otherwise fail records it; begun_ stays
                // false, so a following emptying statement is also committed on its own.
                return error.isEmpty() || fail(sql, error);
            }
        }
        if (!begin())
            return false;
        QSqlQuery query(connection_);
        return query.exec(sql) || fail(sql, db::errorText(query.lastError()));
    }

    bool read(const QString& sql, db::Dataset& rows) override {
        if (failed() || !begin())
            return false;
        // The rows are copied: the dataset keeps its own connection, as the
        // run's is gone once the run ends.
        const QSqlDatabase own = rows.connection();
        // The run's connection is lent to the dataset only for open and fetch, and the dataset's
        // own connection is put back whether or not the open succeeded.
        rows.setConnection(connection_);
        rows.setSql(sql);
        const bool opened = rows.open() && rows.fetchAll();
        rows.setConnection(own);
        return opened || fail(sql, rows.lastError());
    }

    QSqlDatabase connection() override {
        // begin's result is ignored: after a failed begin the caller still gets the connection,
        // and the failure shows through failed().
        begin();
        return connection_;
    }

    // Undoes everything the run wrote.
    void end() {
        // Nothing was begun, so there is nothing to undo.
        if (!begun_)
            return;
        if (IsFirebird()) {
            connection_.rollback();
        } else {
            QSqlQuery query(connection_);
            // ScratchEndSql rolls back only while @@trancount>0, so it does nothing when no
            // transaction is open.
            query.exec(ScratchEndSql);
        }
    }

    bool failed() const { return !failedSql_.isEmpty() || !error_.isEmpty(); }
    void report() const { TMVars::ReportSqlError(failedSql_, "  " + error_); }

  private:
    bool begin() {
        if (begun_)
            return !failed();
        // Set before the attempt, so a failed begin is not retried; failed() answers for it from
        // then on.
        begun_ = true;
        if (IsFirebird())
            return connection_.transaction() || fail({}, db::errorText(connection_.lastError()));
        QSqlQuery query(connection_);
        return query.exec(ScratchBeginSql) || fail(ScratchBeginSql, db::errorText(query.lastError()));
    }

  public:
    bool fail(const QString& sql, const QString& error) override {
        if (!failed()) {
            failedSql_ = sql;
            // An empty error text is stored as "?" so that failed() still turns true.
            error_ = error.isEmpty() ? QStringLiteral("?") : error;
        }
        return false;
    }

  private:
    QSqlDatabase connection_;
    bool begun_ = false;
    QString failedSql_;
    QString error_;
};

} // namespace

const QStringList& ScratchTables() {
    static const QStringList tables{"rStatTmp",    "rInvoiceNum", "r_ShouldGet", "r_SupplierPay",
                                    "rPeriodWarn", "rInDateWarn", "rKCMemo",     "rJXCMemo",
                                    "rKCHis",      "rKCMonth"};
    return tables;
}

// Example: " DELETE FROM rKCHis; " returns "rKCHis" as spelled in ScratchTables, while "delete
// from rKCHis where x=1" returns empty, since only a terminator and spaces may follow the name.
QString EmptiedScratchTable(const QString& sql) {
    static const QRegularExpression emptying(R"(^\s*(?:delete\s+from|truncate\s+table)\s+(\w+)\s*;?\s*$)",
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = emptying.match(sql);
    if (!match.hasMatch())
        return {};
    for (const QString& table : ScratchTables())
        if (table.compare(match.captured(1), Qt::CaseInsensitive) == 0)
            return table;
    return {};
}

bool RunScratchReport(const std::function<bool(ScratchRun&)>& body) {
    // A fresh name per run keeps concurrent runs from sharing or removing each other's connection.
    const QString name = QStringLiteral("scratch-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool done = false;
    QString openError;
    {
        QSqlDatabase connection = QSqlDatabase::cloneDatabase(TMVars::state().Connection, name);
        if (connection.open()) {
            ConnectionScratchRun run(connection);
            {
                // Another run may wait on this transaction: nothing in here
                // waits for a person.
                const ui::LockHeldScope noWaiting;
                // Both the body's result and the run's state count: a body that returns true after
                // a failed statement still yields false.
                done = body(run) && !run.failed();
                // Rolled back inside the no-waiting scope and before any error box, so no box is
                // shown while the transaction is open.
                run.end();
            }
            connection.close();
            if (run.failed())
                run.report();
        } else {
            openError = db::errorText(connection.lastError());
        }
    }
    QSqlDatabase::removeDatabase(name);
    // An open failure is shown only after removeDatabase, since no run existed to report it.
    if (!openError.isEmpty())
        TMVars::ReportSqlError({}, "  " + openError);
    return done;
}

} // namespace TDBVar
