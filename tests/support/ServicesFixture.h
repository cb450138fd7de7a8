#pragma once

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"
#include "support/db/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

// A Firebird workstation whose shared connection is open on a copy of a new
// database, company unit "01", operator "店长" and the server date
// 2006-01-20; a message port that expects every box.
class ServicesFixture : public testing::Test {
  protected:
    // The copy, with a statement runner for the test's own rows.
    struct Database {
        TestDatabase copy;
        // Runs a statement on the shared connection; fails the test on error.
        void exec(const QString& sql) const {
            QSqlQuery query(copy.connection());
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n"
                                         << sql.toStdString();
        }
    };

    explicit ServicesFixture(testdb::Group group = testdb::Group::General) : database{TestDatabase(group)} {
        EXPECT_EQ(database.copy.error(), QString());
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = database.copy.connection();
        TMVars::state().FbScriptReady = true;
        TDBVar::state().CurComUnit_ID = "01";
        TsOperator.Operator_Name = "店长";
        TMVars::state().ServerDateText = "2006-01-20";
        TrSetup.ComputerName = "till-1";
    }
    ~ServicesFixture() override {
        TsOperator = TsOperatorRecord{};
        TMVars::resetState();
        if (!reader_.isEmpty())
            QSqlDatabase::removeDatabase(reader_);
    }

    // The first field of the first row read through a connection of its own,
    // so it sees only committed data.
    QVariant committedValue(const QString& sql) {
        if (reader_.isEmpty()) {
            reader_ = "reader-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
            QSqlDatabase::cloneDatabase(database.copy.connection(), reader_).open();
        }
        QVariant value;
        {
            QSqlQuery query(QSqlDatabase::database(reader_, false));
            if (query.exec(sql) && query.next())
                value = query.value(0);
        }
        // The next read starts a fresh transaction and sees later commits.
        QSqlDatabase::database(reader_, false).commit();
        return value;
    }
    QString committedText(const QString& sql) { return committedValue(sql).toString(); }

    Database database;
    TempWorkstation ws;
    ScriptedMessagesScope messages;

  private:
    QString reader_;
};
