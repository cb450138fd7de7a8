#pragma once

#include "schema/upgrade/StatementRunner.h"

namespace schema {

// Runs the upgrade's statements on the program's shared connection through
// the SQL helpers, which show a failure with the database's message and keep
// the statement in "sql.txt".
class CoreRunner : public StatementRunner {
  public:
    bool exec(const QString& sql) override;
    QString scalarText(const QString& sql) override;
    bool runScript(const QString& script) override;
    bool execNoTransaction(const QString& sql) override;
    // The helpers have already shown the message.
    QString lastError() const override { return {}; }
};

} // namespace schema
