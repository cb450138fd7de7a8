#pragma once

#include "SqlFixture.h"
#include "core/DBVarState.h"
#include "core/Operator.h"
#include "platform/db/FbScript.h"

#include <QFile>

// The SQL fixture plus the few tables and procedures the start-up services
// read and write (tests/data/core/startup-tables.sql), company unit "01",
// operator "店长" and the server date 2006-01-20.
class ServicesFixture : public SqlFixture {
  protected:
    ServicesFixture() {
        QFile script(qEnvironmentVariable("ZQ_TEST_DATA") + "/core/startup-tables.sql");
        EXPECT_TRUE(script.open(QIODevice::ReadOnly));
        const auto failure = db::runFirebirdScript(database.connection(), QString::fromUtf8(script.readAll()));
        EXPECT_FALSE(failure.has_value()) << (failure ? failure->error.toStdString() : std::string());
        TDBVar::state().CurComUnit_ID = "01";
        TsOperator.Operator_Name = "店长";
        TMVars::state().ServerDateText = "2006-01-20";
        TrSetup.ComputerName = "till-1";
    }
    ~ServicesFixture() override { TsOperator = TsOperatorRecord{}; }

    QString committedText(const QString& sql) { return database.committedValue(sql).toString(); }
};
