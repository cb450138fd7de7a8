#pragma once

#include <QString>

namespace schema {

// Where schema statements run. Each statement runs and commits alone: DDL
// cannot share a transaction or a block with other statements on Firebird.
class StatementRunner {
  public:
    virtual ~StatementRunner() = default;
    // False on failure, with the database's message in lastError().
    virtual bool exec(const QString& sql) = 0;
    // The first column of the first row as text; "" on any error or no row.
    virtual QString scalarText(const QString& sql) = 0;
    // A Firebird script with SET TERM (procedure bodies hold ";").
    virtual bool runScript(const QString& script) = 0;
    // A SQL Server batch sent as it is, outside the wrapper transaction
    // (CREATE VIEW and CREATE PROCEDURE must open their batch).
    virtual bool execNoTransaction(const QString& sql) = 0;
    virtual QString lastError() const = 0;
};

} // namespace schema
