/*
 * Saves a bill, possibly with further bills, in one transaction that first locks the unit rows in
 * cComUnit, and retries on write conflicts. RunBillSave builds an Attempt for each try. Under
 * Firebird the attempt begins a transaction and runs the locks, number blocks and statement blocks
 * one by one through the runner. Under SQL Server it sends a single batch built by
 * BillSaveBatchSql. An optional check on the first number runs before the commit and can refuse
 * the save, rolling everything back. SaveBill reports the result and publishes the first number in
 * TCodeResult.crNewNo.
 */
#include "documents/BillSave.h"

#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlText.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace TDBVar {

namespace {

// LockConflict: the unit's lock itself failed on a conflict, before any of
// the bill was written. Refused: nothing written, for the result's refusal.
enum class Outcome { Saved, Refused, Failed, Conflict, LockConflict };

const QString emptyNumberText = QStringLiteral("执行失败！返回单据号为空");

// Any kind other than error, info and help, warning included, is shown as a warning.
void showRefusal(const BillSaveRefusal& refusal) {
    switch (refusal.kind) {
    case ui::BoxKind::Error:
        TMVars::ShowError(refusal.text);
        return;
    case ui::BoxKind::Info:
        TMVars::ShowInfo(refusal.text);
        return;
    case ui::BoxKind::Help:
        TMVars::ShowHelpText(refusal.text);
        return;
    default:
        TMVars::ShowWarning(refusal.text);
    }
}

// Trimming first means "x; " stays "x;" and "x" becomes "x;", so the semicolon is never doubled.
QString terminated(const QString& statement) {
    const QString body = statement.trimmed();
    return body.endsWith(';') ? body : body + ';';
}

// Every block returns RltNo, so the callers' lines may select into it.
QString returningBlock(const QStringList& lines) {
    QString body;
    for (const QString& line : lines)
        body += " " + terminated(line);
    // For example, lines {"a", "b;"} give "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS begin a;
    // b; SUSPEND; end", and exec reads the suspended RltNo as its first value.
    return "EXECUTE BLOCK RETURNS (RltNo varchar(20)) AS begin" + body + " SUSPEND; end";
}

// A bill of the save, the request's own or a further one, as one shape.
struct Bill {
    // Set for every further bill. For the request's own bill it is set only when a number is
    // drawn.
    std::optional<QString> numberStatement;
    // Only the request's own bill carries a modify number. Further bills always draw theirs.
    QString modifyNumber;
    // Receives the bill's number and the numbers of the bills written before it, in order.
    std::function<QStringList(const QString& number, const QStringList& earlierNumbers)> statements;
};

QList<Bill> billsOf(const BillSaveRequest& request) {
    // The wrapper drops the earlier numbers, which the request's own builder does not take. It
    // captures the request by reference, so the list must not outlive the request.
    Bill first{request.numberStatement, request.modifyNumber, nullptr};
    if (request.statements)
        first.statements = [&request](const QString& number, const QStringList&) {
            return request.statements(number);
        };
    QList<Bill> bills{first};
    for (const FurtherBill& further : request.furtherBills)
        bills.append({further.numberStatement, {}, further.statements});
    return bills;
}

// A bill without a statement builder writes nothing, but its number is still drawn and counted.
QStringList statementsOf(const Bill& bill, const QString& number, const QStringList& earlierNumbers) {
    return bill.statements ? bill.statements(number, earlierNumbers) : QStringList();
}

class Attempt {
  public:
    // The attempt holds references only, so the request, runner and result must outlive it.
    Attempt(const BillSaveRequest& request, BillSaveRunner& runner, BillSaveResult& result)
        : request_(request), runner_(runner), result_(result) {}

    Outcome firebird() {
        if (!runner_.begin())
            return failed("begin");
        // Firebird fails every transaction waiting for the lock with a
        // conflict when its holder commits: that is the lock being handed
        // on, not a failure of this bill.
        for (const QString& unit : BillSaveLockOrder(request_)) {
            const QString lock = BillSaveLockSql(unit);
            QString locked;
            // A lock failure that is a conflict becomes LockConflict, which RunBillSave retries
            // against a deadline rather than against the attempt count.
            if (!runner_.exec(lock, &locked)) {
                const Outcome outcome = failed(lock);
                return outcome == Outcome::Conflict ? Outcome::LockConflict : outcome;
            }
            // A missing row locks nothing: two saves of the unit would not
            // wait for each other.
            if (locked.isEmpty() && unit == request_.unitId)
                return refused(BillSaveRefusal(BillSaveNoUnitText));
        }
        // Each bill's number is drawn after the earlier bills are written, so
        // the numbering counts them.
        QStringList numbers;
        for (const Bill& bill : billsOf(request_)) {
            // A given number statement replaces the modify number with the drawn one.
            QString number = bill.modifyNumber;
            if (bill.numberStatement) {
                const QString first = returningBlock({*bill.numberStatement});
                if (!runner_.exec(first, &number))
                    return failed(first);
                number = number.trimmed();
            }
            // An empty number stops the save unless the request runs without numbers, and the
            // rollback also drops every earlier bill.
            if (number.isEmpty() && !request_.withoutNumber())
                return noNumber(bill.numberStatement.value_or(QString()), false);
            const QStringList lines = statementsOf(bill, number, numbers);
            numbers << number;
            // If BillSaveBlockLines were 50, then 120 lines would run as blocks of 50, 50 and 20.
            for (qsizetype start = 0; start < lines.size(); start += BillSaveBlockLines) {
                const QString block = returningBlock(lines.mid(start, BillSaveBlockLines));
                if (!runner_.exec(block))
                    return failed(block);
            }
        }
        // The check sees the first bill's number while everything is written but uncommitted, so a
        // refusal undoes all the bills.
        if (const BillSaveRefusal refusal = check(numbers.first()); !refusal.empty())
            return refused(refusal);
        if (!runner_.commit())
            return failed("commit");
        saved(numbers);
        return Outcome::Saved;
    }

