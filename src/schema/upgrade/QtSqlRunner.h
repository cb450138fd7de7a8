#pragma once

#include "schema/upgrade/StatementRunner.h"

#include <QSqlDatabase>

namespace schema {

// Runs schema statements on an open Firebird connection of the db layer, one
// transaction each.
class QtSqlRunner : public StatementRunner {
  public:
    explicit QtSqlRunner(QSqlDatabase database) : database_(std::move(database)) {}

    bool exec(const QString& sql) override;
    QString scalarText(const QString& sql) override;
    bool runScript(const QString& script) override;
    bool execNoTransaction(const QString& sql) override { return exec(sql); }
    QString lastError() const override { return lastError_; }

  private:
    QSqlDatabase database_;
    QString lastError_;
};

} // namespace schema
