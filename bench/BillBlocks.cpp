/*
 * Measures a bill save's bare cost by recording and then replaying it. blocksOf runs the real bill
 * save against a runner that accepts every statement and hands out placeholder numbers instead of
 * drawing real ones. send replays the recorded statements on the shared connection in one
 * transaction. Before each statement it swaps every placeholder for the number the database
 * actually returned, so later blocks refer to real bills. Placeholders share one length so that
 * replacing one cannot hit part of another.
 */
#include "BillBlocks.h"

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "documents/BillSave.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace billbench {

namespace {

// The numbers a recorded save pretends to draw, all of one length, so
// that none is found inside another.
QString dryNumber(qsizetype drawn) {
    // The first number drawn (drawn 0) gives "DRY00000001" and the twelfth gives "DRY00000012".
    // Zero-padding to eight digits keeps every placeholder exactly eleven characters long.
    return "DRY" + QString::number(drawn + 1).rightJustified(8, '0');
}

// Records the blocks a save would send, and sends none.
class DryRunner final : public TDBVar::BillSaveRunner {
  public:
    explicit DryRunner(const QString& unitId) : lockSql_(TDBVar::BillSaveLockSql(unitId)) {}
    bool begin() override { return true; }
    bool commit() override { return true; }
    void rollback() override {}
    bool exec(const QString& sql, QString* firstValue) override {
        // The lock statement is answered with "1" and is left out of sent, so the replay never
        // sends it.
        if (sql == lockSql_) {
            if (firstValue)
                *firstValue = QStringLiteral("1");
            return true;
        }
        // Only a number's block asks for its value.
        if (firstValue) {
            *firstValue = dryNumber(numberBlocks.size());
            // This records the block's position in sent, which send later matches against its loop
            // index.
            numberBlocks << sent.size();
        }
        sent << sql;
        return true;
    }
    QString lastError() const override { return {}; }
    bool lastFailureWasConflict() const override { return false; }
    QStringList sent;
    QList<qsizetype> numberBlocks;

  private:
    QString lockSql_;
};

} // namespace

Blocks blocksOf(const TDBVar::BillSaveRequest& request, const QString& unitId) {
    DryRunner runner(unitId);
    TDBVar::RunBillSave(request, runner);
    return {runner.sent, runner.numberBlocks};
}

double send(const Blocks& blocks, bool commit,
            const std::function<void(const QString& sql, double ms)>& eachBlock) {
    QSqlDatabase connection = TMVars::state().Connection;
    QElapsedTimer timer;
    timer.start();
    connection.transaction();
    QStringList numbers;
    // Blocks run in recorded order, so each placeholder's real number is known before any later
    // block uses it. Number i in numbers stands for dryNumber(i).
    for (qsizetype i = 0; i < blocks.sql.size(); ++i) {
        QElapsedTimer blockTimer;
        blockTimer.start();
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        QString sql = blocks.sql[i];
        for (qsizetype drawn = 0; drawn < numbers.size(); ++drawn)
            sql.replace(dryNumber(drawn), numbers[drawn]);
        // A select that returns no row still passes. It fails only when the fetch itself reports
        // an error.
        if (!query.exec(sql) || (query.isSelect() && !query.next() && query.lastError().isValid())) {
            std::fprintf(stderr, "bare block failed: %s\n", qPrintable(query.lastError().text()));
            connection.rollback();
            return -1;
        }
        // The number is read from the first column of the block's first row.
        if (blocks.numberBlocks.contains(i))
            numbers << query.value(0).toString().trimmed();
        query.finish();
        if (eachBlock)
            eachBlock(sql, viewbench::msSince(blockTimer));
    }
    if (commit)
        connection.commit();
    else
        connection.rollback();
    return viewbench::msSince(timer);
}

} // namespace billbench
