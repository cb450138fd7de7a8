#pragma once

#include "platform/ui/MessagePort.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// The save of a bill that takes a number or moves stock: all of it in one
// transaction under the unit's lock, so two workstations never store one
// number twice nor both issue a lot's last unit, and a save that fails or is
// interrupted leaves nothing and uses up no number.
namespace TDBVar {

// Why a save wrote nothing, told to the user only once the unit's lock is
// released, so that no other workstation waits while the box is open. Empty
// when the save may go on.
struct BillSaveRefusal {
    BillSaveRefusal() = default;
    explicit BillSaveRefusal(QString text, ui::BoxKind kind = ui::BoxKind::Warning, QString focus = {})
        : text(std::move(text)), kind(kind), focus(std::move(focus)) {}

    QString text;
    // Error, Info, Warning or Help.
    ui::BoxKind kind = ui::BoxKind::Warning;
    // The object name of the control the form puts the focus on; empty for
    // none.
    QString focus;
    bool empty() const { return text.isEmpty(); }
};

// One more bill of a save that writes several: numbered after the bills before it, in the same transaction.
struct FurtherBill {
    // Firebird: as BillSaveRequest::numberStatement (the first line's "select … into RltNo" with an empty
    // number); SQL Server: the numbering fragment without its declaration and closing select (the option of
    // NextInWareNoSql), so @NewNo counts on over the bills already written.
    QString numberStatement;
    // Built for the bill's own number and the numbers drawn before it (Firebird); on SQL Server with empty
    // texts, the statements using the variable its fragment numbers.
    std::function<QStringList(const QString& number, const QStringList& earlierNumbers)> statements;
    // SQL Server: the variable holding the bill's number once its fragment has run, which the batch hands
    // back as the bill's number. A bill that keeps @NewNo for an earlier bill's number (the receiving
    // stock-in bill of a transfer names the outbound bill by it) draws into a variable of its own.
    QString numberVariable = QStringLiteral("@NewNo");
};

struct BillSaveRequest {
    QString unitId;
    // Further units locked with unitId (a distribution also locks its
    // branch's), all in ascending order of their codes: two saves locking
    // the same units in opposite roles then wait for each other instead of
    // deadlocking. A further unit without its row (a branch the save itself
    // adds) locks nothing and does not refuse the save.
    QStringList extraLockUnits;
    // Draws the number. Firebird: the first line's "select … into RltNo" with
    // an empty number; SQL Server: the numbering fragment with its closing
    // select. Empty for a modify save, which passes its number instead.
    std::optional<QString> numberStatement;
    QString modifyNumber;
    // With neither of them (and no further bills, which are numbered after
    // this one) the save stores rows that have no document number, such as
    // money entries: locked, run in blocks, checked and committed like a
    // bill, with an empty number.
    // The other statements, built for the bill's number (Firebird), so a
    // retry that draws another number stays consistent. On SQL Server a new
    // bill's number is known only when the batch runs: they are built with an
    // empty number and use @NewNo.
    std::function<QStringList(const QString& number)> statements;
    // Runs after the writes, in the same transaction and under the lock,
    // given the number; a refusal undoes the save. It shows nothing itself:
    // the save shows the refusal after the rollback.
    std::function<BillSaveRefusal(const QString& number)> check;
    // The bills saved after this one, in order, all or none with it; the
    // check runs once, after the last of them, given the first number. On
    // SQL Server the first bill is then a new one, whose fragment declares
    // @NewNo, and a further bill's builder is given an empty text for each
    // earlier number: it declares none of the variables the earlier bills'
    // statements declared, as a batch declares each name once.
    QList<FurtherBill> furtherBills;

