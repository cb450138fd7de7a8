#pragma once

#include "schema/upgrade/StatementRunner.h"

#include <QList>
#include <QStringList>

// A runner for SQL Server text: records every statement, answers count
// queries from a table of (text the query contains, answer) and "0" to the
// rest, and fails the statements that contain a given text.
class ScriptedRunner : public schema::StatementRunner {
  public:
    QList<std::pair<QString, QString>> answers;
    QString failWhenContaining;
    QStringList statements;

    bool exec(const QString& sql) override {
        statements << sql;
        return failWhenContaining.isEmpty() || !sql.contains(failWhenContaining);
    }
    QString scalarText(const QString& sql) override {
        for (const auto& [part, answer] : answers) {
            if (sql.contains(part))
                return answer;
        }
        return "0";
    }
    bool runScript(const QString& script) override { return exec(script); }
    bool execNoTransaction(const QString& sql) override { return exec(sql); }
    QString lastError() const override { return {}; }

    int indexOf(const QString& part) const {
        for (int i = 0; i < statements.size(); ++i) {
            if (statements[i].contains(part))
                return i;
        }
        return -1;
    }
};
