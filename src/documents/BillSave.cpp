#include "documents/BillSave.h"

#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

#include <QSqlError>
#include <QSqlQuery>

namespace TDBVar {

namespace {

// LockConflict: the unit's lock itself failed on a conflict, before any of
// the bill was written.
enum class Outcome { Saved, Refused, Failed, Conflict, LockConflict };

const QString emptyNumberText = QStringLiteral("执行失败！返回单据号为空");

QString terminated(const QString& statement) {
    const QString body = statement.trimmed();
    return body.endsWith(';') ? body : body + ';';
}

// Every block returns RltNo, so the callers' lines may select into it.
QString returningBlock(const QStringList& lines) {
    QString body;
    for (const QString& line : lines)
        body += " " + terminated(line);
    return "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS begin" + body + " SUSPEND; end";
}

class Attempt {
  public:
    Attempt(const BillSaveRequest& request, BillSaveRunner& runner, BillSaveResult& result)
        : request_(request), runner_(runner), result_(result) {}

    Outcome firebird() {
        if (!runner_.begin())
            return failed("begin");
        // Firebird fails every transaction waiting for the lock with a
        // conflict when its holder commits: that is the lock being handed
        // on, not a failure of this bill.
        const QString lock = BillSaveLockSql(request_.unitId);
        if (!runner_.exec(lock)) {
            const Outcome outcome = failed(lock);
            return outcome == Outcome::Conflict ? Outcome::LockConflict : outcome;
        }
        QString number = request_.modifyNumber;
        if (request_.numberStatement) {
            const QString first = returningBlock({*request_.numberStatement});
            if (!runner_.exec(first, &number))
                return failed(first);
            number = number.trimmed();
        }
        if (number.isEmpty())
            return noNumber(request_.numberStatement.value_or(QString()), false);
        const QStringList lines = request_.statements ? request_.statements(number) : QStringList();
        for (qsizetype start = 0; start < lines.size(); start += BillSaveBlockLines) {
            const QString block = returningBlock(lines.mid(start, BillSaveBlockLines));
            if (!runner_.exec(block))
                return failed(block);
        }
        if (request_.check && !request_.check(number)) {
            runner_.rollback();
            return Outcome::Refused;
        }
        if (!runner_.commit())
            return failed("commit");
        result_.number = number;
        return Outcome::Saved;
    }

    Outcome sqlServer() {
        const bool checked = bool(request_.check);
        const QString batch = BillSaveBatchSql(request_, !checked);
        QString number;
        if (!runner_.exec(batch, &number))
            return failed(batch, true);
        if (!request_.numberStatement)
            number = request_.modifyNumber;
        number = number.trimmed();
        if (number.isEmpty())
            return noNumber(batch, checked);
        if (checked) {
            if (!request_.check(number)) {
                runner_.exec(sqlServerRollback);
                return Outcome::Refused;
            }
            if (!runner_.exec(" commit tran "))
                return failed(" commit tran ", true);
        }
        result_.number = number;
        return Outcome::Saved;
    }

  private:
    static inline const QString sqlServerRollback = QStringLiteral(" if (@@trancount>0) rollback tran ");

    Outcome failed(const QString& sql, bool sqlServer = false) {
        result_.failedSql = sql;
        result_.error = runner_.lastError();
        const bool conflict = runner_.lastFailureWasConflict();
        if (sqlServer)
            runner_.exec(sqlServerRollback);
        else
            runner_.rollback();
        return conflict ? Outcome::Conflict : Outcome::Failed;
    }

    Outcome noNumber(const QString& sql, bool openSqlServerTransaction) {
        if (openSqlServerTransaction)
            runner_.exec(sqlServerRollback);
        else if (IsFirebird())
            runner_.rollback();
        result_.failedSql = sql;
        result_.error = emptyNumberText;
        return Outcome::Failed;
    }

    const BillSaveRequest& request_;
    BillSaveRunner& runner_;
    BillSaveResult& result_;
};

} // namespace

bool ConnectionBillSaveRunner::begin() {
    if (connection_.transaction())
        return true;
    fail(connection_.lastError());
    return false;
}

bool ConnectionBillSaveRunner::commit() {
    if (connection_.commit())
        return true;
    fail(connection_.lastError());
    return false;
}

void ConnectionBillSaveRunner::rollback() {
    connection_.rollback();
}

bool ConnectionBillSaveRunner::exec(const QString& sql, QString* firstValue) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        fail(query.lastError());
        return false;
    }
    // A block runs, and a "with lock" row is locked, only when it is fetched.
    if (query.isSelect()) {
        if (query.next()) {
            if (firstValue)
                *firstValue = query.value(0).toString();
        } else if (query.lastError().isValid()) {
            fail(query.lastError());
            return false;
        }
    }
    return true;
}

void ConnectionBillSaveRunner::fail(const QSqlError& error) {
    error_ = db::errorText(error);
    conflict_ = db::isConflict(error);
}

QString BillSaveLockSql(const QString& unitId) {
    if (IsFirebird())
        return "select ComUnit_ID from cComUnit where ComUnit_ID=" + db::quote(unitId) + " with lock";
    return "declare @LockUnit varchar(15) select @LockUnit=ComUnit_ID from cComUnit with(UPDLOCK,HOLDLOCK) "
           "where ComUnit_ID=" +
           db::quote(unitId);
}

QString BillSaveBatchSql(const BillSaveRequest& request, bool withCommit) {
    QString batch = " SET XACT_ABORT ON begin tran " + BillSaveLockSql(request.unitId) + " ";
    if (request.numberStatement)
        batch += *request.numberStatement + " ";
    if (request.statements)
        batch += request.statements(QString()).join(' ');
    return batch + (withCommit ? " commit tran select 0 " : QStringLiteral(" "));
}

BillSaveResult RunBillSave(const BillSaveRequest& request, BillSaveRunner& runner) {
    BillSaveResult result;
    for (int attempt = 1; attempt <= BillSaveAttempts;) {
        result.attempts = attempt;
        Attempt once(request, runner, result);
        switch (IsFirebird() ? once.firebird() : once.sqlServer()) {
        case Outcome::Saved:
            result.saved = true;
            return result;
        case Outcome::Refused:
            result.refused = true;
            return result;
        case Outcome::Failed:
            return result;
        case Outcome::Conflict:
            ++attempt;
            break;
        case Outcome::LockConflict:
            // Each one means another save of the unit committed meanwhile;
            // the bound only keeps a lock that never settles from looping.
            if (result.lockRetries == BillSaveLockRetries)
                return result;
            ++result.lockRetries;
            break;
        }
    }
    return result;
}

bool SaveBill(const BillSaveRequest& request, BillSaveRunner& runner) {
    const BillSaveResult result = RunBillSave(request, runner);
    TCodeResult.crNewNo = result.saved ? result.number : QString();
    if (!result.saved && !result.refused)
        TMVars::ReportSqlError(result.failedSql, "  " + result.error);
    return result.saved;
}

bool SaveBill(const BillSaveRequest& request) {
    ConnectionBillSaveRunner runner(TMVars::state().Connection);
    return SaveBill(request, runner);
}

} // namespace TDBVar