    Outcome sqlServer() {
        // With a check, the batch is built without its commit, which leaves the transaction open
        // for the check and the commit tran below.
        const bool checked = bool(request_.check);
        const QString batch = BillSaveBatchSql(request_, !checked);
        QStringList numbers;
        bool ran = false;
        if (request_.furtherBills.isEmpty()) {
            QString number;
            ran = runner_.exec(batch, &number);
            numbers << (request_.numberStatement ? number : request_.modifyNumber).trimmed();
        } else {
            QStringList values;
            ran = runner_.execResults(batch, values);
            // The last result set carries @BillNos. For example, "N1;N2;N3" splits into three
            // numbers for two further bills.
            numbers = values.value(values.size() - 1).split(';');
        }
        if (!ran) {
            // The batch's lock ends it with this text when the unit has no row.
            if (runner_.lastError().contains(BillSaveNoUnitText))
                return refused(BillSaveRefusal(BillSaveNoUnitText), true);
            return failed(batch, true);
        }
        // A wrong count and any empty entry both count as no number, so "N1;;N3" fails.
        if (!request_.withoutNumber() &&
            (numbers.size() != request_.furtherBills.size() + 1 || numbers.contains(QString())))
            return noNumber(batch, checked);
        if (checked) {
            if (const BillSaveRefusal refusal = check(numbers.first()); !refusal.empty())
                return refused(refusal, true);
            if (!runner_.exec(" commit tran "))
                return failed(" commit tran ", true);
        }
        saved(numbers);
        return Outcome::Saved;
    }

  private:
    // This rolls back only while a transaction is still open, since the batch's own lock code may
    // already have run rollback tran.
    static inline const QString sqlServerRollback = QStringLiteral(" if (@@trancount>0) rollback tran ");

    void saved(const QStringList& numbers) {
        // In both paths the first number belongs to the request's own bill.
        result_.number = numbers.first();
        result_.numbers = numbers;
    }

    BillSaveRefusal check(const QString& number) const {
        return request_.check ? request_.check(number) : BillSaveRefusal{};
    }

    Outcome refused(const BillSaveRefusal& refusal, bool sqlServer = false) {
        if (sqlServer)
            runner_.exec(sqlServerRollback);
        else
            runner_.rollback();
        result_.refusal = refusal;
        return Outcome::Refused;
    }

    Outcome failed(const QString& sql, bool sqlServer = false) {
        // The error and conflict flag are read before the rollback, because the SQL Server
        // rollback goes through exec, and a failure there would overwrite them.
        result_.failedSql = sql;
        result_.error = runner_.lastError();
        const bool conflict = runner_.lastFailureWasConflict();
        if (sqlServer)
            runner_.exec(sqlServerRollback);
        else
            runner_.rollback();
        return conflict ? Outcome::Conflict : Outcome::Failed;
    }

