#pragma once

#include "documents/BillSave.h"

#include <QStringList>

#include <functional>

// A SQL Server connection for a save's text: every statement is recorded in
// sent, and a statement's first value is what answer gives for it (the
// check's read on the batch's transaction, say); a rollback is recorded as
// "<rollback>".
class AnsweringSaveRunner : public TDBVar::BillSaveRunner {
  public:
    explicit AnsweringSaveRunner(std::function<QString(const QString& sql)> answer)
        : answer_(std::move(answer)) {}
    QStringList sent;

    bool begin() override { return true; }
    bool commit() override { return true; }
    void rollback() override { sent << "<rollback>"; }
    bool exec(const QString& sql, QString* firstValue) override {
        sent << sql;
        if (firstValue)
            *firstValue = answer_(sql);
        return true;
    }
    QString lastError() const override { return {}; }
    bool lastFailureWasConflict() const override { return false; }

  private:
    std::function<QString(const QString& sql)> answer_;
};
