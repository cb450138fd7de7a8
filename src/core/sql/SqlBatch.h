#pragma once

#include <QString>

// Collects the statements of a long save and runs them through ExecSQL: each
// statement gets the dialect's separator, and on Firebird every 50 statements
// run as one block (a block holds at most 256 table references).
namespace TMVars {

class SqlBatch {
  public:
    static constexpr int FirebirdFlushSize = 50;

    // Adds one statement; on Firebird the 50th in a row runs the batch. False
    // when that run failed (already reported); the batch is then empty.
    bool add(const QString& statement);
    // Runs what is left; true when there was nothing to run.
    bool flush();
    // The statements collected and not run yet.
    const QString& text() const { return text_; }

  private:
    QString text_;
    int count_ = 0;
};

} // namespace TMVars