    // When a SQL Server batch has already committed itself, nothing is rolled back here.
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
    // On failure, the connection's error is stored so that lastError and the conflict flag
    // describe this step.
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

bool ConnectionBillSaveRunner::execResults(const QString& sql, QStringList& firstValues) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    if (!query.exec(sql)) {
        fail(query.lastError());
        return false;
    }
    // A failure after the first result set is told only when its result is
    // reached.
    do {
        // Each select result adds its first value, or an empty text when it has no row. Non-select
        // results add nothing.
        if (query.isSelect())
            firstValues << (query.next() ? query.value(0).toString() : QString());
        if (query.lastError().isValid()) {
            fail(query.lastError());
            return false;
        }
    } while (query.nextResult());
    // The final nextResult can itself fail, so the error is checked once more after the loop.
    if (query.lastError().isValid()) {
        fail(query.lastError());
        return false;
    }
    return true;
}

// This fallback for runners that cannot walk several result sets runs one exec and adds one value.
bool BillSaveRunner::execResults(const QString& sql, QStringList& firstValues) {
    QString value;
    if (!exec(sql, &value))
        return false;
    firstValues << value;
    return true;
}

std::chrono::milliseconds BillSaveRunner::steadyTime() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void BillSaveRunner::pause(std::chrono::milliseconds wait) {
    QThread::msleep(static_cast<unsigned long>(wait.count()));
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
           db::quote(unitId) + " if (@LockUnit is null) begin rollback tran raiserror(N" +
           db::quote(BillSaveNoUnitText) + ",16,1) return end";
}

// Sorting and deduplication give every save the same lock order and lock the own unit once. For
// example, extras {"B","A","B"} with unit "A" give A, B.
QStringList BillSaveLockOrder(const BillSaveRequest& request) {
    QStringList units = request.extraLockUnits;
    units << request.unitId;
    units.sort();
    units.removeDuplicates();
    return units;
}

QString BillSaveBatchSql(const BillSaveRequest& request, bool withCommit) {
    QString batch = " SET XACT_ABORT ON begin tran ";
    const QStringList units = BillSaveLockOrder(request);
    // @LockMore only receives the extra units' locks, so a missing extra row is not refused,
    // unlike a missing own unit.
    if (units.size() > 1)
        batch += "declare @LockMore varchar(15) ";
    for (const QString& unit : units)
        batch += (unit == request.unitId ? BillSaveLockSql(unit)
                                         : "select @LockMore=ComUnit_ID from cComUnit with(UPDLOCK,HOLDLOCK) "
                                           "where ComUnit_ID=" +
                                               db::quote(unit)) +
                 " ";
    if (request.numberStatement)
        batch += *request.numberStatement + " ";
    if (request.statements)
        batch += request.statements(QString()).join(' ');
    if (request.furtherBills.isEmpty())
        return batch + (withCommit ? " commit tran select 0 " : QStringLiteral(" "));
    // A number variable holds its bill's number only until the next is drawn into it.
    batch += " declare @BillNos varchar(8000) select @BillNos=@NewNo ";
    // Under SQL Server the numbers exist only as batch variables, so the builders get empty texts.
    // earlierNumbers still grows by one per bill so its size counts the bills before.
    QStringList earlierNumbers{QString()};
    for (const FurtherBill& bill : request.furtherBills) {
        batch += " " + bill.numberStatement + " select @BillNos=@BillNos+';'+" + bill.numberVariable + " ";
        if (bill.statements)
            batch += bill.statements(QString(), earlierNumbers).join(' ');
        earlierNumbers << QString();
    }
    return batch + (withCommit ? " commit tran select @BillNos " : QStringLiteral(" select @BillNos "));
}

BillSaveResult RunBillSave(const BillSaveRequest& request, BillSaveRunner& runner) {
    // Other tills of the unit wait while this one holds the lock: nothing in
    // here may wait for a person.
    const ui::LockHeldScope lockHeld;
    BillSaveResult result;
    // The lock-wait deadline covers the whole save, across all attempts.
    const std::chrono::milliseconds giveUp = runner.steadyTime() + BillSaveLockWait;
    // Only Conflict advances the attempt count, while LockConflict repeats until the deadline. If
    // conflicts use up every attempt, the loop ends with neither saved nor refused set.
    for (int attempt = 1; attempt <= BillSaveAttempts;) {
        result.attempts = attempt;
        // A failure tells of the attempt that ended the save, not of a
        // conflict an earlier attempt met.
        result.failedSql.clear();
        result.error.clear();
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
            // Each one means another save of the unit committed meanwhile.
            if (runner.steadyTime() >= giveUp) {
                result.refused = true;
                result.refusal = BillSaveRefusal(BillSaveLockBusyText);
                return result;
            }
            ++result.lockRetries;
            runner.pause(std::chrono::milliseconds(
                QRandomGenerator::global()->bounded(1, int(BillSaveLockBackOff.count()) + 1)));
            break;
        }
    }
    return result;
}

// A save that ran out of attempts also ends up in the SQL error report.
void ReportBillSaveFailure(const BillSaveResult& result) {
    if (result.refused)
        showRefusal(result.refusal);
    else if (!result.saved)
        TMVars::ReportSqlError(result.failedSql, "  " + result.error);
}

bool SaveBill(const BillSaveRequest& request, BillSaveRunner& runner, BillSaveRefusal* refusal) {
    const BillSaveResult result = RunBillSave(request, runner);
    // crNewNo is emptied on any failure, so no earlier number is left in it.
    TCodeResult.crNewNo = result.saved ? result.number : QString();
    ReportBillSaveFailure(result);
    if (refusal)
        *refusal = result.refusal;
    return result.saved;
}

bool SaveBill(const BillSaveRequest& request, BillSaveRefusal* refusal) {
    ConnectionBillSaveRunner runner(TMVars::state().Connection);
    return SaveBill(request, runner, refusal);
}

} // namespace TDBVar