    bool withoutNumber() const {
        return !numberStatement && modifyNumber.isEmpty() && furtherBills.isEmpty();
    }
};

// What the save sends to the database, one statement at a time; the SQL
// Server path is tested through a recording one.
class BillSaveRunner {
  public:
    virtual ~BillSaveRunner() = default;
    // The Firebird transaction; SQL Server batches carry their own.
    virtual bool begin() = 0;
    virtual bool commit() = 0;
    virtual void rollback() = 0;
    // Runs one statement, fetching its first row; the first value of it into
    // firstValue when given.
    virtual bool exec(const QString& sql, QString* firstValue = nullptr) = 0;
    // Runs a SQL Server batch, giving the first value of each result set it
    // returns, in order: a save of several bills reads their numbers from the
    // last. By default exec's one value.
    virtual bool execResults(const QString& sql, QStringList& firstValues);
    virtual QString lastError() const = 0;
    // The last failure was a conflict with another transaction (SQLSTATE
    // 40001: an update conflict or a deadlock victim): worth a fresh try.
    virtual bool lastFailureWasConflict() const = 0;
    // A steady clock, and the pause before the unit's lock is asked for
    // again: a test's runner keeps time of its own, so no test waits.
    virtual std::chrono::milliseconds steadyTime() const;
    virtual void pause(std::chrono::milliseconds wait);
};

// Runs statements through QtSql on one connection.
class ConnectionBillSaveRunner : public BillSaveRunner {
  public:
    explicit ConnectionBillSaveRunner(QSqlDatabase connection) : connection_(std::move(connection)) {}
    bool begin() override;
    bool commit() override;
    void rollback() override;
    bool exec(const QString& sql, QString* firstValue = nullptr) override;
    bool execResults(const QString& sql, QStringList& firstValues) override;
    QString lastError() const override { return error_; }
    bool lastFailureWasConflict() const override { return conflict_; }

  private:
    void fail(const class QSqlError& error);

    QSqlDatabase connection_;
    QString error_;
    bool conflict_ = false;
};

// Conflicts of the bill's own statements: at most this many attempts.
inline constexpr int BillSaveAttempts = 5;
// Conflicts on the unit's lock (nothing written yet) do not count as
// attempts; they are retried, each after a random pause of up to
// BillSaveLockBackOff so that the waiting workstations do not ask again all
// at once, until BillSaveLockWait has passed since the first asking.
inline constexpr std::chrono::seconds BillSaveLockWait{30};
inline constexpr std::chrono::milliseconds BillSaveLockBackOff{20};
inline constexpr int BillSaveBlockLines = 50;

// The refusals of the save itself.
inline const QString BillSaveNoUnitText = QStringLiteral("单位信息不存在，不能保存！");
inline const QString BillSaveLockBusyText = QStringLiteral("其他电脑正在保存本单位的单据，请稍后再保存！");

struct BillSaveResult {
    bool saved = false;
    // Nothing was written, for the reason in refusal: the check's, a unit
    // without its row (which could not be locked), or a lock that did not
    // come in time.
    bool refused = false;
    BillSaveRefusal refusal;
    QString number;
    // Every bill's number, in order: number and then the further bills'.
    QStringList numbers;
    int attempts = 0;
    // Conflicts met while waiting for the unit's lock, each tried again.
    int lockRetries = 0;
    // The statement and the database's message of a failure.
    QString failedSql;
    QString error;
};

// The save itself, without a message: for callers on other threads. No box
// may be shown on this thread while it runs (asserted in debug builds).
BillSaveResult RunBillSave(const BillSaveRequest& request, BillSaveRunner& runner);

// What SaveBill shows for a save that did not store its bill: the refusal's
// box, or the failure through ReportSqlError; nothing for a stored one.
void ReportBillSaveFailure(const BillSaveResult& result);

// The save on the shared connection (or the given runner): the number goes
// to TCodeResult.crNewNo; a failure is shown through ReportSqlError. A
// refusal is shown in its box after the rollback, with the lock released,
// and handed to the caller in refusal (for the focus).
bool SaveBill(const BillSaveRequest& request, BillSaveRefusal* refusal = nullptr);
bool SaveBill(const BillSaveRequest& request, BillSaveRunner& runner, BillSaveRefusal* refusal = nullptr);

// The texts of the save, for its tests and the golden files.
QString BillSaveLockSql(const QString& unitId);
// The units the save locks, in the order it locks them.
QStringList BillSaveLockOrder(const BillSaveRequest& request);
// The SQL Server batch: the lock at its head (a unit without its row ends it
// with BillSaveNoUnitText), then the number and the statements, and those of
// each further bill; without a check it ends with its commit. A batch of
// several bills closes with the select of their numbers, joined by ";",
// each read from its bill's numberVariable.
QString BillSaveBatchSql(const BillSaveRequest& request, bool withCommit);

} // namespace TDBVar
