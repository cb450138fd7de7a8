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

// The number a recorded save pretends to draw.
const QString dryNumber = QStringLiteral("DRY00000001");

// Records the blocks a save would send, and sends none.
class DryRunner final : public TDBVar::BillSaveRunner {
  public:
    explicit DryRunner(const QString& unitId) : lockSql_(TDBVar::BillSaveLockSql(unitId)) {}
    bool begin() override { return true; }
    bool commit() override { return true; }
    void rollback() override {}
    bool exec(const QString& sql, QString* firstValue) override {
        if (sql != lockSql_)
            sent << sql;
        if (firstValue)
            *firstValue = dryNumber;
        return true;
    }
    QString lastError() const override { return {}; }
    bool lastFailureWasConflict() const override { return false; }
    QStringList sent;

  private:
    QString lockSql_;
};

} // namespace

Blocks blocksOf(const TDBVar::BillSaveRequest& request, const QString& unitId) {
    DryRunner runner(unitId);
    TDBVar::RunBillSave(request, runner);
    return {runner.sent, request.numberStatement.has_value()};
}

double send(const Blocks& blocks, bool commit,
            const std::function<void(const QString& sql, double ms)>& eachBlock) {
    QSqlDatabase connection = TMVars::state().Connection;
    QElapsedTimer timer;
    timer.start();
    connection.transaction();
    QString number;
    for (qsizetype i = 0; i < blocks.sql.size(); ++i) {
        QElapsedTimer blockTimer;
        blockTimer.start();
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        const QString sql =
            blocks.drawsNumber && i > 0 ? QString(blocks.sql[i]).replace(dryNumber, number) : blocks.sql[i];
        if (!query.exec(sql) || (query.isSelect() && !query.next() && query.lastError().isValid())) {
            std::fprintf(stderr, "bare block failed: %s\n", qPrintable(query.lastError().text()));
            connection.rollback();
            return -1;
        }
        if (i == 0 && blocks.drawsNumber)
            number = query.value(0).toString().trimmed();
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
