#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

namespace db {
class Dataset;
}

// The reports that fill a scratch table and read it back do so on an
// attachment of their own, in one transaction that is rolled back: their rows
// are never seen by another workstation, never outlive the run, and the
// shared connection's own transaction is left alone.
namespace TDBVar {

class ScratchRun {
  public:
    virtual ~ScratchRun() = default;
    // Runs one statement in the run's transaction; false once any statement
    // failed (later ones are not run).
    virtual bool exec(const QString& sql) = 0;
    // Opens the dataset on the run's connection, every row fetched (the
    // dataset keeps its own connection); false once any statement failed.
    virtual bool read(const QString& sql, db::Dataset& rows) = 0;
    // The run's connection, inside its transaction, for a prepared statement
    // that ends before the run does.
    virtual QSqlDatabase connection() = 0;
    // A statement the body ran itself on connection() failed: the run gives
    // up and shows it once, after the rollback, as it shows its own. False.
    virtual bool fail(const QString& sql, const QString& error) = 0;
};

// Opens a second attachment to the shared connection's database, runs the
// body in one transaction, rolls it back and closes the attachment. No box,
// window or event loop may run inside the body (asserted in debug builds for
// boxes and modal windows): other runs may wait on its transaction. The
// progress bar and a status text may move, as they only repaint.
// False when the attachment could not be opened, a statement failed (shown
// once, after the rollback) or the body gave up.
//
// On Firebird the scratch tables' emptying statements the body starts with
// run in a transaction of their own, committed before the run's begins: a
// row an earlier version left committed in the table is then gone before
// two runs could both hold its deletion and wait on each other. On SQL
// Server the texts run as they stand between ScratchBeginSql and
// ScratchEndSql.
bool RunScratchReport(const std::function<bool(ScratchRun&)>& body);

// The scratch tables of the reports: their whole-table emptying is what the
// leading statements' early commit may do.
const QStringList& ScratchTables();
// The table a whole-table emptying statement (the dialect's " delete from " or
// " truncate table " and one table name, perhaps with the statement
// terminator) empties when it is a scratch table; else empty.
QString EmptiedScratchTable(const QString& sql);

inline const QString ScratchBeginSql = QStringLiteral(" begin tran ");
inline const QString ScratchEndSql = QStringLiteral(" if @@trancount>0 rollback tran ");

} // namespace TDBVar
